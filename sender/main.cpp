// qv2008d: the sender program. The program starts it with the send's start
// number as its only argument and the link's socket path and secret on its
// standard input; it fetches the application over that link, sends it to
// the receiving service and reports back. Its exit status is the final
// status code.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

#include "platform/program_path.h"
#include "sender/link_start.h"
#include "sender/network_environment.h"
#include "sender/sender_config.h"
#include "sender/sender_session.h"
#include "sender/wx_sender_link.h"

namespace {

// The sender's configuration file: its own file name with ".cfg", beside it.
std::string OwnConfigName() {
    const std::string path = ProgramFilePath();
    return path.substr(path.rfind('/') + 1) + ".cfg";
}

}  // namespace

int main(int argc, char** argv) {
    // The sender ends with the program that started it, however that ends,
    // so that nothing is sent for a program that is gone. A program that
    // ended before this took effect is no longer the parent by the time the
    // link is checked below.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Started by hand, it may inherit a proxy or a TLS key log; only its
    // configuration decides where and how it connects.
    DropNetworkVariables();
    const int linkFailed = static_cast<int>(SendStatus::kLink);
    const int configurationFailed = static_cast<int>(SendStatus::kConfiguration);
    // Before anything is taken from the program: a configuration or
    // certificate that someone else may change is never used.
    std::string untrusted, error;
    SenderConfig config;
    ReadSenderConfig(ProgramFolder(), OwnConfigName(), &config, &error, &untrusted);
    if (!untrusted.empty()) std::fprintf(stderr, "qv2008d: %s\n", error.c_str());
    const int failed = untrusted.empty() ? linkFailed : configurationFailed;
    if (argc != 2) return failed;
    std::string startNumber = argv[1];

    LinkStart start;
    bool started = ReadLinkStart(STDIN_FILENO, &start);
    close(STDIN_FILENO);
    if (!started) return failed;

    wxInitializer toolkit;
    if (!toolkit.IsOk()) return failed;
    int status = failed;
    {
        WxSenderLink link;
        // Served only by the program that started it, while that still runs.
        if (link.Connect(start.socketPath, startNumber) && link.PeerProcess() == getppid()) {
            SenderSession session(link, ProgramFolder());
            if (!untrusted.empty()) session.RefuseUntrustedFile(untrusted);
            status = static_cast<int>(session.Run(startNumber, start.secret, start.messageId));
        }
        link.Disconnect();
    }
    return untrusted.empty() ? status : configurationFailed;
}
