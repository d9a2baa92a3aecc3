#include "gui/wx/link/sender_link.h"

#include <algorithm>
#include <chrono>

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
}

std::unique_ptr<CSenderLinkServer> CreateWxSenderLinkServer() {
    return std::make_unique<CIpcServer>();
}
