#include "gui/wx/link/sender_link.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <wx/socket.h>

#include "core/value/wipe.h"
#include "submission/payload/sender_link_protocol.h"
#include "submission/payload/sender_link_session.h"

namespace {

// Connections that may wait for their proof at one time; one that ends
// (a wrong proof, a peer gone) no longer counts.
constexpr std::size_t kMaxWaiting = 16;
// How long a connection may take to prove the secret; the sender does so
// at once. Until then the toolkit may be waiting on it.
constexpr std::chrono::milliseconds kProofGrace{1500};
constexpr std::chrono::milliseconds kPeerWatchInterval{250};

// The toolkit's IPC frames from the peer: a code; then, by code, a text
// (its length in four bytes, least significant first, and its bytes), a
// format byte and data (its length likewise, and its bytes).
enum FrameCode : unsigned char {
    kExecute = 1,      // format, data
    kRequest = 2,      // text, format
    kPoke = 3,         // text, format, data
    kAdviseStart = 4,  // text
    kAdvise = 6,       // text, format, data
    kAdviseStop = 7,   // text
};
constexpr std::size_t kLengthBytes = 4;
// Before the proof a frame carries an item name and at most the secret.
constexpr std::uint32_t kMaxItemBeforeProof = 32;
constexpr std::uint32_t kMaxDataBeforeProof = 256;

std::uint32_t LengthAt(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Item names are ASCII; anything else matches no item.
std::string ItemName(const wxString& item) {
    const wxScopedCharBuffer bytes = item.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

}  // namespace

// ---- CIpcConnection

CIpcConnection::CIpcConnection(CIpcServer& server, std::unique_ptr<CSenderLinkSession> session)
    : m_server(server), m_session(std::move(session)) {}

CIpcConnection::~CIpcConnection() = default;

bool CIpcConnection::IsProven() const {
    return m_session && m_session->IsProven();
}

int CIpcConnection::Descriptor() const {
    return m_sock ? static_cast<int>(m_sock->GetSocket()) : -1;
}

void CIpcConnection::End() {
    m_ended = true;
    Disconnect();
}

std::size_t CIpcConnection::PeekInput(unsigned char* buffer, std::size_t size) {
    // The toolkit keeps what is peeked and hands it out first; it never
    // waits here. Only bytes of this frame's head are asked for, so none of
    // a later frame is held back from the socket's notice.
    m_sock->Peek(buffer, static_cast<wxUint32>(size));
    return m_sock->LastCount();
}

CIpcConnection::FrameHead CIpcConnection::CheckNextFrame() {
    if (m_sock == nullptr) return FrameHead::Fits;
    unsigned char head[1 + kLengthBytes + kMaxItemBeforeProof + 1 + kLengthBytes];
    if (PeekInput(head, 1) < 1) return FrameHead::Partial;
    std::size_t dataLengthAt = 0;
    switch (head[0]) {
        case kExecute:
            dataLengthAt = 2;
            break;
        case kRequest:
        case kPoke:
        case kAdviseStart:
        case kAdvise:
        case kAdviseStop: {
            if (PeekInput(head, 1 + kLengthBytes) < 1 + kLengthBytes) return FrameHead::Partial;
            const std::uint32_t item = LengthAt(head + 1);
            if (item > kMaxItemBeforeProof) return FrameHead::TooLarge;
            if (head[0] != kPoke && head[0] != kAdvise) return FrameHead::Fits;
            dataLengthAt = 1 + kLengthBytes + item + 1;
            break;
        }
        default:
            // Nothing more is read for any other code.
            return FrameHead::Fits;
    }
    if (PeekInput(head, dataLengthAt + kLengthBytes) < dataLengthAt + kLengthBytes) return FrameHead::Partial;
    return LengthAt(head + dataLengthAt) > kMaxDataBeforeProof ? FrameHead::TooLarge : FrameHead::Fits;
}

bool CIpcConnection::OnExecute(const wxString&, const void*, size_t, wxIPCFormat) {
    return true;
}

const void* CIpcConnection::OnRequest(const wxString&, const wxString& item, size_t* size, wxIPCFormat) {
    const std::vector<char>* reply = m_session ? m_session->Request(ItemName(item)) : nullptr;
    if (!reply) {
        if (size) *size = 0;
        return nullptr;
    }
    if (size) *size = reply->size();
    return reply->data();
}

bool CIpcConnection::OnPoke(const wxString&, const wxString& item, const void* data, size_t size, wxIPCFormat) {
    if (!m_session) return false;
    const bool wasProven = m_session->IsProven();
    switch (m_session->Poke(ItemName(item), data, size)) {
        case CSenderLinkSession::PokeResult::Refused:
            End();
            break;
        case CSenderLinkSession::PokeResult::Taken:
            if (!wasProven && m_session->IsProven()) m_server.OnProven(this);
            break;
        case CSenderLinkSession::PokeResult::Ignored:
            break;
    }
    return false;
}

bool CIpcConnection::OnStartAdvise(const wxString&, const wxString& item) {
    m_adviseItem = item;
    return true;
}

bool CIpcConnection::OnStopAdvise(const wxString&, const wxString&) {
    m_adviseItem.clear();
    return true;
}

bool CIpcConnection::OnDisconnect() {
    m_ended = true;
    return true;
}

// ---- CIpcServer

CIpcServer::CIpcServer() = default;

CIpcServer::~CIpcServer() {
    if (m_filtering) wxEvtHandler::RemoveFilter(this);
    m_checkTimer.Stop();
    m_peerWatch.Stop();
    DisconnectClient();
}

bool CIpcServer::Listen(const std::string& socketPath) {
    // The toolkit takes a name starting with a separator as the path of a
    // local socket, replacing a stale one; it makes it owner-only.
    if (socketPath.empty() || socketPath[0] != '/') return false;
    if (!Create(wxString::FromUTF8(socketPath.data(), socketPath.size()))) return false;
    // The watch runs beside the toolkit's waits, so a connection that keeps
    // the toolkit waiting is ended within the grace.
    m_peerWatch.Start(socketPath, kProofGrace, kPeerWatchInterval);
    if (!m_filtering) wxEvtHandler::AddFilter(this);
    m_filtering = true;
    return true;
}

void CIpcServer::SetSession(const std::string& startNumber, const std::string& secretHex, CIpcDataProvider* provider) {
    WipeText(m_secretHex);
    m_startNumber = startNumber;
    m_secretHex = secretHex;
    m_provider = provider;
}

void CIpcServer::DisconnectClient() {
    for (const std::unique_ptr<CIpcConnection>& connection : m_connections) connection->End();
    m_connections.clear();
    m_current = nullptr;
    WipeText(m_secretHex);
}

void CIpcServer::SetPeriodicCheck(std::function<void()> check, int intervalMs) {
    m_checkTimer.Stop();
    m_check = std::move(check);
    if (!m_check) return;
    m_checkTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_check) m_check();
    });
    m_checkTimer.Start(intervalMs);
}

