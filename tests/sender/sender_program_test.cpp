// The real qv2008d against a small link server in the test: started as the
// program starts it (start number argument, socket path and secret on its
// standard input), served over the toolkit's IPC with scrambled payloads,
// sending to the loopback service.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/ipc.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "sender_test_support.h"
#include "submission/payload/payload_scrambler.h"
#include "submission/payload/sender_link_protocol.h"
#include "support/scratch_folder.h"

// Passed to posix_spawn, so the sender gets the test's environment, including variables a test
// sets just before running it.
extern char** environ;

namespace {

// The start number is the sender's argument and the payload key is derived from it; the secret and
// message identity reach it on standard input.
constexpr char kStartNumber[] = "4711";
constexpr char kSecret[] = "0fabf4db4fc9e28984e52b5d08b5f9df";
constexpr char kMessageId[] = "fedcba9876543210fedcba9876543210";

// What the test's side of the link saw.
struct LinkRecord {
    std::map<std::string, std::string> replies;  // plain
    CPayloadScrambler scrambler;
    bool proven = false;
    bool finished = false;
    bool disconnected = false;
    std::vector<std::pair<std::string, std::string>> pokes;  // unscrambled
};

class TestConnection : public wxTCPConnection {
public:
    explicit TestConnection(LinkRecord& record) : record_(record) {}

    const void* OnRequest(const wxString&, const wxString& item, size_t* size, wxIPCFormat) override {
        std::string name = item.ToStdString();
        auto found = record_.replies.find(name);
        // Until the secret is proven, only the proof request is answered; an unknown item also
        // gets null with size zero.
        if ((!record_.proven && name != sender_link::kRequestProof) || found == record_.replies.end()) {
            *size = 0;
            return nullptr;
        }
        // The scrambled copy lives in a member so the returned pointer stays valid after return;
        // the size counts its terminating null.
        reply_ = found->second;
        record_.scrambler.Run(reply_.data(), reply_.size(), CPayloadScrambler::kScramble);
        *size = reply_.size() + 1;
        return reply_.c_str();
    }

    bool OnPoke(const wxString&, const wxString& item, const void* data, size_t size, wxIPCFormat) override {
        if (data == nullptr) return false;
        // The text ends at the first null within size, so a sent terminator is not kept.
        std::string text(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), size));
        record_.scrambler.Run(text.data(), text.size(), CPayloadScrambler::kUnscramble);
        std::string name = item.ToStdString();
        // A later proof poke with another text turns proven back to false.
        if (name == sender_link::kPokeProof) record_.proven = text == kSecret;
        record_.pokes.emplace_back(name, text);
        if (name == sender_link::kPokeFinished) record_.finished = true;
        return false;
    }

    bool OnDisconnect() override {
        record_.disconnected = true;
        return true;
    }

private:
    LinkRecord& record_;
    std::string reply_;
};

class TestServer : public wxTCPServer {
public:
    explicit TestServer(LinkRecord& record) : record_(record) {}
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
        if (topic != sender_link::kTopic) return nullptr;
        // Only one connection is kept; a second accept deletes the first.
        connection_.reset(new TestConnection(record_));
        return connection_.get();
    }

private:
    LinkRecord& record_;
    std::unique_ptr<TestConnection> connection_;
};

// Ends the event loop once the sender has ended, or after a minute, when it
// kills the sender.
class SenderWatch : public wxTimer {
public:
    SenderWatch(wxEventLoopBase& loop, pid_t pid) : loop_(loop), pid_(pid) {}

    void Notify() override {
        int status = 0;
        // A reaped sender yields its exit code, or -1 when it did not exit normally.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (std::chrono::steady_clock::now() > deadline_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        } else {
            // Still running within the deadline: wait for the next tick.
            return;
        }
        loop_.Exit();
    }
    int ExitStatus() const { return exitStatus_; }

private:
    wxEventLoopBase& loop_;
    pid_t pid_;
    int exitStatus_ = -1;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
};

