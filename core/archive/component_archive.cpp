/*
 * Opens a component archive file and, in read mode, checks all of it before use: the header block
 * gives the entry count, the directory block gives each entry's name and place, and every item is
 * then read once. Each block is unscrambled with the key byte stored before it and compared with
 * its CRC. Any failure closes the archive through FailOpen, which reports it once; m_opening keeps
 * ReadItem from reporting as well. Later LoadItem calls reach ReadItem, which reads with pread at
 * absolute offsets. Write mode only opens or creates the file.
 */
#include "core/archive/component_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/archive/archive_failure.h"
#include "core/archive/archive_format.h"
#include "core/util/crc_scramble.h"

using namespace archive_format;

// Any mode but 'R' or 'r' opens for writing.
CComponentArchive::CComponentArchive(std::string path, std::string expectedHeaderName, char mode)
    : CArchiveIndex(std::move(path)),
      m_readOnly(mode == 'R' || mode == 'r'),
      m_expectedHeaderName(std::move(expectedHeaderName)),
      m_writerKey(WriterKeyForToday()) {
    Open();
}

CComponentArchive::~CComponentArchive() {
    CloseFile();
}

bool CComponentArchive::Open() {
    CloseFile();
    if (!m_readOnly) {
        m_file = open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        m_isOpen = m_file >= 0;
        return m_isOpen;
    }

    // O_NONBLOCK: a named pipe in the archive's place fails below instead
    // of holding the start-up in open().
    m_file = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    // Only a regular file passes; its size then bounds every item offset.
    if (m_file < 0 || fstat(m_file, &info) != 0 || !S_ISREG(info.st_mode)) return FailOpen();
    m_fileLength = static_cast<uint64_t>(info.st_size);
    m_isOpen = true;
    m_opening = true;
    // Order matters: the header's count sizes the directory, and the directory's entries are what
    // VerifyItems reads.
    const bool sound = ReadHeader() && ReadDirectory() && VerifyItems();
    m_opening = false;
    if (!sound) return FailOpen();
    // VerifyItems leaves the last item in m_item; it is released here.
    FreeItem();
    return true;
}

bool CComponentArchive::ReadHeader() {
    uint8_t block[kBlockPrefixSize + kHeaderSize];
    if (!ReadAt(kHeaderBlockOffset, block, sizeof block)) return false;
    uint8_t* plain = block + kBlockPrefixSize;
    UnscrambleBytes(plain, kHeaderSize, block[0]);
    if (Crc32Update(plain, kHeaderSize, 0) != ReadUint32(block + 1)) return false;

    std::string name;
    if (!ReadNameField(plain, name)) return false;
    // An empty expected name takes the file's own name, which GetHeaderName then returns.
    if (m_expectedHeaderName.empty())
        m_expectedHeaderName = name;
    else if (name != m_expectedHeaderName)
        return false;

    const uint16_t count = ReadUint16(plain + kNameSize);
    m_directory.assign(count, CArchiveEntry{kUnusedEntryName, 0, 0});
    // Example: 3 entries put the items at 52 + 3 × 48 = 196 or later.
    m_dataOffset = DataOffset(count);
    return true;
}

bool CComponentArchive::ReadDirectory() {
    const size_t directorySize = m_directory.size() * kEntrySize;
    std::vector<uint8_t> block(kBlockPrefixSize + directorySize);
    if (!ReadAt(kDirectoryBlockOffset, block.data(), block.size())) return false;
    uint8_t* plain = block.data() + kBlockPrefixSize;
    UnscrambleBytes(plain, directorySize, block[0]);
    if (Crc32Block(plain, directorySize, 0) != ReadUint32(block.data() + 1)) return false;

    for (CArchiveEntry& entry : m_directory) {
        if (!ReadNameField(plain, entry.name)) return false;
        entry.reservedSize = ReadUint32(plain + kNameSize);
        entry.offset = ReadUint32(plain + kNameSize + 4);
        plain += kEntrySize;
        // Items lie behind the directory and inside the file.
        if (!entry.IsUnused() && (entry.offset < m_dataOffset ||
                                  uint64_t{entry.offset} + kItemHeaderSize + entry.reservedSize > m_fileLength))
            return false;
    }
    return true;
}

// Every item is read once, so a damaged archive fails at opening and not
// halfway through the session.
bool CComponentArchive::VerifyItems() {
    for (const CArchiveEntry& entry : m_directory) {
        if (entry.IsUnused()) continue;
        BeforeItemRead();
        if (!ReadItem(entry, m_item)) return false;
    }
    return true;
}

bool CComponentArchive::ReadItem(const CArchiveEntry& entry, std::vector<char>& buffer) {
    uint8_t header[kItemHeaderSize];
    bool ok = m_file >= 0 && ReadAt(entry.offset, header, sizeof header);
    const uint32_t storedSize = ok ? ReadUint32(header) : 0;
    const uint32_t textSize = ok ? ReadUint32(header + 4) : 0;
    // The writer stores exactly the text, so other sizes mean damage; the
    // buffer never takes more than the text.
    ok = ok && std::memcmp(header + 13, kItemMarker, 3) == 0 && storedSize == textSize &&
         uint64_t{entry.offset} + kItemHeaderSize + textSize <= m_fileLength;
    if (ok) {
        // Resizing only clears what the buffer grows by: the read overwrites
        // the rest, and the buffer is reused from item to item.
        buffer.resize(size_t{textSize} + 1);
        buffer[textSize] = '\0';
        // A text size of 0 reads nothing and succeeds, leaving only the terminator.
        ok = ReadAt(uint64_t{entry.offset} + kItemHeaderSize, buffer.data(), textSize);
    }
    if (ok) {
        UnscrambleBytes(buffer.data(), textSize, header[12]);
        ok = Crc32Block(buffer.data(), textSize, 0) == ReadUint32(header + 8);
    }
    if (!ok) {
        // Cleared so a failed read leaves no partial text behind.
        buffer.clear();
        // While opening, the opening reports the failure itself.
        if (!m_opening) ReportArchiveFailure(m_path);
    }
    return ok;
}

bool CComponentArchive::ReadAt(uint64_t offset, void* data, size_t length) const {
    auto* bytes = static_cast<uint8_t*>(data);
    while (length > 0) {
        const ssize_t got = pread(m_file, bytes, length, static_cast<off_t>(offset));
        // Interrupted reads are retried; 0 bytes means the file ended early, which fails.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        offset += static_cast<uint64_t>(got);
        length -= static_cast<size_t>(got);
    }
    return true;
}

void CComponentArchive::CloseFile() {
    if (m_file >= 0) close(m_file);
    m_file = -1;
    m_isOpen = false;
}

bool CComponentArchive::FailOpen() {
    CloseFile();
    // With the directory empty, FindEntry and LoadItem find nothing after a failed open.
    m_directory.clear();
    FreeItem();
    ReportArchiveFailure(m_path);
    return false;
}
