// The number entries' key rules and the text entries' editing keys, as
// tables of cases, and the number entries' tool tips.
#include <gtest/gtest.h>

#include "gui/entry_tool_tips.h"
#include "gui/keys.h"
#include "gui/numeric_keys.h"
#include "support/in_memory_text_services.h"
#include "support/number_owner.h"

namespace {

using Action = NumericKeyAction;

CNumericEntry Entry(NumberOwner& owner, const std::string& text, int caret, bool negativeAllowed = true,
                    bool selection = false) {
    CNumericEntry entry;
    entry.text = text;
    entry.caret = caret;
    entry.hasSelection = selection;
    entry.negativeAllowed = negativeAllowed;
    entry.owner = &owner;
    return entry;
}

// Every refused key but a Control shortcut says why under the entry: many
// desktops make no sound, and "28OOO" then stood as 28 without a word.
TEST(NumericKeysTest, CharactersByTheOwnersLimits) {
    constexpr EntryNotice none = EntryNotice::None;
    struct Case {
        const char* text;
        int caret;
        int key;
        int modifiers;
        bool selection;
        Action action;
        const char* result;  // text after an inserted comma, else null
        int caret2;
        EntryNotice notice;
    };
    const Case cases[] = {
        // Two decimals: a second decimal digit is taken, a third is refused.
        {"12,5", 4, '7', 0, false, Action::PassOn, nullptr, 0, none},
        {"12,57", 5, '7', 0, false, Action::Reject, nullptr, 0, EntryNotice::NoMoreDigits},
        // A selection is replaced whatever the limits.
        {"12,57", 5, '7', 0, true, Action::PassOn, nullptr, 0, none},
        // Number-pad digits are digits and obey the same limits.
        {"12,57", 5, EntryKeyNumpad0 + 7, 0, false, Action::Reject, nullptr, 0, EntryNotice::NoMoreDigits},
        {"12", 2, EntryKeyNumpad0 + 3, 0, false, Action::PassOn, nullptr, 0, none},
        // Five digits before the comma.
        {"12.345", 6, '6', 0, false, Action::Reject, nullptr, 0, EntryNotice::NoMoreDigits},
        // The comma: not into an empty text, once only, "." typed as ",".
        {"", 0, ',', 0, false, Action::Reject, nullptr, 0, EntryNotice::CommaRefused},
        {"12", 2, '.', 0, false, Action::Consume, "12,", 3, none},
        {"1234", 2, ',', 0, false, Action::Consume, "12,34", 3, none},
        {"12,", 3, ',', 0, false, Action::Reject, nullptr, 0, EntryNotice::CommaRefused},
        {"12", 2, EntryKeyNumpadDecimal, 0, false, Action::Consume, "12,", 3, none},
        // Control characters, Delete and special keys go on; Control+V too.
        {"12", 2, EntryKeyControlV, ModifierControl, false, Action::PassOn, nullptr, 0, none},
        {"12", 2, GuiKeyBack, 0, false, Action::PassOn, nullptr, 0, none},
        {"12", 2, GuiKeyDelete, 0, false, Action::PassOn, nullptr, 0, none},
        {"12", 2, GuiKeyLeft, 0, false, Action::PassOn, nullptr, 0, none},
        // Control with a letter or digit is a shortcut: it only beeps.
        {"12", 2, 'a', ModifierControl, false, Action::Reject, nullptr, 0, none},
        {"12", 2, '3', ModifierControl, false, Action::Reject, nullptr, 0, none},
        {"12", 2, ' ', ModifierAlt, false, Action::PassOn, nullptr, 0, none},
        // Letters (the letter O for a zero), spaces and characters outside
        // the code page are refused and told.
        {"28", 2, 'O', 0, false, Action::Reject, nullptr, 0, EntryNotice::DigitsOnly},
        {"12", 2, ' ', 0, false, Action::Reject, nullptr, 0, EntryNotice::DigitsOnly},
        {"12", 2, kEntryOtherCharacter, 0, false, Action::Reject, nullptr, 0, EntryNotice::DigitsOnly},
    };
    NumberOwner owner(5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
        const CNumericOutcome outcome =
            NumericChar(Entry(owner, c.text, c.caret, true, c.selection), c.key, c.modifiers);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.notice, c.notice);
        EXPECT_EQ(outcome.setText, c.result != nullptr);
        if (c.result) {
            EXPECT_EQ(outcome.text, c.result);
            EXPECT_EQ(outcome.caret, c.caret2);
            EXPECT_TRUE(outcome.markModified);
            EXPECT_TRUE(outcome.armTimer);
        }
    }
}

