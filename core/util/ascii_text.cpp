/*
 * Works on raw bytes and tests only ASCII ranges, so no locale setting changes a result.
 */
#include "core/util/ascii_text.h"

bool HasNonAsciiChar(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 127) return true;
    }
    return false;
}

void TrimUpper(std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // The trailing blanks go first, so first stays a valid offset; a text of blanks alone was
    // already cleared above.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}
