// The folder where programs of earlier years kept their files.
#pragma once

#include <string>

// ~/Tarvkan/ of the current user, with its trailing separator; empty when no
// home folder is known.
std::string LegacyFolder();
