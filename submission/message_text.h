#pragma once

#include <string>

#include "core/value/value.h"

// Texts of the electronic message are restricted to ASCII letters, digits and
// a few punctuation marks. Input bytes are Windows-1252; accented letters
// become their base letter, everything else outside the set a space.
char MessageCharMap(unsigned char c);

// Transliterates a NUL-terminated text in place through MessageCharMap and
// answers it (null stays null).
char* SanitizeMessageText(char* text);
// The same for every byte of a string; the length stays.
std::string& SanitizeMessageText(std::string& text);
CSecretText& SanitizeMessageText(CSecretText& text);

// Rearranges a day-month-year text of eight characters ("05032008") in place
// into "2008-03-05". A shorter text is left as it is.
void DateToIsoText(std::string& text);

// The message text of a value: Number with the format word "N", Date as
// "JJJJ-MM-DD", DayMonth as "DDMM", a String's own text, other kinds their
// default text; then transliterated. Answers false, leaving out empty, when
// the value gives nothing: Undefined, empty, or a String longer than
// kMaxMessageValueLength. The text goes into wiped storage: the value may be
// a PIN digest or a DigiD account.
constexpr std::size_t kMaxMessageValueLength = 1023;
bool FormatValueForMessage(const CValue& value, CSecretText& out);
