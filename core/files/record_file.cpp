/*
 * Encodes and decodes the keyed byte-record format in memory and wraps it in whole-file reads and
 * replacing writes. A read runs ReadHeaderText, ReadKeyByte, ReadBinaryRecord up to the end key
 * and ReadAndCheckCrc in that order: the key byte restarts the running CRC and each record read
 * extends it. A write runs WriteHeader, WriteBinaryRecord per record and WriteEnd, building the
 * same CRC over the same bytes.
 */
#include "core/files/record_file.h"

#include "core/files/file_io.h"
#include "core/util/crc_scramble.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint16_t kFlagBit = 0x8000;
constexpr uint8_t kShortLength = 0x80;

}  // namespace

bool CRecordFile::TakeByte(uint8_t& byte) {
    if (m_pos >= m_in.size()) return false;
    byte = static_cast<uint8_t>(m_in[m_pos++]);
    // Every byte a record read takes passes here, so the CRC covers exactly the stored record
    // bytes.
    m_readCrc = Crc32Step(m_readCrc, byte);
    return true;
}

bool CRecordFile::ReadHeaderText(std::string& header) {
    return ReadHeaderTextAt(m_in, m_pos, kMaxHeader, header);
}

bool CRecordFile::ReadKeyByte() {
    if (m_pos >= m_in.size()) return false;
    m_readKey = static_cast<uint8_t>(m_in[m_pos++]);
    // The key byte and the header text before it stay outside the CRC.
    m_readCrc = 0;
    return true;
}

bool CRecordFile::ReadBinaryRecord(int& key, std::string& data) {
    uint8_t low = 0, high = 0, flag = 0, first = 0, second = 0;
    if (!TakeByte(low) || !TakeByte(high)) return false;
    const uint16_t stored = static_cast<uint16_t>(low | (high << 8));
    // The flag byte is taken only to keep the position and the CRC right; its value is unused.
    if ((stored & kFlagBit) && !TakeByte(flag)) return false;
    if (!TakeByte(first)) return false;
    size_t length;
    // Example: 0x85 gives length 5; 0x01 then 0x10 give 272.
    if (first & kShortLength) {
        length = first & 0x7F;
    } else {
        if (!TakeByte(second)) return false;
        length = static_cast<size_t>(first) * 256 + second;
    }
    // Checking the remaining input here means the unchecked TakeByte calls below cannot run out.
    if (length > kMaxData || m_in.size() - m_pos < length) return false;
    data.clear();
    for (size_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        TakeByte(byte);
        data += static_cast<char>(UnscrambleByte(byte, m_readKey));
    }
    key = stored & 0x7FFF;
    return true;
}

bool CRecordFile::ReadAndCheckCrc() {
    if (m_in.size() - m_pos < 4) return false;
    uint32_t stored = 0;
    for (int shift = 0; shift < 32; shift += 8)
        stored |= static_cast<uint32_t>(static_cast<uint8_t>(m_in[m_pos++])) << shift;
    return stored == m_readCrc;
}

void CRecordFile::WriteHeader(std::string_view header, uint8_t key) {
    m_out.assign(header);
    m_out += static_cast<char>(key);
    m_writeKey = key;
    m_writeCrc = 0;
}

void CRecordFile::WriteBinaryRecord(int key, std::string_view data) {
    if (data.size() > kMaxData) data = data.substr(0, kMaxData);
    const size_t start = m_out.size();
    m_out += static_cast<char>(key & 0xFF);
    // The high key byte is masked to 7 bits, so a written record never announces a flag byte.
    m_out += static_cast<char>((key >> 8) & 0x7F);
    if (data.size() < kShortLength) {
        m_out += static_cast<char>(kShortLength | data.size());
    } else {
        // From 128 up the length takes two bytes; with kMaxData at 1024 the first is at most 4, so
        // bit 7 stays clear. Example: 200 gives 0x00 0xC8.
        m_out += static_cast<char>(data.size() >> 8);
        m_out += static_cast<char>(data.size() & 0xFF);
    }
    for (const char c : data) m_out += static_cast<char>(ScrambleByte(static_cast<uint8_t>(c), m_writeKey));
    // The CRC is extended over the finished record, the same bytes the reader takes through
    // TakeByte.
    m_writeCrc = Crc32Block(m_out.data() + start, m_out.size() - start, m_writeCrc);
}

void CRecordFile::WriteEnd() {
    // Empty data gives the length byte 0x80, and the CRC written next already covers this end
    // record.
    WriteBinaryRecord(kEndKey, std::string_view());
    for (int shift = 0; shift < 32; shift += 8) m_out += static_cast<char>((m_writeCrc >> shift) & 0xFF);
}

namespace {

// Reads every record up to the end record and checks the CRC.
bool ParseRecords(std::string bytes, const std::string& header, CRecordFile::Records& records) {
    CRecordFile file(std::move(bytes));
    std::string stored;
    if (!file.ReadHeaderText(stored) || stored != header) return false;
    // Key byte 0 means no records: the file counts as valid and no CRC is checked.
    if (!file.ReadKeyByte() || file.ReadKey() == 0) return true;
    for (;;) {
        int key;
        std::string data;
        if (!file.ReadBinaryRecord(key, data)) return false;
        if (key == CRecordFile::kEndKey) break;
        records.emplace_back(key, std::move(data));
    }
    return file.ReadAndCheckCrc();
}

bool IsRecordKey(int key) {
    // 0x7FFF would read back as the end record, and a negative key has no 15-bit form.
    return key >= 0 && key < CRecordFile::kEndKey;
}

}  // namespace

bool CRecordFile::ReadRecords(const std::string& path, const std::string& header, Records& records) {
    records.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    if (ParseRecords(std::move(bytes), header, records)) return true;
    // Records taken before the failure are dropped so no partial file is seen.
    records.clear();
    return false;
}

bool CRecordFile::WriteRecords(const std::string& path, const std::string& header, const Records& records) {
    for (const auto& record : records) {
        // Every key is checked before anything is written, so one bad key leaves the file
        // untouched.
        if (!IsRecordKey(record.first)) return false;
    }
    CRecordFile file;
    file.WriteHeader(header, NewFileKey());
    for (const auto& record : records) file.WriteBinaryRecord(record.first, record.second);
    file.WriteEnd();
    return ReplaceFileWith(path, file.Output()) == ReplaceOutcome::Done;
}

bool CRecordFile::ReadRecord(const std::string& path, const std::string& header, int key, std::string& out) {
    out.clear();
    Records records;
    if (!ReadRecords(path, header, records)) return false;
    for (const auto& record : records) {
        if (record.first == key) out = record.second;  // the last one counts
    }
    return true;
}

bool CRecordFile::PutRecords(const std::string& path, const std::string& header, const Records& records) {
    Records kept;
    if (PathExists(path) && !ReadRecords(path, header, kept)) return false;
    auto isReplaced = [&records](const std::pair<int, std::string>& old) {
        return std::any_of(records.begin(), records.end(), [&old](const auto& r) { return r.first == old.first; });
    };
    // Example: keys 1, 2 and 3 on file and a new record for key 2 give 1, 3, then the new 2;
    // duplicates among new records are all written.
    kept.erase(std::remove_if(kept.begin(), kept.end(), isReplaced), kept.end());
    kept.insert(kept.end(), records.begin(), records.end());
    return WriteRecords(path, header, kept);
}

bool CRecordFile::WriteRecord(const std::string& path, const std::string& header, int key, std::string_view value) {
    return PutRecords(path, header, {{key, std::string(value)}});
}
