// The checksum and byte scrambling that every file format of the program
// uses. Which bytes they cover and where a key byte is stored is each
// format's own business.
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 with the reflected table of polynomial 0xEDB88320, but started by
// the caller (the file formats start at 0) and without the final inversion:
// stored files depend on this form, so it is not the usual zlib value.
uint32_t Crc32Step(uint32_t crc, uint8_t byte);

// One call covers at most 65535 bytes; longer data is fed in several calls
// (or through Crc32Block).
uint32_t Crc32Update(const void* data, uint16_t length, uint32_t crc);

// Crc32Update over any length, fed in 65535-byte pieces.
uint32_t Crc32Block(const void* data, size_t length, uint32_t crc);

// Writing swaps the two nibbles and then XORs with the key; reading undoes
// it in the opposite order. Key 0 only swaps the nibbles.
inline uint8_t ScrambleByte(uint8_t byte, uint8_t key) {
    return static_cast<uint8_t>(((byte << 4) | (byte >> 4)) ^ key);
}

inline uint8_t UnscrambleByte(uint8_t byte, uint8_t key) {
    const uint8_t plain = static_cast<uint8_t>(byte ^ key);
    return static_cast<uint8_t>((plain << 4) | (plain >> 4));
}

void ScrambleBytes(void* data, size_t length, uint8_t key);
void UnscrambleBytes(void* data, size_t length, uint8_t key);
