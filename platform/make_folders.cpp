/*
 * Checks for folders and creates missing ones level by level, starting from the top of the path.
 */
#include "platform/make_folders.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

bool FolderExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CanReadFolder(const std::string& path) {
    DIR* folder = path.empty() ? nullptr : opendir(path.c_str());
    if (!folder) return false;
    closedir(folder);
    return true;
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    // Walk the levels from the top; an existing level is fine.
    size_t pos = 0;
    while (pos != std::string::npos) {
        // For "/a/b", the search from 1 finds index 2 and gives level "/a", then finds no '/' and
        // gives "/a/b", which ends the loop.
        pos = path.find('/', pos + 1);
        const std::string level = path.substr(0, pos);
        if (level.empty() || FolderExists(level)) continue;
        // EEXIST is tolerated, for a level made meanwhile or a file in the way; the final check
        // catches the latter.
        if (mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return FolderExists(path);
}
