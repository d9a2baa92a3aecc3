// The process services the GUI system starts: the single-instance lock,
// the help book with the image and archive handlers it needs, and the
// modifier keys held now.
#pragma once

#include <string>

class wxHtmlHelpController;

// The lock name for a program file name and user id: ".<file>-<user>".
std::string SingleInstanceName(const std::string& programFileName, const std::string& userId);
// Takes the per-user lock of the program (in the user's home folder); true
// when another instance already holds it. The lock is kept until
// ReleaseSingleInstance.
bool CheckSingleInstance();
void ReleaseSingleInstance();

// Registers the XPM and JPEG image handlers and the archive file system,
// with page types taken from their extensions; true when the help book
// beside the program can be read. The book itself opens on first use.
bool InitHelpSystem();
// Opens the help book beside the program, its window titled with the
// book's own title and the page's; null when it does not open.
wxHtmlHelpController* OpenHelpBook();
// The help book of the program folder.
std::string HelpBookPath();

// 1 Shift, 2 Control (or Command), 3 Alt (or Menu): held now; any other
// value answers false.
bool IsModifierKeyDown(int which);
