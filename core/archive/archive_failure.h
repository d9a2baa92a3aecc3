// What happens when a component archive cannot be opened or read: the
// program cannot run without it, so the default ends the program.
#pragma once

#include <functional>
#include <string>

// Text of the error box; its title is the archive's path.
extern const char kArchiveFailureText[];

using ArchiveFailureHandler = std::function<void(const std::string& path)>;

// The application installs a handler that shows the error box (OK button)
// and ends the program with exit code 1. An empty handler restores the
// default, which writes the text to stderr and exits with code 1. When a
// handler returns, the archive stays closed or the item unread.
void SetArchiveFailureHandler(ArchiveFailureHandler handler);

void ReportArchiveFailure(const std::string& path);
