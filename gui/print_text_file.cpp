#include "gui/print_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "core/util/windows1252.h"
#include "platform/documents_folder.h"

namespace {

constexpr int kCannotCreateMessage = 2001;
constexpr int kNoRoomMessage = 2002;
constexpr int kNotReplaceableMessage = 2041;
constexpr int kNotSavedMessage = 2042;
constexpr int kOverwriteQuestion = 2918;
constexpr int kNotOurFileMessage = 2920;
constexpr int kNotAPlainFileMessage = 2921;
// Lines gathered before they go to the file in one write.
constexpr size_t kFlushSize = 8192;
// Bytes of a made print file copied at a time.
constexpr size_t kCopySize = 65536;

void QueueFileError(int number, const std::string& path) {
    QueueMessage(MessageKindError, ReplacePlaceholder(NumberedMessageText(number), TextFromPath(path)));
}

// What lies at the path, the link itself rather than what it names.
enum class Target { Absent, OwnFile, NotOurs, NotAPlainFile };

Target TargetAt(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return Target::Absent;
    if (S_ISLNK(info.st_mode)) return Target::NotOurs;
    if (!S_ISREG(info.st_mode)) return Target::NotAPlainFile;
    return info.st_uid == geteuid() ? Target::OwnFile : Target::NotOurs;
}

// The message of a print file that could not be put in place.
int FailureMessage(ReplaceOutcome failure) {
    switch (failure) {
        case ReplaceOutcome::NoRoom:
            return kNoRoomMessage;
        case ReplaceOutcome::Refused:
            return kNotReplaceableMessage;
        default:
            return kNotSavedMessage;
    }
}

}  // namespace

std::string PrintFileName(const std::string& typed, const std::string& documentsFolder) {
    // The file bears the name as the person typed it, in the file system's
    // characters; the documents folder is a path already.
    const std::string name = PathFromText(typed);
    if (name.empty()) return name;
    const size_t slash = name.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart == name.size()) return name;  // a folder without a name
    std::string path = name;
    if (name.front() != '/' && !documentsFolder.empty()) {
        path = documentsFolder;
        if (path.back() != '/') path += '/';
        path += name;
    }
    // A leading dot starts a hidden file's name, not an extension.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) path += ".txt";
    return path;
}

std::string PrintFileName(const std::string& typed) {
    return PrintFileName(typed, DocumentsFolder());
}

PrintTarget CheckPrintTarget(const std::string& path) {
    switch (TargetAt(path)) {
        case Target::NotOurs:
            QueueFileError(kNotOurFileMessage, path);
            return PrintTarget::Refused;
        case Target::NotAPlainFile:
            QueueFileError(kNotAPlainFileMessage, path);
            return PrintTarget::Refused;
        case Target::OwnFile:
            return PrintTarget::OwnFile;
        case Target::Absent:
            break;
    }
    return PrintTarget::Absent;
}

bool PlacePrintFile(const std::string& made, const std::string& path) {
    if (CheckPrintTarget(path) == PrintTarget::Refused) return false;
    const int in = open(made.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    CReplacementFile file;
    if (in < 0 || !file.Create(path)) {
        if (in >= 0) close(in);
        QueueFileError(kCannotCreateMessage, path);
        return false;
    }
    std::string buffer(kCopySize, '\0');
    bool copied = true;
    for (;;) {
        const ssize_t got = read(in, &buffer[0], buffer.size());
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || !file.Write(std::string_view(buffer.data(), static_cast<size_t>(got)))) {
            copied = false;
            break;
        }
    }
    close(in);
    if (copied && file.Commit()) return true;
    // A read that failed leaves the replacement without a failure of its own.
    const ReplaceOutcome failure = file.Failure();
    file.Abandon();
    QueueFileError(FailureMessage(failure), path);
    return false;
}

CPrintTextFile::~CPrintTextFile() {
    if (IsOpen()) Close();
}

CPrintTextFile::OpenResult CPrintTextFile::Open(const std::string& path) {
    if (IsOpen()) Close();
    m_path = path;
    m_buffer.clear();
    m_failed = false;
    if (std::count(path.begin(), path.end(), ':') >= 2) {
        QueueFileError(kCannotCreateMessage, path);
        return OpenResult::Failed;
    }
    switch (CheckPrintTarget(path)) {
        case PrintTarget::Refused:
            return OpenResult::Failed;
        case PrintTarget::OwnFile:
            if (ShowMessageTextsNow(MessageKindWarning, MessageButtonsOkCancel, std::string(), {kOverwriteQuestion}) !=
                MessageResultOk)
                return OpenResult::Declined;
            break;
        case PrintTarget::Absent:
            break;
    }
    if (!m_file.Create(path)) {
        QueueFileError(kCannotCreateMessage, path);
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

bool CPrintTextFile::WriteLine(const std::string& text) {
    if (!IsOpen() || m_failed) return false;
    // The file is for the person to read with the desktop's tools, so it is
    // in the desktop's encoding; the line is cut on characters first.
    m_buffer += Windows1252ToUtf8(std::string_view(text).substr(0, kMaxLineLength));
    m_buffer += '\n';
    if (m_buffer.size() >= kFlushSize) return Flush();
    return true;
}

bool CPrintTextFile::Flush() {
    if (!m_file.Write(m_buffer)) m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

bool CPrintTextFile::Close() {
    if (!IsOpen()) return !m_failed;
    if (!m_failed) Flush();
    // What was there before stays unless the whole print is in the new file.
    if (m_failed) {
        m_file.Abandon();
    } else if (!m_file.Commit()) {
        m_failed = true;
    }
    if (m_failed && PendingMessageCount() == 0) QueueFileError(FailureMessage(m_file.Failure()), m_path);
    return !m_failed;
}
