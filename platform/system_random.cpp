#include "platform/system_random.h"

#include <string.h>
#include <sys/random.h>

#include <cerrno>

bool SystemRandomBytes(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            explicit_bzero(buffer, size);
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}
