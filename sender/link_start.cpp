/*
 * Reads the sender's start text from a descriptor into one fixed buffer. It checks that text as
 * three newline-ended lines (socket path, secret, message identity) and copies them into a
 * LinkStart. ReadLinkStart does the reading, hands the text to ParseLinkStart, and passes the
 * buffer to WipeText whether or not parsing succeeds.
 */
#include "sender/link_start.h"

#include <unistd.h>

#include <cerrno>

#include "core/value/wipe.h"
#include "submission/payload/sender_link_protocol.h"

LinkStart::~LinkStart() {
    // Only the secret goes through WipeText on destruction; the socket path and the message
    // identity are left as they are.
    WipeText(secret);
}

namespace {

// Whether text[begin, end) is exactly length lower-case hex digits.
bool IsHexRun(const std::string& text, std::size_t begin, std::size_t end, std::size_t length) {
    if (end - begin != length) return false;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

bool ParseLinkStart(const std::string& text, LinkStart* start) {
    std::size_t pathEnd = text.find('\n');
    if (pathEnd == std::string::npos || pathEnd == 0 || text[0] != '/') return false;
    std::size_t secretEnd = text.find('\n', pathEnd + 1);
    if (secretEnd == std::string::npos) return false;
    std::size_t idEnd = text.find('\n', secretEnd + 1);
    // The identity line must end the text exactly. "/s\nS\nI\n" gets past this check, while a
    // fourth line or a missing final newline makes idEnd + 1 differ from the size.
    if (idEnd == std::string::npos || idEnd + 1 != text.size()) return false;
    for (std::size_t i = 0; i < pathEnd; ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) return false;
    }
    if (!IsHexRun(text, pathEnd + 1, secretEnd, sender_link::kSecretHexLength) ||
        !IsHexRun(text, secretEnd + 1, idEnd, sender_link::kMessageIdHexLength))
        return false;
    start->socketPath.assign(text, 0, pathEnd);
    // Any secret already held by start is wiped before it is overwritten, and reserve sizes the
    // string for the new one.
    WipeText(start->secret);
    start->secret.reserve(sender_link::kSecretHexLength);
    start->secret.assign(text, pathEnd + 1, sender_link::kSecretHexLength);
    start->messageId.assign(text, secretEnd + 1, sender_link::kMessageIdHexLength);
    return true;
}

bool ReadLinkStart(int fd, LinkStart* start) {
    // Sized once, so that no reallocation leaves a copy of the secret behind.
    std::string text(sender_link::kMaxStandardInput + 1, '\0');
    std::size_t length = 0;
    // The loop stops at end of input, at a read error or when the buffer is full. The extra byte
    // beyond the limit tells an over-long input apart from one exactly at the limit.
    while (length < text.size()) {
        ssize_t got = read(fd, &text[length], text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        length += static_cast<std::size_t>(got);
    }
    bool ok = length <= sender_link::kMaxStandardInput;
    if (ok) {
        text.resize(length);  // keeps the buffer, which is wiped whole below
        ok = ParseLinkStart(text, start);
    }
    WipeText(text);
    return ok;
}