wxConnectionBase* CIpcServer::OnAcceptConnection(const wxString& topic) {
    const auto waiting = std::count_if(m_connections.begin(), m_connections.end(),
                                       [](const std::unique_ptr<CIpcConnection>& c) { return !c->IsEnded(); });
    if (topic != sender_link::kTopic || m_current || m_secretHex.empty() ||
        static_cast<std::size_t>(waiting) >= kMaxWaiting)
        return nullptr;
    auto session = std::make_unique<CSenderLinkSession>(m_startNumber, m_secretHex, m_provider);
    m_connections.push_back(std::make_unique<CIpcConnection>(*this, std::move(session)));
    return m_connections.back().get();
}

void CIpcServer::OnProven(CIpcConnection* connection) {
    m_current = connection;
    m_peerWatch.Keep(connection->Descriptor());
    for (const std::unique_ptr<CIpcConnection>& other : m_connections)
        if (other.get() != connection) other->End();
    // No one else is served: the socket stops listening, so that a later
    // connection is refused before anything of it is read. The toolkit
    // reads a new connection's topic whole, whatever length it announces
    // (and 4 GiB is enough to end the program), before asking whether to
    // accept it.
    if (m_server) {
        m_server->SetClientData(nullptr);
        m_server->Destroy();
        m_server = nullptr;
    }
}

int CIpcServer::FilterEvent(wxEvent& event) {
    if (m_current || event.GetEventType() != wxEVT_SOCKET) return Event_Skip;
    const wxSocketEvent& socketEvent = static_cast<const wxSocketEvent&>(event);
    if (socketEvent.GetSocketEvent() != wxSOCKET_INPUT) return Event_Skip;
    for (const std::unique_ptr<CIpcConnection>& connection : m_connections) {
        if (connection->IsEnded() || !connection->OwnsSocket(socketEvent.GetSocket())) continue;
        switch (connection->CheckNextFrame()) {
            case CIpcConnection::FrameHead::Fits:
                return Event_Skip;
            case CIpcConnection::FrameHead::TooLarge:
                connection->End();
                return Event_Processed;
            case CIpcConnection::FrameHead::Partial:
                // The rest of the head comes with a new notice.
                return Event_Processed;
        }
    }
    return Event_Skip;
}

std::unique_ptr<CSenderLinkServer> CreateWxSenderLinkServer() {
    return std::make_unique<CIpcServer>();
}
