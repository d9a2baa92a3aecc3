/*
 * Keeps one process-wide failure handler and calls it with the archive path; with none installed,
 * prints the path and text to stderr and exits with code 1.
 */
#include "core/archive/archive_failure.h"

#include <cstdio>
#include <cstdlib>

const char kArchiveFailureText[] =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt beeindigd.";

namespace {

ArchiveFailureHandler& InstalledHandler() {
    // A function-local static, built on first use.
    static ArchiveFailureHandler handler;
    return handler;
}

}  // namespace

void SetArchiveFailureHandler(ArchiveFailureHandler handler) {
    InstalledHandler() = std::move(handler);
}

void ReportArchiveFailure(const std::string& path) {
    if (const ArchiveFailureHandler& handler = InstalledHandler()) {
        handler(path);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", path.c_str(), kArchiveFailureText);
    std::exit(1);
}
