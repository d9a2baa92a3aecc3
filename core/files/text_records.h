// The scrambled text records of the document and program-data files:
// header text ended by 26, one key byte, then records of key bytes, a
// terminator, value bytes and a terminator. Key and value are scrambled with
// the key byte; the terminator is a scrambled TAB. The CRC-32 (start 0) runs
// over the scrambled key and value bytes only, never the terminators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text_records {

constexpr uint8_t kHeaderEnd = 26;
constexpr size_t kMaxHeader = 1023;
constexpr size_t kMaxKey = 255;
constexpr size_t kMaxValue = 1023;
constexpr const char* kEndKey = "32767";

}  // namespace text_records

class CTextRecordReader {
public:
    explicit CTextRecordReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    // The header text up to and including 26; false without a 26 within the
    // limit.
    bool ReadHeaderText(std::string& header);
    // The key byte; starts the CRC at 0. False at the end of the file.
    bool ReadKeyByte();
    // One record, unscrambled. False at the end of the file, without a
    // terminator, or when a piece is longer than the limits.
    bool ReadRecord(std::string& key, std::string& value);
    // The same as views into the reader's own bytes, unscrambled where they
    // lie; they stay valid as long as the reader.
    bool ReadRecord(std::string_view& key, std::string_view& value);
    // Counts the record just read into the CRC. The end record is read but
    // never counted.
    void CountRecord() { m_crc = m_crcWithRecord; }

    uint32_t Crc() const { return m_crc; }
    uint8_t Key() const { return m_key; }

private:
    bool ReadPiece(std::string_view& out, size_t limit);

    std::string m_bytes;
    size_t m_pos = 0;
    uint8_t m_key = 0;
    uint8_t m_terminator = 0;
    uint32_t m_crc = 0;
    uint32_t m_crcWithRecord = 0;
};

class CTextRecordWriter {
public:
    CTextRecordWriter(std::string_view header, uint8_t key);

    // A TAB would read back as a terminator, so it is written as a blank;
    // pieces are cut to the reader's limits.
    void WriteRecord(std::string_view key, std::string_view value);
    // Key "32767", value the CRC so far as a signed decimal; not counted.
    void WriteEndRecord();
    // The CRC once more as 4 raw bytes, little-endian.
    void WriteRawCrc();

    uint32_t Crc() const { return m_crc; }
    const std::string& Bytes() const { return m_bytes; }

private:
    void WritePiece(std::string_view piece, size_t limit, bool counted);

    std::string m_bytes;
    uint8_t m_key;
    uint8_t m_terminator;
    uint32_t m_crc = 0;
};

// The CRC as the end record holds it.
std::string CrcText(uint32_t crc);
// Whether the end record's value states that CRC.
bool CrcTextMatches(std::string_view text, uint32_t crc);
