// File of byte records addressed by a 15-bit key (the non-fiscal data file).
//
// Header text ended by 26, one key byte (0: no records), records, the end
// record (key 0x7FFF, length byte 0x80) and the CRC-32 as 4 raw bytes. A
// record is a 2-byte little-endian key (bit 15: a flag byte follows), a
// length of one byte (bit 7 set: low 7 bits) or two (big-endian), and the
// scrambled data. The CRC runs over every stored record byte after the key
// byte: plain key, flag and length bytes and scrambled data, end record
// included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRecordFile {
public:
    static constexpr int kEndKey = 0x7FFF;
    static constexpr size_t kMaxData = 1024;
    static constexpr size_t kMaxHeader = 1023;

    // Records as {key, data}, in file order.
    using Records = std::vector<std::pair<int, std::string>>;

    // Every record of a valid file of that header (none for key byte 0);
    // false when the file cannot be read or is not such a file.
    static bool ReadRecords(const std::string& path, const std::string& header, Records& records);
    // Replaces the file at once by one holding these records (each cut to
    // kMaxData bytes), with a new key byte. Keys must lie below kEndKey.
    static bool WriteRecords(const std::string& path, const std::string& header, const Records& records);
    // Rewrites the file at once with these records behind the records of
    // other keys it holds. A missing file is created; an existing file that
    // is not a valid file of that header is left alone and the answer is
    // false.
    static bool PutRecords(const std::string& path, const std::string& header, const Records& records);

    // True for a valid file of that header, whether or not it holds the key
    // (out is then empty).
    static bool ReadRecord(const std::string& path, const std::string& header, int key, std::string& out);
    // Rewrites the file with the record {key, value} behind every other
    // record; the value is cut to kMaxData bytes. An existing file that is
    // not a valid file of that header is left alone and the answer is false.
    static bool WriteRecord(const std::string& path, const std::string& header, int key, std::string_view value);

    // The pieces of the above, working on one file's bytes in memory.
    explicit CRecordFile(std::string input = std::string()) : m_in(std::move(input)) {}

    bool ReadHeaderText(std::string& header);
    // False at the end of the input; starts the read CRC at 0.
    bool ReadKeyByte();
    uint8_t ReadKey() const { return m_readKey; }
    // False on a short file or a length above kMaxData.
    bool ReadBinaryRecord(int& key, std::string& data);
    // The 4 stored CRC bytes equal the running read CRC.
    bool ReadAndCheckCrc();

    void WriteHeader(std::string_view header, uint8_t key);
    void WriteBinaryRecord(int key, std::string_view data);
    // The end record and the 4 CRC bytes.
    void WriteEnd();
    const std::string& Output() const { return m_out; }

private:
    bool TakeByte(uint8_t& byte);

    std::string m_in;
    size_t m_pos = 0;
    uint8_t m_readKey = 0;
    uint32_t m_readCrc = 0;

    std::string m_out;
    uint8_t m_writeKey = 0;
    uint32_t m_writeCrc = 0;
};
