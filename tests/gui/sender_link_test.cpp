// The sender link's server on the toolkit's IPC classes, driven by a tiny
// client in a child process as the sender program would: the proof first,
// the requests and pokes after it, a wrong proof ending only that
// connection, a silent one dropped without holding up the sender, and no
// second connection once one has proven the secret.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/ipc.h>

#include "gui/wx/link/sender_link.h"
#include "gui_test_support.h"
#include "submission/payload/payload_scrambler.h"
#include "submission/payload/sender_link_protocol.h"
#include "submission/payload/sender_link_session.h"
#include "support/scratch_folder.h"

namespace {

const char kStart[] = "4711";
const char kSecret[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

class CRecordingProvider : public CIpcDataProvider {
public:
    std::string message = "<bericht>inhoud</bericht>";
    std::vector<std::string> shown;

    std::string_view GetMessageText() override { return message; }
    void GetSignerDigiDPassword(int n, std::string& out) override { out = n == 0 ? "geheim" : ""; }

protected:
    void ShowProgressText(const std::string& text) override { shown.push_back(text); }
};

// The sender's end of one conversation, in the child process.
class CTestClient {
public:
    explicit CTestClient(const std::string& socketPath) : m_socketPath(socketPath) {
        unsigned char key = 0;
        DerivePayloadKey(kStart, &key);
        m_scrambler.SetKey(key);
    }

    const std::string& Path() const { return m_socketPath; }

    bool Connect(const char* topic = sender_link::kTopic) {
        m_connection = m_client.MakeConnection("localhost", wxString::FromUTF8(m_socketPath), topic);
        return m_connection != nullptr;
    }
    // The unscrambled reply; "<none>" when no data came.
    std::string Ask(const char* item) {
        size_t size = 0;
        const void* data = m_connection ? m_connection->Request(item, &size, wxIPC_TEXT) : nullptr;
        if (!data) return "<none>";
        const char* bytes = static_cast<const char*>(data);
        std::string text(bytes, size > 0 && bytes[size - 1] == '\0' ? size - 1 : size);
        m_scrambler.Run(text.data(), text.size(), CPayloadScrambler::kUnscramble);
        return text;
    }
    void Send(const char* item, std::string text) {
        m_scrambler.Run(text.data(), text.size(), CPayloadScrambler::kScramble);
        text.push_back('\0');
        if (m_connection) m_connection->Poke(item, text.data(), text.size(), wxIPC_TEXT);
    }

private:
    std::string m_socketPath;
    CPayloadScrambler m_scrambler;
    wxClient m_client;
    wxConnectionBase* m_connection = nullptr;
};

// The local socket at path, connected; -1 when it could not be.
int ConnectTo(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// The child of a fork shares the server's listening socket; it lets go of
// it, as the sender, started with none of the program's descriptors, has
// none.
void CloseInheritedListener(const std::string& path) {
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_un address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sun_family == AF_UNIX &&
            path == address.sun_path && getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening)
            close(fd);
    }
}

// The most memory this process has held since the last reset, in kB.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class SenderLinkServerTest : public ::testing::Test {
public:
    // The toolkit's IPC frames: a code, texts and data each after their
    // length in four bytes, least significant first.
    static std::string Length(std::uint32_t length) {
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((length >> (8 * i)) & 0xFF);
        return bytes;
    }
    static std::string Text(const std::string& text) { return Length(static_cast<std::uint32_t>(text.size())) + text; }

protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string folder = MakeTestScratchFolder("sender-link") + "run";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        socketPath = folder + "/" + sender_link::kSocketFileName;
        ASSERT_TRUE(server.Listen(socketPath));
        server.SetSession(kStart, kSecret, &provider);
    }

    // Runs the client's script in a child process while this process serves
    // it, calling whileServing between the turns of its event loop; answers
    // the lines the script reported, one per observation.
    std::vector<std::string> RunClient(const std::function<void(CTestClient&, std::vector<std::string>&)>& script,
                                       const std::function<void()>& whileServing = nullptr) {
        int ends[2];
        if (pipe(ends) != 0) return {"<no pipe>"};
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            CloseInheritedListener(socketPath);
            CTestClient client(socketPath);
            std::vector<std::string> seen;
            script(client, seen);
            std::string out;
            for (const std::string& line : seen) out += line + "\n";
            (void)!write(ends[1], out.data(), out.size());
            _exit(0);
        }
        close(ends[1]);
        int status = 0;
        for (int i = 0; i < 1000 && waitpid(child, &status, WNOHANG) == 0; ++i) {
            Pump(10);
            if (whileServing) whileServing();
        }
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        std::string out;
        char buffer[512];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
        close(ends[0]);
        std::vector<std::string> lines;
        for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(out.substr(start, end - start));
        return lines;
    }

    CRecordingProvider provider;
    CIpcServer server;
    std::string socketPath;
};

