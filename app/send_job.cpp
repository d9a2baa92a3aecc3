#include "app/send_job.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "core/value/secret_text.h"
#include "core/value/wipe.h"
#include "platform/child_process.h"
#include "platform/ending_signals.h"
#include "platform/private_folder.h"
#include "platform/system_random.h"
#include "screens/containers/progress_task.h"
#include "submission/message_builder.h"
#include "submission/message_dump.h"
#include "submission/message_identity.h"
#include "submission/message_value_source.h"
#include "submission/payload/sender_link_protocol.h"
#include "submission/payload/sender_link_session.h"

namespace {

using namespace sender_link;

// "Aanvraag verzenden"
constexpr int kTitleMessage = 3501;
// The application could not be prepared for sending.
constexpr int kNotPreparedMessage = 3516;
// The longest numbered text the send shows, placeholders filled in.
constexpr size_t kNumberedTextRoom = 1024;
// Keys of AreKeysHeld.
constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;
constexpr int kAltKey = 3;

// How often the send looks whether the sender still runs.
constexpr int kSenderCheckMs = 250;
// Ends a failed send quietly: the text that says why comes first.
constexpr char kFinishedQuietly[] = "(3515)";
// "Het programma kan in de map %s geen afgeschermde map maken ..."
constexpr int kNoLinkFolderMessage = 3517;
// What a cancelled send leaves said once its dialog has closed.
constexpr char kCancelled[] = "U hebt het verzenden afgebroken.";

SenderLinkServerFactory g_serverFactory = nullptr;

// What the sender is served with, read from the document when asked, and
// where its reports go: the send's progress task.
class CSenderRequestHandler : public CIpcDataProvider {
public:
    CSenderRequestHandler(const CSecretText& message, CProgressTask& task) : m_message(message), m_task(task) {}

    std::string GetConfigName() override { return m_source.SenderConfigFileName(); }
    std::string GetAuthMode() override { return m_source.UsesDigiD() ? kAuthDigiD : kAuthPin; }
    std::string GetSignerCount() override { return m_source.SignerCount(); }
    void GetSignerSofiNumber(int n, std::string& out) override {
        Signer(n, &CMessageValueSource::SignerSofiNumber, out);
    }
    void GetSignerDigiDUser(int n, std::string& out) override { Signer(n, &CMessageValueSource::SignerDigiDUser, out); }
    void GetSignerDigiDPassword(int n, std::string& out) override {
        Signer(n, &CMessageValueSource::SignerDigiDPassword, out);
    }
    std::string_view GetMessageText() override { return std::string_view(m_message.data(), m_message.size()); }
    // The texts name what is sent (an application, a change or a stop) by
    // a placeholder.
    std::string GetNumberedText(int n) override {
        std::string text = m_source.MessageText(n);
        if (HasEnvironment()) GetEnvironment()->ExpandText(text, kNumberedTextRoom, false);
        return text;
    }
    bool TakesReports() override { return !m_task.IsCancelled(); }

protected:
    void ShowProgressText(const std::string& text) override { m_task.SetMessage(text.c_str()); }
    void ShowProgressPercent(int percent) override { m_task.SetPercent(percent); }
    void SetProgressOutcome(int outcome) override { m_task.SetOutcome(outcome); }
    void ProgressDone() override { m_task.Done(); }

private:
    using SignerText = bool (CMessageValueSource::*)(int, CSecretText&) const;

    void Signer(int n, SignerText read, std::string& out) {
        out.clear();
        CSecretText text;
        if (n >= 0 && (m_source.*read)(n, text)) out.assign(text.data(), text.size());
    }

