#include "sender/wx_sender_link.h"

#include <sys/socket.h>
#include <wx/ipc.h>
#include <wx/socket.h>

#include <cstring>
#include <vector>

#include "core/value/wipe.h"
#include "submission/payload/payload_scrambler.h"
#include "submission/payload/sender_link_protocol.h"

namespace {

// How long one request or poke may take before the link counts as lost.
constexpr long kSocketTimeoutSeconds = 120;

// The connection reads every reply into a buffer of its own that the
// sender wipes, instead of one the toolkit would free unwiped. A chunk and
// its NUL are the longest reply.
constexpr std::size_t kReplyBufferSize = sender_link::kChunkSize + 1024;

class SenderConnection : public wxTCPConnection {
public:
    explicit SenderConnection(std::vector<char>& buffer) : wxTCPConnection(buffer.data(), buffer.size()) {}

    void LimitWaiting() {
        if (m_sock != nullptr) m_sock->SetTimeout(kSocketTimeoutSeconds);
    }
    // The listening process, as the system recorded it when it listened.
    pid_t PeerProcess() const {
        ucred peer{};
        socklen_t size = sizeof peer;
        if (m_sock == nullptr ||
            getsockopt(static_cast<int>(m_sock->GetSocket()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
            return 0;
        return peer.pid;
    }
    // The program ending the link: nothing to clean up here, the sender
    // notices on its next request.
    bool OnDisconnect() override { return true; }
};

class SenderClient : public wxTCPClient {
public:
    explicit SenderClient(std::vector<char>& buffer) : buffer_(buffer) {}
    wxConnectionBase* OnMakeConnection() override { return new SenderConnection(buffer_); }

private:
    std::vector<char>& buffer_;
};

}  // namespace

struct WxSenderLink::State {
    std::vector<char> buffer = std::vector<char>(kReplyBufferSize);
    SenderClient client{buffer};
    SenderConnection* connection = nullptr;
    CPayloadScrambler scrambler;
};

WxSenderLink::WxSenderLink() : state_(std::make_unique<State>()) {}

WxSenderLink::~WxSenderLink() {
    Disconnect();
    WipeBytes(state_->buffer.data(), state_->buffer.size());
}

bool WxSenderLink::Connect(const std::string& socketPath, const std::string& startNumber) {
    unsigned char key = 0;
    if (!DerivePayloadKey(startNumber.c_str(), &key)) return false;
    state_->scrambler.SetKey(key);
    wxConnectionBase* made =
        state_->client.MakeConnection("localhost", wxString::FromUTF8(socketPath.c_str()), sender_link::kTopic);
    state_->connection = static_cast<SenderConnection*>(made);
    if (state_->connection == nullptr) return false;
    state_->connection->LimitWaiting();
    return true;
}

pid_t WxSenderLink::PeerProcess() const {
    return state_->connection ? state_->connection->PeerProcess() : 0;
}

void WxSenderLink::Disconnect() {
    if (state_->connection == nullptr) return;
    state_->connection->Disconnect();
    delete state_->connection;
    state_->connection = nullptr;
}

bool WxSenderLink::Request(const std::string& item, std::string* reply) {
    if (state_->connection == nullptr) return false;
    size_t size = 0;
    const void* data = state_->connection->Request(item.c_str(), &size, wxIPC_TEXT);
    if (data == nullptr) return false;
    const char* text = static_cast<const char*>(data);
    // The reply is a text: it ends at its NUL, or at its size without one.
    size_t length = strnlen(text, size);
    WipeText(*reply);
    reply->reserve(length);
    reply->assign(text, length);
    WipeBytes(const_cast<void*>(data), size);
    state_->scrambler.Run(reply->data(), reply->size(), CPayloadScrambler::kUnscramble);
    return true;
}

bool WxSenderLink::Poke(const std::string& item, const std::string& text) {
    if (state_->connection == nullptr) return false;
    // A scrambled copy with its NUL; the program reads up to the NUL.
    std::vector<char> payload(text.begin(), text.end());
    payload.push_back('\0');
    state_->scrambler.Run(payload.data(), text.size(), CPayloadScrambler::kScramble);
    bool sent = state_->connection->Poke(item.c_str(), payload.data(), payload.size(), wxIPC_TEXT);
    WipeBytes(payload.data(), payload.size());
    return sent;
}
