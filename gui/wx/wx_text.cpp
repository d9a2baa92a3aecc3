/*
 * Converts text one unit at a time in both directions: each byte becomes one character through
 * CharacterOf, and each character becomes one byte through ByteOf. ByteOf's table search undoes
 * CharacterOf's lookup for the 0x80..0x9F range.
 */
#include "gui/wx/wx_text.h"

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks an undefined byte.
constexpr wchar_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

wchar_t CharacterOf(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) return byte;
    const wchar_t code = kHighControls[byte - 0x80];
    return code ? code : 0xFFFD;
}

char ByteOf(wxUniChar character) {
    const auto code = character.GetValue();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    // Code points 0x80..0x9F themselves, such as U+0085, are not passed through unchanged, so they
    // reach this search; if they are not among the table's entries they come out as '?'. Zero
    // entries are skipped, so no character maps to an undefined byte.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && static_cast<wxUniChar::value_type>(kHighControls[i]) == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

wxString ToWxString(const std::string& text) {
    wxString result;
    result.reserve(text.size());
    for (const char byte : text) result += wxUniChar(CharacterOf(static_cast<unsigned char>(byte)));
    return result;
}

wxString ToWxString(const char* text) {
    return text ? ToWxString(std::string(text)) : wxString();
}

std::string FromWxString(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (const wxUniChar character : text) result += ByteOf(character);
    return result;
}
