/*
 * These functions check and reformat the raw texts of the bank and address screens: account
 * numbers, postcodes and their message form, and country codes. Both checks first read the leading
 * integer through LeadingNumber, which stays within the text, and then inspect fixed positions
 * after checking the length. A country code is turned into a name by its distance from the first
 * code in a table.
 */
#include "form/bank_address.h"

#include <climits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The leading decimal number of a text as a C text-to-integer conversion
// reads it: white space, an optional sign, digits; 0 when there are none.
// Clamped instead of overflowing.
long LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long number = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Once the number reaches LONG_MAX / 10 the remaining digits are dropped, so the
        // multiplication cannot overflow.
        if (number < LONG_MAX / 10) number = number * 10 + (text[i] - '0');
    }
    return negative ? -number : number;
}

// Country codes run from '(' upwards, one name each.
constexpr char kFirstCountryCode = '(';
const char* const kCountryNames[] = {
    "Belgi\xEB",                             // (
    "Cyprus",                                // )
    "Denemarken",                            // *
    "Duitsland",                             // +
    "Estland",                               // ,
    "Finland",                               // -
    "Frankrijk",                             // .
    "Griekenland",                           // /
    "Groot Brittanni\xEB en Noord-Ierland",  // 0
    "Hongarije",                             // 1
    "Ierland",                               // 2
    "IJsland",                               // 3
    "Itali\xEB",                             // 4
    "Letland",                               // 5
    "Liechtenstein",                         // 6
    "Litouwen",                              // 7
    "Luxemburg",                             // 8
    "Malta",                                 // 9
    "Noorwegen",                             // :
    "Oostenrijk",                            // ;
    "Polen",                                 // <
    "Portugal",                              // =
    "Sloveni\xEB",                           // >
    "Slowakije",                             // ?
    "Spanje",                                // @
    "Tsjechi\xEB",                           // A
    "Zweden",                                // B
    "Ander land",                            // C
    "Zwitserland",                           // D
};
// The number of table entries sets the upper bound of a valid code.
constexpr int kCountryCount = static_cast<int>(sizeof kCountryNames / sizeof kCountryNames[0]);

}  // namespace

bool IsValidAccountNumber(std::string_view text) {
    if (text.empty()) return true;
    // A text that starts with zero or with no digits is refused, e.g. "0" or "abc"; up to eight
    // characters nothing further is checked.
    if (LeadingNumber(text) == 0) return false;
    if (text.size() <= 8) return true;
    // Ten or more characters are refused.
    if (text.size() != 9) return false;
    // Eleven test: digit 1 weighs 9, digit 9 weighs 1.
    int sum = 0;
    for (size_t i = 0; i < 9; ++i) {
        if (!IsDigit(text[i])) return false;
        sum += (text[i] - '0') * static_cast<int>(9 - i);
    }
    // For example "123456789" sums 9+16+21+24+25+24+21+16+9 = 165 = 15 × 11, so it passes.
    return sum % 11 == 0;
}

bool IsValidPostcode(std::string_view text) {
    if (text.size() != 6 && text.size() != 7) return false;
    const long number = LeadingNumber(text);
    // For example "0999AB" reads 999 and fails, and "1234AB" reads 1234, stopping at the first
    // letter.
    if (number < 1000 || number > 9999) return false;
    if (text.size() == 6) return IsAsciiLetter(text[4]) && IsAsciiLetter(text[5]);
    // The seven-character form needs exactly one space at position 4.
    return text[4] == ' ' && IsAsciiLetter(text[5]) && IsAsciiLetter(text[6]);
}

std::string PostcodeForMessage(std::string_view text) {
    if (text.size() == 7 && text[4] == ' ') {
        // For example "1234 AB" becomes "1234AB".
        std::string joined(text.substr(0, 4));
        joined += text.substr(5, 2);
        return joined;
    }
    // Texts of six characters or more are kept as typed.
    if (text.size() >= 6) return std::string(text);
    // For example "123" becomes "000123", and "" becomes "000000".
    return std::string(6 - text.size(), '0') + std::string(text);
}

const char* CountryName(char code) {
    // Because both sides are read as unsigned char, a code below '(' gives a negative slot and a
    // code above 127 gives a slot past the table; both return "". For example '(' gives slot 0.
    const int slot = static_cast<unsigned char>(code) - static_cast<unsigned char>(kFirstCountryCode);
    if (slot < 0 || slot >= kCountryCount) return "";
    return kCountryNames[slot];
}
