// What the program hands the sender on its standard input when it starts
// it: the path of the link's socket and the per-send secret.
#pragma once

#include <string>

struct LinkStart {
    std::string socketPath;
    std::string secret;     // lower-case hex digits; wiped when destroyed
    std::string messageId;  // the identity to send the application under

    LinkStart() = default;
    LinkStart(const LinkStart&) = delete;
    LinkStart& operator=(const LinkStart&) = delete;
    ~LinkStart();
};

// Parses "<socket path>\n<secret>\n<message identity>\n": an absolute path
// without NUL or control characters, then exactly the secret's and the
// identity's hex digits. Answers false when the text is anything else.
bool ParseLinkStart(const std::string& text, LinkStart* start);

// Reads all of the file descriptor (at most the protocol's limit) and
// parses it; the text read is wiped.
bool ReadLinkStart(int fd, LinkStart* start);
