// Folder creation with every missing level.
#pragma once

#include <string>

// Whether the path names an existing folder.
bool FolderExists(const std::string& path);

// Whether this user may read the folder: list what it holds and open it.
bool CanReadFolder(const std::string& path);

// Creates the folder and every missing level above it, each owner-only
// (0700); true when the folder exists afterwards.
bool MakeFolders(const std::string& path);
