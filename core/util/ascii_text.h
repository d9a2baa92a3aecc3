// Checks and edits of texts by ASCII rules alone, whatever the process
// locale.
#pragma once

#include <string>

// Whether a byte above 127 occurs.
bool HasNonAsciiChar(const std::string& text);
// Strips blanks at both ends and upper-cases the rest (ASCII letters).
void TrimUpper(std::string& text);
