// A look at the heap for what is left of a secret. While the probe is armed,
// every block given back through operator delete is scanned before the
// allocator can hand it out again, and the blocks taken while armed and
// still held when it is disarmed are scanned then. A test program that uses
// it puts QV_HEAP_PROBE_HOOKS() once at file scope: that replaces the global
// operator new and delete of the program with ones that report here.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>
#include <string_view>

namespace heapprobe {

// A secret and the number of its consecutive bytes that count as a copy.
struct Secret {
    std::string_view bytes;
    std::size_t run;
};

struct Findings {
    int freedBlocks = 0;    // blocks given back with a run in them
    int heldBlocks = 0;     // blocks taken while armed, still held, with a run
    bool overflow = false;  // more blocks held than the probe can follow
};

// Starts looking for the secrets (at most 8, each at most 64 bytes).
void Arm(std::initializer_list<Secret> secrets);
// Scans the blocks still held, stops and answers what was found.
Findings Disarm();
// Whether the bytes hold a run of a secret the probe was last armed with.
bool Holds(const void* bytes, std::size_t length);

// The replaced operators' work.
void* Allocate(std::size_t size);
void* TryAllocate(std::size_t size) noexcept;
void Release(void* block) noexcept;

}  // namespace heapprobe

#define QV_HEAP_PROBE_HOOKS()                                                \
    void* operator new(std::size_t size) {                                   \
        return heapprobe::Allocate(size);                                    \
    }                                                                        \
    void* operator new[](std::size_t size) {                                 \
        return heapprobe::Allocate(size);                                    \
    }                                                                        \
    void* operator new(std::size_t size, const std::nothrow_t&) noexcept {   \
        return heapprobe::TryAllocate(size);                                 \
    }                                                                        \
    void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { \
        return heapprobe::TryAllocate(size);                                 \
    }                                                                        \
    void operator delete(void* block) noexcept {                             \
        heapprobe::Release(block);                                           \
    }                                                                        \
    void operator delete[](void* block) noexcept {                           \
        heapprobe::Release(block);                                           \
    }                                                                        \
    void operator delete(void* block, std::size_t) noexcept {                \
        heapprobe::Release(block);                                           \
    }                                                                        \
    void operator delete[](void* block, std::size_t) noexcept {              \
        heapprobe::Release(block);                                           \
    }                                                                        \
    void operator delete(void* block, const std::nothrow_t&) noexcept {      \
        heapprobe::Release(block);                                           \
    }                                                                        \
    void operator delete[](void* block, const std::nothrow_t&) noexcept {    \
        heapprobe::Release(block);                                           \
    }