    CMessageValueSource m_source;
    const CSecretText& m_message;
    CProgressTask& m_task;
};

bool DumpRequested() {
    return AreKeysHeld(kControlKey) && AreKeysHeld(kAltKey) && AreKeysHeld(kShiftKey);
}

// A start number 0..kMaxStartNumber and the secret's hex digits, both from
// the system's random source.
bool DrawStartAndSecret(std::string& startNumber, std::string& secretHex) {
    unsigned char start[2];
    if (!SystemRandomBytes(start, sizeof start)) return false;
    startNumber = std::to_string(((start[0] << 8) | start[1]) & kMaxStartNumber);
    secretHex.clear();
    secretHex.reserve(kSecretHexLength);
    return AppendSystemRandomHex(kSecretBytes, secretHex);
}

// Starts the sender from the program folder, its start number as its only
// argument and the socket path, secret and message identity on its
// standard input.
bool StartSender(CChildProcess& sender, CSenderLinkServer& server, const std::string& socketPath,
                 const std::string& messageId, CIpcDataProvider& provider) {
    std::string startNumber, secretHex;
    if (messageId.empty() || !DrawStartAndSecret(startNumber, secretHex)) return false;
    server.SetSession(startNumber, secretHex, &provider);
    // Built in place: no intermediate copy of the secret is left behind.
    std::string input;
    input.reserve(socketPath.size() + secretHex.size() + messageId.size() + 3);
    input.append(socketPath).append(1, '\n').append(secretHex).append(1, '\n').append(messageId).append(1, '\n');
    const std::string program = GetEnvironment()->GetSenderProgramFile().GetFullPath();
    const bool started = sender.Start(program, {startNumber}, input);
    WipeText(input);
    WipeText(secretHex);
    return started;
}

// A sender that ended without finishing (it crashed, or could not reach
// the link) is a failure of the link: the dialog shows it and offers OK.
// It must have been seen ended twice, so that reports it sent just before
// its end are taken first.
std::function<void()> WatchSender(CChildProcess& sender, CIpcDataProvider& provider, CProgressTask& task) {
    return [&sender, &provider, &task, seenEnded = 0, reported = false]() mutable {
        // A cancelled send ends the sender here, at once: the dialog's modal
        // run returns only when the toolkit is done with every connection it
        // is reading, which a stream of silent connections can put off for as
        // long as it lasts, while the sender would go on sending.
        if (task.IsCancelled()) {
            if (sender.IsRunning()) sender.Kill();
            return;
        }
        if (reported || provider.IsFinished() || sender.IsRunning() || ++seenEnded < 2) return;
        reported = true;
        if (provider.GetStatus().empty()) provider.OnStatus(kStatusLinkFailed);
        provider.OnFinished();
    };
}

// The folder of the link's socket for one send: the user's runtime folder
// when it is a private one, else a fresh private folder made for this send
// and removed after it.
class CLinkFolder {
public:
    CLinkFolder() = default;
    ~CLinkFolder() {
        if (!m_fresh) return;
        unlink(SocketPath().c_str());
        rmdir(m_path.c_str());
        close(m_hold);
    }
    CLinkFolder(const CLinkFolder&) = delete;
    CLinkFolder& operator=(const CLinkFolder&) = delete;

    // Finds or makes the folder; false when no private folder could be made.
    bool Make() {
        const std::string runtime = AbsoluteFolder(std::getenv(kRuntimeFolderVariable));
        if (!runtime.empty() && EnsurePrivateFolder(runtime)) {
            m_path = runtime;
            return true;
        }
        const char* temporary = std::getenv(kTemporaryFolderVariable);
        m_parent = TemporaryFolder(temporary);
        m_path = MakeFreshPrivateFolder(FreshFolderPrefix(temporary, static_cast<unsigned long>(getuid())));
        // Held while the send runs, so that no program starting meanwhile
        // takes it for one left behind.
        m_hold = m_path.empty() ? -1 : HoldFolder(m_path);
        if (m_hold < 0 && !m_path.empty()) rmdir(m_path.c_str());
        m_fresh = m_hold >= 0;
        return m_fresh;
    }
    std::string SocketPath() const { return m_path + "/" + kSocketFileName; }
    // The folder made for this send; empty when it is the runtime folder.
    std::string FreshPath() const { return m_fresh ? m_path : std::string(); }
    // Where a fresh folder was to be made.
    const std::string& Parent() const { return m_parent; }

private:
    std::string m_path;
    std::string m_parent;
    bool m_fresh = false;
    int m_hold = -1;
};

// One send attempt: the message, the handler that serves it and the
// progress task that shows it, from the dialog's opening to its closing.
class CSendJob {
public:
    explicit CSendJob(int helpTopic) {
        m_source.OpenProgress();
        m_task = CreateProgressTask(helpTopic, kTitleMessage, {100});
        m_handler = std::make_unique<CSenderRequestHandler>(m_message.text, *m_task);
    }
    ~CSendJob() {
        m_handler.reset();
        m_source.CloseProgress();
        m_task->Close();
    }
    CSendJob(const CSendJob&) = delete;
    CSendJob& operator=(const CSendJob&) = delete;