TEST_F(SenderLinkServerTest, AProvenSenderIsServedAndReports) {
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        seen.push_back(client.Connect() ? "connected" : "refused");
        seen.push_back(client.Ask("R0"));
        seen.push_back(client.Ask("R9"));
        client.Send("P2", "voor het bewijs");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
        seen.push_back(client.Ask("R8_0"));
        seen.push_back(client.Ask("R6_0"));
        seen.push_back(client.Ask("R8_-1"));
        seen.push_back(client.Ask("R99"));
        client.Send("P2", "Bericht verzonden");
        client.Send("P1", "0");
        client.Send("P3", "");
        // The last poke is taken before the connection's end is seen.
        seen.push_back(client.Ask("R0"));
    });
    const std::vector<std::string> expected = {
        "connected", std::to_string(4711 + sender_link::kProofAddend), "<none>", "25", provider.message, "geheim", "",
        "<none>",    std::to_string(4711 + sender_link::kProofAddend)};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(provider.shown, std::vector<std::string>{"Bericht verzonden"});
    EXPECT_EQ(provider.GetStatus(), "0");
    EXPECT_TRUE(provider.IsFinished());
    ASSERT_NE(server.GetCurrent(), nullptr);
}

TEST_F(SenderLinkServerTest, AWrongProofEndsTheConnection) {
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", "00000000000000000000000000000000");
        seen.push_back(client.Ask("R0"));
        client.Send("P1", "0");
        // Another topic is refused; a new connection may still prove itself.
        seen.push_back(client.Connect("ANDERS") ? "connected" : "refused");
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "<none>", "refused", "connected", "25"}));
    EXPECT_EQ(provider.GetStatus(), "");
    EXPECT_NE(server.GetCurrent(), nullptr);
}

TEST_F(SenderLinkServerTest, NoOtherConnectionAfterTheProof) {
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        CTestClient early(client.Path());
        seen.push_back(early.Connect() ? "connected" : "refused");
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
        // The connection that waited without proof was ended by the proof.
        seen.push_back(early.Ask("R0"));
        CTestClient late(client.Path());
        seen.push_back(late.Connect() ? "connected" : "refused");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "connected", "25", "<none>", "refused"}));
}

TEST_F(SenderLinkServerTest, DisconnectingEndsTheConversation) {
    const std::vector<std::string> seen = RunClient(
        [](CTestClient& client, std::vector<std::string>& seen) {
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
        client.Send("P2", "wacht");
        // The server ends the conversation meanwhile.
        sleep(1);
        seen.push_back(client.Ask("R9"));
        },
        [this] {
        if (!provider.shown.empty() && server.GetCurrent()) server.DisconnectClient();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "25", "<none>"}));
    EXPECT_EQ(server.GetCurrent(), nullptr);
}

TEST_F(SenderLinkServerTest, ManyWrongProofsLeaveTheLinkOpenForTheSender) {
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        for (int i = 0; i < 40; ++i) {
            CTestClient stranger(client.Path());
            seen.push_back(stranger.Connect() ? "connected" : "refused");
            stranger.Send("P0", "00000000000000000000000000000000");
            seen.push_back(stranger.Ask("R0"));
        }
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
    });
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) expected.insert(expected.end(), {"connected", "<none>"});
    expected.insert(expected.end(), {"connected", "25"});
    EXPECT_EQ(seen, expected);
}

