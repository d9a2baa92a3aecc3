/*
 * Serves a local-socket IPC link. While a session secret is set, the server accepts connections on
 * one topic and gives each its own CSenderLinkSession. Once a poke proves one connection, it
 * becomes the current connection and every other is disconnected. Requests and pokes pass to the
 * session by item name, and requests return the session's reply bytes. DisconnectClient drops
 * every connection and wipes the secret, so nothing more is accepted until SetSession runs again.
 */
#include "gui/wx/sender_link.h"

#include "core/value/wipe.h"
#include "submission/payload/sender_link_protocol.h"
#include "submission/payload/sender_link_session.h"

namespace {

// Connections one send accepts at most, proven or not.
constexpr std::size_t kMaxConnections = 16;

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

bool CIpcConnection::OnExecute(const wxString&, const void*, size_t, wxIPCFormat) {
    return true;
}

const void* CIpcConnection::OnRequest(const wxString&, const wxString& item, size_t* size, wxIPCFormat) {
    // The reply buffer stays owned by the session; with no reply the size is reported as zero.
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
    // The proven state is read before the poke, so OnProven fires only on the poke that proves the
    // session and not on later ones.
    const bool wasProven = m_session->IsProven();
    switch (m_session->Poke(ItemName(item), data, size)) {
        case CSenderLinkSession::PokeResult::Refused:
            // A refused poke drops this connection.
            Disconnect();
            break;
        case CSenderLinkSession::PokeResult::Taken:
            if (!wasProven && m_session->IsProven()) m_server.OnProven(this);
            break;
        case CSenderLinkSession::PokeResult::Ignored:
            break;
    }
    // The client is always answered false; the poke's outcome is acted on here instead.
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
    return true;
}

// ---- CIpcServer

CIpcServer::CIpcServer() = default;

CIpcServer::~CIpcServer() {
    m_checkTimer.Stop();
    DisconnectClient();
}

bool CIpcServer::Listen(const std::string& socketPath) {
    // The toolkit takes a name starting with a separator as the path of a
    // local socket, replacing a stale one; it makes it owner-only.
    if (socketPath.empty() || socketPath[0] != '/') return false;
    return Create(wxString::FromUTF8(socketPath.data(), socketPath.size()));
}

void CIpcServer::SetSession(const std::string& startNumber, const std::string& secretHex, CIpcDataProvider* provider) {
    // The previous secret is wiped before it is replaced.
    WipeText(m_secretHex);
    m_startNumber = startNumber;
    m_secretHex = secretHex;
    m_provider = provider;
}

void CIpcServer::DisconnectClient() {
    for (const std::unique_ptr<CIpcConnection>& connection : m_connections) connection->Disconnect();
    // The connections are destroyed only after each one has been disconnected.
    m_connections.clear();
    m_current = nullptr;
    WipeText(m_secretHex);
}

void CIpcServer::SetPeriodicCheck(std::function<void()> check, int intervalMs) {
    m_checkTimer.Stop();
    m_check = std::move(check);
    // An empty check leaves the timer stopped.
    if (!m_check) return;
    m_checkTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_check) m_check();
    });
    m_checkTimer.Start(intervalMs);
}

wxConnectionBase* CIpcServer::OnAcceptConnection(const wxString& topic) {
    // Once a connection is proven, or while no secret is set, every new connection is refused.
    if (topic != sender_link::kTopic || m_current || m_secretHex.empty() || m_connections.size() >= kMaxConnections)
        return nullptr;
    auto session = std::make_unique<CSenderLinkSession>(m_startNumber, m_secretHex, m_provider);
    m_connections.push_back(std::make_unique<CIpcConnection>(*this, std::move(session)));
    return m_connections.back().get();
}

// The other connections are disconnected but stay in the list until DisconnectClient clears it.
void CIpcServer::OnProven(CIpcConnection* connection) {
    m_current = connection;
    for (const std::unique_ptr<CIpcConnection>& other : m_connections)
        if (other.get() != connection) other->Disconnect();
}

std::unique_ptr<CSenderLinkServer> CreateWxSenderLinkServer() {
    return std::make_unique<CIpcServer>();
}