class SenderProgram : public LoopbackFixture {
protected:
    void SetUp() override {
        LoopbackFixture::SetUp();
        // The sender reads its configuration from its own folder: a copy of
        // it in the scratch folder reads one that points at the loopback service.
        std::filesystem::copy_file(QV_SENDER, folder_ + "qv2008d");
        std::ofstream(folder_ + "qv2008d.cfg")
            << "address = " << service_->Address() << "\ncertificate = loopback-ca.pem\ntimeout = 10\nretries = 0\n";
        unsigned char key = 0;
        ASSERT_TRUE(DerivePayloadKey(kStartNumber, &key));
        record_.scrambler.SetKey(key);
        // Two chunks and ten bytes: served as R8_0 and R8_1 of kChunkSize each and R8_2 of ten
        // bytes, with R7 giving 3 chunks and R9 the total length.
        std::string message = Message(2 * sender_link::kChunkSize + 10);
        record_.replies = {{"R0", sender_link::StartNumberProof(kStartNumber)},
                           {"R1", "qv2008d.cfg"},
                           {"R2", "AUTH3"},
                           {"R3", "1"},
                           {"R4_0", kApplicantBsn},
                           {"R5_0", "jan.jansen"},
                           {"R6_0", "geheim-1"},
                           {"R7", "3"},
                           {"R8_0", message.substr(0, sender_link::kChunkSize)},
                           {"R8_1", message.substr(sender_link::kChunkSize, sender_link::kChunkSize)},
                           {"R8_2", message.substr(2 * sender_link::kChunkSize)},
                           {"R9", std::to_string(message.size())}};
        message_ = message;
        // Standard error goes to another scratch folder, so the first test's listing of folder_
        // does not see it.
        errorFile_ = MakeTestScratchFolder("sender-stderr") + "stderr";
    }

    // What the sender wrote to its standard error.
    std::string ErrorOutput() const {
        std::ifstream file(errorFile_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Starts the sender with this standard input, serves it until it has
    // finished and ended, and answers its exit status (-1: it did not end).
    int RunSender(const std::string& input) {
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        TestServer server(record_);
        std::string socketPath = folder_ + "link";
        EXPECT_TRUE(server.Create(socketPath));

        int pipeEnds[2];
        // O_CLOEXEC keeps both pipe ends out of the child; the descriptor dup2 makes for standard
        // input has no such flag, so the child gets only the read end.
        EXPECT_EQ(0, pipe2(pipeEnds, O_CLOEXEC));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
        // Appended, so successive runs in one test add to the same file.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        std::string program = folder_ + "qv2008d";
        char* argv[] = {program.data(), const_cast<char*>(kStartNumber), nullptr};
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[0]);
        // "default" stands for a valid start: socket path, secret and message identity, one per
        // line; other text is sent as given.
        std::string text = input == "default" ? socketPath + "\n" + kSecret + "\n" + kMessageId + "\n" : input;
        EXPECT_EQ(static_cast<ssize_t>(text.size()), write(pipeEnds[1], text.data(), text.size()));
        // Closing the write end gives the sender end of input after the text.
        close(pipeEnds[1]);
        // The input is written even when the spawn failed; -1 then reports the failure.
        if (spawned != 0) return -1;

        SenderWatch watch(loop, pid);
        // Checks every 50 ms until Notify ends the loop.
        watch.Start(50);
        loop.Run();
        watch.Stop();
        return watch.ExitStatus();
    }

    wxInitializer toolkit_;
    LinkRecord record_;
    std::string message_;
    std::string errorFile_;
};

TEST_F(SenderProgram, SendsTheApplicationAndReportsSuccessOverTheLink) {
    ASSERT_TRUE(toolkit_.IsOk());
    EXPECT_EQ(0, RunSender("default"));
    ASSERT_FALSE(record_.pokes.empty());
    // The first poke proves the secret, and the run ends with P5, P1 "0" and P3 in that order.
    EXPECT_EQ(std::make_pair(std::string("P0"), std::string(kSecret)), record_.pokes.front());
    EXPECT_TRUE(record_.finished);
    std::vector<std::pair<std::string, std::string>> ending(record_.pokes.end() - 3, record_.pokes.end());
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"P5", "(3530)QV2008-1001"}, {"P1", "0"}, {"P3", ""}}),
              ending);
    // The service got the whole chunked message and only the message identity from standard input.
    EXPECT_EQ(message_, service_->LastReceived().message);
    EXPECT_EQ(std::vector<std::string>{kMessageId}, service_->MessageIds());
    // No secret reaches its error output, and it leaves nothing behind in its folder.
    std::string errors = ErrorOutput();
    for (const char* secret : {kSecret, "jan.jansen", "geheim-1"}) EXPECT_EQ(std::string::npos, errors.find(secret));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    // Only the certificate, the binary and its configuration are left.
    EXPECT_EQ((std::vector<std::string>{"loopback-ca.pem", "qv2008d", "qv2008d.cfg"}), left);
}

