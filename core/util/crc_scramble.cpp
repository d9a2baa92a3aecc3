#include "core/util/crc_scramble.h"

#include <array>
#include <cstring>

namespace {

// Table k gives the effect of a byte followed by k zero bytes, so that the
// block loop below folds eight bytes per step with eight lookups instead of
// eight dependent steps ("slice-by-8"). Table 0 is the ordinary byte table.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        tables[0][i] = c;
    }
    for (size_t k = 1; k < tables.size(); ++k) {
        for (size_t i = 0; i < 256; ++i) {
            const uint32_t previous = tables[k - 1][i];
            tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFF];
        }
    }
    return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();
constexpr const std::array<uint32_t, 256>& kCrcTable = kCrcTables[0];

static_assert(kCrcTable[1] == 0x77073096u, "the reflected table of 0xEDB88320");

// Four bytes as a little-endian number, whatever the machine's byte order.
inline uint32_t LittleEndian32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
}

uint32_t CrcOfBlock(const uint8_t* bytes, size_t length, uint32_t crc) {
    const auto& t = kCrcTables;
    for (; length >= 8; bytes += 8, length -= 8) {
        const uint32_t low = LittleEndian32(bytes) ^ crc;
        const uint32_t high = LittleEndian32(bytes + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; length > 0; ++bytes, --length) crc = kCrcTable[(crc ^ *bytes) & 0xFF] ^ (crc >> 8);
    return crc;
}

}  // namespace

uint32_t Crc32Step(uint32_t crc, uint8_t byte) {
    return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

uint32_t Crc32Update(const void* data, uint16_t length, uint32_t crc) {
    return CrcOfBlock(static_cast<const uint8_t*>(data), length, crc);
}

uint32_t Crc32Block(const void* data, size_t length, uint32_t crc) {
    // One pass gives the same value as the 65535-byte calls of Crc32Update.
    return CrcOfBlock(static_cast<const uint8_t*>(data), length, crc);
}

namespace {

// Eight bytes at a time in one 64-bit word: the key is XORed into every
// byte at once, and the nibbles of every byte are swapped at once (each
// byte's low nibble moves up, its high nibble down, masked so that no bit
// crosses into the next byte). Byte order does not matter: every byte is
// treated alone.
constexpr uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0Full;
constexpr uint64_t kEveryByte = 0x0101010101010101ull;

inline uint64_t SwapNibbles(uint64_t word) {
    return ((word & kLowNibbles) << 4) | ((word >> 4) & kLowNibbles);
}

template <class Transform>
void TransformWords(uint8_t* bytes, size_t length, Transform transform) {
    for (; length >= 8; bytes += 8, length -= 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        word = transform(word);
        std::memcpy(bytes, &word, 8);
    }
}

}  // namespace

void ScrambleBytes(void* data, size_t length, uint8_t key) {
    auto* bytes = static_cast<uint8_t*>(data);
    const uint64_t keys = key * kEveryByte;
    TransformWords(bytes, length, [keys](uint64_t word) { return SwapNibbles(word) ^ keys; });
    for (size_t i = length & ~size_t{7}; i < length; ++i) bytes[i] = ScrambleByte(bytes[i], key);
}

void UnscrambleBytes(void* data, size_t length, uint8_t key) {
    auto* bytes = static_cast<uint8_t*>(data);
    const uint64_t keys = key * kEveryByte;
    TransformWords(bytes, length, [keys](uint64_t word) { return SwapNibbles(word ^ keys); });
    for (size_t i = length & ~size_t{7}; i < length; ++i) bytes[i] = UnscrambleByte(bytes[i], key);
}
