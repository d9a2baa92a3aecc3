/*
 * Tracks the heap blocks allocated while armed and checks them for runs of secret bytes.
 * TryAllocate records each block made while armed. Release scans a block before freeing it and
 * counts it in freedBlocks when it holds a run. Disarm scans the blocks still held and counts
 * those in heldBlocks. Arm comes first: it stores the secrets and clears the held list and the
 * findings.
 */
#include "heap_probe.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace heapprobe {
namespace {

constexpr std::size_t kMaxSecrets = 8;
constexpr std::size_t kMaxSecretLength = 64;
constexpr std::size_t kMaxHeld = 1 << 16;

struct StoredSecret {
    char bytes[kMaxSecretLength];
    std::size_t length;
    // Length of the slice of the secret that counts as a find: for a 10-byte secret with run 4,
    // any 4 consecutive bytes of it match.
    std::size_t run;
};

// Plain statics, constant-initialised: operator new may run before main.
bool g_armed = false;
StoredSecret g_secrets[kMaxSecrets];
std::size_t g_secretCount = 0;
void* g_held[kMaxHeld];
std::size_t g_heldCount = 0;
Findings g_findings;

bool HoldsRun(const unsigned char* bytes, std::size_t length, const StoredSecret& secret) {
    // A zero run, a run longer than the secret, or a buffer shorter than the run never matches.
    if (secret.run == 0 || secret.run > secret.length || length < secret.run) return false;
    for (std::size_t start = 0; start + secret.run <= secret.length; ++start) {
        const char* window = secret.bytes + start;
        for (std::size_t at = 0; at + secret.run <= length; ++at) {
            if (std::memcmp(bytes + at, window, secret.run) == 0) return true;
        }
    }
    return false;
}

bool BlockHolds(void* block) {
    // Scans the whole usable size, which can exceed the size that was asked for.
    return Holds(block, malloc_usable_size(block));
}

void Forget(void* block) {
    // Searches from the newest entry and fills the gap with the last one, so the order of entries
    // is not kept.
    for (std::size_t i = g_heldCount; i-- > 0;) {
        if (g_held[i] == block) {
            g_held[i] = g_held[--g_heldCount];
            return;
        }
    }
}

}  // namespace

void Arm(std::initializer_list<Secret> secrets) {
    g_secretCount = 0;
    for (const Secret& s : secrets) {
        // More than eight secrets, or one longer than 64 bytes, aborts rather than overrunning the
        // fixed arrays.
        if (g_secretCount == kMaxSecrets || s.bytes.size() > kMaxSecretLength) std::abort();
        StoredSecret& stored = g_secrets[g_secretCount++];
        std::memcpy(stored.bytes, s.bytes.data(), s.bytes.size());
        stored.length = s.bytes.size();
        stored.run = s.run;
    }
    g_heldCount = 0;
    g_findings = Findings();
    g_armed = true;
}

Findings Disarm() {
    g_armed = false;
    for (std::size_t i = 0; i < g_heldCount; ++i) {
        if (BlockHolds(g_held[i])) ++g_findings.heldBlocks;
    }
    g_heldCount = 0;
    return g_findings;
}

bool Holds(const void* bytes, std::size_t length) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < g_secretCount; ++i) {
        if (HoldsRun(p, length, g_secrets[i])) return true;
    }
    return false;
}

void* TryAllocate(std::size_t size) noexcept {
    // A zero size asks for one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block && g_armed) {
        if (g_heldCount < kMaxHeld) {
            g_held[g_heldCount++] = block;
        } else {
            // Once 65536 blocks are held, further ones go unrecorded and overflow is set.
            g_findings.overflow = true;
        }
    }
    return block;
}

void* Allocate(std::size_t size) {
    void* block = TryAllocate(size);
    if (!block) throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    if (!block) return;
    if (g_armed) {
        // The scan runs before free, while the block's contents are still in place.
        if (BlockHolds(block)) ++g_findings.freedBlocks;
        Forget(block);
    }
    std::free(block);
}

}  // namespace heapprobe
