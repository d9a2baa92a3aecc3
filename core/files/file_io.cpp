/*
 * Wraps the POSIX calls the file formats share: kind checks by path, the key byte of a newly
 * written scrambled file, a read-only input file with an optional non-blocking exclusive lock, and
 * whole-file replacement mapped onto document-file errors. The key generator and the test override
 * share file-level state: a fixed key stays in force for every later write until it is set back to
 * 0.
 */
#include "core/files/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>

namespace {

// Any non-zero key serves; the reader uses only the stored one.
constexpr uint8_t kDefaultKey = 0x5A;

// 0 means no fixed key; any other value is what NewFileKey returns.
uint8_t g_fixedKey = 0;

}  // namespace

bool PathExists(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool IsPlainFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsWritableFile(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(path.c_str(), W_OK) == 0;
}

uint8_t NewFileKey() {
    if (g_fixedKey != 0) return g_fixedKey;
    // Seeded once from the clock, on the first call that needs a random key.
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    const uint8_t key = static_cast<uint8_t>(generator() & 0xFF);
    // A key byte of 0 marks a file without records, so a drawn 0 is replaced.
    return key != 0 ? key : kDefaultKey;
}

void SetFileKeyForTesting(uint8_t key) {
    g_fixedKey = key;
}

CInputFile::~CInputFile() {
    Close();
}

bool CInputFile::Open(const std::string& path, bool exclusive) {
    Close();
    // Without O_NONBLOCK a named pipe found where a file is expected would
    // hold the program in open() until some writer came along.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) return false;
    struct stat info;
    // The kind is checked on the opened descriptor, so the object checked is the one that is read.
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    const int flags = ::fcntl(m_fd, F_GETFL);
    // Blocking reads are restored once the file is known to be a plain file.
    if (flags >= 0) ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    // With LOCK_NB a file already locked elsewhere fails at once instead of waiting.
    if (exclusive && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        Close();
        return false;
    }
    return true;
}

bool CInputFile::ReadAll(std::string& out, size_t maxSize) {
    out.clear();
    if (m_fd < 0) return false;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        // Checked before appending, so out never exceeds maxSize; after a false answer out keeps
        // what was read so far.
        if (out.size() + static_cast<size_t>(got) > maxSize) return false;
        out.append(buffer, static_cast<size_t>(got));
    }
}

void CInputFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);  // also drops the lock
        m_fd = -1;
    }
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    CInputFile file;
    return file.Open(path, false) && file.ReadAll(out);
}

ReplaceOutcome ReplaceFileWith(const std::string& path, const std::string& bytes) {
    CReplacementFile file;
    if (!file.Create(path)) return ReplaceOutcome::CreateFailed;
    // A failed create is reported directly; after that the file object's own outcome tells why
    // writing or committing failed.
    if (!file.Write(bytes) || !file.Commit()) return file.Failure();
    return ReplaceOutcome::Done;
}

DocumentFileError SaveErrorOf(ReplaceOutcome outcome) {
    switch (outcome) {
        case ReplaceOutcome::Done:
            return DocumentFileError::None;
        case ReplaceOutcome::CreateFailed:
            return DocumentFileError::CreateFailed;
        case ReplaceOutcome::NoRoom:
            return DocumentFileError::NoRoom;
        case ReplaceOutcome::Refused:
            return DocumentFileError::ReplaceRefused;
        case ReplaceOutcome::WriteFailed:
            break;
    }
    // WriteFailed and any value the switch does not list end here.
    return DocumentFileError::WriteFailed;
}

bool ReadHeaderTextAt(const std::string& bytes, size_t& pos, size_t limit, std::string& header) {
    constexpr uint8_t kHeaderEnd = 26;
    header.clear();
    while (pos < bytes.size() && header.size() < limit) {
        const char c = bytes[pos++];
        header += c;
        // The 26 is kept in header, so it compares with header texts that end with it.
        if (static_cast<uint8_t>(c) == kHeaderEnd) return true;
    }
    return false;
}
