/*
 * Tests the comparison functions across value kinds, the truth tests ValueIsTrue and ValueIsFalse,
 * text equality, and the logic operations of the per-kind handlers from GetValueType. The table
 * sets these rules: an undefined side equals anything, two empty sides are equal whatever their
 * kinds, and exactly one empty side makes the pair unequal and unordered. Numbers compare within a
 * small tolerance.
 */
#include "value_test_support.h"

namespace {

// The expected answers of equal, less, less-or-equal, greater and greater-or-equal for a against
// b.
struct CompareCase {
    const char* name;
    CValue a;
    CValue b;
    bool eq, lt, le, gt, ge;
};

TEST_F(ValueTest, EqualityAndOrderingAcrossKindsAndEmptiness) {
    const bool T = true, F = false;
    // Being equal does not make a pair ordered: a char, boolean or time compares only for
    // equality, so less-or-equal stays false even when they match. Numbers 1e-16 apart are equal
    // yet still show greater or less, while numbers 3e-16 apart differ. The right side is
    // converted to the left's kind, so "1.234,5" reads as 1234.5.
    const CompareCase cases[] = {
        //                                                          eq lt le gt ge
        {"undefined equals anything", Undef(), Num(3), T, F, F, F, F},
        {"anything equals undefined", Str("x"), Undef(), T, F, F, F, F},
        {"both empty, different kinds", Empty(ValueKind::Number), Str("  "), T, F, F, F, F},
        {"FALSE is empty", Bool(false), Empty(ValueKind::String), T, F, F, F, F},
        {"exactly one empty", Num(0), Empty(ValueKind::Number), F, F, F, F, F},
        {"FALSE against TRUE", Bool(false), Bool(true), F, F, F, F, F},
        {"number 0 against FALSE", Num(0), Bool(false), F, F, F, F, F},
        {"number against string", Num(0), Str("0"), T, F, T, F, T},
        {"string converts to number", Num(1234.5), Str("1.234,5"), T, F, T, F, T},
        {"tolerance above", Num(1e-16), Num(0), T, F, T, T, T},
        {"tolerance below", Num(0), Num(1e-16), T, T, T, F, T},
        {"beyond tolerance", Num(0), Num(3e-16), F, T, T, F, F},
        {"number order", Num(-2), Num(1), F, T, T, F, F},
        {"string is case sensitive", Str("abc"), Str("ABC"), F, F, F, F, F},
        {"date order by year first", Date(31, 12, 2007), Date(1, 1, 2008), F, T, T, F, F},
        {"date order by month", Date(2, 3, 2008), Date(9, 2, 2008), F, F, F, T, T},
        {"date against text", Date(29, 2, 2008), Str("29-02-2008"), T, F, T, F, T},
        {"daymonth by month then day", DayMonth("31-01"), DayMonth("01-02"), F, T, T, F, F},
        {"daymonth against date", DayMonth("15-06"), Date(15, 6, 1999), T, F, T, F, T},
        {"char against string", Chr('J'), Str("Ja"), T, F, F, F, F},
        {"boolean against string", Bool(true), Str("J"), T, F, F, F, F},
        {"boolean against number", Bool(true), Num(2.5), T, F, F, F, F},
        // Without a value of the left's kind the right counts as empty.
        {"number against date", Num(5), Date(1, 1, 2008), F, F, F, F, F},
        {"date against number", Date(1, 1, 2008), Num(5), F, F, F, F, F},
        {"time equality only", Time("10:00"), Time("100000"), T, F, F, F, F},
        {"time has no order", Time("09:00"), Time("10:00"), F, F, F, F, F},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueEquals(c.a, c.b), c.eq);
        // ValueDiffers must be the exact negation of ValueEquals, with the emptiness and undefined
        // rules included.
        EXPECT_EQ(ValueDiffers(c.a, c.b), !c.eq);
        EXPECT_EQ(ValueLess(c.a, c.b), c.lt);
        EXPECT_EQ(ValueLessOrEqual(c.a, c.b), c.le);
        EXPECT_EQ(ValueGreater(c.a, c.b), c.gt);
        EXPECT_EQ(ValueGreaterOrEqual(c.a, c.b), c.ge);
    }
}

TEST_F(ValueTest, NotEqualIsTheNegationOfFullEquality) {
    // The handler's NotEqual must apply the emptiness rules too.
    const CValueType* number = GetValueType(ValueKind::Number);
    // 0 against an empty number differs because only one side is empty; against "0" or undefined
    // it does not differ.
    EXPECT_TRUE(number->NotEqual(Num(0), Empty(ValueKind::Number)));
    EXPECT_FALSE(number->NotEqual(Num(0), Str("0")));
    EXPECT_FALSE(number->NotEqual(Num(5), Undef()));
}

TEST_F(ValueTest, EqualsTextParsesTheTextAsString) {
    EXPECT_TRUE(ValueEqualsText(Str("QXQV"), "QXQV"));
    // Text equality is case sensitive, and an empty text equals only an empty string.
    EXPECT_FALSE(ValueEqualsText(Str("QXQV"), "qxqv"));
    EXPECT_TRUE(ValueEqualsText(Num(12), "12"));
    EXPECT_TRUE(ValueEqualsText(Empty(ValueKind::String), ""));
    EXPECT_FALSE(ValueEqualsText(Str("x"), ""));
}

// Undefined is neither true nor false, and dates and times count as false. A number within the
// tolerance of zero, such as 1e-17, is false like 0.
TEST_F(ValueTest, TruthOfEveryKind) {
    struct Case {
        const char* name;
        CValue v;
        bool isTrue;
        bool isFalse;
    } const cases[] = {
        {"undefined", Undef(), false, false},
        {"number 0", Num(0), false, true},
        {"number 2.5", Num(2.5), true, false},
        {"tiny number", Num(1e-17), false, true},
        {"empty number", Empty(ValueKind::Number), false, true},
        {"string J", Str("Ja"), true, false},
        {"string 1", Str("1"), true, false},
        {"string N", Str("Nee"), false, true},
        {"char space", Chr(' '), false, true},
        {"char N", Chr('N'), false, true},
        {"char X", Chr('X'), true, false},
        {"TRUE", Bool(true), true, false},
        {"FALSE", Bool(false), false, true},
        {"date", Date(1, 1, 2008), false, true},
        {"time", Time("12:00"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueIsTrue(c.v), c.isTrue);
        EXPECT_EQ(ValueIsFalse(c.v), c.isFalse);
    }
}

TEST_F(ValueTest, HandlerLogicOperations) {
    const CValueType* number = GetValueType(ValueKind::Number);
    EXPECT_TRUE(number->And(Num(1), Num(-3)));
    EXPECT_FALSE(number->And(Num(1), Num(0)));
    EXPECT_TRUE(number->Or(Num(0), Num(2)));
    EXPECT_TRUE(number->Not(Num(1e-17)));
    EXPECT_FALSE(number->Not(Num(1)));
    const CValueType* boolean = GetValueType(ValueKind::Boolean);
    EXPECT_FALSE(boolean->And(Bool(true), Bool(false)));
    EXPECT_TRUE(boolean->Or(Bool(true), Bool(false)));
    // Kinds without logic take the base answer.
    EXPECT_FALSE(GetValueType(ValueKind::String)->And(Str("J"), Str("J")));
    EXPECT_FALSE(GetValueType(ValueKind::Date)->Not(Date(1, 1, 2008)));
    // Undefined has no handler, so GetValueType returns null for it.
    EXPECT_EQ(GetValueType(ValueKind::Undefined), nullptr);
}

}  // namespace
