// The directory of an archive of named items and the one item currently in
// memory. Subclasses supply the file access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CArchiveEntry {
    std::string name;           // upper case; "<empty>" marks an unused entry
    uint32_t reservedSize = 0;  // least number of bytes stored for the item
    uint32_t offset = 0;        // of the item from the start of the file

    bool IsUnused() const;
};

class CArchiveIndex {
public:
    explicit CArchiveIndex(std::string path) : m_path(std::move(path)) {}
    CArchiveIndex(const CArchiveIndex&) = delete;
    CArchiveIndex& operator=(const CArchiveIndex&) = delete;
    virtual ~CArchiveIndex() = default;

    // A fresh directory of count unused entries (none for 0).
    virtual bool CreateDirectory(uint16_t count);
    virtual bool Open() = 0;
    virtual void BeforeItemRead() {}
    virtual bool WriteItem(CArchiveEntry& entry, const std::string& bytes) = 0;
    // Fills buffer with the item's text and a terminator behind it.
    virtual bool ReadItem(const CArchiveEntry& entry, std::vector<char>& buffer) = 0;

    // The item's text, terminated, owned by the archive until the next
    // LoadItem or FreeItem; size receives the text size + 1. Null for a
    // name without entry or an item that cannot be read.
    const char* LoadItem(const std::string& name, size_t* size);
    void FreeItem();
    // The entry whose name equals the upper-cased name; unused entries never
    // match.
    const CArchiveEntry* FindEntry(const std::string& name) const;

    const std::string& GetPath() const { return m_path; }
    bool IsOpen() const { return m_isOpen; }
    uint16_t GetEntryCount() const { return static_cast<uint16_t>(m_directory.size()); }
    // For writers, which name the entries before writing their items.
    CArchiveEntry* GetEntry(int index);

protected:
    std::string m_path;
    std::vector<CArchiveEntry> m_directory;
    uint64_t m_dataOffset = 0;  // first free data offset
    std::vector<char> m_item;   // the item last read
    bool m_isOpen = false;
};
