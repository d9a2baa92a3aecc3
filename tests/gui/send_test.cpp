// A send of a full application through the real progress dialog: the
// program's link serves the real sender program, which delivers to the
// loopback receiving service; OK after an accepted send marks the document
// sent, and Cancel in the middle of a send kills the sender and leaves the
// document unsent.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/send_job.h"
#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "form/allowance.h"
#include "form/answer_path.h"
#include "full_application.h"
#include "gui/wx/controls/control_progress.h"
#include "gui/wx/link/sender_link.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/element_container_link.h"
#include "screens/elements/element_container.h"
#include "screens/templates/text_template.h"
#include "submission/message_builder.h"
#include "submission/message_identity.h"
#include "submission/payload/sender_link_protocol.h"
#include "support/loopback_service.h"
#include "support/queued_messages.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// What the send of the program ended by a signal runs against, for the
// process that runs it.
constexpr char kChildAddressVariable[] = "QV_TEST_SEND_ADDRESS";
constexpr char kChildCertificateVariable[] = "QV_TEST_SEND_CA";

const char kPin[] = "73915";

void Click(wxWindow* window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    wxYield();
    mouse.MouseClick();
}

// What a document of an earlier test could leave behind.
void ResetDocumentState() {
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    GetAnswerPath().ResetForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();
    ResetValueStateForTesting();
    ResetPercentageBracketsForTesting();
    ResetMessageIdentityForTesting();
}

// Process ids of running programs started from that file.
std::vector<pid_t> ProcessesOf(const std::string& program) {
    std::vector<pid_t> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code error;
        const fs::path exe = fs::read_symlink(entry.path() / "exe", error);
        if (!error && exe == program) found.push_back(std::stoi(name));
    }
    return found;
}

// The process ids whose parent is that process.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...": the name may hold blanks.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent) found.push_back(std::stoi(name));
    }
    return found;
}

// Whether the process has ended (gone, or a zombie not yet reaped).
bool HasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

class SendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("send");
        m_scratch = scratch;
        m_runtime = scratch + "run";
        ASSERT_EQ(mkdir(m_runtime.c_str(), 0700), 0);
        m_variables.Set("XDG_RUNTIME_DIR", m_runtime);
        ResetContainerStackForTesting();
        ResetDocumentState();
        // As the program does: texts shown expand their "@@" markers.
        RegisterTextTemplates();
        m_program = StartProductEnvironment(scratch, m_variables);
        ASSERT_FALSE(m_program.empty());
        // The application is filled in on a day of the year it is for.
        SetClockForTesting([](LocalDateTime& now) {
            now = {2008, 3, 15, 12, 0, 0};
            return true;
        });
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(GetEnvironment()->LoadAmountsAndInitialise());
        const std::vector<std::string> failed = FillFullApplication();
        ASSERT_TRUE(failed.empty()) << failed.front();
        ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", kPin));
        ASSERT_TRUE(SetText("partner.verzend.handtekening.sPin1", "24680"));
        CBuiltMessage message;
        const MessageBuildError built = BuildElectronicMessage(*GetEnvironment(), message);
        ASSERT_EQ(built, MessageBuildError::None) << MessageBuildErrorText(built);

        m_service = std::make_unique<LoopbackService>(scratch);
        ASSERT_TRUE(m_service->Start());
        fs::copy_file(m_service->CaCertificateFile(), m_program + "qv2008d.cer", fs::copy_options::overwrite_existing);
        WriteSenderConfig(0, 0);
        m_previousFactory = SetSenderLinkServerFactory(CreateWxSenderLinkServer);
        m_previousTransmitter = SetMessageTransmitter(TransmitElectronicMessage);
    }

    void TearDown() override {
        if (HasFailure()) SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        SetMessageTransmitter(m_previousTransmitter);
        SetSenderLinkServerFactory(m_previousFactory);
        m_service.reset();
        Pump(50);
        ResetContainerStackForTesting();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetDocumentState();
        ResetTextTemplatesForTesting();
        SetClockForTesting(nullptr);
    }

    bool SetText(const std::string& path, const std::string& text) {
        int node = -1, member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath(path, node, member, -1, kind);
        if (node < 0 || member < 0) return false;
        CValue ignored;
        AccessNodeMember(ignored, node, member, CValue::FromText(text), true);
        return true;
    }

    std::string Read(const std::string& path) {
        int node = -1, member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath(path, node, member, -1, kind);
        CValue value;
        if (node >= 0 && member >= 0) GetValue(value, node, member, false);
        return value.ToText();
    }

    // Sends while a timer looks at the open dialog every 100 ms and acts when
    // act answers true; a send that nothing ended within the time fails.
    bool SendWatching(const std::function<bool(WxProgressDialog&)>& act, int timeoutMs) {
        wxTimer watch;
        bool acted = false;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            WxProgressDialog* dialog = GetProgressDialog();
            if (!acted && dialog && dialog->IsShown() && act(*dialog)) acted = true;
        });
        watch.Start(100);
        wxTimer watchdog;
        m_timedOut = false;
        watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            m_timedOut = true;
            if (WxProgressDialog* dialog = GetProgressDialog(); dialog && dialog->IsModal()) dialog->EndModal(0);
        });
        watchdog.StartOnce(timeoutMs);
        const bool sent = SendElectronicMessage();
        watch.Stop();
        watchdog.Stop();
        return sent;
    }

    static std::string Messages(WxProgressDialog& dialog) { return FromWxString(dialog.GetMessageBox()->GetValue()); }

    // Sends, and once the dialog enables OK looks at it (atOk), keeps its
    // text in shown and clicks OK.
    bool SendUntilOk(std::string& shown, int timeoutMs, const std::function<void(WxProgressDialog&)>& atOk = nullptr) {
        return SendWatching(
            [&](WxProgressDialog& dialog) {
            if (!dialog.GetOkButton()->IsEnabled()) return false;
            if (atOk) atOk(dialog);
            shown = Messages(dialog);
            Click(dialog.GetOkButton());
            return true;
            },
            timeoutMs);
    }

    // Rewrites the sender's configuration with these retries, sending to the
    // test's service unless another address is given.
    void WriteSenderConfig(int retries, int retryDelay, const std::string& address = std::string()) {
        std::ofstream(m_program + "qv2008d.cfg")
            << "address = " << (address.empty() ? m_service->Address() : address)
            << "\ncertificate = qv2008d.cer\nconnect-timeout = 5\ntimeout = 30\nretries = " << retries
            << "\nretry-delay = " << retryDelay << "\n";
    }

    CTestVariables m_variables;
    std::string m_scratch;
    std::string m_runtime;
    std::string m_program;
    std::unique_ptr<LoopbackService> m_service;
    CElementScreenLink m_link;
    SenderLinkServerFactory m_previousFactory = nullptr;
    MessageTransmitter m_previousTransmitter = nullptr;
    bool m_timedOut = false;
};

