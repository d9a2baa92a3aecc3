/*
 * Converts between Windows-1252 bytes and UTF-8 text. Bytes outside 0x80-0x9F are their own code
 * points, and kHighBlock gives the code points of that block, with 0 for the five undefined bytes.
 * Windows1252ToUtf8 encodes each byte's code point with AppendUtf8. Utf8ToWindows1252 decodes one
 * sequence at a time with DecodeUtf8 and maps it back through Windows1252Byte. Anything the code
 * page cannot hold becomes "?", except the C1 controls of the undefined bytes, which become those
 * bytes again.
 */
#include "core/util/windows1252.h"

namespace {

// Code points of the bytes 0x80-0x9F; 0 where the code page leaves the byte
// undefined.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// These bounds also serve as the table offset: byte 0x80 is entry 0 and 0x9F is entry 31.
constexpr unsigned char kHighBlockFirst = 0x80;
constexpr unsigned char kHighBlockLast = 0x9F;

// Takes a char32_t so that the same test serves both bytes and code points.
bool InHighBlock(char32_t value) {
    return value >= kHighBlockFirst && value <= kHighBlockLast;
}

// Windows-1252 has nothing above U+FFFF, so three bytes are the most.
void AppendUtf8(char32_t codePoint, std::string& out) {
    // For example, the euro sign U+20AC has three bytes: 0x20AC >> 12 gives 0xE2, the middle six
    // bits give 0x82 and the low six bits give 0xAC.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// One UTF-8 sequence at the start of the text; false when it is malformed
// (bad lead or continuation byte, truncated, overlong, surrogate, too large).
bool DecodeUtf8(std::string_view text, char32_t& codePoint, size_t& length) {
    // The text must not be empty, since its first byte is read without a check.
    const auto lead = static_cast<unsigned char>(text[0]);
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
        return true;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        codePoint = lead & 0x1F;
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        codePoint = lead & 0x0F;
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        codePoint = lead & 0x07;
        length = 4;
        minimum = 0x10000;
    } else {
        // Continuation bytes 0x80-0xBF as a lead, and every byte from 0xF8 up, start no sequence.
        return false;
    }
    if (text.size() < length) return false;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it fails.
    return codePoint >= minimum && codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

}  // namespace

bool IsUndefinedWindows1252Byte(unsigned char byte) {
    return InHighBlock(byte) && kHighBlock[byte - kHighBlockFirst] == 0;
}

char32_t Windows1252CodePoint(unsigned char byte) {
    if (!InHighBlock(byte)) return byte;
    const char16_t code = kHighBlock[byte - kHighBlockFirst];
    // An undefined byte falls back to its own number, which is a C1 control.
    return code ? code : byte;
}

bool Windows1252Byte(char32_t codePoint, char& byte) {
    // Bytes 0x80-0x9F are excluded here because, taken as code points, they are C1 controls and
    // not the characters of that block.
    if (codePoint <= 0xFF && !InHighBlock(codePoint)) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    // Every character of the high block lies above U+00FF.
    if (codePoint <= 0xFF) return false;
    // At this point codePoint is above 0xFF, so the zero entries of the table can never match.
    for (int i = 0; i < 32; ++i) {
        if (kHighBlock[i] == codePoint) {
            byte = static_cast<char>(kHighBlockFirst + i);
            return true;
        }
    }
    return false;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    // The extra quarter is only an estimate: every byte from 0x80 up grows to two or three bytes.
    out.reserve(text.size() + text.size() / 4);
    for (const char byte : text) AppendUtf8(Windows1252CodePoint(static_cast<unsigned char>(byte)), out);
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t length = 0;
        char32_t codePoint = 0;
        if (!DecodeUtf8(text.substr(at), codePoint, length)) {
            out += '?';
            ++at;
            continue;
        }
        char byte = '?';
        // Windows1252Byte refuses every C1 control, so only the five undefined ones are taken back
        // here: U+0081 becomes 0x81, while U+0080 stays "?" because 0x80 is the euro sign.
        if (!Windows1252Byte(codePoint, byte) && codePoint <= 0xFF &&
            IsUndefinedWindows1252Byte(static_cast<unsigned char>(codePoint)))
            byte = static_cast<char>(codePoint);
        out += byte;
        at += length;
    }
    return out;
}
