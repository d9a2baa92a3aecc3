// The writing half of CComponentArchive; only the archive builder uses it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

#include "core/archive/archive_format.h"
#include "core/archive/component_archive.h"
#include "core/util/crc_scramble.h"

using namespace archive_format;

namespace {

// Key byte, CRC of the plain bytes, then the bytes scrambled in place.
void SealBlock(std::vector<uint8_t>& block, uint8_t key) {
    // The CRC is taken before ScrambleBytes, since readers check it after unscrambling.
    uint8_t* plain = block.data() + kBlockPrefixSize;
    const size_t length = block.size() - kBlockPrefixSize;
    block[0] = key;
    WriteUint32(block.data() + 1, Crc32Block(plain, length, 0));
    ScrambleBytes(plain, length, key);
}

bool FitsNameField(const std::string& name) {
    // A name must leave room for its terminator in the 40-byte field and hold no embedded zero,
    // which would cut it short on reading.
    return name.size() <= kMaxNameLength && name.find('\0') == std::string::npos;
}

}  // namespace

bool CComponentArchive::IsOwnEntry(const CArchiveEntry& entry) const {
    // std::less gives a total order on pointers, so comparing an entry from elsewhere is well
    // defined and answers false.
    const std::less<const CArchiveEntry*> before;
    const CArchiveEntry* first = m_directory.data();
    return !before(&entry, first) && before(&entry, first + m_directory.size());
}

void CComponentArchive::SetWriterKey(uint8_t key) {
    m_writerKey = key != 0 ? key : kDefaultWriterKey;
}

bool CComponentArchive::Create(uint16_t count) {
    // ftruncate empties the file so nothing of an older archive remains behind the new items.
    if (m_readOnly || m_file < 0 || ftruncate(m_file, 0) != 0) return false;
    // The base version is named explicitly: this class's CreateDirectory calls Create, so a
    // virtual call would recurse.
    CArchiveIndex::CreateDirectory(count);
    m_dataOffset = DataOffset(count);
    return WriteHeader() && WriteDirectory();
}

bool CComponentArchive::WriteHeader() {
    if (!FitsNameField(m_expectedHeaderName)) return false;
    // Filled with the padding first. Copying the name with its terminator leaves 'f' after it up
    // to byte 40, and the count fills bytes 40 and 41.
    std::vector<uint8_t> block(kBlockPrefixSize + kHeaderSize, static_cast<uint8_t>(kHeaderPadding));
    uint8_t* plain = block.data() + kBlockPrefixSize;
    std::memcpy(plain, m_expectedHeaderName.c_str(), m_expectedHeaderName.size() + 1);
    WriteUint16(plain + kNameSize, GetEntryCount());
    SealBlock(block, m_writerKey);
    return WriteAt(kHeaderBlockOffset, block.data(), block.size());
}

bool CComponentArchive::WriteDirectory() {
    // Zero-filled, so each name copied without its terminator still ends with a zero byte, which
    // the 39-character limit leaves room for.
    std::vector<uint8_t> block(kBlockPrefixSize + m_directory.size() * kEntrySize, 0);
    uint8_t* plain = block.data() + kBlockPrefixSize;
    for (const CArchiveEntry& entry : m_directory) {
        if (!FitsNameField(entry.name)) return false;
        std::memcpy(plain, entry.name.data(), entry.name.size());
        WriteUint32(plain + kNameSize, entry.reservedSize);
        WriteUint32(plain + kNameSize + 4, entry.offset);
        plain += kEntrySize;
    }
    SealBlock(block, m_writerKey);
    return WriteAt(kDirectoryBlockOffset, block.data(), block.size());
}

// The directory is rewritten after every item, so the file is a complete
// archive after each step.
bool CComponentArchive::WriteItem(CArchiveEntry& entry, const std::string& bytes) {
    if (m_readOnly || m_file < 0 || !IsOwnEntry(entry) || entry.IsUnused() || !FitsNameField(entry.name)) return false;
    // Example: 10 text bytes with 32 reserved store 32 bytes, the last 22 zero; both size fields
    // then say 32.
    const uint64_t storedSize = std::max<uint64_t>(bytes.size(), entry.reservedSize);
    // The item's end must fit in 32 bits, because the directory stores offsets as 32-bit values.
    if (m_dataOffset + kItemHeaderSize + storedSize > std::numeric_limits<uint32_t>::max()) return false;

    std::vector<uint8_t> item(kItemHeaderSize + storedSize, 0);
    uint8_t* data = item.data() + kItemHeaderSize;
    std::memcpy(data, bytes.data(), bytes.size());
    WriteUint32(item.data(), static_cast<uint32_t>(storedSize));
    WriteUint32(item.data() + 4, static_cast<uint32_t>(storedSize));
    WriteUint32(item.data() + 8, Crc32Block(data, storedSize, 0));
    item[12] = m_writerKey;
    std::memcpy(item.data() + 13, kItemMarker, 3);
    ScrambleBytes(data, storedSize, m_writerKey);

    if (!WriteAt(m_dataOffset, item.data(), item.size())) return false;
    // The offset is set only after the bytes are written, so a failed write leaves the entry and
    // the data offset unchanged.
    entry.offset = static_cast<uint32_t>(m_dataOffset);
    m_dataOffset += item.size();
    return WriteDirectory();
}

bool CComponentArchive::WriteAt(uint64_t offset, const void* data, size_t length) const {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (length > 0) {
        const ssize_t put = pwrite(m_file, bytes, length, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        offset += static_cast<uint64_t>(put);
        length -= static_cast<size_t>(put);
    }
    return true;
}
