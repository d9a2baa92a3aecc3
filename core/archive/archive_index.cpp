/*
 * Holds an archive's directory and the single item in memory, leaving file access to subclasses.
 * FindEntry matches upper-cased names against used entries. LoadItem reads the found entry through
 * the subclass's ReadItem into m_item, which the caller borrows until the next LoadItem or
 * FreeItem.
 */
#include "core/archive/archive_index.h"

#include "core/archive/archive_format.h"

namespace {

std::string UpperAscii(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

bool CArchiveEntry::IsUnused() const {
    return name == archive_format::kUnusedEntryName;
}

bool CArchiveIndex::CreateDirectory(uint16_t count) {
    m_directory.assign(count, CArchiveEntry{archive_format::kUnusedEntryName, 0, 0});
    return true;
}

const char* CArchiveIndex::LoadItem(const std::string& name, size_t* size) {
    // Freed first, so a failed load never leaves the previous item reachable.
    FreeItem();
    if (!m_isOpen) return nullptr;
    BeforeItemRead();
    const CArchiveEntry* entry = FindEntry(name);
    if (entry == nullptr || !ReadItem(*entry, m_item)) {
        FreeItem();
        return nullptr;
    }
    if (size != nullptr) *size = m_item.size();
    return m_item.data();
}

void CArchiveIndex::FreeItem() {
    m_item.clear();
    m_item.shrink_to_fit();
}

const CArchiveEntry* CArchiveIndex::FindEntry(const std::string& name) const {
    // Only ASCII a to z change, so "scr1" finds "SCR1".
    const std::string wanted = UpperAscii(name);
    for (const CArchiveEntry& entry : m_directory) {
        if (!entry.IsUnused() && entry.name == wanted) return &entry;
    }
    return nullptr;
}

CArchiveEntry* CArchiveIndex::GetEntry(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_directory.size()) return nullptr;
    return &m_directory[index];
}
