// qv2008d: the sender program. The program starts it with the send's start
// number as its only argument and the link's socket path and secret on its
// standard input; it fetches the application over that link, sends it to
// the receiving service and reports back. Its exit status is the final
// status code.
#include <unistd.h>
#include <wx/init.h>

#include <string>

#include "platform/program_path.h"
#include "sender/link_start.h"
#include "sender/sender_session.h"
#include "sender/wx_sender_link.h"

int main(int argc, char** argv) {
    const int linkFailed = static_cast<int>(SendStatus::kLink);
    if (argc != 2) return linkFailed;
    std::string startNumber = argv[1];

    LinkStart start;
    bool started = ReadLinkStart(STDIN_FILENO, &start);
    close(STDIN_FILENO);
    if (!started) return linkFailed;

    wxInitializer toolkit;
    if (!toolkit.IsOk()) return linkFailed;
    int status = linkFailed;
    {
        WxSenderLink link;
        if (link.Connect(start.socketPath, startNumber)) {
            SenderSession session(link, ProgramFolder());
            status = static_cast<int>(session.Run(startNumber, start.secret));
        }
        link.Disconnect();
    }
    return status;
}
