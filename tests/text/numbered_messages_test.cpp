/*
 * Checks how MeldingenList turns the MELDING.H item of the MLD group into a table of numbered
 * texts, and how ReplacePlaceholder fills in a text. Each fixture test stores its item texts first
 * and only then constructs a list. The list reads them during construction through the fixture's
 * m_services, although no reference to it is passed. Lookup answers by number and reports through
 * an optional flag whether the number was defined, falling back when it was not. Diagnostics holds
 * the problems met while reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/numbered_messages.h"
#include "core/text/placeholder.h"
#include "support/in_memory_text_services.h"

namespace {

class MeldingenListTest : public ::testing::Test {
protected:
    void SetMessages(const std::string& item, const std::string& text) { m_services.SetItem("MLD", item, text); }

    CInMemoryTextServices m_services;
};

std::string Text(const MeldingenList& list, int number, bool* found = nullptr) {
    return list.Lookup(number, found);
}

TEST_F(MeldingenListTest, ReadsDefinitionsWithCommentsAndLineEnds) {
    SetMessages("MELDING.H",
                "/* messages */\r\n"
                "#ifndef MELDING_H\r\n"
                "#define MELDING_H\r\n"
                "\r\n"
                "// first group\r\n"
                "#define MSG_EEN 1 //\"Een\"\r\n"
                "/* between */ #define MSG_TWEE 2 \"Twee\\nregels\"\r\n"
                "#define MSG_TAB 3 // \"met\\ttab\" // trailing note\r\n"
                "#endif\r\n");
    MeldingenList list;
    EXPECT_EQ(Text(list, 1), "Een");
    EXPECT_EQ(Text(list, 2), "Twee\nregels");
    // The newline escape is decoded, but the tab escape keeps its backslash. Text behind a // that
    // follows the number is still read as the message, and anything after the closing quote is
    // ignored.
    EXPECT_EQ(Text(list, 3), "met\\ttab");
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_TRUE(list.Diagnostics().empty());
}

TEST_F(MeldingenListTest, LaterDefinitionWinsAndIncludingFileOverridesIncluded) {
    SetMessages("MELDING.H",
                "#ifndef M\n#define M\n"
                "#include \"sub/ALGEMEEN.H\"\n"
                "#define MSG_A 10 \"eigen\"\n"
                "#define MSG_B 20 \"eerste\"\n"
                "#define MSG_B 20 \"tweede\"\n"
                "#endif\n");
    // The include names sub/ALGEMEEN.H yet reads this item, so the folder part of an include path
    // is dropped.
    SetMessages("ALGEMEEN.H",
                "#ifndef A\n#define A\n"
                "#define MSG_A 10 \"uit include\"\n"
                "#define MSG_C 30 \"alleen in include\"\n"
                "#endif\n");
    MeldingenList list;
    // The include comes before the item's own definition of 10, so the later text eigen wins.
    // Number 20, defined twice in one file, likewise keeps the later text.
    EXPECT_EQ(Text(list, 10), "eigen");
    EXPECT_EQ(Text(list, 20), "tweede");
    EXPECT_EQ(Text(list, 30), "alleen in include");
    EXPECT_TRUE(list.Diagnostics().empty());
}

TEST_F(MeldingenListTest, MissingNumberFallsBackTo4100ThenToFixedText) {
    SetMessages("MELDING.H",
                "#ifndef M\n#define M\n#define MSG_X 7 \"zeven\"\n#define MSG_NF 4100 \"onbekend\"\n#endif\n");
    MeldingenList list;
    bool found = true;
    // 9999 is not defined, so the text of 4100 comes back with found cleared. A defined number
    // sets found to true again.
    EXPECT_EQ(Text(list, 9999, &found), "onbekend");
    EXPECT_FALSE(found);
    EXPECT_EQ(Text(list, 7, &found), "zeven");
    EXPECT_TRUE(found);

    // A new list reads the rewritten item, which lacks 4100, so an unknown number gets the fixed
    // kMessageNotFoundText.
    SetMessages("MELDING.H", "#ifndef M\n#define M\n#define MSG_X 7 \"zeven\"\n#endif\n");
    MeldingenList without4100;
    EXPECT_STREQ(without4100.Lookup(9999, &found), kMessageNotFoundText);
    EXPECT_FALSE(found);
}

