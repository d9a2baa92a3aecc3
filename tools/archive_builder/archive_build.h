// Writing a component archive from its items.
#pragma once

#include <string>
#include <vector>

#include "tools/archive_builder/archive_sources.h"

// The header name of an archive whose header line begins with description
// (for example "Meldingen QV2008"): the line ends with CR, LF and 26.
std::string ArchiveHeaderName(const std::string& description);

// Writes the archive to a new file beside path and renames it over path
// only when complete. Item names must be distinct and upper case.
bool BuildComponentArchive(const std::string& path, const std::string& headerName,
                           const std::vector<ArchiveItemSource>& items, std::string& error);
