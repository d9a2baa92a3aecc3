/*
 * Holds the year's amounts as raw bytes and reads or writes each field at a fixed little-endian
 * offset. Load reads the whole file, finds where the header ends, checks that it begins with the
 * description line and hands the rest to ReadAndCheck, which copies the record only when its CRC
 * matches; FileBytes builds the same layout back. The newest constructed record is published
 * through a file-level pointer that Current answers.
 */
#include "core/files/amounts_record.h"

#include "core/files/file_io.h"
#include "core/util/crc_scramble.h"

#include <cstring>

namespace {

constexpr uint8_t kHeaderEnd = 26;
// Three int32 and two doubles fill bytes 0 to 27; bracket 58 then ends at 28 + 59 * 20 = 1208,
// where the top percentages begin.
constexpr size_t kBracketStart = 28;
constexpr size_t kBracketSize = 20;

// Cleared only by the destructor of the record it points at, so destroying the newest record
// leaves none current even while an older one lives.
CAmountsRecord* g_currentAmounts = nullptr;

// Builds from the last byte down: {0x34, 0x12} with bytes 2 gives 0x1234.
uint64_t ReadLittleEndian(const uint8_t* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

void WriteLittleEndian(uint8_t* p, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8) p[i] = static_cast<uint8_t>(value & 0xFF);
}

bool IsBracket(int i) {
    return i >= 0 && i < CAmountsRecord::kBracketCount;
}

size_t BracketOffset(int i) {
    return kBracketStart + kBracketSize * static_cast<size_t>(i);
}

}  // namespace

CAmountsRecord::CAmountsRecord() {
    g_currentAmounts = this;
}

CAmountsRecord::~CAmountsRecord() {
    if (g_currentAmounts == this) g_currentAmounts = nullptr;
}

CAmountsRecord* CAmountsRecord::Current() {
    return g_currentAmounts;
}

bool CAmountsRecord::Load(const std::string& path, const std::string& descriptionLine) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    size_t headerLength = 0;
    // The count includes the 26; with none in the first 39 bytes the record is taken to start at
    // 39.
    while (headerLength < bytes.size() && headerLength < kMaxHeader) {
        if (static_cast<uint8_t>(bytes[headerLength++]) == kHeaderEnd) break;
    }
    if (descriptionLine.empty() || headerLength < descriptionLine.size() ||
        bytes.compare(0, descriptionLine.size(), descriptionLine) != 0)
        return false;
    return ReadAndCheck(bytes, headerLength);
}

bool CAmountsRecord::ReadAndCheck(const std::string& bytes, size_t offset) {
    // The offset test comes first so the subtraction cannot wrap; bytes past the 1236 are ignored.
    if (offset > bytes.size() || bytes.size() - offset < kSize + 4) return false;
    const uint8_t* record = reinterpret_cast<const uint8_t*>(bytes.data()) + offset;
    const uint32_t stored = static_cast<uint32_t>(ReadLittleEndian(record + kSize, 4));
    if (Crc32Block(record, kSize, 0) != stored) return false;
    std::memcpy(m_bytes.data(), record, kSize);
    return true;
}

std::string CAmountsRecord::FileBytes(const std::string& header) const {
    std::string bytes = header;
    bytes.append(reinterpret_cast<const char*>(m_bytes.data()), kSize);
    uint8_t crc[4];
    WriteLittleEndian(crc, Crc32Block(m_bytes.data(), kSize, 0), 4);
    bytes.append(reinterpret_cast<const char*>(crc), 4);
    return bytes;
}

int32_t CAmountsRecord::BracketLimit(int i) const {
    return IsBracket(i) ? Int(BracketOffset(i)) : 0;
}

double CAmountsRecord::BracketFirstChild(int i) const {
    return IsBracket(i) ? Real(BracketOffset(i) + 4) : 0.0;
}

double CAmountsRecord::BracketOtherChild(int i) const {
    return IsBracket(i) ? Real(BracketOffset(i) + 12) : 0.0;
}

void CAmountsRecord::SetBracket(int i, int32_t limit, double firstChild, double otherChild) {
    if (!IsBracket(i)) return;
    SetInt(BracketOffset(i), limit);
    SetReal(BracketOffset(i) + 4, firstChild);
    SetReal(BracketOffset(i) + 12, otherChild);
}

int32_t CAmountsRecord::Int(size_t offset) const {
    // Through uint32 so the bit pattern 0xFFFFFFFF reads as -1.
    return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(m_bytes.data() + offset, 4)));
}

double CAmountsRecord::Real(size_t offset) const {
    const uint64_t bits = ReadLittleEndian(m_bytes.data() + offset, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void CAmountsRecord::SetInt(size_t offset, int32_t value) {
    WriteLittleEndian(m_bytes.data() + offset, static_cast<uint32_t>(value), 4);
}

void CAmountsRecord::SetReal(size_t offset, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteLittleEndian(m_bytes.data() + offset, bits, 8);
}
