#include "core/files/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <functional>

namespace {

// Room for the dot and the six unique characters within a name's 255 bytes.
constexpr size_t kMaxNameInTemplate = 200;
// The characters mkostemp puts in place of "XXXXXX".
constexpr size_t kUniqueLength = 6;
// Every replacement's name carries this mark before its unique part, so that
// a sweep knows the files it made from the user's own: a hidden copy such as
// ".aanvraag.QVD.kopie1" has the same shape but not the mark.
constexpr std::string_view kMark = ".tvk-bewaren-";
// A new file that a stale-file sweep took away before its save locked it is
// made again under another name, this often at most.
constexpr int kCreateAttempts = 4;

// The name a replacement of `name` gets, before mkostemp fills it in:
// hidden, so that listings of the folder pass over a save in progress.
std::string NewFileTemplate(const std::string& folder, const std::string& name) {
    return folder + "." + name.substr(0, kMaxNameInTemplate) + std::string(kMark) + "XXXXXX";
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = path.substr(folder.size());
}

bool WriteAllBytes(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// The failure an errno stands for.
ReplaceOutcome FailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ReplaceOutcome::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
            return ReplaceOutcome::Refused;
        default:
            return ReplaceOutcome::WriteFailed;
    }
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The target name inside a replacement's file name (".name" kMark
// "XXXXXX"), or empty when the entry is not named that way.
std::string_view TargetOf(std::string_view entry) {
    if (entry.size() < 1 + 1 + kMark.size() + kUniqueLength || entry.front() != '.') return {};
    const size_t mark = entry.size() - kUniqueLength - kMark.size();
    if (entry.compare(mark, kMark.size(), kMark) != 0) return {};
    for (size_t i = mark + kMark.size(); i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return {};
    return entry.substr(1, mark - 1);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    if (end.empty() || text.size() <= end.size()) return false;
    const std::string_view tail = text.substr(text.size() - end.size());
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(end[i])))
            return false;
    return true;
}

// Removes the entry when it is a regular file of this user that no save
// holds locked. A running save keeps its new file locked until the rename,
// so only what a killed save left can be taken.
bool RemoveIfStale(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

int RemoveStale(const std::string& folder, const std::function<bool(std::string_view target)>& ours) {
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view target = TargetOf(entry->d_name);
        if (target.empty() || !ours(target)) continue;
        if (RemoveIfStale(folder + entry->d_name)) ++removed;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace

CReplacementFile::~CReplacementFile() {
    Abandon();
}

bool CReplacementFile::Create(const std::string& target) {
    Abandon();
    m_failure = ReplaceOutcome::Done;
    // No name: nothing to replace, and a new file would land in whatever the
    // working folder is.
    if (target.empty()) return false;
    std::string folder;
    std::string name;
    SplitPath(target, folder, name);
    if (name.empty()) return false;
    RemoveStale(folder, [&name](std::string_view other) { return other == name; });

    for (int attempt = 0; attempt < kCreateAttempts && m_fd < 0; ++attempt) {
        std::string temp = NewFileTemplate(folder, name);
        // mkostemp picks a name no file has yet and creates it 0600 with
        // O_EXCL, so nothing already in the folder is written through.
        const int fd = ::mkostemp(&temp[0], O_CLOEXEC);
        if (fd < 0) return false;
        // The lock tells a sweep of another process that this save runs. A
        // sweep that came between the creation and the lock removed the
        // file: then it has no name left and another one is made.
        struct stat info {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &info) != 0 || info.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temp = std::move(temp);
    }
    if (m_fd < 0) return false;
    m_target = target;
    return true;
}

bool CReplacementFile::Write(std::string_view bytes) {
    if (m_fd < 0 || Failed()) return false;
    if (!WriteAllBytes(m_fd, bytes.data(), bytes.size())) m_failure = FailureOf(errno);
    return !Failed();
}

bool CReplacementFile::Commit() {
    if (m_fd < 0) return false;
    // Renamed while still open and locked, so that no sweep takes it first.
    if (!Failed() && (::fsync(m_fd) != 0 || ::rename(m_temp.c_str(), m_target.c_str()) != 0))
        m_failure = FailureOf(errno);
    if (Failed()) {
        Abandon();
        return false;
    }
    ::close(m_fd);
    m_fd = -1;
    m_temp.clear();
    // The rename itself lasts only once the folder is on disk. The new file
    // is in place whatever this answers, so a failure here is no failed save.
    std::string folder;
    std::string name;
    SplitPath(m_target, folder, name);
    SyncFolder(folder);
    return true;
}

void CReplacementFile::Abandon() {
    if (m_fd < 0) return;
    ::unlink(m_temp.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_temp.clear();
}

int RemoveStaleReplacements(const std::string& folder, std::initializer_list<std::string_view> extensions) {
    if (folder.empty()) return 0;
    std::string prefix = folder;
    if (prefix.back() != '/') prefix += '/';
    return RemoveStale(prefix, [extensions](std::string_view target) {
        for (const std::string_view extension : extensions)
            if (EndsWithNoCase(target, extension)) return true;
        return false;
    });
}
