#include "core/util/crc_scramble.h"

#include <array>

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    return table;
}

}  // namespace

uint32_t Crc32Step(uint32_t crc, uint8_t byte) {
    return CrcTable()[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

uint32_t Crc32Update(const void* data, uint16_t length, uint32_t crc) {
    const auto& table = CrcTable();
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (uint16_t i = 0; i < length; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t Crc32Block(const void* data, size_t length, uint32_t crc) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (length > 0) {
        const uint16_t piece = length > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(length);
        crc = Crc32Update(bytes, piece, crc);
        bytes += piece;
        length -= piece;
    }
    return crc;
}

void ScrambleBytes(void* data, size_t length, uint8_t key) {
    auto* bytes = static_cast<uint8_t*>(data);
    for (size_t i = 0; i < length; ++i) bytes[i] = ScrambleByte(bytes[i], key);
}

void UnscrambleBytes(void* data, size_t length, uint8_t key) {
    auto* bytes = static_cast<uint8_t*>(data);
    for (size_t i = 0; i < length; ++i) bytes[i] = UnscrambleByte(bytes[i], key);
}
