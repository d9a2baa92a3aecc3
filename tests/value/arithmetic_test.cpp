/*
 * Tests the free arithmetic functions AddValues, SubtractValues, MultiplyValues and DivideValues
 * across value kinds, the in-place forms on CValue, and the modes of RoundNumber. The table sets
 * which kind a mixed sum takes, how undefined and empty operands fall through, how day-month pairs
 * subtract to a day count, and when a division yields an empty number. Every non-empty numeric
 * result must come back with amount 1, zero decimals and a finite number.
 */
#include <cmath>

#include "value_test_support.h"

namespace {

// One table row: the operation, both operands, and the kind and text that the result must have.
struct ArithmeticCase {
    const char* name;
    CValue (*op)(const CValue&, const CValue&);
    CValue a;
    CValue b;
    ValueKind kind;
    const char* text;
};

TEST_F(ValueTest, FreeArithmeticTable) {
    // A number that carries two decimals, used to show that a sum drops the operands' decimals:
    // 1.5 plus 1.5 prints "3".
    CValue decimals = Num(1.5);
    decimals.decimals = 2;
    const CValue emptyNumber = Empty(ValueKind::Number);
    const CValue emptyString = Empty(ValueKind::String);
    // For add, a number on either side makes the sum a number, so "3" plus 2 is 5. A date holds no
    // number and counts as empty, so a date and 2 give 2. Day-month subtraction counts both end
    // days: 31-01 minus 01-01 is 31, and 31-12 minus 01-01 is 366 in the default program year
    // 2008. Subtracting a later day, or using an invalid day such as 31-04, gives an empty number.
    const ArithmeticCase cases[] = {
        {"add: undefined left", AddValues, Undef(), Num(2), ValueKind::Number, "2"},
        {"add: undefined right", AddValues, Str("a"), Undef(), ValueKind::String, "a"},
        {"add: empty number yields other", AddValues, emptyNumber, Str("7"), ValueKind::String, "7"},
        {"add: empty right with number", AddValues, Num(3), emptyString, ValueKind::Number, "3"},
        {"add: empty without number", AddValues, Str("a"), emptyString, ValueKind::String, ""},
        {"add: numbers", AddValues, Num(2), Num(3.5), ValueKind::Number, "6"},
        {"add: result has 0 decimals", AddValues, decimals, decimals, ValueKind::Number, "3"},
        {"add: number left wins", AddValues, Num(2), Str("3"), ValueKind::Number, "5"},
        {"add: number right wins", AddValues, Str("3"), Num(2), ValueKind::Number, "5"},
        {"add: strings concatenate", AddValues, Str("ab"), Str("cd"), ValueKind::String, "abcd"},
        {"add: dates cannot add", AddValues, Date(1, 1, 2008), Date(1, 1, 2008), ValueKind::Undefined, ""},
        // Left converted to the right's kind, which adds (or cannot).
        {"add: char to date kind has no sum", AddValues, Chr('x'), Date(1, 1, 2008), ValueKind::Undefined, ""},
        // No number in the operand: it counts as empty.
        {"add: date left, number right", AddValues, Date(1, 1, 2008), Num(2), ValueKind::Number, "2"},
        {"add: number left, date right", AddValues, Num(2), Date(1, 1, 2008), ValueKind::Number, "2"},
        {"sub: date left, number right", SubtractValues, Date(1, 1, 2008), Num(2), ValueKind::Number, "-2"},
        {"sub: undefined left negates", SubtractValues, Undef(), Num(2), ValueKind::Number, "-2"},
        {"sub: empty left negates", SubtractValues, emptyNumber, Num(2), ValueKind::Number, "-2"},
        {"sub: empty right", SubtractValues, Num(2), emptyNumber, ValueKind::Number, "2"},
        {"sub: string right to number", SubtractValues, Num(10), Str("2,5"), ValueKind::Number, "8"},
        {"sub: daymonth day count", SubtractValues, DayMonth("31-01"), DayMonth("01-01"), ValueKind::Number, "31"},
        {"sub: daymonth over february", SubtractValues, DayMonth("01-03"), DayMonth("28-02"), ValueKind::Number, "3"},
        {"sub: daymonth same day", SubtractValues, DayMonth("05-05"), DayMonth("05-05"), ValueKind::Number, "1"},
        {"sub: daymonth backwards", SubtractValues, DayMonth("01-01"), DayMonth("31-01"), ValueKind::Number, ""},
        {"sub: daymonth invalid", SubtractValues, DayMonth("31-04"), DayMonth("01-01"), ValueKind::Number, ""},
        {"sub: daymonth whole year", SubtractValues, DayMonth("31-12"), DayMonth("01-01"), ValueKind::Number, "366"},
        {"sub: date left as daymonth", SubtractValues, Date(31, 1, 2007), DayMonth("01-01"), ValueKind::Number, "31"},
        {"sub: char left as empty daymonth", SubtractValues, Chr('x'), DayMonth("01-01"), ValueKind::Number, ""},
        {"mul: undefined keeps left", MultiplyValues, Num(3), Undef(), ValueKind::Number, "3"},
        {"mul: empty gives left kind empty", MultiplyValues, Num(3), emptyString, ValueKind::Number, ""},
        {"mul: right converted to left", MultiplyValues, Num(3), Str("2"), ValueKind::Number, "6"},
        {"mul: strings have no product", MultiplyValues, Str("2"), Str("3"), ValueKind::Undefined, ""},
        {"mul: char has no product", MultiplyValues, Chr('x'), Num(2), ValueKind::Undefined, ""},
        {"mul: number times date", MultiplyValues, Num(3), Date(1, 1, 2008), ValueKind::Number, ""},
        {"div: numbers", DivideValues, Num(7), Num(2), ValueKind::Number, "4"},
        {"div: by number zero", DivideValues, Num(7), Num(0), ValueKind::Number, ""},
        {"div: by tiny number", DivideValues, Num(7), Num(1e-17), ValueKind::Number, ""},
        {"div: by string zero", DivideValues, Num(7), Str("0"), ValueKind::Number, ""},
        {"div: by FALSE", DivideValues, Num(7), Bool(false), ValueKind::Number, ""},
        {"div: date by number zero", DivideValues, Date(1, 1, 2008), Num(0), ValueKind::Number, ""},
        {"div: strings have no quotient", DivideValues, Str("6"), Str("0"), ValueKind::Undefined, ""},
        {"div: empty left", DivideValues, emptyNumber, Num(2), ValueKind::Number, ""},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CValue r = c.op(c.a, c.b);
        EXPECT_EQ(r.kind, c.kind);
        // Numbers print with a decimal comma and, here, no decimals. So 2 + 3.5 shows "6", 7 / 2
        // shows "4", and 10 minus "2,5" (read as 7.5) shows "8".
        EXPECT_EQ(r.ToText(), c.text);
        // Whatever the operands carried, a non-empty numeric result must have amount 1, zero
        // decimals and a finite number. A near-zero divisor such as 1e-17 gives an empty number
        // instead.
        if (r.kind == ValueKind::Number && !r.IsEmpty()) {
            EXPECT_EQ(r.amount, 1);
            EXPECT_EQ(r.decimals, 0);
            EXPECT_TRUE(std::isfinite(r.number));
        }
    }
}

// 7 / 2 stores exactly 3.5 even though its text rounds to "4". A day-month span depends on the
// program year: from 28-02 to 01-03 it is 3 in 2008 and 2 in 2007.
TEST_F(ValueTest, DivisionIsExactWhereItCan) {
    EXPECT_EQ(DivideValues(Num(7), Num(2)).number, 3.5);
    EXPECT_EQ(SubtractValues(DayMonth("01-03"), DayMonth("28-02")).number, 3.0);
    SetProgramYear(2007);
    EXPECT_EQ(SubtractValues(DayMonth("01-03"), DayMonth("28-02")).number, 2.0);
}

TEST_F(ValueTest, InPlaceOperations) {
    CValue a = Num(2);
    a.decimals = 2;
    a.amount = 0;
    // "1,5" is read as 1.5 and added to 2, and the target's own two decimals print the sum as
    // "3,50".
    EXPECT_EQ(a.AddAssign(Str("1,5")).ToText(), "3,50");
    EXPECT_EQ(a.amount, 0);  // in place keeps the shape
    a.AddAssign(Empty(ValueKind::Number));
    EXPECT_EQ(a.number, 3.5);
    a.AddAssign(Date(1, 1, 2008));  // no number in a date: nothing added
    EXPECT_EQ(a.number, 3.5);

    CValue empty = Empty(ValueKind::Number);
    // An empty number takes the added value, so empty plus 4 gives 4.
    empty.AddAssign(Num(4));
    EXPECT_EQ(empty.number, 4.0);

    CValue text = Str("ab");
    // A string appends the number's text, so "ab" plus 12 gives "ab12"; an undefined target takes
    // the source's kind.
    text.AddAssign(Num(12));
    EXPECT_EQ(text.text, "ab12");
    CValue undefined;
    undefined.AddAssign(Str("x"));
    EXPECT_EQ(undefined.kind, ValueKind::String);
    CValue date = Date(1, 1, 2008);
    // A date target ignores the added number, so 01-01-2008 plus 1 prints unchanged.
    date.AddAssign(Num(1));
    EXPECT_EQ(date.ToText(), "01012008");

    CValue n = Num(5);
    // Increment and Decrement return the value itself, so the calls chain: 5, plus 1, plus 1,
    // minus 1 gives 6.
    n.Increment().Increment();
    n.Decrement();
    EXPECT_EQ(n.number, 6.0);
    CValue emptyCounter = Empty(ValueKind::Number);
    // An empty counter stays empty instead of becoming 1.
    emptyCounter.Increment();
    EXPECT_TRUE(emptyCounter.IsEmpty());

    EXPECT_EQ(Num(2.5).Negate().number, -2.5);
    EXPECT_TRUE(Empty(ValueKind::Number).Negate().IsEmpty());
    // Negating a string yields undefined, while an empty string keeps the string kind.
    EXPECT_EQ(Str("x").Negate().kind, ValueKind::Undefined);
    EXPECT_EQ(Empty(ValueKind::String).Negate().kind, ValueKind::String);
}

// Mode 1 rounds toward positive infinity, mode 2 toward negative infinity, mode 3 half away from
// zero, mode 4 leaves the number, and any other mode truncates. Before rounding up or down, noise
// in the far digits is shed, so 12.3499999999999 rounded down to two decimals gives 12.35. A
// decimals argument of 'x' counts as none.
TEST_F(ValueTest, RoundNumberModes) {
    struct Case {
        const char* name;
        double x;
        int mode;
        int decimals;
        double expected;
    } const cases[] = {
        {"half up", 12.345, 3, 2, 12.35},
        {"half away from zero", -12.345, 3, 2, -12.35},
        {"two steps", 2.675, 3, 8, 2.675},
        {"up", 10.01, 1, 0, 11},
        {"up does not move negatives", -10.5, 1, 0, -10},
        {"down", -10.01, 2, 0, -11},
        {"down does not move positives", 10.5, 2, 0, 10},
        {"noise shed on truncation", 12.3499999999999, 2, 2, 12.35},
        {"noise shed below zero", -12.3499999999999, 1, 2, -12.35},
        {"zero", 0.0, 3, 2, 0.0},
        {"x counts as no decimals", 2.7, 3, 'x', 3},
        {"other mode truncates", 2.7, 7, 0, 2},
        {"mode 4 leaves alone", 2.7, 4, 0, 2.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CValue v = Num(c.x);
        RoundNumber(v, c.mode, c.decimals);
        EXPECT_EQ(v.number, c.expected);
    }

    CValue plain = Num(2.7);
    // With amount 0, RoundNumber leaves the number alone, and an empty number stays empty.
    plain.amount = 0;
    RoundNumber(plain, 3, 0);
    EXPECT_EQ(plain.number, 2.7);
    CValue empty = Empty(ValueKind::Number);
    RoundNumber(empty, 3, 2);
    EXPECT_TRUE(empty.IsEmpty());
    CValue big = Num(9999999999999.0);
    RoundNumber(big, 3, 8);
    // A 13-digit number rounded at eight decimals must come back unchanged.
    EXPECT_DOUBLE_EQ(big.number, 9999999999999.0);
}

}  // namespace