TEST_F(SendTest, AnAcceptedSendEndsWithOkAndMarksTheDocumentSent) {
    std::string shown;
    int percent = 0;
    const bool sent = SendUntilOk(shown, 60000, [&](WxProgressDialog& dialog) {
        EXPECT_FALSE(dialog.GetCancelButton()->IsEnabled());
        percent = dialog.GetGauge()->GetValue();
    });
    EXPECT_FALSE(m_timedOut);
    EXPECT_TRUE(sent) << shown;
    EXPECT_EQ(shown.find("foutcode"), std::string::npos) << shown;
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(m_service->AcceptedCount(), 1);
    const LoopbackService::Received received = m_service->LastReceived();
    EXPECT_EQ(received.authMode, "AUTH1");
    ASSERT_FALSE(received.signerBsns.empty());
    EXPECT_EQ(received.signerBsns.front(), Read("aangever.soFi.sNr"));
    EXPECT_EQ(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
    EXPECT_EQ(Read("aangever.verzend.sEdiTijdstip").substr(0, 14), "15-03-2008 om ");
    EXPECT_TRUE(ProcessesOf(m_program + "qv2008d").empty());
}

TEST_F(SendTest, CancelInTheMiddleKillsTheSenderAndLeavesTheDocumentUnsent) {
    // The service keeps the sender waiting for its answer.
    m_service->DelayAnswers(20000);
    std::vector<pid_t> running;
    std::string shown;
    const bool sent = SendWatching(
        [&](WxProgressDialog& dialog) {
        if (m_service->RequestCount() < 1) return false;
        running = ProcessesOf(m_program + "qv2008d");
        shown = Messages(dialog);
        Click(dialog.GetCancelButton());
        return true;
        },
        60000);
    EXPECT_FALSE(m_timedOut);
    EXPECT_FALSE(sent);
    EXPECT_EQ(running.size(), 1u) << "the sender ran while the service kept it waiting";
    EXPECT_TRUE(ProcessesOf(m_program + "qv2008d").empty());
    EXPECT_EQ(m_service->AcceptedCount(), 0);
    EXPECT_NE(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
    EXPECT_EQ(Read("aangever.verzend.sEdiTijdstip"), "");
    // The sender leaves nothing in its folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_program))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// A local process that connects to the link and says nothing must not hold
// up a Cancel: the sender is killed, the socket goes, and the acceptance the
// service gives the killed sender's request later never marks the document
// sent. The stranger lets go after eight seconds, so a send that waited for
// it ends instead of hanging.
TEST_F(SendTest, CancelWhileAStrangerHoldsTheLinkEndsTheSendAtOnce) {
    m_service->DelayAnswers(3000);
    ResetMessageQueue();
    int stranger = -1;
    wxTimer letGo;
    letGo.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { shutdown(stranger, SHUT_RDWR); });
    std::chrono::steady_clock::time_point cancelledAt;
    const bool sent = SendWatching(
        [&](WxProgressDialog& dialog) {
        // Once: the click below lets this timer run again.
        if (m_service->RequestCount() < 1 || stranger >= 0) return false;
        stranger = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = m_runtime + "/" + sender_link::kSocketFileName;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // Refused once the sender has proven the secret; one that got in
        // before is held up no more than one that did not.
        (void)!connect(stranger, reinterpret_cast<sockaddr*>(&address), sizeof address);
        letGo.StartOnce(8000);
        cancelledAt = std::chrono::steady_clock::now();
        Click(dialog.GetCancelButton());
        return true;
        },
        60000);
    const auto took = std::chrono::steady_clock::now() - cancelledAt;
    letGo.Stop();
    if (stranger >= 0) close(stranger);
    EXPECT_FALSE(m_timedOut);
    EXPECT_FALSE(sent);
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_TRUE(ProcessesOf(m_program + "qv2008d").empty());
    EXPECT_FALSE(fs::exists(m_runtime + "/" + sender_link::kSocketFileName));
    Pump(3500);
    EXPECT_NE(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].text, "U hebt het verzenden afgebroken.");
    EXPECT_EQ(queued[0].kind, MessageKindInfo) << "the person chose it";
}

// A send that may have reached the service (it took the whole application
// in and answered with garbage) leaves the identity kept: a resend of the
// same application, built again a minute later, carries it, so that the
// service can see the repeat; a changed application gets a new one.
TEST_F(SendTest, AResendAfterAnUnknownOutcomeCarriesTheSameIdentity) {
    m_service->AnswerGarbage(2);
    std::string shown;
    EXPECT_FALSE(SendUntilOk(shown, 60000));
    EXPECT_NE(shown.find("niet te begrijpen (foutcode 7)"), std::string::npos) << shown;

    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 15, 12, 1, 0};
        return true;
    });
    EXPECT_FALSE(SendUntilOk(shown, 60000));
    ASSERT_TRUE(SetText("aangever.sAchternaam", "Jansen-de Vries"));
    EXPECT_TRUE(SendUntilOk(shown, 60000)) << shown;
    EXPECT_FALSE(m_timedOut);

    const std::vector<std::string> ids = m_service->MessageIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[1], ids[0]) << "the resend of the same application came as a new one";
    EXPECT_NE(ids[2], ids[1]) << "the changed application came as a repeat of the first";
    EXPECT_EQ(m_service->AcceptedCount(), 2);
    EXPECT_NE(m_service->LastReceived().message.find("Jansen-de Vries"), std::string::npos);
}

