/*
 * Finds the running program's file through the /proc/self/exe link, unless a path set by
 * SetProgramFilePathOverride takes its place; ProgramFolder cuts that path after its last slash.
 */
#include "platform/program_path.h"

#include <unistd.h>

#include <vector>

namespace {
std::string& PathOverride() {
    static std::string path;
    return path;
}
}  // namespace

std::string ProgramFilePath() {
    if (!PathOverride().empty()) return PathOverride();
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        // readlink writes no terminating zero, so the length comes from n. An n equal to the
        // buffer size may be a cut name, so only a shorter result is taken; the buffer doubles
        // from 256 to 512 and so on.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        // Possibly cut: try again with more room.
        buffer.resize(buffer.size() * 2);
    }
}

void SetProgramFilePathOverride(const std::string& path) {
    PathOverride() = path;
}

std::string ProgramFolder() {
    const std::string path = ProgramFilePath();
    const size_t slash = path.rfind('/');
    // A failed read gives an empty path, which also lands here and yields "./".
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}
