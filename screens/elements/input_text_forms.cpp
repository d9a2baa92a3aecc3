/*
 * Converts field texts between their stored, shown and editing forms and sizes the numeric
 * entries, all as pure string functions with no shared state. The shown and editing number forms
 * share one scanner, FormatNumber, which skips blanks and thousands dots, drops leading zeros and
 * stops at the first other character. NumberStoredForm scans the other way and keeps stray
 * characters, so the field's check still sees them. The date, day-month and citizen-number forms
 * only insert or strip separators at fixed offsets, and pass a text of any other length through
 * unchanged.
 */
#include "screens/elements/input_text_forms.h"

#include <algorithm>

namespace {

// The most digits a number field holds, one fewer with a sign.
constexpr int kDigitRoom = 13;
// Digits of a field whose script gives no maximum length.
constexpr int kDefaultDigits = 8;
// The narrowest numeric entry in grid columns.
constexpr int kMinimumWidth = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// Appends the digits grouped by three from the right with dots.
void AppendGrouped(std::string& out, std::string_view digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes before each digit that has a multiple of three digits after it: "1234567" (7
        // digits) gets dots before index 1 and index 4, giving "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
}

bool AllZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// The display and the editing form read a number alike; editing caps the
// digits before the comma, leaves the decimals unpadded and keeps a comma
// only when one was typed. A sign stays even where the field takes no
// negatives: the field's check refuses it, and the person sees why.
std::string FormatNumber(std::string_view text, const NumberForm& form, bool editing) {
    if (text.empty()) return std::string();
    const size_t decimals = form.decimals > 0 ? static_cast<size_t>(form.decimals) : 0;
    const size_t digitLimit =
        editing && form.integerDigits > 0 ? static_cast<size_t>(form.integerDigits) : std::string_view::npos;
    size_t at = SkipBlanks(text, 0);
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }

    std::string whole;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ' ' || c == '.') continue;
        if (!IsDigit(c)) break;
        // Leading zeros are dropped, so "007" reads as "7" and "000" leaves whole empty, which is
        // shown as "0".
        if (c == '0' && whole.empty()) continue;
        // Digits past the editing cap are dropped, not carried over: with integerDigits 4, "12345"
        // edits to "1.234".
        if (whole.size() < digitLimit) whole += c;
    }

    std::string fraction;
    bool comma = false;
    // A comma counts only in a field with decimals; without decimals the scan ends there and what
    // follows is ignored.
    if (decimals > 0 && at < text.size() && text[at] == ',') {
        comma = true;
        for (++at; at < text.size() && fraction.size() < decimals; ++at) {
            const char c = text[at];
            if (c == ' ') continue;
            if (!IsDigit(c)) break;
            fraction += c;
        }
    }
    // The display pads to the field's decimals, so "5" with 2 decimals becomes "50"; the editing
    // form keeps the digits as typed.
    if (!editing) fraction.resize(decimals, '0');

    std::string out;
    out.reserve(whole.size() + whole.size() / 3 + fraction.size() + 3);
    // A zero value shows no minus: "-0,00" becomes "0,00", because an empty fraction also counts
    // as all zeros.
    if (negative && !(whole.empty() && AllZeros(fraction))) out += '-';
    if (whole.empty())
        out += '0';
    else
        AppendGrouped(out, whole);
    // The editing form shows a comma only when one was typed, so "12," stays "12," while the
    // person types; the display shows one whenever the field has decimals.
    if (editing ? comma : decimals > 0) {
        out += ',';
        out += fraction;
    }
    return out;
}

// The text without the separator at the given offsets when it has exactly
// that length and those separators; otherwise as it is.
std::string StripSeparators(std::string_view text, size_t length, char separator, size_t first, size_t second) {
    // The length is checked first, so the separator offsets are only read inside the text.
    if (text.size() != length || text[first] != separator || text[second] != separator) return std::string(text);
    std::string out;
    out.reserve(length - 2);
    for (size_t i = 0; i < length; ++i)
        if (i != first && i != second) out += text[i];
    return out;
}

}  // namespace

NumericLayout ComputeNumericLayout(int maxLength, int decimals, int width, bool negativeAllowed) {
    const int sign = negativeAllowed ? 1 : 0;
    const int room = kDigitRoom - sign;
    NumericLayout layout;
    // Worked example: maxLength 0, decimals 2, width 0, with a sign gives room 12, digits 8,
    // decimals 2, integerDigits 8, maxLength 8 + 3 + 1 + 2 dots = 14, and width 11.
    const int digits = maxLength > 0 ? std::min(maxLength, room) : kDefaultDigits;
    // Decimals stay below room, so at least one integer digit always fits.
    layout.decimals = std::clamp(decimals, 0, room - 1);
    layout.integerDigits = std::max(1, std::min(digits, room - layout.decimals));
    layout.maxLength =
        layout.integerDigits + (layout.decimals > 0 ? layout.decimals + 1 : 0) + sign + (layout.integerDigits - 1) / 3;
    layout.width = std::max(std::max(layout.integerDigits + layout.decimals + 1, kMinimumWidth), width);
    return layout;
}

