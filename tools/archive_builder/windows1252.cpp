#include "tools/archive_builder/windows1252.h"

#include <cstdint>
#include <cstdio>

namespace {

// Code points of the bytes 0x80-0x9F; 0 where the code page leaves the
// byte undefined.
const uint16_t kHighControlRange[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool ToWindows1252(uint32_t codePoint, char& byte) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == codePoint) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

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
    if (text.size() - pos < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool ConvertUtf8ToWindows1252(std::string_view utf8, std::string& out, ConversionError& error) {
    out.clear();
    out.reserve(utf8.size());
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
        if (!ToWindows1252(codePoint, byte)) {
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
