// The user's profile setting of the program, read only.
//
// Stand-in for the per-user registry key of the other platform: key <name>
// in section [<section>] of $XDG_CONFIG_HOME/Tarvelonkantoor/<program>.ini
// (default ~/.config). Nothing is ever written there.
#pragma once

#include <string>

// The value, with blanks around it removed; empty when the file, the
// section or the key is missing. Section and key names match without regard
// to case, as registry names do. A program name with a path separator reads
// nothing.
std::string ReadProfileValue(const std::string& programName, const std::string& section, const std::string& name);

// The file ReadProfileValue reads for that program; empty when none can be
// named.
std::string ProfileFilePath(const std::string& programName);
