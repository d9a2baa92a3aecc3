// A component archive file: read-only (mode 'R') as the program uses it,
// or written (mode 'W') by the archive builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/archive_index.h"

class CComponentArchive : public CArchiveIndex {
public:
    // Opens at once. Mode 'R' reads the header (whose name must equal
    // expectedHeaderName, or becomes it when that is empty), the directory
    // and every item; any fault reports the archive as corrupt (see
    // archive_failure.h) and leaves it closed. Mode 'W' opens or creates the
    // file for Create and WriteItem.
    CComponentArchive(std::string path, std::string expectedHeaderName, char mode);
    ~CComponentArchive() override;

    bool Open() override;
    bool ReadItem(const CArchiveEntry& entry, std::vector<char>& buffer) override;

    // Writing: Create empties the file and writes the header and a
    // directory of count unused entries; the caller names an entry
    // (GetEntry) and writes its item, which lands behind the items before it.
    bool CreateDirectory(uint16_t count) override { return Create(count); }
    bool Create(uint16_t count);
    bool WriteItem(CArchiveEntry& entry, const std::string& bytes) override;
    // The key of every block written from now on (0 gives the default).
    void SetWriterKey(uint8_t key);

    const std::string& GetHeaderName() const { return m_expectedHeaderName; }

private:
    bool ReadHeader();
    bool ReadDirectory();
    bool VerifyItems();
    bool WriteHeader();
    bool WriteDirectory();
    bool IsOwnEntry(const CArchiveEntry& entry) const;
    bool ReadAt(uint64_t offset, void* data, size_t length) const;
    bool WriteAt(uint64_t offset, const void* data, size_t length) const;
    void CloseFile();
    // Reports the archive as corrupt and closes it; answers false.
    bool FailOpen();

    int m_file = -1;
    bool m_readOnly = true;
    bool m_opening = false;
    std::string m_expectedHeaderName;
    uint64_t m_fileLength = 0;
    uint8_t m_writerKey = 0;
};
