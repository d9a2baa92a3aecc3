/*
 * Checks how CValue turns numbers, dates, day-months, times, texts, characters and booleans into
 * text and back, and which validation message each one draws. Values come from the short
 * constructors in value_test_support.h. Formatted writes them out through a picture word, and
 * MessageOf reads their message. The ValueTest fixture resets the shared value state before and
 * after each test, so a test that calls SetProgramYear leaves nothing for the next one.
 */
#include "value_test_support.h"

namespace {

// The decimal count is set after construction and narrowed to uint8_t. It drives both the printed
// width and validation: 8 decimals still pass, while 9 draw message 1013.
CValue NumberWith(double x, int decimals) {
    CValue v = Num(x);
    v.decimals = static_cast<uint8_t>(decimals);
    return v;
}

std::string Formatted(const CValue& v, const char* word) {
    // Format writes into an out parameter, so the seed tells two cases apart. A picture word the
    // kind does not accept leaves "untouched", as "HHMM" on a date does. An empty value replaces
    // the seed with "".
    std::string out = "untouched";
    v.Format(word, out);
    return out;
}

// Any word starting with J ("J", "Ja") groups thousands with dots, and a null word does not; the
// decimal mark is always a comma. Values of 10^13 and up print "!te veel", and values of -10^12
// and below print "!te weinig". Exact halves round to even: 2.5 gives 2 and 0.375 gives 0,38.
// -999999999999.9 still prints because its range is judged before rounding. -0.001 at 2 decimals
// loses its sign.
TEST_F(ValueTest, NumberFormat) {
    struct Case {
        double x;
        int decimals;
        const char* word;
        const char* text;
    } const cases[] = {
        {1234567.5, 2, "J", "1.234.567,50"},
        {1234567.5, 2, nullptr, "1234567,50"},
        {-1234567, 0, "J", "-1.234.567"},
        {-123456, 0, "Ja", "-123.456"},
        {123, 0, "J", "123"},
        {-0.001, 2, nullptr, "0,00"},
        {0.125, 2, nullptr, "0,12"},  // exact binary halves round to even
        {0.375, 2, nullptr, "0,38"},
        {2.5, 0, nullptr, "2"},
        {9999999999999.0, 0, nullptr, "9999999999999"},
        {10000000000000.0, 0, nullptr, "!te veel"},
        {-999999999999.9, 0, nullptr, "-1000000000000"},
        {-1000000000000.0, 0, "J", "!te weinig"},
    };
    for (const Case& c : cases) {
        // The expected text labels a failing case.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Formatted(NumberWith(c.x, c.decimals), c.word), c.text);
    }
    // Empty and undefined values clear the output instead of leaving the seed.
    EXPECT_EQ(Formatted(Empty(ValueKind::Number), "J"), "");
    EXPECT_EQ(Formatted(Undef(), nullptr), "");
}

TEST_F(ValueTest, LongestNumberTextIsNotCut) {
    // With grouping, 13 integer digits take 4 dots, then a comma and 8 decimals: 13 + 4 + 1 + 8 =
    // 26 characters. Only the first 20 are compared, because the last decimals depend on the
    // binary value of the double.
    const std::string text = Formatted(NumberWith(9999999999999.99, 8), "J");
    EXPECT_EQ(text.size(), 26u);
    EXPECT_EQ(text.substr(0, 20), "9.999.999.999.999,99");
}

TEST_F(ValueTest, NumberParseAndValidate) {
    // Empty text gives an empty value, and text that is not a number gives 0. In "-1.234,5" the
    // dot is read as a thousands separator and the comma as the decimal mark.
    EXPECT_TRUE(CValue::FromTextAs(ValueKind::Number, "").IsEmpty());
    EXPECT_EQ(CValue::FromTextAs(ValueKind::Number, "abc").number, 0.0);
    EXPECT_EQ(CValue::FromTextAs(ValueKind::Number, "-1.234,5").number, -1234.5);

    struct Case {
        double x;
        int decimals;
        int message;
        bool outOfRange;
    } const cases[] = {
        {9999999999999.0, 0, 0, false},    {-999999999999.0, 8, 0, false}, {10000000000000.0, 0, 1013, true},
        {-1000000000000.0, 0, 1013, true}, {1.0, 9, 1013, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const CValue v = NumberWith(c.x, c.decimals);
        EXPECT_EQ(MessageOf(v), c.message);
        EXPECT_EQ(v.IsOutOfRange(), c.outOfRange);
    }
    // An empty number validates without a message and is not out of range.
    EXPECT_EQ(MessageOf(Empty(ValueKind::Number)), 0);
    EXPECT_FALSE(Empty(ValueKind::Number).IsOutOfRange());
    EXPECT_EQ(MessageOf(Undef()), 0);
}

TEST_F(ValueTest, DateParseAndFormatWords) {
    // Four spellings are accepted: DD-MM-YYYY, YYYY-MM-DD, eight digits as DDMMYYYY, and a valid
    // date followed by extra text. A null word prints as DDMMJJJJ, and "DDMMEEJJ" prints the same
    // eight digits.
    for (const char* text : {"29-02-2008", "2008-02-29", "29022008", "29-02-2008 and more"}) {
        SCOPED_TRACE(text);
        const CValue d = CValue::FromTextAs(ValueKind::Date, text);
        EXPECT_EQ(MessageOf(d), 0);
        EXPECT_EQ(Formatted(d, nullptr), "29022008");
        EXPECT_EQ(Formatted(d, "JJJJMMDD"), "20080229");
        EXPECT_EQ(Formatted(d, "DDMMJJJJ"), "29022008");
        EXPECT_EQ(Formatted(d, "DDMMEEJJ"), "29022008");
        EXPECT_EQ(Formatted(d, "DD-MM-JJJJ"), "29-02-2008");
        EXPECT_EQ(Formatted(d, "JJJJ-MM-DD"), "2008-02-29");
        EXPECT_EQ(Formatted(d, "HHMM"), "untouched");
    }
    // An all-zero date, a one-digit day, letters, seven digits and dots as separators are all
    // rejected. Each one marks day as -1 and draws 1001.
    for (const char* text : {"00000000", "2-2-2008", "ab-cd-efgh", "2902200", "29.02.2008"}) {
        SCOPED_TRACE(text);
        const CValue d = CValue::FromTextAs(ValueKind::Date, text);
        EXPECT_EQ(d.day, -1);
        EXPECT_EQ(MessageOf(d), 1001);
    }
    EXPECT_TRUE(CValue::FromTextAs(ValueKind::Date, "").IsEmpty());
    EXPECT_EQ(Formatted(Empty(ValueKind::Date), "JJJJMMDD"), "");
}

TEST_F(ValueTest, DateValidation) {
    struct Case {
        const char* name;
        int d, m, y;
        bool future, partial;
        int message;
    } const cases[] = {
        {"leap day", 29, 2, 2008, false, false, 0},
        {"no leap day", 29, 2, 2007, false, false, 1001},
        {"april 31", 31, 4, 2008, false, false, 1001},
        {"month 13", 1, 13, 2008, false, false, 1001},
        {"empty", 0, 0, 0, false, false, 0},
        {"next year", 1, 1, 2009, false, false, 1014},
        {"121 years on, future allowed", 1, 1, 2129, true, false, 1011},
        {"121 years on, future refused", 1, 1, 2129, false, false, 1014},
        {"120 years on", 31, 12, 2128, true, false, 0},
        {"121 years back", 1, 1, 1887, false, false, 1012},
        {"120 years back", 1, 1, 1888, false, false, 0},
        {"partial year only", 0, 0, 1950, false, true, 0},
        {"partial year before 1900", 0, 0, 1899, false, true, 1001},
        {"partial day and year", 5, 0, 1950, false, true, 1001},
        {"partial month and year", 0, 5, 1950, false, true, 1001},
        {"partial negative", -1, -1, -1, false, true, 1001},
        {"partial full date", 5, 5, 1950, false, true, 0},
        {"year only without partial", 0, 0, 1950, false, false, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CValue v = Date(c.d, c.m, c.y);
        // The flags are set after construction, so they only change what Validate reports.
        v.allowFuture = c.future;
        v.allowPartial = c.partial;
        EXPECT_EQ(MessageOf(v), c.message);
    }
    // With program year 2009, 1-1-2009 is no longer in the future.
    SetProgramYear(2009);
    EXPECT_EQ(MessageOf(Date(1, 1, 2009)), 0);
}

TEST_F(ValueTest, DayMonthParseFormatValidate) {
    struct Case {
        const char* text;
        int year;
        int message;
        const char* plain;
    } const cases[] = {
        {"29-02", 2008, 0, "2902"},    {"29-02", 2007, 1005, "2902"}, {"2902", 2008, 0, "2902"},
        {"28-02", 2007, 0, "2802"},    {"30-02", 2008, 1005, "3002"}, {"31-04", 2008, 1005, "3104"},
        {"00-05", 2008, 1005, "0005"}, {"01-13", 2008, 1005, "0113"}, {"31-1", 2008, 0, "3101"},
        {"0000", 2008, 1005, "0000"},  {"abc", 2008, 1005, "0000"},  // the invalid marker prints as zeros
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case sets its own year, because day-month validation reads it.
        SetProgramYear(c.year);
        const CValue v = DayMonth(c.text);
        EXPECT_EQ(MessageOf(v), c.message);
        EXPECT_EQ(Formatted(v, nullptr), c.plain);
    }
    const CValue v = DayMonth("31-01");
    EXPECT_EQ(Formatted(v, "MMDD"), "0131");
    EXPECT_EQ(Formatted(v, "MM-DD"), "01-31");
    EXPECT_EQ(Formatted(v, "DDMM"), "3101");
    // A day-month accepts only the MM and DD pictures; a word with a year leaves the seed.
    EXPECT_EQ(Formatted(v, "JJJJMMDD"), "untouched");
    EXPECT_TRUE(DayMonth("").IsEmpty());
    EXPECT_EQ(v.DayOfYear(2008), 31);
    // DayOfYear counts the leap day of the year passed in: for 01-03 that is 31 + 29 + 1 = 61 in
    // 2008 and 60 in 2007.
    EXPECT_EQ(DayMonth("01-03").DayOfYear(2008), 61);
    EXPECT_EQ(DayMonth("01-03").DayOfYear(2007), 60);
}

TEST_F(ValueTest, TimeParseFormatValidate) {
    // 24 hours and 60 minutes or seconds are the top values that still pass. A null word prints
    // HHMMSS, and "HH:MM" drops the seconds.
    const CValue full = Time("24:60:60");
    EXPECT_EQ(MessageOf(full), 0);
    EXPECT_EQ(Formatted(full, nullptr), "246060");
    EXPECT_EQ(Formatted(full, "HHMMSS"), "246060");
    EXPECT_EQ(Formatted(full, "HH:MM:SS"), "24:60:60");
    EXPECT_EQ(Formatted(full, "HHMM"), "2460");
    EXPECT_EQ(Formatted(full, "HH:MM"), "24:60");
    EXPECT_EQ(Formatted(full, "DDMM"), "untouched");

    EXPECT_EQ(Formatted(Time("123456"), "HH:MM:SS"), "12:34:56");
    // Six bare digits parse as HHMMSS, and a missing seconds part becomes 00.
    EXPECT_EQ(Formatted(Time("07:05"), "HH:MM:SS"), "07:05:00");

    const CValue late = Time("25:00");
    // An hour of 25 draws 1010 and prints as empty text.
    EXPECT_EQ(MessageOf(late), 1010);
    EXPECT_EQ(Formatted(late, "HH:MM"), "");
    // A letter, four bare digits or a dash as separator each mark hours as -1.
    for (const char* text : {"12:3x", "1234", "12-30"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Time(text).hours, -1);
        EXPECT_EQ(MessageOf(Time(text)), 1010);
    }
    EXPECT_TRUE(Time("").IsEmpty());
    EXPECT_EQ(Formatted(Empty(ValueKind::Time), nullptr), "");
}

TEST_F(ValueTest, StringCharBooleanParseAndFormat) {
    // A text of spaces only counts as empty, while inner spaces are kept. A char keeps only the
    // first character.
    EXPECT_TRUE(Str("   ").IsEmpty());
    EXPECT_EQ(Str("a b").ToText(), "a b");

    EXPECT_EQ(CValue::FromTextAs(ValueKind::Char, "xyz").ToText(), "x");
    EXPECT_TRUE(CValue::FromTextAs(ValueKind::Char, "").IsEmpty());

    EXPECT_EQ(CValue::FromTextAs(ValueKind::Boolean, "Ja").ToText(), "J");
    // Only the exact "Ja" reads as true, so "ja" becomes N. false is the empty boolean, and a
    // stored value other than true or false prints as a space.
    EXPECT_EQ(CValue::FromTextAs(ValueKind::Boolean, "ja").ToText(), "N");
    EXPECT_TRUE(Bool(false).IsEmpty());
    CValue odd = Bool(true);
    odd.boolean = 7;
    EXPECT_EQ(odd.ToText(), " ");
}

}  // namespace
