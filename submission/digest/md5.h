#pragma once

#include <cstddef>
#include <cstdint>

// MD5 message digest (RFC 1321). The context is wiped when it goes, since
// its input is usually a PIN.
class CMd5 {
public:
    CMd5() { Init(); }
    ~CMd5() { Wipe(); }
    CMd5(const CMd5&) = delete;
    CMd5& operator=(const CMd5&) = delete;

    void Init();
    // Adds length bytes; a length of 0 does nothing.
    void Update(const void* bytes, std::size_t length);
    // Pads, appends the bit length and writes the 16-byte digest.
    void Final(unsigned char digest[16]);
    // One 64-byte block through the four rounds; its words are wiped after.
    void Transform(const unsigned char block[64]);

    // Overwrites the context, which may hold parts of a secret input.
    void Wipe();

private:
    uint32_t count_[2];  // byte count: low, high
    uint32_t state_[4];
    unsigned char buffer_[64];
};