// A local process that connects and says nothing, or stops halfway through
// its first message, is dropped within a second or two; the sender behind
// it is served meanwhile. The child gives up after ten seconds, so a server
// that waits on the silent one fails the test instead of hanging it.
TEST_F(SenderLinkServerTest, ASilentConnectionIsDroppedWithoutHoldingUpTheSender) {
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        alarm(10);
        const auto start = std::chrono::steady_clock::now();
        int silent[2];
        for (int& fd : silent) {
            fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, client.Path().c_str(), sizeof address.sun_path - 1);
            seen.push_back(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? "open"
                                                                                                   : "refused");
        }
        // The second one stops after the first byte of its connect message.
        const char halfway = 10;
        (void)!write(silent[1], &halfway, 1);
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
        for (int fd : silent) {
            pollfd waiting{fd, POLLIN, 0};
            char byte = 0;
            // Whatever the server says first, the connection then ends.
            while (poll(&waiting, 1, 4000) == 1 && read(fd, &byte, 1) == 1) {}
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
            seen.push_back(seconds < 4 ? "dropped" : "kept");
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "open", "connected", "25", "dropped", "dropped"}));
    EXPECT_NE(server.GetCurrent(), nullptr);
}

// A connection that announces a frame of 4 GiB before the proof, and then
// pours data after it, is ended without the program taking memory for it;
// the sender behind it is served.
TEST_F(SenderLinkServerTest, AnOversizedFrameBeforeTheProofEndsItsConnection) {
    const std::string huge = Length(0xFFFFFFFFu);
    const struct {
        const char* what;
        std::string header;
    } frames[] = {
        {"poke data", std::string(1, '\x03') + Text(sender_link::kPokeProof) + '\x01' + huge},
        {"request item", std::string(1, '\x02') + huge},
        {"execute data", std::string(1, '\x01') + '\x01' + huge},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        // A new send for each frame.
        server.DisconnectClient();
        ASSERT_TRUE(server.Listen(socketPath));
        server.SetSession(kStart, kSecret, &provider);
        ResetPeakResident();
        const long before = PeakResidentKb();
        const std::string header = frame.header;
        const std::vector<std::string> seen = RunClient([&header](CTestClient& client, std::vector<std::string>& seen) {
            alarm(20);
            const int fd = ConnectTo(client.Path());
            const std::string connect = std::string(1, '\x0A') + Text(sender_link::kTopic);
            char answer = 0;
            const bool accepted = write(fd, connect.data(), connect.size()) == static_cast<ssize_t>(connect.size()) &&
                                  read(fd, &answer, 1) == 1 && answer == '\x0A';
            seen.push_back(accepted ? "accepted" : "refused");
            (void)!write(fd, header.data(), header.size());
            // Up to 256 MB of data, for as long as the program takes it.
            const std::vector<char> block(1 << 20, 'x');
            for (int i = 0; i < 256; ++i) {
                pollfd writable{fd, POLLOUT, 0};
                if (poll(&writable, 1, 3000) != 1 || send(fd, block.data(), block.size(), MSG_NOSIGNAL) <= 0) break;
            }
            pollfd waiting{fd, POLLIN, 0};
            char byte = 0;
            while (poll(&waiting, 1, 4000) == 1 && read(fd, &byte, 1) == 1) {}
            seen.push_back(poll(&waiting, 1, 0) == 1 ? "ended" : "kept");
            close(fd);
            seen.push_back(client.Connect() ? "connected" : "refused");
            client.Send("P0", kSecret);
            seen.push_back(client.Ask("R9"));
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"accepted", "ended", "connected", "25"}));
        EXPECT_LT(PeakResidentKb() - before, 8 * 1024);
    }
}

// Once the sender has proven the secret nobody else reaches the program: a
// later connection is refused before anything of it is read, so that not
// even a connect frame announcing a topic of 4 GiB is looked at.
TEST_F(SenderLinkServerTest, AfterTheProofNoOtherConnectionIsRead) {
    ResetPeakResident();
    const long before = PeakResidentKb();
    const std::vector<std::string> seen = RunClient([](CTestClient& client, std::vector<std::string>& seen) {
        alarm(20);
        seen.push_back(client.Connect() ? "connected" : "refused");
        client.Send("P0", kSecret);
        seen.push_back(client.Ask("R9"));
        const int fd = ConnectTo(client.Path());
        seen.push_back(fd < 0 ? "refused" : "open");
        if (fd >= 0) {
            const std::string connect = std::string(1, '\x0A') + Length(0xFFFFFFFFu);
            (void)!write(fd, connect.data(), connect.size());
            close(fd);
        }
        seen.push_back(client.Ask("R9"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "25", "refused", "25"}));
    EXPECT_LT(PeakResidentKb() - before, 8 * 1024);
}

}  // namespace
