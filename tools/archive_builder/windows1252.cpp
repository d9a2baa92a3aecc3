/*
 * Converts UTF-8 source text to Windows-1252 bytes one character at a time. DecodeUtf8 validates
 * and decodes one sequence, and Windows1252Byte maps the code point to a single output byte. The
 * first failure stops the conversion and reports the current line number. Lines are counted from
 * the newline bytes already emitted, so the reported line is the one holding the bad character.
 */
#include "tools/archive_builder/windows1252.h"

#include <cstdint>
#include <cstdio>

#include "core/util/windows1252.h"

namespace {

// Decodes one character at text[pos]; answers its length, 0 when invalid
// (overlong forms, surrogates and values beyond U+10FFFF included).
size_t DecodeUtf8(std::string_view text, size_t pos, uint32_t& codePoint) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    size_t length;
    uint32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Only multi-byte leads reach this check; a sequence cut short by the end of the text fails
    // instead of reading past it.
    if (text.size() - pos < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Example: C0 80 decodes to 0, which is below the two-byte minimum 0x80, so this overlong form
    // of NUL is rejected.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool ConvertUtf8ToWindows1252(std::string_view utf8, std::string& out, ConversionError& error) {
    out.clear();
    out.reserve(utf8.size());
    // The three-byte UTF-8 byte-order mark is skipped only at the very start.
    size_t pos = utf8.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    size_t line = 1;
    while (pos < utf8.size()) {
        uint32_t codePoint = 0;
        const size_t length = DecodeUtf8(utf8, pos, codePoint);
        if (length == 0) {
            error = {line, "invalid UTF-8"};
            return false;
        }
        char byte;
        if (!Windows1252Byte(codePoint, byte)) {
            char reason[64];
            std::snprintf(reason, sizeof reason, "character U+%04X has no Windows-1252 form",
                          static_cast<unsigned>(codePoint));
            error = {line, reason};
            return false;
        }
        out += byte;
        if (byte == '\n') ++line;
        pos += length;
    }
    return true;
}
