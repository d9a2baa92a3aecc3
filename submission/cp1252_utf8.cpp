#include "submission/cp1252_utf8.h"

#include <cstdint>

#include "core/util/windows1252.h"

namespace {

// The Windows-1252 byte of a code point, or '?' when there is none.
char Cp1252Byte(uint32_t cp) {
    char byte = '?';
    if (Windows1252Byte(cp, byte)) return byte;
    if (cp <= 0xFF && IsUndefinedWindows1252Byte(static_cast<unsigned char>(cp))) return static_cast<char>(cp);
    return '?';
}

// One UTF-8 sequence at the start of text; false when it is malformed
// (bad lead or continuation byte, truncated, overlong, surrogate, too large).
bool DecodeUtf8(std::string_view text, uint32_t& cp, std::size_t& length) {
    auto lead = static_cast<unsigned char>(text[0]);
    uint32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        length = 1;
        return true;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        cp = lead & 0x1F;
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        cp = lead & 0x0F;
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        cp = lead & 0x07;
        length = 4;
        minimum = 0x10000;
    } else {
        return false;
    }
    if (text.size() < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

// The five bytes Windows-1252 leaves undefined keep the C1 code point of
// the same number both ways, so that every byte survives the round trip.
std::string Cp1252ToUtf8(std::string_view text) {
    return Windows1252ToUtf8(text);
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        uint32_t cp = 0;
        if (DecodeUtf8(text.substr(i), cp, length)) {
            out += Cp1252Byte(cp);
            i += length;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}
