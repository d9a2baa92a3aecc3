/*
 * Tests how CValue::AssignConverted turns a source of one kind into the target's kind, and what
 * shape an undefined target takes over. It also checks the defaults that SetKind gives, the scalar
 * conversions to integer, double and char, and that string values own their text within a maximum
 * length. The helpers build numbers with a given amount and decimals, and empty strings with a
 * maximum length.
 */
#include <cfloat>

#include "value_test_support.h"

namespace {

CValue WithDecimals(double x, int amount, int decimals) {
    CValue v = Num(x);
    v.amount = amount;
    v.decimals = static_cast<uint8_t>(decimals);
    return v;
}

CValue StringOfMax(int maxLength) {
    CValue v = Empty(ValueKind::String);
    v.maxLength = maxLength;
    return v;
}

struct ConvertCase {
    const char* name;
    CValue target;
    CValue source;
    ValueKind kind;
    const char* text;
};

TEST_F(ValueTest, AssignConvertedTable) {
    SetProgramYear(2010);
    // A defined target keeps its own kind and decimals and converts the source into them, while an
    // undefined target takes the source as it is. The program year 2010 supplies the year when a
    // day-month becomes a date, so 15-06 becomes 15062010. A date source leaves a number
    // unchanged, and booleans print as "J" or "N".
    const ConvertCase cases[] = {
        {"undefined target takes the source's shape", Undef(), WithDecimals(1.5, 0, 2), ValueKind::Number, "1,50"},
        {"undefined source empties the target", Num(5), Undef(), ValueKind::Number, ""},
        {"number keeps its own decimals", WithDecimals(0, 1, 2), Num(3), ValueKind::Number, "3,00"},
        {"number from blank string", Num(5), Str("  "), ValueKind::Number, ""},
        {"number from string", WithDecimals(0, 1, 1), Str("1.234,5"), ValueKind::Number, "1234,5"},
        {"number from TRUE", Num(5), Bool(true), ValueKind::Number, "1"},
        {"number from FALSE", Num(5), Bool(false), ValueKind::Number, "0"},
        {"number from date is unchanged", Num(5), Date(1, 2, 2008), ValueKind::Number, "5"},
        {"date from daymonth takes program year", Empty(ValueKind::Date), DayMonth("15-06"), ValueKind::Date,
         "15062010"},
        {"date from empty daymonth stays empty", Date(1, 1, 2008), Empty(ValueKind::DayMonth), ValueKind::Date, ""},
        {"date from iso text", Empty(ValueKind::Date), Str("2008-02-29"), ValueKind::Date, "29022008"},
        {"daymonth from date", Empty(ValueKind::DayMonth), Date(3, 4, 2001), ValueKind::DayMonth, "0304"},
        {"string cut to target maximum", StringOfMax(3), Str("abcdef"), ValueKind::String, "abc"},
        {"string from number", Empty(ValueKind::String), WithDecimals(1234.5, 1, 2), ValueKind::String, "1234,50"},
        {"string from date", Empty(ValueKind::String), Date(9, 8, 2007), ValueKind::String, "09082007"},
        {"char from empty string", Chr('X'), Str(""), ValueKind::Char, " "},
        {"char from FALSE", Chr('X'), Bool(false), ValueKind::Char, "N"},
        {"boolean from number 2.5", Bool(false), Num(2.5), ValueKind::Boolean, "J"},
        {"boolean from number 0", Bool(true), Num(0), ValueKind::Boolean, "N"},
        {"boolean from empty number", Bool(true), Empty(ValueKind::Number), ValueKind::Boolean, "N"},
        {"boolean from string 1", Bool(false), Str("1"), ValueKind::Boolean, "J"},
        {"boolean from char X", Bool(false), Chr('X'), ValueKind::Boolean, "J"},
        {"boolean from char N", Bool(true), Chr('N'), ValueKind::Boolean, "N"},
        {"time from text", Empty(ValueKind::Time), Str("12:30"), ValueKind::Time, "123000"},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        CValue target = c.target;
        // The assigned value is also returned, and it must read the same as the target.
        const CValue answer = target.AssignConverted(c.source);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.ToText(), c.text);
        EXPECT_EQ(answer.ToText(), c.text);
    }
}