TEST_F(SenderProgram, EndsWithoutSendingWhenItsStartIsNotRight) {
    ASSERT_TRUE(toolkit_.IsOk());
    std::string socketPath = folder_ + "link";
    struct Case {
        const char* what;
        std::string input;
        bool wrongProof;
    } cases[] = {
        {"nothing on standard input", "", false},
        {"no secret", socketPath + "\n", false},
        {"a short secret", socketPath + "\n0123\n", false},
        {"a relative socket path", "link\n" + std::string(kSecret) + "\n" + kMessageId + "\n", false},
        {"no message identity", socketPath + "\n" + kSecret + "\n", false},
        {"a short message identity", socketPath + "\n" + kSecret + "\n0123\n", false},
        {"a program that cannot prove the start number", "default", true},
    };
    for (const Case& c : cases) {
        record_.pokes.clear();
        // Each case resets R0; wrongProof serves "1" instead of the real start-number proof.
        record_.replies["R0"] = c.wrongProof ? "1" : sender_link::StartNumberProof(kStartNumber);
        // The socket file is removed so each run's server can create it again at the same path.
        std::filesystem::remove(socketPath);
        // Each bad start must end with status 2 and no poke at all, not even the proof.
        EXPECT_EQ(2, RunSender(c.input)) << c.what;
        EXPECT_TRUE(record_.pokes.empty()) << c.what;
    }
    EXPECT_EQ(0, service_->RequestCount());
}

TEST_F(SenderProgram, AConfigurationOthersMayChangeIsRefusedBeforeAnythingIsRead) {
    ASSERT_TRUE(toolkit_.IsOk());
    const std::string cfg = folder_ + "qv2008d.cfg";
    ASSERT_EQ(0, chmod(cfg.c_str(), 0666));
    // With a link to report on, it names the file there too.
    EXPECT_EQ(1, RunSender("default"));
    ASSERT_GE(record_.pokes.size(), 4u);
    std::vector<std::pair<std::string, std::string>> ending(record_.pokes.end() - 4, record_.pokes.end());
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"P5", "(3515)1"}, {"P5", "(3529)" + cfg}, {"P1", "1"}, {"P3", ""}}),
              ending);
    // Without one, standard error alone says it.
    record_.pokes.clear();
    // An empty standard input gives the sender no link, so it pokes nothing.
    EXPECT_EQ(1, RunSender(""));
    EXPECT_TRUE(record_.pokes.empty());
    const std::string errors = ErrorOutput();
    // Two line ends are counted in the error output, which must contain the path followed by "may
    // be changed by others".
    EXPECT_EQ(2u, std::count(errors.begin(), errors.end(), '\n')) << errors;
    EXPECT_NE(std::string::npos, errors.find(cfg + " may be changed by others")) << errors;
    EXPECT_EQ(0, service_->RequestCount());
}

}  // namespace

TEST_F(SenderProgram, StartedByHandItIgnoresTheVariablesThatChangeItsTlsOrProxy) {
    ASSERT_TRUE(toolkit_.IsOk());
    const std::string keyLog = MakeTestScratchFolder("sender-keylog") + "keys";
    const std::vector<std::pair<const char*, std::string>> variables = {
        {"SSLKEYLOGFILE", keyLog},           {"https_proxy", "http://127.0.0.1:1"},
        {"ALL_PROXY", "http://127.0.0.1:1"}, {"NO_PROXY", ""},
        {"SSL_CERT_FILE", keyLog},           {"OPENSSL_CONF", keyLog},
    };
    // The proxy variables point at port 1 on the loopback address, and the key-log, certificate
    // and OpenSSL configuration variables at a scratch file.
    for (const auto& [name, value] : variables) setenv(name, value.c_str(), 1);
    const int status = RunSender("default");
    // Unset before the expectations, so the variables do not reach later tests.
    for (const auto& variable : variables) unsetenv(variable.first);
    EXPECT_EQ(0, status);
    // The run must still succeed with one accepted request, and no key-log file may appear.
    EXPECT_EQ(1, service_->AcceptedCount());
    EXPECT_FALSE(std::filesystem::exists(keyLog)) << "the sender wrote its TLS secrets to " << keyLog;
}
