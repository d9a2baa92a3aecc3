// The sender link on the toolkit's IPC classes: a server on a local socket
// and its connections, each serving one conversation of the send through a
// CSenderLinkSession. Payloads stay bytes throughout; only item names pass
// through the toolkit's strings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/ipc.h>
#include <wx/timer.h>

#include "gui/sender_link_server.h"
#include "gui/wx/link/link_peer_watch.h"

class CIpcServer;
class CSenderLinkSession;

class CIpcConnection : public wxConnection {
public:
    CIpcConnection(CIpcServer& server, std::unique_ptr<CSenderLinkSession> session);
    ~CIpcConnection() override;

    bool IsProven() const;
    // Ended by a wrong proof, by the server or by the peer.
    bool IsEnded() const { return m_ended; }
    // The connection's socket descriptor; -1 when it has none.
    int Descriptor() const;
    // Ends the connection; it stays with the server.
    void End();
    // Whether the toolkit's socket is this connection's.
    bool OwnsSocket(const wxSocketBase* socket) const { return m_sock != nullptr && m_sock == socket; }

    // What the head of the next frame the peer sent says, looked at without
    // taking it in.
    enum class FrameHead { Fits, Partial, TooLarge };
    // Whether the next frame's texts and data fit in what a frame before the
    // proof ever carries; the toolkit would make room for whatever length a
    // frame announces before reading it.
    FrameHead CheckNextFrame();

    // Any command is accepted and does nothing.
    bool OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format) override;
    // The session's reply, kept by the session until the next request, since
    // the toolkit sends it after this returns; null for no data.
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size, wxIPCFormat format) override;
    // Answers false for every poke; a wrong proof ends the connection.
    bool OnPoke(const wxString& topic, const wxString& item, const void* data, size_t size,
                wxIPCFormat format) override;
    bool OnStartAdvise(const wxString& topic, const wxString& item) override;
    bool OnStopAdvise(const wxString& topic, const wxString& item) override;
    // The connection object stays with the server, which deletes it.
    bool OnDisconnect() override;

private:
    // Up to size bytes of what the peer sent, left for the toolkit to read;
    // answers how many there were.
    std::size_t PeekInput(unsigned char* buffer, std::size_t size);

    CIpcServer& m_server;
    std::unique_ptr<CSenderLinkSession> m_session;
    wxString m_adviseItem;
    bool m_ended = false;
};

// Also a filter of the toolkit's events: until one connection has proven
// the secret, every frame is checked before the toolkit reads it.
class CIpcServer : public wxServer, public CSenderLinkServer, public wxEventFilter {
public:
    CIpcServer();
    ~CIpcServer() override;

    bool Listen(const std::string& socketPath) override;
    void SetSession(const std::string& startNumber, const std::string& secretHex, CIpcDataProvider* provider) override;
    void DisconnectClient() override;
    void SetPeriodicCheck(std::function<void()> check, int intervalMs) override;

    // Refuses every topic but the link's, every connection once one has
    // proven the secret, and new ones while many wait for their proof.
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
    // A connection proved the secret: it becomes the current one and every
    // other connection ends.
    void OnProven(CIpcConnection* connection);
    // The proven connection, or null.
    CIpcConnection* GetCurrent() const { return m_current; }
    // Ends a connection before the proof whose next frame announces more
    // than such a frame ever carries, before the toolkit reads it; holds
    // back the toolkit while the frame's head is still on its way.
    int FilterEvent(wxEvent& event) override;

private:
    std::string m_startNumber;
    std::string m_secretHex;
    CIpcDataProvider* m_provider = nullptr;
    // Every connection accepted: they are deleted only here, never inside
    // one of their own callbacks.
    // Connections that ended stay too: one of their callbacks may still be
    // running further up the stack. Only connections made before the proof
    // gather here, since none is accepted after it.
    std::vector<std::unique_ptr<CIpcConnection>> m_connections;
    CIpcConnection* m_current = nullptr;
    std::function<void()> m_check;
    wxTimer m_checkTimer;
    // Drops every connection but the proven one once it had its time.
    CLinkPeerWatch m_peerWatch;
    // Whether this is among the toolkit's event filters.
    bool m_filtering = false;
};

// The toolkit's sender link server.
std::unique_ptr<CSenderLinkServer> CreateWxSenderLinkServer();
