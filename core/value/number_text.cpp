// Number <-> text, independent of the process locale (the toolkit sets one).
#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/value/value_types.h"

namespace {

// Created once on first call and kept for the life of the process; both ScopedCLocale and the
// strtod_l call in TextToNumber rely on it.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Runs printf-family calls with C numeric rules, whatever the process locale.
class ScopedCLocale {
public:
    // uselocale changes only the calling thread's locale and returns the one it replaces, which
    // the destructor puts back, so other threads keep the toolkit's locale.
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Accepts only "%[flags][width][.precision]" plus one of f e g d, so that a
// format from outside can never read or write beyond its one argument.
struct NumberFormat {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

// Reads at most three digits, so a width or precision never exceeds 999, and a fourth digit
// rejects the whole format. No digit at all yields -1, meaning the count is absent.
bool ReadCount(const char*& p, int& out) {
    int n = 0;
    int digits = 0;
    while (IsDigit(*p)) {
        if (++digits > 3) return false;
        n = n * 10 + (*p - '0');
        ++p;
    }
    out = digits ? n : -1;
    return true;
}

// For example "%08.2f" gives flags "0", width 8, precision 2 and conversion 'f'. A length
// modifier, a second directive or any text after the conversion letter makes it fail.
bool ParseNumberFormat(const char* format, NumberFormat& f) {
    const char* p = format;
    if (*p++ != '%') return false;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') f.flags += *p++;
    if (!ReadCount(p, f.width)) return false;
    if (*p == '.') {
        ++p;
        if (!ReadCount(p, f.precision)) return false;
        if (f.precision < 0) f.precision = 0;  // "%.f" means precision 0
    }
    if (*p != 'f' && *p != 'e' && *p != 'g' && *p != 'd') return false;
    f.conversion = *p++;
    return *p == '\0';
}

// The pattern is rebuilt from the parsed parts rather than taken from the caller. With both counts
// capped at 999, the longest output, a %f of about 1e308 with 999 decimals, is near 1310
// characters and fits the buffer.
std::string PrintWithFormat(double value, const NumberFormat& f) {
    std::string pattern = "%" + f.flags;
    if (f.width >= 0) pattern += std::to_string(f.width);
    if (f.precision >= 0) pattern += "." + std::to_string(f.precision);
    char buffer[2400];
    ScopedCLocale cLocale;
    int n;
    if (f.conversion == 'd') {
        long long whole = 0;
        // Converting a non-finite or out-of-range double to long long is undefined, so NaN and
        // infinities print as 0 and magnitudes from 9.2e18 up clamp to the long long limits.
        if (std::isfinite(value))
            whole = value >= 9.2e18    ? std::numeric_limits<long long>::max()
                    : value <= -9.2e18 ? std::numeric_limits<long long>::min()
                                       : static_cast<long long>(value);
        pattern += "lld";
        n = std::snprintf(buffer, sizeof buffer, pattern.c_str(), whole);
    } else {
        pattern += f.conversion;
        n = std::snprintf(buffer, sizeof buffer, pattern.c_str(), value);
    }
    if (n < 0) return std::string();
    return std::string(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
}

std::string PrintFixed(double value, int decimals) {
    if (decimals < 0) decimals = 6;  // as printf treats a negative precision
    // The cap keeps the output within the buffer: 1e308 with 1000 decimals needs about 1311
    // characters.
    if (decimals > 1000) decimals = 1000;
    char buffer[1400];
    // to_chars with a precision prints exactly what "%.*f" prints in the C locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
}

// A "-" with no digit 1-9 after it is dropped: negative zero prints unsigned.
void DropSignOfZero(std::string& text) {
    const size_t minus = text.find('-');
    if (minus == std::string::npos) return;
    // For example "-0.00" becomes "0.00", while "-0.01" keeps its sign.
    if (text.find_first_of("123456789", minus + 1) == std::string::npos) text.erase(minus, 1);
}

}  // namespace

std::string NumberToText(double value, int decimals, bool decimalComma, const char* format) {
    NumberFormat parsed;
    // A null format, or one that ParseNumberFormat rejects, falls back to fixed output with the
    // given decimals.
    const bool useFormat = format && ParseNumberFormat(format, parsed);
    std::string text = useFormat ? PrintWithFormat(value, parsed) : PrintFixed(value, decimals);
    if (decimalComma) {
        if (useFormat) {
            const size_t point = text.rfind('.');
            if (point != std::string::npos) text[point] = ',';
        } else if (decimals > 0 && text.size() > static_cast<size_t>(decimals)) {
            // Only the point exactly decimals places from the end is swapped: 3.5 with 2 decimals
            // prints "3.50", expected is 4 - 2 - 1 = 1, giving "3,50".
            const size_t expected = text.size() - static_cast<size_t>(decimals) - 1;
            if (text[expected] == '.') text[expected] = ',';
        }
    }
    DropSignOfZero(text);
    return text;
}

std::string NumberToTextDecimals(double value, int decimals) {
    return NumberToText(value, decimals, true);
}

std::string NumberToTextFormatted(double value, int decimals) {
    std::string text = NumberToTextDecimals(value, decimals);
    // The comma must already be in place, since InsertThousandsDots groups only the digits before
    // the first comma.
    InsertThousandsDots(text);
    return text;
}

void InsertThousandsDots(std::string& text) {
    size_t end = text.find(',');
    if (end == std::string::npos) end = text.size();
    size_t run = 0;
    // Walks left over the run of digits and stops at the first other character, such as a minus
    // sign; an insert at i moves only characters to its right, so the indices still to visit stay
    // valid. "1234567,89" becomes "1.234.567,89".
    for (size_t i = end; i-- > 0;) {
        if (!IsDigit(text[i])) break;
        ++run;
        if (run % 3 == 0 && i > 0 && IsDigit(text[i - 1])) text.insert(i, 1, '.');
    }
}

double TextToNumber(std::string_view text, bool commaIsDecimal) {
    std::string copy;
    copy.reserve(text.size());
    // Points and whitespace are dropped and the first other character ends the read: "1.234,5"
    // with a decimal comma reads as 1234.5, without one as 1234. A point is never a decimal
    // separator here, so "1.5" reads as 15.
    for (char c : text) {
        if (IsDigit(c) || c == '-' || c == '+')
            copy += c;
        else if (IsSpace(c) || c == '.')
            continue;  // thousands dots and spacing
        else if (c == ',' && commaIsDecimal)
            copy += '.';
        else
            break;
    }
    return strtod_l(copy.c_str(), nullptr, CLocale());
}

bool IsAllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

bool ParseDigitField(std::string_view field, int32_t& out) {
    // Nine digits at most, so the largest result is 999999999 and the sum cannot overflow int32_t.
    if (field.empty() || field.size() > 9 || !IsAllDigits(field)) return false;
    int32_t n = 0;
    for (char c : field) n = n * 10 + (c - '0');
    out = n;
    return true;
}

void AppendPadded(std::string& out, int32_t value, int width) {
    // Widened to 64 bits so negating the int32_t minimum cannot overflow. The minus sign takes one
    // column of the width: -5 with width 3 gives "-05".
    int64_t magnitude = value;
    if (magnitude < 0) {
        out += '-';
        magnitude = -magnitude;
        --width;
    }
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    const int length = static_cast<int>(result.ptr - digits);
    for (int i = length; i < width; ++i) out += '0';
    out.append(digits, result.ptr);
}
