// Display forms of field texts as templates and inputs show them: citizen
// service numbers with dots, numbers with thousands dots, dates with dashes,
// and numbers printed with a format text from a template. Texts are
// Windows-1252 bytes; nothing here depends on the process locale.
#pragma once

#include <string>
#include <string_view>

// A 9-character text as 4, 2 and 3 characters with dots between
// ("1234.56.789"); any other text unchanged.
std::string FormatSofiNumber(std::string_view text);

// A number text normalised (leading blanks and zeros, thousands dots and
// trailing decimal zeros dropped; a "-" only before a digit other than 0)
// with its integer part grouped by three with dots: "-001234567,50" gives
// "-1.234.567,5". A text without any digit is unchanged.
std::string FormatNumberText(std::string_view text);

// An 8-character text ddmmyyyy as dd-mm-yyyy; any other text unchanged.
std::string FormatDateText(std::string_view text);

// Whether a template's format text has the one accepted form:
// "%[flags][width][.precision]" and one of f e g d, with width and precision
// of at most two digits. Any other format text counts as absent.
bool IsTemplateNumberFormat(std::string_view format);

// The number printed with an accepted format text, with a decimal comma;
// "d" rounds half away from zero. False (out untouched) for any other
// format text.
bool PrintTemplateNumber(double value, std::string_view format, std::string& out);