std::string NumberDisplayForm(std::string_view stored, const NumberForm& form) {
    return FormatNumber(stored, form, false);
}

std::string NumberEditingForm(std::string_view typed, const NumberForm& form) {
    return FormatNumber(typed, form, true);
}

std::string NumberStoredForm(std::string_view shown, const NumberForm& form) {
    const int decimals = std::max(form.decimals, 0);
    size_t at = SkipBlanks(shown, 0);
    bool negative = false;
    // Unlike the display scan, a leading "+" is accepted here and dropped.
    if (at < shown.size() && (shown[at] == '-' || shown[at] == '+')) {
        negative = shown[at] == '-';
        ++at;
    }

    bool sawDigit = false;
    std::string whole;
    for (; at < shown.size() && shown[at] != ','; ++at) {
        const char c = shown[at];
        // Any other non-digit is kept in the whole part, so the field's check can refuse the text.
        if (c == '.' || c == ' ') continue;
        sawDigit = sawDigit || IsDigit(c);
        if (c == '0' && whole.empty()) continue;
        whole += c;
    }

    std::string fraction;
    if (at < shown.size()) {
        int kept = 0;
        for (++at; at < shown.size(); ++at) {
            const char c = shown[at];
            if (c == '.' || c == ' ') continue;
            if (IsDigit(c)) {
                sawDigit = true;
                // Digits past the field's decimals are cut, not rounded.
                if (kept++ >= decimals) continue;
            }
            fraction += c;
        }
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }

    // A text with no digit and nothing kept, such as "", " " or ".", stores as empty.
    if (!sawDigit && whole.empty() && fraction.empty()) return std::string();
    std::string out;
    // A zero value loses its sign: "-0" stores as "0".
    if (negative && !(whole.empty() && fraction.empty())) out += '-';
    out += whole.empty() ? std::string("0") : whole;
    if (!fraction.empty()) {
        out += ',';
        out += fraction;
    }
    return out;
}

bool DigitFits(std::string_view text, int caret, int integerDigits, int decimals) {
    const size_t comma = text.find(',');
    size_t from = 0;
    size_t to = text.size();
    int limit = integerDigits;
    if (comma != std::string_view::npos) {
        // A caret right of the comma counts the decimals; a caret at or before it, or a negative
        // caret, counts the digits before the comma. Example: "1.234,5" with the caret at 7 and 2
        // decimals counts 1 digit, so one more fits.
        if (caret >= 0 && comma < static_cast<size_t>(caret)) {
            from = comma + 1;
            limit = decimals;
        } else {
            to = comma;
        }
    }
    const auto count = std::count_if(text.begin() + from, text.begin() + to, IsDigit);
    // This is a strict comparison because the question is about one more digit beyond those
    // already counted.
    return count < limit;
}

std::string SofiDisplayForm(std::string_view stored) {
    if (stored.size() != 9) return std::string(stored);
    std::string out(stored.substr(0, 4));
    out += '.';
    out += stored.substr(4, 2);
    out += '.';
    out += stored.substr(6);
    return out;
}

std::string SofiStoredForm(std::string_view shown) {
    // An 11-character text is the "1234.56.789" form; any other length is tried against the
    // 10-character "123.45.678" form.
    if (shown.size() == 11) return StripSeparators(shown, 11, '.', 4, 7);
    return StripSeparators(shown, 10, '.', 3, 6);
}

std::string DateDisplayForm(std::string_view stored) {
    if (stored.size() != 8) return std::string(stored);
    std::string out(stored.substr(0, 2));
    out += '-';
    out += stored.substr(2, 2);
    out += '-';
    out += stored.substr(4);
    return out;
}

std::string DateStoredForm(std::string_view shown) {
    return StripSeparators(shown, 10, '-', 2, 5);
}

std::string DayMonthDisplayForm(std::string_view stored) {
    if (stored.size() == 4) {
        std::string out(stored.substr(0, 2));
        out += '-';
        out += stored.substr(2);
        return out;
    }
    // substr caps the length, so a text shorter than 5 characters comes back unchanged.
    return std::string(stored.substr(0, 5));
}

std::string DayMonthStoredForm(std::string_view shown) {
    // Only the exact "dd-mm" shape is stripped; other texts stay as they are, for the field's
    // check.
    if (shown.size() != 5 || shown[2] != '-') return std::string(shown);
    std::string out(shown.substr(0, 2));
    out += shown.substr(3);
    return out;
}
