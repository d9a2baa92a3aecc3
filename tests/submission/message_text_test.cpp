/*
 * Checks how text and values are turned into message text. SanitizeMessageText passes each
 * Windows-1252 byte through MessageCharMap, either on a std::string or in place on a
 * NUL-terminated buffer. DateToIsoText rewrites eight-digit date text. FormatValueForMessage
 * writes a value by its kind into a CSecretText, or clears it and returns false when the value
 * gives nothing. Small helpers build values by setting their kind and fields directly.
 */
#include "submission/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes its own copy, so string literals can be passed, and returns what the string overload gives
// back.
std::string Sanitized(std::string text) {
    return SanitizeMessageText(text);
}

TEST(MessageTextTest, TransliteratesWindows1252Texts) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // Accented letters become their base letter; Ø/ø the digit 0.
        {"M\xfcller-L\xfc"
         "denscheid",
         "Muller-Ludenscheid"},
        {"\xc6r\xf8", " r0"},
        {"\xc0\xc1\xc2\xc3\xc4\xc5 \xc8\xc9\xca\xcb \xcc\xcd\xce\xcf \xd0\xd1", "AAAAAA EEEE IIII DN"},
        {"\xd2\xd3\xd4\xd5\xd6\xd7\xd8 \xd9\xda\xdb\xdc\xdd", "OOOOOX0 UUUUY"},
        {"\xe0\xe1\xe2\xe3\xe4\xe5 \xe8\xe9\xea\xeb \xec\xed\xee\xef", "aaaaaa eeee iiii"},
        {"\xf2\xf3\xf4\xf5\xf6\xf8 \xf9\xfa\xfb\xfc\xfd\xff", "ooooo0 uuuuyy"},
        // No base letter: space.
        {"\xc7\xe7\xe6\xdf\xde\xfe\xf0\xf1\xf7", "         "},
        // Characters the map turns into spaces.
        {"#$@[\\]^_{}|~", "            "},
        {"\x80\x8a\x9a\xa0\xa9\xbf", "      "},
        {"a\tb\nc\rd\x01", "a b c d "},
        // Quotes and dashes.
        {"`\x91\x92'", "''''"},
        {"\x93"
         "x\x94",
         " x "},
        {"\x96\x97-", "  -"},
        // Unchanged: digits, punctuation, XML-special characters.
        {"0123456789", "0123456789"},
        {"-,./:;!\"%&'()*+<=>?", "-,./:;!\"%&'()*+<=>?"},
        {"AZaz", "AZaz"},
    };
    // The input is printed with a failure, so the failing case can be found in the table.
    for (const Case& c : cases) EXPECT_EQ(c.out, Sanitized(c.in)) << c.in;
}

TEST(MessageTextTest, MapStaysInsideTheMessageCharacterSet) {
    for (int c = 0; c < 256; ++c) {
        char mapped = MessageCharMap(static_cast<unsigned char>(c));
        // The message set is the letters, the space, and codes 33 to 63 without '#' and '$'. That
        // range runs from '!' to '?' and takes in the digits. All 256 bytes are checked.
        bool allowed = (mapped >= 'A' && mapped <= 'Z') || (mapped >= 'a' && mapped <= 'z') ||
                       (mapped >= 33 && mapped <= 63 && mapped != '#' && mapped != '$') || mapped == ' ';
        EXPECT_TRUE(allowed) << "byte " << c;
        // A transliterated text stays as it is.
        EXPECT_EQ(mapped, MessageCharMap(static_cast<unsigned char>(mapped))) << "byte " << c;
    }
}

TEST(MessageTextTest, SanitizesNulTerminatedTextInPlace) {
    // The in-place overload returns the buffer it was given. Here the accented e becomes "e" and
    // '#' becomes a space. A null pointer comes back as null.
    char text[] = "caf\xe9 #1";
    EXPECT_EQ(text, SanitizeMessageText(text));
    EXPECT_STREQ("cafe  1", text);
    EXPECT_EQ(nullptr, SanitizeMessageText(static_cast<char*>(nullptr)));
}

TEST(MessageTextTest, DateTextBecomesIso) {
    std::string text = "05032008";
    // Eight digits, day-month-year, become year-month-day with dashes; for example, "05032008"
    // gives "2008-03-05". A text of any other length stays as it is.
    DateToIsoText(text);
    EXPECT_EQ("2008-03-05", text);
    std::string shortText = "0503";
    DateToIsoText(shortText);
    EXPECT_EQ("0503", shortText);
}

CValue Number(double value, int decimals) {
    // `decimals` sets the places the message shows, with a comma as separator. For example,
    // 1234567.5 with 2 gives "1234567,50".
    CValue v = CValue::FromDouble(value);
    v.decimals = static_cast<uint8_t>(decimals);
    return v;
}

CValue Time(int h, int m, int s) {
    CValue v = CValue::OfKind(ValueKind::Time);
    v.hours = h;
    v.minutes = m;
    v.seconds = s;
    return v;
}

CValue DayMonth(int day, int month) {
    CValue v = CValue::OfKind(ValueKind::DayMonth);
    v.day = day;
    v.month = month;
    return v;
}

TEST(MessageTextTest, FormatsValuesByKind) {
    struct Case {
        const char* name;
        CValue value;
        const char* text;
    };
    const Case cases[] = {
        {"amount", Number(1234567.5, 2), "1234567,50"},
        {"negative", Number(-12.25, 2), "-12,25"},
        {"integer", Number(42, 0), "42"},
        {"zero", Number(0, 0), "0"},
        {"date", CValue::FromDate(5, 3, 2008), "2008-03-05"},
        {"day and month", DayMonth(5, 3), "0503"},
        {"string", CValue::FromText("J. de Vri\xebs-\xc5str\xf6m"), "J. de Vries-Astrom"},
        {"char", CValue::FromChar('J'), "J"},
        {"boolean", CValue::FromBool(true), "J"},
        {"time", Time(14, 7, 9), "140709"},
    };
    for (const Case& c : cases) {
        CSecretText out;
        EXPECT_TRUE(FormatValueForMessage(c.value, out)) << c.name;
        EXPECT_EQ(c.text, out) << c.name;
    }
}

TEST(MessageTextTest, ValuesThatGiveNothing) {
    // One character over kMaxMessageValueLength gives nothing. Exactly the limit is written in
    // full, as checked below.
    std::string longText(kMaxMessageValueLength + 1, 'x');
    const CValue nothing[] = {
        CValue(),
        CValue::OfKind(ValueKind::Number),
        CValue::OfKind(ValueKind::Date),
        CValue::OfKind(ValueKind::String),
        CValue::FromText("   "),
        CValue::FromBool(false),
        CValue::FromChar(' '),
        CValue::FromText(longText),
    };
    for (const CValue& v : nothing) {
        // Starting from "stale" shows that a value giving nothing also empties the output.
        CSecretText out = "stale";
        EXPECT_FALSE(FormatValueForMessage(v, out)) << static_cast<int>(v.kind);
        EXPECT_EQ("", out);
    }
    CSecretText out;
    EXPECT_TRUE(FormatValueForMessage(CValue::FromText(std::string(kMaxMessageValueLength, 'x')), out));
    EXPECT_EQ(kMaxMessageValueLength, out.size());
}

}  // namespace