// A local process that opens a new silent connection to the link every half
// second keeps the toolkit reading first messages, one inside the other.
// Cancel must still end the sender at once: a busy service the sender would
// try again every second is asked nothing more from a second after Cancel.
TEST_F(SendTest, CancelEndsTheSenderAtOnceWhileSilentConnectionsKeepComing) {
    WriteSenderConfig(10, 1);
    m_service->AnswerBusy(100);
    const std::string path = m_runtime + "/" + sender_link::kSocketFileName;
    std::atomic<bool> streaming{false};
    std::thread stream;
    const auto openSilentConnections = [&] {
        std::vector<int> open;
        for (int i = 0; i < 16 && streaming; ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            (void)!connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            open.push_back(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        for (int fd : open) close(fd);
    };
    std::chrono::steady_clock::time_point streamStarted, cancelledAt;
    int requestsASecondLater = -1;
    bool senderGoneASecondLater = false;
    wxTimer aSecondLater;
    aSecondLater.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        requestsASecondLater = m_service->RequestCount();
        senderGoneASecondLater = ProcessesOf(m_program + "qv2008d").empty();
    });
    const bool sent = SendWatching(
        [&](WxProgressDialog& dialog) {
        if (m_service->RequestCount() < 1) return false;
        if (!streaming) {
            streaming = true;
            streamStarted = std::chrono::steady_clock::now();
            stream = std::thread(openSilentConnections);
            return false;
        }
        // Once the connections pile up.
        if (std::chrono::steady_clock::now() - streamStarted < std::chrono::milliseconds(1200)) return false;
        cancelledAt = std::chrono::steady_clock::now();
        Click(dialog.GetCancelButton());
        aSecondLater.StartOnce(1000);
        return true;
        },
        60000);
    streaming = false;
    if (stream.joinable()) stream.join();
    Pump(2000);
    EXPECT_FALSE(m_timedOut);
    EXPECT_FALSE(sent);
    ASSERT_NE(requestsASecondLater, -1) << "the time after Cancel never came";
    EXPECT_TRUE(senderGoneASecondLater);
    EXPECT_EQ(m_service->RequestCount(), requestsASecondLater);
    EXPECT_NE(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
}

// The program ended by a signal in the middle of a send, while the service
// keeps the sender waiting for its answer: the sender goes with it within a
// second. A logout's SIGTERM also takes the link's folder; the one SIGKILL
// leaves is removed by the next start.
TEST_F(SendTest, TheSenderEndsWithTheProgramInTheMiddleOfASend) {
    const std::string folderPrefix = sender_link::FreshFolderNamePrefix(static_cast<unsigned long>(getuid()));
    const auto linkFolders = [&](const std::string& temporary) {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary))
            if (entry.path().filename().string().rfind(folderPrefix, 0) == 0) found.push_back(entry.path());
        return found;
    };
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        const std::string temporary = m_scratch + "tmp" + std::to_string(signal);
        ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
        m_variables.Set("TMPDIR", temporary);
        // A service of its own: one still waiting to answer an ended sender
        // would keep the next one waiting.
        const std::string serviceFolder = temporary + "/service/";
        ASSERT_EQ(mkdir(serviceFolder.c_str(), 0700), 0);
        LoopbackService service(serviceFolder);
        ASSERT_TRUE(service.Start());
        service.DelayAnswers(20000);
        m_variables.Set(kChildAddressVariable, service.Address());
        m_variables.Set(kChildCertificateVariable, service.CaCertificateFile());
        // This test program, running only the send below.
        std::string self = fs::read_symlink("/proc/self/exe");
        std::string filter = "--gtest_filter=SendTest.DISABLED_SendsUntilEnded";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t program = 0;
        const int spawned = posix_spawn(&program, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);

        const int requests = service.RequestCount();
        std::vector<pid_t> senders;
        for (int i = 0; i < 600 && (senders.empty() || service.RequestCount() == requests); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            senders = ChildrenOf(program);
        }
        ASSERT_EQ(senders.size(), 1u);
        ASSERT_GT(service.RequestCount(), requests) << "the sender never reached the service";
        EXPECT_EQ(linkFolders(temporary).size(), 1u);
        kill(program, signal);
        int status = 0;
        waitpid(program, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_TRUE(HasEnded(senders.front()));
        if (signal == SIGTERM) {
            EXPECT_TRUE(linkFolders(temporary).empty());
        } else {
            EXPECT_EQ(linkFolders(temporary).size(), 1u);
            RemoveLeftLinkFolders();
            EXPECT_TRUE(linkFolders(temporary).empty());
        }
        if (!HasEnded(senders.front())) kill(senders.front(), SIGKILL);
    }
}

