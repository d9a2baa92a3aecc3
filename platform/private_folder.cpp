#include "platform/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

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
