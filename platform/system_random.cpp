/*
 * Fills buffers from getrandom, looping until every byte has arrived, and turns random bytes into
 * hex in blocks of up to 32 bytes, wiping partial output on failure.
 */
#include "platform/system_random.h"

#include <string.h>
#include <sys/random.h>

#include <cerrno>

bool SystemRandomBytes(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        // An interrupted call is retried. getrandom may also return fewer bytes than asked, so the
        // loop goes on from where it stopped.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            explicit_bzero(buffer, size);
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

bool AppendSystemRandomHex(std::size_t bytes, std::string& hex) {
    static const char kDigits[] = "0123456789abcdef";
    const std::size_t start = hex.size();
    unsigned char block[32];
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t size = left < sizeof block ? left : sizeof block;
        if (!SystemRandomBytes(block, size)) {
            // Digits appended by earlier blocks are wiped before they are dropped, so hex ends as
            // it began.
            explicit_bzero(hex.data() + start, hex.size() - start);
            hex.resize(start);
            return false;
        }
        for (std::size_t i = 0; i < size; ++i) {
            // The high nibble comes first: a byte 0xA7 gives 'a' then '7'.
            hex.push_back(kDigits[block[i] >> 4]);
            hex.push_back(kDigits[block[i] & 0xF]);
        }
        left -= size;
    }
    explicit_bzero(block, sizeof block);
    return true;
}