// An entry of digits only (a count, a date, a citizen service number)
// refuses every other sign aloud.
TEST(NumericKeysTest, AnEntryOfDigitsOnlyTellsWhatItRefuses) {
    struct Case {
        int key;
        int modifiers;
        Action action;
    } const cases[] = {
        {'7', 0, Action::PassOn},
        {EntryKeyNumpad0 + 7, 0, Action::PassOn},
        {GuiKeyBack, 0, Action::PassOn},
        {GuiKeyLeft, 0, Action::PassOn},
        {EntryKeyControlV, ModifierControl, Action::PassOn},
        {'v', ModifierControl, Action::PassOn},
        {'O', 0, Action::Reject},
        {'-', 0, Action::Reject},
        {' ', 0, Action::Reject},
        {0xE9, 0, Action::Reject},
        {kEntryOtherCharacter, 0, Action::Reject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const CNumericOutcome outcome = DigitsChar(c.key, c.modifiers);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.notice, c.action == Action::Reject ? EntryNotice::DigitsOnly : EntryNotice::None);
    }
}

// In a whole number a decimal comma beeps, and the digits typed right after
// it are left out and told, never added to the number; the thousands dot
// only beeps. A paste's digits after a comma are told as they go.
TEST(NumericKeysTest, AWholeNumberLeavesOutWhatFollowsADecimalComma) {
    NumberOwner whole(5, 0);
    struct Case {
        const char* what;
        int key;
        bool dropping;
        Action action;
        bool leavesOut;
    } const cases[] = {
        {"comma", ',', false, Action::Reject, true},
        {"number-pad comma", EntryKeyNumpadDecimal, false, Action::Reject, true},
        {"thousands dot", '.', false, Action::Reject, false},
        {"digit after the comma", '5', true, Action::Consume, true},
        {"number-pad digit after it", EntryKeyNumpad0 + 5, true, Action::Consume, true},
        {"digit", '5', false, Action::PassOn, false},
        {"other key after the comma", GuiKeyBack, true, Action::PassOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNumericEntry entry = Entry(whole, "2.500", 5);
        entry.droppingDecimals = c.dropping;
        const CNumericOutcome outcome = NumericChar(entry, c.key, 0);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_FALSE(outcome.setText);
        EXPECT_EQ(outcome.dropsDecimals, c.leavesOut);
        EXPECT_EQ(outcome.notice, c.leavesOut ? EntryNotice::DecimalsLeftOut : EntryNotice::None);
    }

    const CNumericOutcome pasted = NumericTextUpdated(Entry(whole, "2500,50", 7));
    EXPECT_EQ(pasted.text, "2.500");
    EXPECT_EQ(pasted.notice, EntryNotice::DecimalsLeftOut);
    EXPECT_EQ(NumericTextUpdated(Entry(whole, "2500,", 5)).notice, EntryNotice::None);
    NumberOwner cents(5, 2);
    EXPECT_EQ(NumericTextUpdated(Entry(cents, "2500,50", 7)).notice, EntryNotice::None);
    // Letters in a paste go from the editing form, and the entry says so.
    const CNumericOutcome letters = NumericTextUpdated(Entry(whole, "28OOO", 5));
    EXPECT_EQ(letters.text, "28");
    EXPECT_EQ(letters.notice, EntryNotice::DigitsOnly);

    // Without an owner the limits are unknown: digits pass, a comma beeps.
    CNumericEntry alone;
    alone.text = "123456789";
    alone.caret = 9;
    EXPECT_EQ(NumericChar(alone, '1', 0).action, Action::PassOn);
    EXPECT_EQ(NumericChar(alone, ',', 0).action, Action::Reject);
    EXPECT_FALSE(NumericChar(alone, ',', 0).dropsDecimals);
}

// A count shows no thousands dots: "," and "." are both a decimal comma,
// refused and told, and the digits right after it are left out; all else
// goes on to the digits filter.
TEST(NumericKeysTest, ACountLeavesOutWhatFollowsADecimalComma) {
    struct Case {
        const char* what;
        int key;
        int modifiers;
        bool dropping;
        Action action;
        bool leavesOut;
    } const cases[] = {
        {"comma", ',', 0, false, Action::Reject, true},
        {"point", '.', 0, false, Action::Reject, true},
        {"number-pad decimal", EntryKeyNumpadDecimal, 0, false, Action::Reject, true},
        {"digit after the comma", '5', 0, true, Action::Consume, true},
        {"number-pad digit after it", EntryKeyNumpad0 + 5, 0, true, Action::Consume, true},
        {"digit", '5', 0, false, Action::PassOn, false},
        {"letter after the comma", 'a', 0, true, Action::PassOn, false},
        {"Control with a comma", ',', ModifierControl, false, Action::PassOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CNumericOutcome outcome = CountChar(c.dropping, c.key, c.modifiers);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.dropsDecimals, c.leavesOut);
        EXPECT_EQ(outcome.notice, c.leavesOut ? EntryNotice::DecimalsLeftOut : EntryNotice::None);
    }
}

TEST(NumericKeysTest, KeyDownStepsOverSeparators) {
    struct Case {
        const char* text;
        int caret;
        int key;
        bool selection;
        int caretBefore;
    };
    const Case cases[] = {
        // Backspace just after the thousands dot deletes the digit before it.
        {"1.234", 2, GuiKeyBack, false, 1},
        // Delete just before the dot deletes the digit after it.
        {"1.234", 1, GuiKeyDelete, false, 2},
        {"12,5", 2, EntryKeyNumpadDelete, false, 3},
        // "," or "." on the same character steps over it.
        {"12,5", 2, ',', false, 3},
        {"1.234", 1, '.', false, 2},
        {"1.234", 1, ',', false, -1},
        // Not at the ends, not with a selection, not next to a digit.
        {"1.234", 0, GuiKeyDelete, false, -1},
        {"1,", 2, GuiKeyBack, false, -1},
        {"1.234", 2, GuiKeyBack, true, -1},
        {"1.234", 3, GuiKeyBack, false, -1},
    };
    NumberOwner owner(5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key) + " caret " + std::to_string(c.caret));
        const CNumericOutcome outcome = NumericKeyDown(Entry(owner, c.text, c.caret, true, c.selection), c.key);
        EXPECT_EQ(outcome.action, Action::PassOn);
        EXPECT_EQ(outcome.caretBefore, c.caretBefore);
        EXPECT_FALSE(outcome.setText);
    }
}

