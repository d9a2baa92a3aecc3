/*
 * Reads and writes the record layout declared in the header. The reader works through one owned
 * byte buffer in a fixed order: the header text, then the key byte, then records, each piece
 * unscrambled in place and added to a running CRC over its stored bytes. A record only enters the
 * committed CRC when the caller calls CountRecord after reading it. The writer builds the same
 * layout from a header and a key byte, scrambling and counting each ordinary record. It adds the
 * end record without counting it.
 */
#include "core/files/text_records.h"

#include "core/files/file_io.h"
#include "core/util/crc_scramble.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace text_records;

namespace {

constexpr uint8_t kTab = 9;

}  // namespace

bool CTextRecordReader::ReadHeaderText(std::string& header) {
    return ReadHeaderTextAt(m_bytes, m_pos, kMaxHeader, header);
}

bool CTextRecordReader::ReadKeyByte() {
    if (m_pos >= m_bytes.size()) return false;
    m_key = static_cast<uint8_t>(m_bytes[m_pos++]);
    m_terminator = ScrambleByte(kTab, m_key);
    // Reading a key byte starts a fresh CRC, so the records before it never count.
    m_crc = 0;
    m_crcWithRecord = 0;
    return true;
}

bool CTextRecordReader::ReadPiece(std::string_view& out, size_t limit) {
    out = std::string_view();
    // A piece fails once it runs past its limit, so no terminator is looked
    // for further than one byte beyond it.
    const size_t window = std::min(m_bytes.size() - std::min(m_pos, m_bytes.size()), limit + 1);
    char* start = &m_bytes[0] + m_pos;
    const void* end = std::memchr(start, m_terminator, window);
    if (!end) {
        // The position still moves past the searched bytes, so a failed piece is not read again.
        m_pos += window;
        return false;  // too long, or the file ends inside the piece
    }
    const size_t length = static_cast<size_t>(static_cast<const char*>(end) - start);
    // The CRC covers the bytes as stored; then they are unscrambled in place.
    m_crcWithRecord = Crc32Block(start, length, m_crcWithRecord);
    UnscrambleBytes(start, length, m_key);
    out = std::string_view(start, length);
    m_pos += length + 1;
    return true;
}

bool CTextRecordReader::ReadRecord(std::string_view& key, std::string_view& value) {
    // Both pieces add onto the committed CRC, and m_crc itself only changes in CountRecord.
    // Reading the end record without counting it therefore leaves the CRC that its value must
    // state.
    m_crcWithRecord = m_crc;
    // When the key fails, the value is not read and stays empty.
    return ReadPiece(key, kMaxKey) && ReadPiece(value, kMaxValue);
}

bool CTextRecordReader::ReadRecord(std::string& key, std::string& value) {
    std::string_view keyView, valueView;
    const bool read = ReadRecord(keyView, valueView);
    // Copied even on failure, so a piece that failed arrives as an empty string.
    key.assign(keyView.data(), keyView.size());
    value.assign(valueView.data(), valueView.size());
    return read;
}

CTextRecordWriter::CTextRecordWriter(std::string_view header, uint8_t key)
    : m_bytes(header), m_key(key), m_terminator(ScrambleByte(kTab, key)) {
    m_bytes += static_cast<char>(key);
}

void CTextRecordWriter::WritePiece(std::string_view piece, size_t limit, bool counted) {
    if (piece.size() > limit) piece = piece.substr(0, limit);
    for (const char c : piece) {
        // Only TAB is replaced, before scrambling; every other byte is scrambled as it is.
        const uint8_t plain = static_cast<uint8_t>(c) == kTab ? ' ' : static_cast<uint8_t>(c);
        const uint8_t stored = ScrambleByte(plain, m_key);
        // Only the stored key and value bytes are counted, never the terminator appended below.
        if (counted) m_crc = Crc32Step(m_crc, stored);
        m_bytes += static_cast<char>(stored);
    }
    m_bytes += static_cast<char>(m_terminator);
}

void CTextRecordWriter::WriteRecord(std::string_view key, std::string_view value) {
    WritePiece(key, kMaxKey, true);
    WritePiece(value, kMaxValue, true);
}

void CTextRecordWriter::WriteEndRecord() {
    WritePiece(kEndKey, kMaxKey, false);
    WritePiece(CrcText(m_crc), kMaxValue, false);
}

void CTextRecordWriter::WriteRawCrc() {
    // Lowest byte first: a CRC of 0x11223344 is written as 0x44, 0x33, 0x22, 0x11.
    for (int shift = 0; shift < 32; shift += 8) m_bytes += static_cast<char>((m_crc >> shift) & 0xFF);
}

std::string CrcText(uint32_t crc) {
    char text[16];
    // Through the signed cast, a CRC of 0xFFFFFFFF is written as "-1".
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(crc));
    return text;
}

bool CrcTextMatches(std::string_view text, uint32_t crc) {
    // An exact text match, so "+5" or "05" never matches a CRC of 5.
    return text == CrcText(crc);
}
