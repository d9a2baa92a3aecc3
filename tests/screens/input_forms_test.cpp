// The text forms of the input fields as tables: display, stored and editing
// forms of numbers, the numeric layout, the digit limit of the key rules and
// the forms of citizen service numbers, dates and day-months.
#include <gtest/gtest.h>

#include <string>

#include "screens/elements/input_text_forms.h"

namespace {

NumberForm Form(int decimals, int integerDigits = 0) {
    NumberForm form;
    form.decimals = decimals;
    form.integerDigits = integerDigits;
    return form;
}

struct NumberCase {
    const char* text;
    int decimals;
    const char* expected;
};

}  // namespace

TEST(InputForms, NumberDisplayForm) {
    const NumberCase cases[] = {
        {"-1234567,5", 2, "-1.234.567,50"},
        {"1234,5", 2, "1.234,50"},
        {"1234,5000", 2, "1.234,50"},
        // The shown form may be longer than twice the stored text.
        {"1", 2, "1,00"},
        {"1", 12, "1,000000000000"},
        // Decimals are cut, never rounded.
        {"0,999", 2, "0,99"},
        {"12,99", 0, "12"},
        // The empty field shows empty; a number without digits shows 0.
        {"", 2, ""},
        {",", 2, "0,00"},
        {"  007", 0, "7"},
        {"1.234.567", 0, "1.234.567"},
        {"1 234", 0, "1.234"},
        {"123", 0, "123"},
        {"1000", 0, "1.000"},
        // A minus without a value goes; any other stays, also where the
        // field takes no negatives, for the field's check to refuse.
        {"-0,00", 2, "0,00"},
        {"-12", 0, "-12"},
        {"12, 5", 2, "12,50"},
        // Anything else ends the number.
        {"12a5", 0, "12"},
        {"12,5a9", 2, "12,50"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(NumberDisplayForm(c.text, Form(c.decimals)), c.expected) << '"' << c.text << '"';
}

TEST(InputForms, NumberStoredForm) {
    const NumberCase cases[] = {
        {"1.234,50", 2, "1234,5"},
        {"-1.234.567,50", 2, "-1234567,5"},
        {"-1.234", 0, "-1234"},
        {"+12", 0, "12"},
        {"0,00", 2, "0"},
        {"000", 0, "0"},
        {"007,10", 2, "7,1"},
        {",5", 2, "0,5"},
        // Cut to the field's decimals, not rounded.
        {"1,999", 2, "1,99"},
        {"12,5", 0, "12"},
        {"-0,0", 2, "0"},
        {"", 2, ""},
        {"-", 0, ""},
        {" 1 234 ", 0, "1234"},
        // What no number holds stays, for the field's check to refuse.
        {"12a", 0, "12a"},
        {"1,5x", 2, "1,5x"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(NumberStoredForm(c.text, Form(c.decimals)), c.expected) << '"' << c.text << '"';
}

TEST(InputForms, StoredAndShownFormsGoRoundWithoutChange) {
    for (const char* stored : {"1234,5", "-98765432,01", "0", "7", "1000000"}) {
        const NumberForm form = Form(2);
        EXPECT_EQ(NumberStoredForm(NumberDisplayForm(stored, form), form), stored);
    }
}

TEST(InputForms, NumberEditingForm) {
    struct Case {
        const char* text;
        int decimals;
        int integerDigits;
        const char* expected;
    } const cases[] = {
        {"1234", 2, 9, "1.234"},
        // The comma stays when typed; decimals are not padded.
        {"1234,", 2, 9, "1.234,"},
        {"1234,5", 2, 9, "1.234,5"},
        {"1.234,567", 2, 9, "1.234,56"},
        {"1234567", 2, 5, "12.345"},
        {"", 2, 9, ""},
        {",5", 2, 9, "0,5"},
        {"0012", 0, 9, "12"},
        {"12,", 0, 9, "12"},
        // No limit given: every digit stays.
        {"123456789012", 0, 0, "123.456.789.012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberEditingForm(c.text, Form(c.decimals, c.integerDigits)), c.expected) << '"' << c.text << '"';
    // A pasted sign stays in view where the field takes none.
    EXPECT_EQ(NumberEditingForm("-5000", Form(0, 9)), "-5.000");
    // A long text grows past any fixed buffer: the form is a new string.
    const std::string typed(40, '1');
    EXPECT_EQ(NumberEditingForm(typed, Form(2, 40)).size(), 40u + 13u);
}

TEST(InputForms, NumericLayout) {
    struct Case {
        int maxLength, decimals, width;
        bool negativeAllowed;
        NumericLayout expected;
    } const cases[] = {
        // Nothing given: 8 digits, two dots.
        {0, 0, 0, false, {10, 0, 8, 9}},
        {0, 2, 0, true, {14, 2, 8, 11}},
        // Thirteen digits without sign fit; with a sign twelve.
        {13, 0, 0, false, {17, 0, 13, 14}},
        {13, 0, 0, true, {16, 0, 12, 13}},
        // The decimals take their room from the digits before the comma.
        {13, 2, 0, false, {17, 2, 11, 14}},
        {5, 15, 0, false, {14, 12, 1, 14}},
        // The given width is a minimum.
        {3, 0, 20, false, {3, 0, 3, 20}},
        {4, 0, 0, false, {5, 0, 4, 9}},
    };
    for (const Case& c : cases) {
        const NumericLayout got = ComputeNumericLayout(c.maxLength, c.decimals, c.width, c.negativeAllowed);
        EXPECT_EQ(got.maxLength, c.expected.maxLength) << c.maxLength << "/" << c.decimals;
        EXPECT_EQ(got.decimals, c.expected.decimals) << c.maxLength << "/" << c.decimals;
        EXPECT_EQ(got.integerDigits, c.expected.integerDigits) << c.maxLength << "/" << c.decimals;
        EXPECT_EQ(got.width, c.expected.width) << c.maxLength << "/" << c.decimals;
    }
}

TEST(InputForms, DigitFitsCountsTheSideOfTheCommaAtTheCaret) {
    struct Case {
        const char* text;
        int caret;
        bool fits;
    } const cases[] = {
        {"12,5", 4, true},       // one more decimal
        {"12,55", 5, false},     // two decimals taken
        {"12,55", 1, true},      // before the comma: 2 of 5
        {"12.345,5", 0, false},  // 5 of 5 before the comma
        {"1.234", 5, true},      // no comma: all digits count before it
        {"12.345", 6, false},   {"", 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(DigitFits(c.text, c.caret, 5, 2), c.fits) << c.text << " at " << c.caret;
    EXPECT_FALSE(DigitFits("7", 1, 1, 0));
}

TEST(InputForms, CitizenNumberDateAndDayMonth) {
    struct Case {
        std::string (*convert)(std::string_view);
        const char* text;
        const char* expected;
    } const cases[] = {
        {SofiDisplayForm, "123456789", "1234.56.789"},
        {SofiDisplayForm, "12345678", "12345678"},
        {SofiDisplayForm, "123", "123"},
        {SofiStoredForm, "1234.56.789", "123456789"},
        {SofiStoredForm, "123.45.678", "12345678"},
        {SofiStoredForm, "1234.567.89", "1234.567.89"},
        {SofiStoredForm, "123456789", "123456789"},
        {DateDisplayForm, "31122008", "31-12-2008"},
        {DateDisplayForm, "3112208", "3112208"},
        {DateStoredForm, "31-12-2008", "31122008"},
        {DateStoredForm, "31.12.2008", "31.12.2008"},
        {DayMonthDisplayForm, "3112", "31-12"},
        {DayMonthDisplayForm, "31-12", "31-12"},
        {DayMonthDisplayForm, "31-12-2008", "31-12"},
        {DayMonthDisplayForm, "311", "311"},
        {DayMonthStoredForm, "31-12", "3112"},
        {DayMonthStoredForm, "3-112", "3-112"},
        {DayMonthStoredForm, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.convert(c.text), c.expected) << '"' << c.text << '"';
}
