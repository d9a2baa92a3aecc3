// The Windows-1252 code page: which Unicode character each byte stands for
// and back. Bytes below 0x80 and from 0xA0 up are their own code points;
// the block 0x80-0x9F holds the euro sign, typographic quotes, dashes and a
// few letters, and leaves five bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) without
// a character. The converters decide for themselves what those five become.
#pragma once

#include <string>
#include <string_view>

// Whether the code page leaves the byte without a character.
bool IsUndefinedWindows1252Byte(unsigned char byte);
// The code point of a byte; an undefined byte gives the C1 control of its
// own number (0x81 gives U+0081).
char32_t Windows1252CodePoint(unsigned char byte);
// The byte of a code point; false when the code page has no character for
// it (the C1 controls U+0080-U+009F included).
bool Windows1252Byte(char32_t codePoint, char& byte);
// The text as UTF-8, each byte as its code point above (an undefined byte as
// its C1 control, so that it survives a way back).
std::string Windows1252ToUtf8(std::string_view text);
// The UTF-8 text in Windows-1252: a character the code page has no byte
// for, and each byte of malformed UTF-8, becomes "?"; the C1 controls of the
// five undefined bytes become those bytes again.
std::string Utf8ToWindows1252(std::string_view text);
