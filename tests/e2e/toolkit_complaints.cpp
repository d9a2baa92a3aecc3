/*
 * Sends the error output into a nameless temporary file while the object lives, so the toolkit's
 * critical warnings can be read back; the destructor restores the old output and writes the caught
 * text to it.
 */
#include "toolkit_complaints.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

ToolkitComplaints::ToolkitComplaints() {
    char path[] = "/tmp/qv-stderr-XXXXXX";
    m_file = mkstemp(path);
    if (m_file < 0) return;
    // Unlinked at once, the file lives only through m_file and vanishes when closed.
    unlink(path);
    // Flushed first, so text already buffered still goes to the old output.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    if (m_saved < 0 || dup2(m_file, STDERR_FILENO) < 0) {
        close(m_file);
        m_file = -1;
    }
}

ToolkitComplaints::~ToolkitComplaints() {
    if (m_file < 0) return;
    const std::string caught = Caught();
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    close(m_file);
    if (!caught.empty()) (void)!write(STDERR_FILENO, caught.data(), caught.size());
}

std::string ToolkitComplaints::Caught() {
    if (m_file < 0) return std::string();
    std::fflush(stderr);
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        // pread leaves alone the file offset the redirected error output writes at.
        const ssize_t got = pread(m_file, buffer, sizeof buffer, at);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
        at += got;
    }
    return text;
}

std::vector<std::string> ToolkitComplaints::Criticals() {
    std::vector<std::string> criticals;
    std::istringstream lines(Caught());
    for (std::string line; std::getline(lines, line);)
        if (line.find("-CRITICAL **") != std::string::npos) criticals.push_back(line);
    return criticals;
}
