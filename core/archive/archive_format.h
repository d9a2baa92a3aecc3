// Byte layout of a component archive. All integers are little-endian.
//
//   0   key byte of the header block
//   1   CRC-32 of the 42 plain header bytes
//   5   scrambled header: name (C string, padded with 'f' to 40 bytes),
//       entry count (16-bit)
//   47  key byte of the directory block
//   48  CRC-32 of the plain directory
//   52  scrambled directory: count entries of 48 bytes
//       (name 40 bytes, reserved size 32-bit, item offset 32-bit)
//   then the items, each a plain 16-byte header (stored size, text size,
//   CRC-32 of the plain bytes, key byte, "bbb") and the scrambled bytes.
//
// Every CRC is taken over the plain bytes, before scrambling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace archive_format {

constexpr size_t kHeaderBlockOffset = 0;
constexpr size_t kHeaderSize = 42;
constexpr size_t kNameSize = 40;
constexpr size_t kMaxNameLength = kNameSize - 1;
constexpr size_t kBlockPrefixSize = 5;  // key byte and CRC
constexpr size_t kDirectoryBlockOffset = kBlockPrefixSize + kHeaderSize;
constexpr size_t kEntrySize = 48;
constexpr size_t kDirectoryOffset = kDirectoryBlockOffset + kBlockPrefixSize;
constexpr size_t kItemHeaderSize = 16;
constexpr char kHeaderPadding = 'f';
constexpr char kItemMarker[] = "bbb";
constexpr char kUnusedEntryName[] = "<empty>";

// Where the items begin: after the directory.
constexpr uint64_t DataOffset(uint32_t count) {
    return kDirectoryOffset + uint64_t{count} * kEntrySize;
}

inline uint32_t ReadUint32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline uint16_t ReadUint16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline void WriteUint32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void WriteUint16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

// The text of a 40-byte name field up to its terminator; false when the
// field has none.
bool ReadNameField(const uint8_t* field, std::string& name);

// Stands in for a key of 0; any non-zero value serves, since the key byte
// is stored in the file.
constexpr uint8_t kDefaultWriterKey = 0x5A;

// The key a writer uses on a given day; never 0.
uint8_t WriterKeyForDate(int year, int month, int day);
uint8_t WriterKeyForToday();

}  // namespace archive_format