TEST_F(MeldingenListTest, MissingItemLeavesListEmpty) {
    MeldingenList list;
    bool found = true;
    EXPECT_STREQ(list.Lookup(1500, &found), "Foutmelding(of ~bestand) niet gevonden.");
    EXPECT_FALSE(found);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(MeldingenListTest, SelfIncludeIsRefusedWithDiagnostic) {
    // The include names the item in lower case yet is recognised as the item itself, so names
    // compare without regard to case. The definition after the refused include is still read.
    SetMessages("MELDING.H", "#ifndef M\n#define M\n#include \"melding.h\"\n#define MSG_A 1 \"a\"\n#endif\n");
    MeldingenList list;
    EXPECT_EQ(Text(list, 1), "a");
    ASSERT_EQ(list.Diagnostics().size(), 1u);
    EXPECT_NE(list.Diagnostics()[0].find("includes itself"), std::string::npos);
}

TEST_F(MeldingenListTest, IncludeCycleAndDepthAreLimited) {
    // A includes B includes A: refused at the second A.
    SetMessages("MELDING.H", "#ifndef M\n#define M\n#include \"A.H\"\n#endif\n");
    SetMessages("A.H", "#ifndef A\n#define A\n#include \"B.H\"\n#define MSG_A 1 \"a\"\n#endif\n");
    SetMessages("B.H", "#ifndef B\n#define B\n#include \"A.H\"\n#define MSG_B 2 \"b\"\n#endif\n");
    {
        MeldingenList list;
        EXPECT_EQ(Text(list, 1), "a");
        EXPECT_EQ(Text(list, 2), "b");
        EXPECT_EQ(list.Diagnostics().size(), 1u);
    }

    // A chain of distinct items deeper than the limit stops at the limit.
    const int chain = MeldingenList::kMaxIncludeDepth + 3;
    // Each item I<n> includes I<n+1> and defines number n, which makes a chain three items longer
    // than kMaxIncludeDepth.
    SetMessages("MELDING.H", "#ifndef M\n#define M\n#include \"I1.H\"\n#endif\n");
    for (int i = 1; i <= chain; ++i) {
        SetMessages("I" + std::to_string(i) + ".H", "#ifndef G\n#define G\n#include \"I" + std::to_string(i + 1) +
                                                        ".H\"\n#define MSG_N " + std::to_string(i) +
                                                        " \"n\"\n#endif\n");
    }
    MeldingenList deep;
    EXPECT_EQ(deep.Count(), static_cast<size_t>(MeldingenList::kMaxIncludeDepth));
    ASSERT_EQ(deep.Diagnostics().size(), 1u);
    EXPECT_NE(deep.Diagnostics()[0].find("nested too deeply"), std::string::npos);
}

TEST_F(MeldingenListTest, GrammarErrorsAreSilentAndParsingGoesOn) {
    SetMessages("MELDING.H",
                "#define MSG_A 1 \"skipped with the guard\"\n"
                "junk before definitions\n"
                "#define MSG_B 2 \"b\"\n"
                "#define NAAM 3 \"wrong name is kept\"\n"
                "#define MSG_C x \"number missing takes the last one\"\n"
                "#define MSG_D 5 geen_tekst\n"
                "#define MSG_E 6 \"after\"\n");
    MeldingenList list;
    EXPECT_EQ(Text(list, 2), "b");
    // Worked through: NAAM lacks the MSG_ prefix but stores its text under 3. The next definition
    // has no number, so it reuses the last one, 3, and being later it replaces that text. An
    // unquoted word such as geen_tekst is taken as the text itself.
    EXPECT_EQ(Text(list, 3), "number missing takes the last one");
    EXPECT_EQ(Text(list, 5), "geen_tekst");
    EXPECT_EQ(Text(list, 6), "after");
    EXPECT_EQ(list.Diagnostics().size(), 5u);
}

TEST_F(MeldingenListTest, DefinitionsEndAtFirstOtherToken) {
    // The definition after #endif is never read, because the definitions end at the first token
    // that is not a #define.
    SetMessages("MELDING.H", "#ifndef M\n#define M\n#define MSG_A 1 \"a\"\n#endif\n#define MSG_B 2 \"b\"\n");
    MeldingenList list;
    bool found = true;
    list.Lookup(2, &found);
    EXPECT_FALSE(found);
}

// Every %s in the text becomes the value as it stands. Percent sequences inside the value are not
// read again, and other percent sequences, a bare percent sign, or a text without %s stay as they
// are.
TEST(ReplacePlaceholder, PutsTheValueInLiterally) {
    const struct {
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Het bestand %s is beschadigd.", "a.qvd", "Het bestand a.qvd is beschadigd."},
        {"%s", "%s%d%n", "%s%d%n"},
        {"geen plaats", "x", "geen plaats"},
        {"100% zeker: %s en %d", "ja", "100% zeker: ja en %d"},
        {"%s / %s", "x", "x / x"},
        {"eind %", "x", "eind %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplacePlaceholder(c.text, c.value), c.expected) << c.text;
    }
}

}  // namespace
