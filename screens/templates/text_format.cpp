/*
 * Formats texts for templates: a 9-character SoFi number in groups of 4, 2 and 3 with dots, an
 * 8-character date in groups of 2, 2 and 4 with dashes, and a number text with dots between groups
 * of three digits and a comma before the fraction. A text of the wrong length, or without digits,
 * comes back unchanged. Number formats are checked to be a plain printf-like conversion before
 * NumberToText prints with them.
 */
#include "screens/templates/text_format.h"

#include <cmath>

#include "core/value/value.h"

namespace {

constexpr size_t kSofiLength = 9;
constexpr size_t kDateLength = 8;
// Flags beyond this many are refused: each flag means something once only.
constexpr int kMaxFlags = 5;
// Width and precision have at most two digits each: "%10.2f" passes, "%100f" is refused.
constexpr int kMaxCountDigits = 2;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

// Reads up to kMaxCountDigits digits; false when there are more.
bool SkipCount(std::string_view format, size_t& i) {
    int digits = 0;
    while (i < format.size() && IsDigit(format[i])) {
        if (++digits > kMaxCountDigits) return false;
        ++i;
    }
    return true;
}

// Dots between groups of three digits, from the right.
std::string GroupByThree(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // "1234567" gets a dot before index 1 and before index 4: "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string FormatSofiNumber(std::string_view text) {
    if (text.size() != kSofiLength) return std::string(text);
    std::string out;
    out.reserve(kSofiLength + 2);
    // "123456782" becomes "1234.56.782".
    out.append(text.substr(0, 4)).append(1, '.').append(text.substr(4, 2)).append(1, '.').append(text.substr(6));
    return out;
}

std::string FormatNumberText(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) return std::string(text);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    std::string whole;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            // Leading zeros are dropped, and dots and blanks in the whole part are passed over, so
            // "1.234" reads as 1234.
            if (!whole.empty() || c != '0') whole += c;
        } else if (c != '.' && c != ' ') {
            break;
        }
    }
    std::string fraction;
    if (i < text.size() && text[i] == ',') {
        for (++i; i < text.size(); ++i) {
            if (IsDigit(text[i]))
                fraction += text[i];
            else if (text[i] != ' ')
                break;
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (whole.empty()) whole = "0";

    // A value that is zero, such as "-0,00", prints as "0" without a sign.
    const bool zero = whole == "0" && fraction.empty();
    std::string out = negative && !zero ? "-" : "";
    out += GroupByThree(whole);
    if (!fraction.empty()) out += "," + fraction;
    return out;
}

std::string FormatDateText(std::string_view text) {
    if (text.size() != kDateLength) return std::string(text);
    std::string out;
    out.reserve(kDateLength + 2);
    out.append(text.substr(0, 2)).append(1, '-').append(text.substr(2, 2)).append(1, '-').append(text.substr(4));
    return out;
}

bool IsTemplateNumberFormat(std::string_view format) {
    if (format.empty() || format[0] != '%') return false;
    size_t i = 1;
    for (int flags = 0; i < format.size() && IsFlag(format[i]); ++i)
        if (++flags > kMaxFlags) return false;
    if (!SkipCount(format, i)) return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (!SkipCount(format, i)) return false;
    }
    // The conversion must be the last character: "%-08.3f" passes, while "%5.2lf" is refused
    // because 'l' is not last.
    if (i + 1 != format.size()) return false;
    const char conversion = format[i];
    return conversion == 'f' || conversion == 'e' || conversion == 'g' || conversion == 'd';
}

bool PrintTemplateNumber(double value, std::string_view format, std::string& out) {
    if (!IsTemplateNumberFormat(format)) return false;
    // An integer conversion prints the nearest whole number, halves away
    // from zero, instead of cutting the fraction off.
    if (format.back() == 'd') value = std::round(value);
    const std::string checked(format);
    out = NumberToText(value, 0, true, checked.c_str());
    return true;
}
