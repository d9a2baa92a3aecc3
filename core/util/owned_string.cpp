/*
 * Appends a year padded to four digits (7 gives "0007", 2008 gives "2008") and lower-cases ASCII
 * letters in place.
 */
#include "core/util/owned_string.h"

#include <cstdio>

void COwnedString::AppendYear(int year) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", year);
    m_text += digits;
}

void COwnedString::ToLower() {
    for (char& c : m_text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}