TEST_F(ValueTest, AssignConvertedCarriesNumberAndDateShape) {
    CValue number;
    // An undefined target copies amount and decimals from a number source, and allowFuture from a
    // date source.
    number.AssignConverted(WithDecimals(2, 0, 3));
    EXPECT_EQ(number.amount, 0);
    EXPECT_EQ(number.decimals, 3);

    CValue source = Date(1, 1, 2100);
    source.allowFuture = 1;
    CValue date;
    date.AssignConverted(source);
    EXPECT_EQ(date.allowFuture, 1);
    EXPECT_EQ(MessageOf(date), 0);

    // A defined target keeps its own flags.
    CValue strict = Empty(ValueKind::Date);
    strict.AssignConverted(source);
    EXPECT_EQ(strict.allowFuture, 0);
    // With allowFuture kept at 0, the date in 2100 leaves message 1014 on the target. The
    // undefined target above copied the flag and has message 0.
    EXPECT_EQ(MessageOf(strict), 1014);
}

TEST_F(ValueTest, SetKindOnlyGivesAnUndefinedValueAKind) {
    CValue v;
    // SetKind on an undefined value gives the kind's empty form; for a number that is DBL_MAX,
    // with amount set.
    v.SetKind(ValueKind::Number);
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_TRUE(v.IsAmount());
    EXPECT_EQ(v.number, DBL_MAX);
    // A value that already has a kind keeps it.
    v.SetKind(ValueKind::String);
    EXPECT_EQ(v.kind, ValueKind::Number);

    // The empty forms of other kinds are a time with hours at -2 and a char holding a space.
    EXPECT_EQ(Empty(ValueKind::Time).hours, -2);
    EXPECT_EQ(Empty(ValueKind::Char).character, ' ');
    EXPECT_TRUE(Empty(ValueKind::Undefined).IsUndefined());
}

TEST_F(ValueTest, ScalarConversions) {
    // ValueToInteger truncates toward zero and reads strings with a decimal comma. It gives 0 for
    // empty or undefined values and caps values that are too large at INT64_MAX.
    EXPECT_EQ(ValueToInteger(Num(-7.9)), -7);
    EXPECT_EQ(ValueToInteger(Num(9999999999999.0)), 9999999999999LL);
    EXPECT_EQ(ValueToInteger(Str("12,7")), 12);
    EXPECT_EQ(ValueToInteger(Empty(ValueKind::Number)), 0);
    EXPECT_EQ(ValueToInteger(Num(1e300)), INT64_MAX);
    EXPECT_EQ(ValueToInteger(Undef()), 0);

    EXPECT_EQ(ValueToDouble(Str("2,5")), 2.5);
    EXPECT_EQ(ValueToDouble(Bool(true)), 1.0);
    EXPECT_EQ(ValueToDouble(Empty(ValueKind::Number)), 0.0);

    // ValueToChar gives 'N' for "Nee" and 'J' for TRUE, while empty strings and numbers give a
    // space.
    EXPECT_EQ(ValueToChar(Str("Nee")), 'N');
    EXPECT_EQ(ValueToChar(Bool(true)), 'J');
    EXPECT_EQ(ValueToChar(Empty(ValueKind::String)), ' ');
    EXPECT_EQ(ValueToChar(Num(5)), ' ');
}

TEST_F(ValueTest, StringsOwnTheirTextAndRespectTheMaximum) {
    CValue limited = StringOfMax(5);
    limited.SetText("abcdefg");
    EXPECT_EQ(limited.text, "abcde");

    // A copy owns separate text, so changing the copy's first letter leaves the original alone;
    // CopyFrom of itself keeps the text.
    CValue copy = limited;
    copy.text[0] = 'X';
    EXPECT_EQ(limited.text, "abcde");

    CValue other;
    other.CopyFrom(limited);
    other.CopyFrom(other);
    EXPECT_EQ(other.text, "abcde");
}

}  // namespace
