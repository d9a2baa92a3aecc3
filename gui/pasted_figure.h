// What the number and digits entries take of a pasted text. A paste is not
// typing: it brings a figure as people write it, with a currency sign
// before it or a word after it, in groups of digits, or as a row of
// spreadsheet cells. The entry takes the first figure whole, or nothing,
// and its note says what was left out; it never takes part of a figure
// that does not fit, and never digits of two figures run together.
#pragma once

#include <string>
#include <string_view>

#include "gui/numeric_keys.h"

// How the digits of a figure are grouped and read.
enum class FigureKind {
    // An amount, factor, percentage or count: an optional minus sign right
    // before it, digits grouped by blanks, thousands dots or commas, and at
    // most one decimal separator.
    Number,
    // A citizen service number, account number, date or telephone number:
    // digits grouped by blanks, dots, dashes or slashes.
    Digits,
};

// The first figure of a pasted text.
struct CPastedFigure {
    // The text held a digit at all.
    bool found = false;
    bool negative = false;
    // The digits before the decimal separator (all of them for Digits).
    std::string whole;
    // The digits after it.
    std::string fraction;
    // Something other than blanks stood around the figure (a currency, a
    // word), or, for Digits, the digits were grouped.
    bool otherLeftOut = false;
    // More digits followed the figure: another figure or cell.
    bool moreFigures = false;
};

// Reads the first figure of the text (UTF-8, as the clipboard holds it).
// A single dot followed by three digits after one to three digits is a
// thousands dot ("1.200"); any other single dot is a decimal point
// ("12.50"); with both "." and "," the later one separates the decimals.
CPastedFigure ReadPastedFigure(std::string_view pasted, FigureKind kind);

// A paste into a number entry (an amount, factor or percentage) replaces
// the characters from..to of what it holds with the first figure, in the
// owner's editing form, with the caret after it. A figure whose digits do
// not fit, or a text without a digit, leaves the entry as it was (Reject);
// the note says why.
CNumericOutcome NumericPaste(const CNumericEntry& entry, int from, int to, std::string_view pasted);
// A paste into an entry that takes digits only, as NumericPaste: a count
// reads a Number and keeps its whole part, the other entries keep the
// digits of the figure. The text may hold no more than maxLength digits.
CNumericOutcome DigitsPaste(const std::string& text, int from, int to, int maxLength, bool count,
                            std::string_view pasted);
