// The current user's home folder.
#pragma once

#include <string>

// $HOME, else the password database's entry; no trailing separator. Empty
// when neither is known.
std::string HomeFolder();