    // Builds the message of the open document from its template and picks
    // the identity it is sent under.
    bool BuildMessage(CProgramEnvironment& environment) {
        if (BuildElectronicMessage(environment, m_message) != MessageBuildError::None) return false;
        m_messageId = MessageIdentityFor(m_message.fingerprint);
        return true;
    }

    // Serves the message to the sender inside the progress dialog and writes
    // the dump copy when a path is given; true when the sender ended with
    // status "0".
    bool Send(const std::string& dumpPath) {
        CSenderRequestHandler& handler = *m_handler;
        // Outlives the sender and the folder: a logout in the middle of the
        // send leaves neither behind.
        CEndingSignalGuard endingSignals;
        CChildProcess sender;
        CLinkFolder folder;
        const bool haveFolder = folder.Make();
        const std::string socketPath = folder.SocketPath();
        if (haveFolder) endingSignals.SetFiles(socketPath, folder.FreshPath());
        std::unique_ptr<CSenderLinkServer> server = g_serverFactory ? g_serverFactory() : nullptr;
        const bool listening = server && haveFolder && server->Listen(socketPath);

        m_source.ShowProgress();
        if (listening && StartSender(sender, *server, socketPath, m_messageId, handler)) {
            endingSignals.SetChild(sender.Pid());
            server->SetPeriodicCheck(WatchSender(sender, handler, *m_task), kSenderCheckMs);
        } else {
            if (server && !haveFolder) {
                handler.OnNumberedText(kFinishedQuietly);
                handler.OnNumberedText("(" + std::to_string(kNoLinkFolderMessage) + ")" +
                                       TextFromPath(folder.Parent()));
            }
            handler.OnStatus(kStatusLinkFailed);
            handler.OnFinished();
        }
        // Requests and pokes are served inside the dialog's modal run; from
        // a cancel on, the handler takes no more reports.
        m_task->SetMessageAndPoll("");
        const bool cancelled = m_task->Poll();
        if (cancelled) {
            if (server) server->DisconnectClient();
            if (sender.IsRunning()) sender.Kill();
        }
        if (!dumpPath.empty()) WriteXmlDump(m_message.dump, dumpPath);
        const bool accepted = handler.GetStatus() == kStatusAccepted;
        NoteSendOutcome(m_message.fingerprint, m_messageId, handler.GetStatus());
        if (cancelled && !accepted && m_task->HasWindow()) QueueMessage(MessageKindInfo, kCancelled);
        // The server ends its connections first; the sender then ends on its
        // own before it is waited for.
        server.reset();
        return accepted;
    }

private:
    CMessageValueSource m_source;
    CBuiltMessage m_message;
    std::string m_messageId;
    std::unique_ptr<CProgressTask> m_task;
    std::unique_ptr<CSenderRequestHandler> m_handler;
};

}  // namespace

SenderLinkServerFactory SetSenderLinkServerFactory(SenderLinkServerFactory factory) {
    SenderLinkServerFactory previous = g_serverFactory;
    g_serverFactory = factory;
    return previous;
}

void RemoveLeftLinkFolders() {
    RemoveUnheldFolders(TemporaryFolder(std::getenv(kTemporaryFolderVariable)),
                        FreshFolderNamePrefix(static_cast<unsigned long>(getuid())), kSocketFileName);
}

bool TransmitElectronicMessage() {
    if (!HasEnvironment()) return false;
    CProgramEnvironment& environment = *GetEnvironment();
    CSendJob job(environment.GetSendHelpTopic());
    if (!job.BuildMessage(environment)) {
        // A damaged template: nothing goes to the sender, and the person is
        // told rather than left with a button that does nothing.
        QueueMessage(MessageKindError, NumberedMessageText(kNotPreparedMessage));
        return false;
    }
    return job.Send(DumpRequested() ? MessageDumpPath(environment) : std::string());
}
