// The program's end of the link to the sender program: a server on a local
// socket that serves one send's conversation. The toolkit layer implements
// it on its IPC classes; the send reaches it only through this interface.
#pragma once

#include <functional>
#include <memory>
#include <string>

class CIpcDataProvider;

class CSenderLinkServer {
public:
    // Stops listening, ends every connection and removes the socket.
    virtual ~CSenderLinkServer() = default;

    // Listens on a local socket at that path; false when it cannot.
    virtual bool Listen(const std::string& socketPath) = 0;
    // What connections accepted from now on are served with: the start
    // number (it keys the payloads and the proof), the secret's hex digits
    // a connection must prove first, and the provider, which outlives the
    // server. Once one connection has proven the secret, no other is
    // accepted; one that has not proven it within a second or two is
    // dropped, and a wrong proof ends only its own connection.
    virtual void SetSession(const std::string& startNumber, const std::string& secretHex,
                            CIpcDataProvider* provider) = 0;
    // Ends and forgets every connection.
    virtual void DisconnectClient() = 0;
    // Calls check every intervalMs while the server lives, from the event
    // loop that serves the connections.
    virtual void SetPeriodicCheck(std::function<void()> check, int intervalMs) = 0;
};

// Makes the server; null when the program has no link.
using SenderLinkServerFactory = std::unique_ptr<CSenderLinkServer> (*)();