// The send the test above ends, in a process of its own.
TEST_F(SendTest, DISABLED_SendsUntilEnded) {
    const char* address = std::getenv(kChildAddressVariable);
    const char* certificate = std::getenv(kChildCertificateVariable);
    if (!address || !certificate) GTEST_SKIP() << "run by TheSenderEndsWithTheProgramInTheMiddleOfASend";
    m_variables.Unset("XDG_RUNTIME_DIR");
    fs::copy_file(certificate, m_program + "qv2008d.cer", fs::copy_options::overwrite_existing);
    WriteSenderConfig(0, 0, address);
    SendWatching([](WxProgressDialog&) { return false; }, 60000);
}

// Escape while the sender waits to try a busy service again ends the send
// as Cancel does.
TEST_F(SendTest, EscapeWhileTheSenderRetriesEndsLikeCancel) {
    WriteSenderConfig(3, 2);
    m_service->AnswerBusy(10);
    ResetMessageQueue();
    const bool sent = SendWatching(
        [&](WxProgressDialog& dialog) {
        if (Messages(dialog).find("Opnieuw proberen") == std::string::npos) return false;
        const std::vector<unsigned long> windows = FindWindowsByTitle("Aanvraag verzenden", nullptr, getpid());
        return !windows.empty() && PressKeys(windows.front(), "Escape");
        },
        60000);
    EXPECT_FALSE(m_timedOut);
    EXPECT_FALSE(sent);
    EXPECT_TRUE(ProcessesOf(m_program + "qv2008d").empty());
    EXPECT_NE(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].text, "U hebt het verzenden afgebroken.");
    EXPECT_EQ(queued[0].kind, MessageKindInfo) << "the person chose it";
}

