// The items of a component archive, gathered from a folder of sources.
#pragma once

#include <string>
#include <vector>

struct ArchiveItemSource {
    std::string name;   // upper case, as the directory holds it
    std::string bytes;  // as stored: Windows-1252 text or unconverted binary
};

// Pictures are stored as they are; every other source is UTF-8 text.
bool IsBinarySource(const std::string& fileName);

// The item name of a source file: its name upper-cased. Fails for names
// the directory cannot hold (longer than 39 characters, not printable ASCII).
bool MakeItemName(const std::string& fileName, std::string& itemName, std::string& error);

// Every regular file of the folder whose name does not begin with a dot,
// sorted by item name. Fails with a message naming the file (and the line
// for a text that cannot be converted).
bool ReadArchiveSources(const std::string& folder, std::vector<ArchiveItemSource>& items, std::string& error);
