// The user's configuration folder of the XDG base directories.
#pragma once

#include <string>

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; no trailing
// separator; empty when no home folder is known.
std::string XdgConfigFolder();
