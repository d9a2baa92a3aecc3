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

// Holds the folder for as long as the answered descriptor stays open: a
// lock that ends with this process however it ends. -1 when the path is not
// a real folder or cannot be locked.
int HoldFolder(const std::string& path);

// Removes what a process that ended without cleaning up left in parent:
// every folder whose name begins with namePrefix, that belongs to this
// user, holds a socket named socketName and is held (HoldFolder) by no
// running process loses that socket and is then removed when nothing else
// is in it. A folder without the socket may be one being set up and is left
// alone; anything else of that name (a file, a link, a folder) is the
// user's and stays; symbolic links are never followed.
void RemoveUnheldFolders(const std::string& parent, const std::string& namePrefix, const std::string& socketName);
