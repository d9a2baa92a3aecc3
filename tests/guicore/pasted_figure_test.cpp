// What the number and digits entries take of a paste, as tables of cases:
// the first figure whole or nothing, and a note that is true for what
// happened.
#include <gtest/gtest.h>

#include "gui/pasted_figure.h"
#include "support/number_owner.h"

namespace {

constexpr EntryNotice kNone = EntryNotice::None;
constexpr EntryNotice kDigitsOnly = EntryNotice::DigitsOnly;
constexpr EntryNotice kDecimals = EntryNotice::DecimalsLeftOut;
constexpr EntryNotice kFirstOnly = EntryNotice::FirstFigureOnly;
constexpr EntryNotice kTooMany = EntryNotice::TooManyDigits;
constexpr EntryNotice kNothing = EntryNotice::NothingPasted;

struct PasteCase {
    const char* pasted;  // UTF-8
    const char* shown;   // null: the entry stays as it was
    EntryNotice notice;
};

// Every case replaces the whole text; a refused paste is a beep that sets
// nothing.
void ExpectPastes(NumberOwner& owner, bool negativeAllowed, const PasteCase* begin, const PasteCase* end) {
    for (const PasteCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->pasted);
        CNumericEntry entry;
        entry.text = "25.000";
        entry.negativeAllowed = negativeAllowed;
        entry.owner = &owner;
        const CNumericOutcome outcome = NumericPaste(entry, 0, 6, c->pasted);
        EXPECT_EQ(outcome.notice, c->notice);
        if (!c->shown) {
            EXPECT_EQ(outcome.action, NumericKeyAction::Reject);
            EXPECT_FALSE(outcome.setText);
            continue;
        }
        EXPECT_EQ(outcome.action, NumericKeyAction::Consume);
        ASSERT_TRUE(outcome.setText);
        EXPECT_EQ(outcome.text, c->shown);
        EXPECT_EQ(outcome.caret, static_cast<int>(outcome.text.size()));
        EXPECT_TRUE(outcome.markModified);
        EXPECT_TRUE(outcome.armTimer);
    }
}

TEST(PastedFigureTest, AWholeAmountTakesTheFirstFigureWhateverStandsAroundIt) {
    NumberOwner euros(8, 0, false);
    const PasteCase cases[] = {
        {"\xE2\x82\xAC 31.500", "31.500", kDigitsOnly},  // € 31.500
        {"\xE2\x82\xAC"
         "31.500",
         "31.500", kDigitsOnly},
        {"EUR 31500", "31.500", kDigitsOnly},
        {"31.500 euro", "31.500", kDigitsOnly},
        {"Verzamelinkomen: 31.500.", "31.500", kDigitsOnly},
        // Blanks around it, and digits grouped by blanks, are no loss.
        {" 31500\n", "31.500", kNone},
        {"31 500", "31.500", kNone},
        {"31\xC2\xA0"
         "500",
         "31.500", kNone},  // no-break space
        {"1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567",
         "1.234.567", kNone},  // narrow no-break spaces
        {"1.234.567", "1.234.567", kNone},
        {"1,234,567", "1.234.567", kNone},
        // Cents are not euros.
        {"31.500,00", "31.500", kDecimals},
        {"31500,50", "31.500", kDecimals},
        {"12.50", "12", kDecimals},
        {"1,234.50", "1.234", kDecimals},
        // A sign where none is taken.
        {"-5000", "5.000", EntryNotice::NegativeRefused},
        {"\xE2\x82\xAC -5.000", "5.000", EntryNotice::NegativeRefused},
        // Spreadsheet cells and more figures: the first.
        {"1.200\t300\n1.500\t200\n", "1.200", kFirstOnly},
        {"100-200", "100", kFirstOnly},
        {"31 500 en 28 000", "31.500", kFirstOnly},
        // Nothing to take, or too much: the entry stays.
        {"een bedrag", nullptr, kNothing},
        {"", nullptr, kNothing},
        {"123.456.789", nullptr, kTooMany},
        {"\xE2\x82\xAC 123456789,00", nullptr, kTooMany},
    };
    ExpectPastes(euros, false, std::begin(cases), std::end(cases));
}

