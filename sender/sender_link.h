// The sender's side of the link to the program, as the send needs it:
// requests answered with a text, pokes carrying a text. Payloads are
// plain here; scrambling belongs to the connection.
#pragma once

#include <string>

class SenderLink {
public:
    virtual ~SenderLink() = default;
    // Asks for item; false when the link failed or the program gave no data.
    virtual bool Request(const std::string& item, std::string* reply) = 0;
    // Sends text under item; false when the link failed.
    virtual bool Poke(const std::string& item, const std::string& text) = 0;
};