TEST(NumericKeysTest, MinusTogglesTheSign) {
    struct Case {
        const char* text;
        int key;
        bool negativeAllowed;
        bool setText;
        const char* result;
        bool modified;
    };
    const Case cases[] = {
        // Without negatives the key is refused with the beep, and told.
        {"12", '-', false, false, "", false},
        {"", '-', true, true, "-", false},
        {"0", '-', true, true, "-", false},
        {"-", '-', true, true, "", true},
        {"12", '-', true, true, "-12", true},
        {"-1.234", '-', true, true, "1.234", true},
        // The sign goes through the editing form.
        {"1234", EntryKeyNumpadSubtract, true, true, "-1.234", true},
        {"-12", EntryKeySubtract, true, true, "12", true},
    };
    NumberOwner owner(5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
        const CNumericOutcome outcome = NumericKeyDown(Entry(owner, c.text, 1, c.negativeAllowed), c.key);
        EXPECT_EQ(outcome.action, c.negativeAllowed ? Action::Consume : Action::Reject);
        EXPECT_EQ(outcome.notice, c.negativeAllowed ? EntryNotice::None : EntryNotice::NegativeRefused);
        EXPECT_EQ(outcome.setText, c.setText);
        if (!c.setText) continue;
        EXPECT_EQ(outcome.text, c.result);
        EXPECT_EQ(outcome.caret, static_cast<int>(outcome.text.size()));
        EXPECT_EQ(outcome.markModified, c.modified);
        EXPECT_TRUE(outcome.armTimer);
    }
}

