// The user's documents folder, found the XDG way without the toolkit.
#pragma once

#include <string>
#include <vector>

// In this order: $XDG_DOCUMENTS_DIR; the XDG_DOCUMENTS_DIR line of
// user-dirs.dirs in $XDG_CONFIG_HOME (default ~/.config); ~/Documents when it
// exists; the home folder. No trailing separator; empty when not even the
// home folder is known.
std::string DocumentsFolder();

// The folders DocumentsFolder answers while the desktop names none, in its
// order: ~/Documents, then the home folder. A program that kept its files
// below one of them before the desktop named a documents folder finds them
// there.
std::vector<std::string> UnnamedDocumentsFolders();
