#include "gui/print_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"

namespace {

constexpr int kCannotCreateMessage = 2001;
constexpr int kNotFullyWrittenMessage = 2002;
constexpr int kOverwriteQuestion = 2918;
// Lines gathered before they go to the file in one write.
constexpr size_t kFlushSize = 8192;

void QueueFileError(int number, const std::string& path) {
    QueueMessage(MessageKindError, ReplacePlaceholder(NumberedMessageText(number), path));
}

}  // namespace

std::string PrintFileName(const std::string& name, const std::string& componentFolder) {
    if (name.empty()) return name;
    const size_t slash = name.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart == name.size()) return name;  // a folder without a name
    std::string path = slash == std::string::npos ? componentFolder + name : name;
    // A leading dot starts a hidden file's name, not an extension.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) path += ".txt";
    return path;
}

std::string PrintFileName(const std::string& name) {
    return PrintFileName(name, HasEnvironment() ? GetEnvironment()->GetComponentFolder() : std::string());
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
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        if (ShowMessageTextsNow(MessageKindWarning, MessageButtonsOkCancel, std::string(), {kOverwriteQuestion}) !=
            MessageResultOk)
            return OpenResult::Declined;
    }
    m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
    if (m_fd < 0) {
        QueueFileError(kCannotCreateMessage, path);
        return OpenResult::Failed;
    }
    // An overwritten file of ours holds personal data from now on: owner-only.
    struct stat opened {};
    if (fstat(m_fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid())
        fchmod(m_fd, S_IRUSR | S_IWUSR);
    return OpenResult::Opened;
}

bool CPrintTextFile::WriteLine(const std::string& text) {
    if (!IsOpen() || m_failed) return false;
    m_buffer.append(text, 0, std::min(text.size(), kMaxLineLength));
    m_buffer += '\n';
    if (m_buffer.size() >= kFlushSize) return Flush();
    return true;
}

bool CPrintTextFile::Flush() {
    size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t written = write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            m_failed = true;
            break;
        }
        done += static_cast<size_t>(written);
    }
    m_buffer.clear();
    return !m_failed;
}

bool CPrintTextFile::Close() {
    if (!IsOpen()) return !m_failed;
    if (!m_failed) Flush();
    if (close(m_fd) != 0) m_failed = true;
    m_fd = -1;
    if (m_failed && PendingMessageCount() == 0) QueueFileError(kNotFullyWrittenMessage, m_path);
    return !m_failed;
}
