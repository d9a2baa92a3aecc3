#include "platform/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Opens a real folder (a symbolic link in its place is refused) of this
// user, relative to the folder at, or absolute with AT_FDCWD; -1 otherwise.
int OpenOwnFolder(int at, const char* path) {
    const int folder = openat(at, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return -1;
    struct stat info {};
    if (fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        close(folder);
        return -1;
    }
    return folder;
}

}  // namespace

bool EnsurePrivateFolder(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // O_NOFOLLOW: a symbolic link in the folder's place is refused, not
    // followed to wherever it points.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    struct stat info {};
    const bool ok =
        fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
    close(folder);
    return ok;
}

std::string MakeFreshPrivateFolder(const std::string& prefix) {
    if (prefix.empty() || prefix[0] != '/') {
        errno = EINVAL;
        return std::string();
    }
    // mkdtemp makes the folder itself, with mode 0700, and never takes one
    // that exists already.
    std::vector<char> name(prefix.begin(), prefix.end());
    name.insert(name.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
    if (mkdtemp(name.data()) == nullptr) return std::string();
    return std::string(name.data());
}

int HoldFolder(const std::string& path) {
    const int folder = OpenOwnFolder(AT_FDCWD, path.c_str());
    if (folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) != 0) {
        close(folder);
        return -1;
    }
    return folder;
}

void RemoveUnheldFolders(const std::string& parent, const std::string& namePrefix, const std::string& socketName) {
    DIR* listing = opendir(parent.c_str());
    if (listing == nullptr) return;
    const int parentFd = dirfd(listing);
    while (const dirent* found = readdir(listing)) {
        if (std::string(found->d_name).compare(0, namePrefix.size(), namePrefix) != 0) continue;
        const int folder = OpenOwnFolder(parentFd, found->d_name);
        if (folder < 0) continue;
        // The lock is ours only when the process that held it has ended; it
        // made its socket after taking the lock.
        struct stat info {};
        if (flock(folder, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folder, socketName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(info.st_mode) &&
            unlinkat(folder, socketName.c_str(), 0) == 0)
            unlinkat(parentFd, found->d_name, AT_REMOVEDIR);
        close(folder);
    }
    closedir(listing);
}
