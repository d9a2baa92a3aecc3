// The plain letters of a character that the Windows-1252 code page does not
// hold, from the C library's transliteration: "l" for ł, "i" for ı, "r" for
// ř, "s" for ş and ś, "L" for Ł. A typed name keeps its letters, without the
// diacritics the program's alphabet has no room for.
#pragma once

#include <string>

// The character's plain letters as Windows-1252 bytes; empty when the
// transliteration knows none (an emoji, a Chinese character, a combining
// accent on its own) or the character is a control character. Whatever
// the process locale: the transliteration runs under C.UTF-8.
std::string PlainLettersOf(char32_t codePoint);
