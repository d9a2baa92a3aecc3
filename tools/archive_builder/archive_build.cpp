/*
 * Builds a component archive from in-memory items. It writes the archive through CComponentArchive
 * to a sibling file with a ".new" suffix and renames that file over the target only after every
 * item has been written. WriteArchive checks the header name length and the item count before it
 * opens anything. It then creates the archive with its entry count, names each entry and writes
 * its bytes in vector order. Each failure path sets the error and removes the ".new" file.
 */
#include "tools/archive_builder/archive_build.h"

#include <cstdio>
#include <limits>

#include "core/archive/archive_format.h"
#include "core/archive/component_archive.h"

std::string ArchiveHeaderName(const std::string& description) {
    return description + "\r\n\x1a";
}

namespace {

bool WriteArchive(const std::string& path, const std::string& headerName, const std::vector<ArchiveItemSource>& items,
                  std::string& error) {
    if (headerName.size() > archive_format::kMaxNameLength) {
        error = "the header name has more than 39 characters";
        return false;
    }
    // Create takes the count as uint16_t, so a larger count would wrap; rejecting it here keeps
    // the cast exact.
    if (items.size() > std::numeric_limits<uint16_t>::max()) {
        error = "an archive holds at most 65535 items";
        return false;
    }
    CComponentArchive archive(path, headerName, 'W');
    if (!archive.IsOpen() || !archive.Create(static_cast<uint16_t>(items.size()))) {
        error = path + ": cannot be written";
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        CArchiveEntry* entry = archive.GetEntry(static_cast<int>(i));
        entry->name = items[i].name;
        if (!archive.WriteItem(*entry, items[i].bytes)) {
            error = path + ": item " + items[i].name + " cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace

bool BuildComponentArchive(const std::string& path, const std::string& headerName,
                           const std::vector<ArchiveItemSource>& items, std::string& error) {
    const std::string newPath = path + ".new";
    if (!WriteArchive(newPath, headerName, items, error)) {
        std::remove(newPath.c_str());
        return false;
    }
    if (std::rename(newPath.c_str(), path.c_str()) != 0) {
        error = path + ": cannot be replaced";
        std::remove(newPath.c_str());
        return false;
    }
    return true;
}
