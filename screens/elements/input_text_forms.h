// The text forms of the input fields, as pure functions: how a stored text
// is shown (thousands dots and decimal comma, dashes in dates, dots in
// citizen service numbers), how a shown or typed text is turned back into
// the stored form, the editing form of a number while it is typed, and the
// sizes of the numeric entries. Texts are Windows-1252 bytes; every form
// only rearranges ASCII digits and separators.
#pragma once

#include <string>
#include <string_view>

// How a number field reads and writes its text. A sign is always kept:
// where the field takes none, the field's check refuses it.
struct NumberForm {
    // Digits after the decimal comma (0: whole numbers).
    int decimals = 0;
    // The most digits the editing form keeps before the comma (0: none).
    int integerDigits = 0;
};

// The sizes of a numeric entry.
struct NumericLayout {
    // Characters: digits, comma, sign and thousands dots.
    int maxLength = 0;
    int decimals = 0;
    int integerDigits = 0;
    // Grid columns.
    int width = 0;
};

// The layout from the script's maximum length (0: not given, 8 digits),
// decimals and width, for a field with or without a sign.
NumericLayout ComputeNumericLayout(int maxLength, int decimals, int width, bool negativeAllowed);

// The shown form: "-1234567,5" with 2 decimals is "-1.234.567,50"; the
// decimals are cut, never rounded; the empty text stays empty.
std::string NumberDisplayForm(std::string_view stored, const NumberForm& form);
// The stored form: "1.234,50" with 2 decimals is "1234,5". Characters that
// are no part of a number stay, so that the field's check refuses them.
std::string NumberStoredForm(std::string_view shown, const NumberForm& form);
// The form while typing: as shown, but at most the integer-digit count of
// digits before the comma, the decimals as typed and a typed comma kept.
std::string NumberEditingForm(std::string_view typed, const NumberForm& form);
// Whether one more digit may be typed at the caret (a byte offset).
bool DigitFits(std::string_view text, int caret, int integerDigits, int decimals);

// Citizen service number: 9 digits shown as "1234.56.789".
std::string SofiDisplayForm(std::string_view stored);
// The digits of "1234.56.789" or "123.45.678"; other texts as they are.
std::string SofiStoredForm(std::string_view shown);
// Date: "31122008" shown as "31-12-2008".
std::string DateDisplayForm(std::string_view stored);
std::string DateStoredForm(std::string_view shown);
// Day and month: "3112" shown as "31-12"; longer texts cut to 5 characters.
std::string DayMonthDisplayForm(std::string_view stored);
std::string DayMonthStoredForm(std::string_view shown);
