// Folders that only the current user may enter, for files other users must
// neither read nor replace (the sender link's socket).
#pragma once

#include <string>

// Makes the folder with mode 0700 when it is missing. Answers true only when
// the path then is a real folder (not a symbolic link) owned by this user
// with no rights for group or others; an existing folder is never changed.
bool EnsurePrivateFolder(const std::string& path);

// Makes a new folder, mode 0700, whose name is prefix followed by six
// random characters (prefix holds the parent folder). Answers its path, or
// the empty text when none could be made (errno tells why).
std::string MakeFreshPrivateFolder(const std::string& prefix);