TEST(NumericKeysTest, ChangesGoThroughTheEditingForm) {
    struct Case {
        const char* text;
        int caret;
        bool changed;
        const char* result;
        int caret2;
    };
    const Case cases[] = {
        {"1234", 4, true, "1.234", 5},
        {"1.2345", 6, true, "12.345", 6},
        // A removed dot moves the caret back, never before the start.
        {"1.23", 4, true, "123", 3},
        {".234", 0, true, "234", 0},
        {"12.345,6", 8, false, nullptr, 0},
        {"-", 1, false, nullptr, 0},
        {"123456789012345678901234567890", 30, false, nullptr, 0},
    };
    NumberOwner owner(20, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CNumericOutcome outcome = NumericTextUpdated(Entry(owner, c.text, c.caret));
        EXPECT_EQ(outcome.setText, c.changed);
        EXPECT_EQ(outcome.action, c.changed ? Action::Consume : Action::PassOn);
        if (!c.changed) continue;
        EXPECT_EQ(outcome.text, c.result);
        EXPECT_EQ(outcome.caret, c.caret2);
        EXPECT_TRUE(outcome.markModified);
    }
}

TEST(NumericKeysTest, EditingKeysOfTheIdleCommit) {
    for (int key :
         std::initializer_list<int>{int(GuiKeyBack), int(EntryKeyControlV), int(GuiKeyDelete), int(EntryKeyInsert),
                                    int('a'), int(' '), int('~'), 0xE9, int(EntryKeyNumpad0) + 5, int(EntryKeyMultiply),
                                    int(EntryKeyDivide), int(EntryKeyNumpadSubtract)})
        EXPECT_TRUE(IsEditingKey(key)) << key;
    for (int key : std::initializer_list<int>{int(GuiKeyReturn), int(GuiKeyTab), int(GuiKeyEscape), int(GuiKeyLeft),
                                              int(GuiKeyUp), int(GuiKeyF1), 3, 0x81, 0, kEntryOtherCharacter})
        EXPECT_FALSE(IsEditingKey(key)) << key;
}

TEST(EntryToolTipsTest, TextsByLimitsAndMessages) {
    CInMemoryTextServices texts;
    texts.SetMessage(1302, " in hele euro's");
    texts.SetMessage(1303, " in euro's en centen");
    EXPECT_EQ(AmountToolTip(5, 2, true),
              "Bedrag invoerveld in euro's en centen, mag negatief zijn, maximaal 5 cijfers voor de komma en 2 "
              "cijfers achter de komma");
    // Message 1305 does not exist: nothing is added, not the fallback text.
    EXPECT_EQ(AmountToolTip(1, 0, false), "Bedrag invoerveld in hele euro's, maximaal 1 cijfer");
    texts.SetMessage(1305, ", zonder centen");
    EXPECT_EQ(AmountToolTip(1, 0, false), "Bedrag invoerveld in hele euro's, maximaal 1 cijfer, zonder centen");
    EXPECT_EQ(FactorToolTip(3, 1, false),
              "Factor invoerveld, maximaal 3 cijfers voor de komma en 1 cijfer achter de komma");
    EXPECT_EQ(PercentToolTip(3, 0), "Percentage invoerveld, maximaal 3 cijfers");
    EXPECT_EQ(NumberToolTip(1), "Numeriek invoerveld, maximaal 1 cijfer");
    EXPECT_EQ(NumberToolTip(3), "Numeriek invoerveld, maximaal 3 cijfers");
    EXPECT_EQ(ValueDisplayToolTip(), "");
    texts.SetMessage(1304, "Berekend bedrag");
    EXPECT_EQ(ValueDisplayToolTip(), "Berekend bedrag");
}

}  // namespace
