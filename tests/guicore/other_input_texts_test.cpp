// The tool tips of the date, day-month, PIN and citizen-number entries and
// of the instruction toggle, by maximum length and by what the numbered
// messages hold.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/entry_tool_tips.h"
#include "gui/instruction_hint.h"
#include "support/in_memory_text_services.h"

namespace {

TEST(OtherEntryToolTipsTest, DateAndPinTipsByMaximumLength) {
    struct Case {
        std::string (*tip)(int);
        int maxLength;
        const char* expected;
    };
    const Case cases[] = {
        {DateToolTip, 8, "Datum invoerveld, 8 cijfers DDMMJJJJ"},
        {DateToolTip, 4, "Datum invoerveld, 4 cijfers DDMM"},
        // Only four digits are a day and a month.
        {DateToolTip, 6, "Datum invoerveld, 6 cijfers DDMMJJJJ"},
        {DateToolTip, 5, "Datum invoerveld, 5 cijfers DDMMJJJJ"},
        {PincodeToolTip, 5, "Pincode invoerveld, 5-cijferige code"},
        {PincodeToolTip, 12, "Pincode invoerveld, 12-cijferige code"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tip(c.maxLength), c.expected);
}

TEST(OtherEntryToolTipsTest, CitizenNumberTipIsMessage1301OrEmpty) {
    CInMemoryTextServices texts;
    // Never the message list's stand-in for a missing number.
    texts.SetMessage(4100, "Melding niet gevonden");
    EXPECT_EQ(SoFiToolTip(), "");
    texts.SetMessage(1301, "Burgerservicenummer invoerveld, 9 cijfers");
    EXPECT_EQ(SoFiToolTip(), "Burgerservicenummer invoerveld, 9 cijfers");
}

std::map<int, std::string>* g_messages = nullptr;

bool LookUp(int number, std::string& text) {
    auto found = g_messages->find(number);
    if (found == g_messages->end()) return false;
    text = found->second;
    return true;
}

TEST(InstructionHintTest, MessagesWhenLoadedFixedTextsBefore) {
    std::map<int, std::string> messages;
    g_messages = &messages;
    // Before the messages are loaded: the fixed texts.
    EXPECT_EQ(InstructionHint(false, nullptr), "Toelichting weergeven");
    EXPECT_EQ(InstructionHint(true, nullptr), "Toelichting verbergen");
    // Loaded but without the numbers: no hint at all.
    EXPECT_EQ(InstructionHint(false, LookUp), "");
    EXPECT_EQ(InstructionHint(true, LookUp), "");
    messages[2510] = "Uitleg tonen";
    messages[2511] = "Uitleg sluiten";
    EXPECT_EQ(InstructionHint(false, LookUp), "Uitleg tonen");
    EXPECT_EQ(InstructionHint(true, LookUp), "Uitleg sluiten");
    g_messages = nullptr;
}

}  // namespace
