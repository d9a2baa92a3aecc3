// The sender's link to the program over the toolkit's IPC client (wxBase
// only: no windows). Scrambles every payload with the key of the send's
// start number.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "sender/sender_link.h"

class WxSenderLink : public SenderLink {
public:
    WxSenderLink();
    ~WxSenderLink() override;

    // Connects to the socket at socketPath with the link's topic and keys
    // the scrambler from startNumber. False when either fails.
    bool Connect(const std::string& socketPath, const std::string& startNumber);
    void Disconnect();
    // The process that listens on the connected socket; 0 when unknown.
    pid_t PeerProcess() const;

    bool Request(const std::string& item, std::string* reply) override;
    bool Poke(const std::string& item, const std::string& text) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
