// Conversion of UTF-8 sources to the Windows-1252 bytes the program reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ConversionError {
    size_t line = 0;  // 1-based line of the offending character
    std::string reason;
};

// A leading byte-order mark is dropped. Invalid UTF-8, and characters
// that Windows-1252 cannot hold, fail with the line and the reason.
bool ConvertUtf8ToWindows1252(std::string_view utf8, std::string& out, ConversionError& error);
