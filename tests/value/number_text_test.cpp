/*
 * Tests NumberToText and TextToNumber with and without a decimal comma, printf-style formats,
 * their independence from the process locale, and the helpers IsAllDigits and IsBlank.
 */
#include <clocale>
#include <string>

#include "value_test_support.h"

namespace {

// A printf format replaces the decimals only when it is a number conversion; %s and %n fall back
// to the decimals. %d truncates -7.9 to -7, and a negative result that rounds to zero prints
// without its sign, so -0.004 at two decimals reads "0,00".
TEST_F(ValueTest, NumberToTextTable) {
    struct Case {
        double x;
        int decimals;
        bool comma;
        const char* format;
        const char* text;
    } const cases[] = {
        {0.125, 2, false, nullptr, "0.12"},  // printf rounds the exact binary value half to even
        {0.375, 2, false, nullptr, "0.38"},
        {2.5, 0, false, nullptr, "2"},
        {3.5, 0, false, nullptr, "4"},
        {1234.5, 2, true, nullptr, "1234,50"},
        {1234.5, 0, true, nullptr, "1234"},
        {-0.004, 2, true, nullptr, "0,00"},
        {-0.0, 0, false, nullptr, "0"},
        {-1.5, 1, true, nullptr, "-1,5"},
        {12.3456, 0, true, "%.2f", "12,35"},
        {12.3456, 0, true, "%8.1f", "    12,3"},
        {1500, 0, true, "%.1e", "1,5e+03"},
        {-7.9, 0, false, "%d", "-7"},
        {-0.001, 0, false, "%+.1f", "0.0"},
        {2.5, 3, false, "%s", "2.500"},  // not a number format: the decimals decide
        {2.5, 3, false, "%n", "2.500"},
        {2.5, 1, false, "%f and more", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberToText(c.x, c.decimals, c.comma, c.format), c.text);
    }
    EXPECT_EQ(NumberToTextDecimals(1234567.891, 2), "1234567,89");
    // NumberToTextFormatted also groups thousands with dots, so 1234567.891 becomes
    // "1.234.567,89".
    EXPECT_EQ(NumberToTextFormatted(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(NumberToTextFormatted(-999, 0), "-999");
}

// Dots are skipped in both modes, so "1.5" reads as 15, and inner spaces are skipped too. Reading
// stops at the first other character, giving 0 when no digit came first, as with "abc" or "--5".
TEST_F(ValueTest, TextToNumberTable) {
    struct Case {
        const char* text;
        bool comma;
        double value;
    } const cases[] = {
        {"1.234,56", true, 1234.56},
        {"1.5", true, 15},
        {"1.5", false, 15},
        {"abc", true, 0},
        {"", true, 0},
        {" -12 ", true, -12},
        {"+7", true, 7},
        {"12,5", false, 12},  // without the flag a comma ends the number
        {"12x34", true, 12},
        {"1 000 000", true, 1000000},
        {"--5", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToNumber(c.text, c.comma), c.value);
    }
}

// The toolkit switches the process to the user's locale; numbers must not follow.
TEST_F(ValueTest, NumberTextIgnoresTheProcessLocale) {
    const char* commaLocales[] = {"nl_NL.UTF-8", "nl_NL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    // The current locale is saved so that every way out of the test can put it back.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        // Only a locale whose decimal point really is a comma proves anything, so the names are
        // tried until one qualifies.
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string plain = NumberToText(1234.5, 2, false);
    const std::string formatted = NumberToText(1234.5, 0, false, "%.1f");
    const double parsed = TextToNumber("1.234,5", true);
    // The locale is restored before the assertions, so it is back whatever they find.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(plain, "1234.50");
    EXPECT_EQ(formatted, "1234.5");
    EXPECT_EQ(parsed, 1234.5);
}

TEST_F(ValueTest, TextHelpers) {
    EXPECT_TRUE(IsAllDigits("0123456789"));
    EXPECT_FALSE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("12a"));
    // Dots and slashes are not digits.
    EXPECT_FALSE(IsAllDigits("../1"));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" \t\r\n"));
    EXPECT_FALSE(IsBlank(" x "));
}

}  // namespace