// Without a runtime folder the link's socket goes into a fresh private
// folder: one another user made first under the old fixed name blocks
// nothing, and nothing is left behind.
TEST_F(SendTest, AFolderAnotherUserTookFirstDoesNotBlockTheSend) {
    m_variables.Unset("XDG_RUNTIME_DIR");
    m_variables.Unset("TMPDIR");
    const std::string taken = "/tmp/qv2008-" + std::to_string(getuid());
    if (fs::exists(taken)) GTEST_SKIP() << taken << " exists already; the test plants it itself";
    // Root gives it to another user; anyone else plants a file in its place.
    if (geteuid() == 0) {
        ASSERT_EQ(mkdir(taken.c_str(), 0755), 0);
        ASSERT_EQ(chown(taken.c_str(), 65534, 65534), 0);
    } else {
        std::ofstream(taken) << "bezet\n";
    }
    const auto fresh = [] {
        std::vector<std::string> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator("/tmp"))
            if (entry.path().filename().string().rfind("qv2008-" + std::to_string(getuid()) + "-", 0) == 0)
                folders.push_back(entry.path());
        return folders;
    };
    const std::vector<std::string> before = fresh();
    std::string shown;
    const bool sent = SendUntilOk(shown, 60000);
    fs::remove_all(taken);
    EXPECT_FALSE(m_timedOut);
    EXPECT_TRUE(sent) << shown;
    EXPECT_EQ(fresh(), before);
}

TEST_F(SendTest, NoPrivateFolderForTheLinkSaysWhy) {
    m_variables.Unset("XDG_RUNTIME_DIR");
    const std::string missing = m_scratch + "weg";
    m_variables.Set("TMPDIR", missing);
    std::string shown;
    const bool sent = SendUntilOk(shown, 20000);
    EXPECT_FALSE(m_timedOut);
    EXPECT_FALSE(sent);
    EXPECT_NE(shown.find("in de map " + missing + " geen afgeschermde map"), std::string::npos) << shown;
    EXPECT_TRUE(ProcessesOf(m_program + "qv2008d").empty());
}

// A sender that cannot start, or that ends without a report, is a failure
// of the link: the dialog shows 3515 with the link's code and offers OK.
class SendLinkFailureTest : public SendTest {
protected:
    void ExpectLinkFailure() {
        std::string shown;
        int bar = -1;
        const bool sent =
            SendUntilOk(shown, 20000, [&](WxProgressDialog& dialog) { bar = dialog.GetGauge()->GetValue(); });
        EXPECT_FALSE(m_timedOut);
        EXPECT_FALSE(sent);
        EXPECT_NE(shown.find("foutcode 2"), std::string::npos) << shown;
        // Failed or not, the send has ended: the bar shows its end.
        EXPECT_EQ(100, bar);
        EXPECT_NE(Read("aangever.verzend.bEdiDone"), CValue::FromBool(true).ToText());
    }
};

TEST_F(SendLinkFailureTest, NoSenderProgram) {
    fs::remove(m_program + "qv2008d");
    ExpectLinkFailure();
}

// What is sent is named as what it is: the dialog of a change is titled
// for a change, and its end says that the change was not received.
TEST_F(SendLinkFailureTest, AChangeIsNamedAChangeFromTitleToEnd) {
    const std::vector<std::string> failed = ChangeOnlyTheIncome();
    ASSERT_TRUE(failed.empty()) << failed.front();
    fs::remove(m_program + "qv2008d");
    std::string shown;
    std::string title;
    const bool sent =
        SendUntilOk(shown, 20000, [&](WxProgressDialog& dialog) { title = FromWxString(dialog.wxDialog::GetTitle()); });
    EXPECT_FALSE(sent);
    EXPECT_EQ(title, "Wijziging verzenden");
    EXPECT_NE(shown.find("Uw wijziging is niet ontvangen"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("aanvraag"), std::string::npos) << shown;
}

TEST_F(SendLinkFailureTest, ASenderThatEndsWithoutReporting) {
    const std::string sender = m_program + "qv2008d";
    fs::remove(sender);
    std::ofstream(sender) << "#!/bin/sh\nexit 3\n";
    fs::permissions(sender, fs::perms::owner_all);
    ExpectLinkFailure();
}

}  // namespace