TEST(PastedFigureTest, AnAmountWithCentsReadsTheDecimalsAsWritten) {
    NumberOwner cents(6, 2, true);
    const PasteCase cases[] = {
        {"12,50", "12,50", kNone},
        // A single dot before three digits groups thousands; any other is
        // a decimal point.
        {"1.200", "1.200", kNone},
        {"12.5", "12,5", kNone},
        {"0.500", "0,50", EntryNotice::DecimalsCut},
        {"6,355", "6,35", EntryNotice::DecimalsCut},
        {"1.234,56", "1.234,56", kNone},
        {"-12,50", "-12,50", kNone},
        {"\xE2\x88\x92"
         "7",
         "-7", kNone},  // the minus sign U+2212
        {"\xE2\x82\xAC 6,35 per uur", "6,35", kDigitsOnly},
        {"1234567", nullptr, kTooMany},
    };
    ExpectPastes(cents, true, std::begin(cases), std::end(cases));
}

// Into the middle of a number: the figure goes where the selection was, the
// caret after it, and the sign stays the number's.
TEST(PastedFigureTest, APasteInsideANumberKeepsItsSignAndRoom) {
    NumberOwner euros(6, 0, true);
    CNumericEntry entry;
    entry.text = "-12.345";
    entry.negativeAllowed = true;
    entry.owner = &euros;
    CNumericOutcome outcome = NumericPaste(entry, 3, 3, "6");
    EXPECT_EQ(outcome.text, "-126.345");
    EXPECT_EQ(outcome.caret, 4);
    EXPECT_EQ(outcome.notice, kNone);
    outcome = NumericPaste(entry, 3, 3, "\xE2\x82\xAC 67");
    EXPECT_EQ(outcome.action, NumericKeyAction::Reject);
    EXPECT_EQ(outcome.notice, kTooMany);
}

TEST(PastedFigureTest, DigitsEntriesKeepTheDigitsOfTheFigureAsPeopleWriteThem) {
    const struct {
        const char* pasted;
        int maxLength;
        bool count;
        const char* taken;  // null: the entry stays as it was
        EntryNotice notice;
    } cases[] = {
        // A citizen service number, an account number, a date.
        {"123456782", 9, false, "123456782", kNone},
        {"123 456 782", 9, false, "123456782", kDigitsOnly},
        {"1234.56.782", 9, false, "123456782", kDigitsOnly},
        {"BSN: 123456782.", 9, false, "123456782", kDigitsOnly},
        {"12.34.56.789", 9, false, "123456789", kDigitsOnly},
        {"31-12-2008", 8, false, "31122008", kDigitsOnly},
        {"31/12/2008\t10:00", 8, false, "31122008", kFirstOnly},
        // A blank joins groups: the time runs on into the date.
        {"31/12/2008 10:00", 8, false, nullptr, kTooMany},
        {"1234 567 890", 9, false, nullptr, kTooMany},
        {"geen nummer", 9, false, nullptr, kNothing},
        // A count is whole, written as a number.
        {"25", 3, true, "25", kNone},
        {"2,5", 3, true, "2", kDecimals},
        {"2.5", 3, true, "2", kDecimals},
        {"1OO uur", 3, true, "1", kDigitsOnly},
        {"ca. 20 uur", 3, true, "20", kDigitsOnly},
        {"-2", 3, true, "2", EntryNotice::NegativeRefused},
        {"1.200", 3, true, nullptr, kTooMany},
        {"1.200", 4, true, "1200", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        const CNumericOutcome outcome = DigitsPaste("111222333", 0, 9, c.maxLength, c.count, c.pasted);
        EXPECT_EQ(outcome.notice, c.notice);
        if (!c.taken) {
            EXPECT_EQ(outcome.action, NumericKeyAction::Reject);
            EXPECT_FALSE(outcome.setText);
            continue;
        }
        ASSERT_TRUE(outcome.setText);
        EXPECT_EQ(outcome.text, c.taken);
        EXPECT_EQ(outcome.caret, static_cast<int>(outcome.text.size()));
    }
    // Digits added to what the entry holds must fit with it.
    EXPECT_EQ(DigitsPaste("3112", 4, 4, 8, false, "20-08").text, "31122008");
    EXPECT_EQ(DigitsPaste("3112", 2, 2, 8, false, "12-2008").notice, kTooMany);
    EXPECT_EQ(DigitsPaste("1234", 2, 2, 8, false, "56").caret, 4);
}

}  // namespace
