// Names and paths where they meet the program's texts. A path keeps the
// file system's bytes (UTF-8) wherever the program uses it, so that a
// folder named with any letter is found; the program's texts are
// Windows-1252. A name the person typed becomes a path through
// PathFromText, and a path becomes a text to show through TextFromPath.
// A shown path is never turned back into a path: whoever needs the file
// keeps the path itself.
#pragma once

#include <string>
#include <string_view>

// The path a text names: each character in UTF-8.
std::string PathFromText(std::string_view text);
// The path as the program shows it: each character in Windows-1252, and
// "?" for a character the code page has no form for (as in "/home/?ód?")
// and for each byte of a name that is no UTF-8.
std::string TextFromPath(std::string_view path);
