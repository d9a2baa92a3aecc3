// Screen scripts parsed into pages: the trees each form builds (compared
// through the tree dump), the text-level devices (#include, #for ... #next,
// record statements) and scripts that must fail without harm.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/node/node.h"
#include "gui/display_settings.h"
#include "screen_test_tree.h"
#include "screens/elements/element_print.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/script/lexer.h"
#include "screens/script/parser.h"
#include "script_archive.h"
#include "support/fake_gui_system.h"
#include "test_page.h"
#include "tree_dump.h"

using namespace screentest;

namespace {

// A print job's stand-in: it leaves out the records that do not take part.
class PrintTestPage : public TestPage {
public:
    // A page for which IsPrintTarget answers true. Parsing into it skips screens for records that
    // do not take part, as the record statement test checks.
    PrintTestPage() : TestPage(false) {}
    bool IsPrintTarget() override { return true; }
};

// A page that stops the running parse when it selects a record.
class AbortingPage : public TestPage {
public:
    AbortingPage() : TestPage(false) {}
    // Calls the base SelectRecord first, so the record is selected, and then aborts. Any record
    // statement in a script therefore stops the parse.
    void SelectRecord(const std::string& path) override {
        TestPage::SelectRecord(path);
        AbortScriptParse();
    }
};

// Parser state is reset before and after each test. Teardown also turns screen-reader mode off,
// because two tests switch it on and the setting outlives the test.
class ParserTest : public ::testing::Test {
protected:
    void SetUp() override { ResetScreenScriptParserForTesting(); }
    void TearDown() override {
        GetDisplaySettings().SetScreenReaderMode(false);
        ResetScreenScriptParserForTesting();
    }

    // The dump of the page's content panel, after parsing text into it.
    std::string Parse(const std::string& text, bool rows, bool expected = true) {
        // A mismatch reports the script and the last error text. The dump is returned even after a
        // failed parse, so tests can check what was kept.
        const bool accepted = ParseScript(text.c_str(), &page, rows);
        EXPECT_EQ(accepted, expected) << text << "\n" << GetLastScriptError().text;
        return DumpTree(page.GetContent());
    }

    // The texts of the labels of a page's content in display order.
    static std::vector<std::string> LabelTexts(CPageBase& target) {
        std::vector<std::string> texts;
        Collect(target.GetContent(), texts);
        return texts;
    }

    ScreenTestTree tree;
    // Shared by every TEST_F that parses into the fixture, and built with false like every other
    // page in this file.
    TestPage page{false};

private:
    // Depth-first, parent before children. Each label with a view adds its kept caption, or an
    // empty string when it has none, and the walk descends into every element, labels or not.
    static void Collect(CScreenElement* element, std::vector<std::string>& texts) {
        if (dynamic_cast<CLabelElement*>(element) && element->GetOwnView()) {
            const CSecretText* caption = element->GetOwnView()->GetKeptCaption();
            texts.push_back(caption ? std::string(*caption) : std::string());
        }
        if (ElementList* children = element->GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) Collect(child, texts);
        }
    }
};

}  // namespace

// Rows mode, with a header that sets the topic, colour kind, flags, row colour and title. A
// closing list sets the screen's own events and a warning message.
TEST_F(ParserTest, ScreenInRowsModeBuildsEachFormInOrder) {
    const std::string dump = Parse(
        "t0012 paars ok annuleren save 0x102030 \"Titel\" {\n"
        "  itekst 10 alnum [aangever.bKeuze] <aangever.sNaam> 9 t0003 help hulp 5 t0004 [bMetPartner]\n"
        "    click 4 killfocus 6 ssave <aangever.Dubbel()>\n"
        "    error [] [aangever.bKeuze] \"Leeg\\nveld\" \"Kop\" t0007\n"
        "  ibedrag - 12 digit [x] <aangever.wBedrag> 9 : 2\n"
        "  (+ wit) titel ralign 20 \"Een ~kop~\" hotspot 3 \"k\"\n"
        "  (2 + 0 lpaars , 5) icheck bold \"Ja\" <aangever.bKeuze> bedrag 8 <aangever.Dubbel()>\n"
        "  lijn - 5 verticaal -. pijl (4, 7) verticaal bitmap \"logo.bmp\"\n"
        "  popup <aangever.kind(1)> \"Kind\" <aangever.bKeuze> KIND rechts \"R\" VERDER\n"
        "} sokay 5 sinit <aangever.Dubbel()> sinfo <aangever.ACTNee()> warning [aangever.bKeuze] \"w\"\n",
        true);
    // The hex colour reaches every row of the screen as 1056816, which is 0x102030 in decimal. A
    // "~kop~" span shows as plain text in the label and also becomes a hotspot child with target
    // 3. The condition [x] cannot be resolved and dumps as "en=?". The dump also shows click 4
    // becoming event=7 action=4 and killfocus 6 becoming event=8 action=6.
    EXPECT_EQ(dump,
              "CPanelElement 0,0\n"
              "  CInstructionToggleElement 0,0 colour=7/1056816 explain=4 vis=bMetPartner key=hulp.i05 number=5\n"
              "  CScreenStartMarker 0,0\n"
              "  CRowElement 0,0 colour=7/1056816\n"
              "    CLabelElement 3,1 \"Titel\" style=0 width=80\n"
              "  CRowElement 0,0 colour=7/1056816 kind=1\n"
              "  CRowElement 0,0 colour=7/1056816\n"
              "    CInputElement 0,0 explain=3 value=aangever.sNaam en=aangever.bKeuze input=Text width=10 max=9 "
              "class=3\n"
              "      messages\n"
              "        CMessageElement 0,0 \"Leeg\nveld\" explain=7 kind=3 title=Kop whenEmpty conditions=1\n"
              "      events\n"
              "        CActionItem 0,0 event=7 action=4\n"
              "        CActionItem 0,0 event=8 action=6\n"
              "        CActionItem 0,0 value=aangever.Dubbel() event=1 action=-1\n"
              "    CAmountInputElement 0,0 value=aangever.wBedrag en=? input=Amount width=12 max=9 class=4 "
              "decimals=2 negative\n"
              "  CRowElement 0,0 colour=2/0\n"
              "    CLabelElement 3,0 \"Een kop\" style=3 width=20 right\n"
              "      CHotspotElement 0,0 \"kop\" target=3\n"
              "  CRowElement 0,0 colour=3/0 kind=2\n"
              "    CCheckBoxElement 8,0 \"Ja\" value=aangever.bKeuze bold\n"
              "    CValueDisplayElement 8,0 value=aangever.Dubbel() input=Value width=8\n"
              "    CLineElement 8,0 op=1 length=5 vertical style=3\n"
              "    CArrowElement 8,0 vertical to=10,4\n"
              "    CBitmapElement 8,0 \"logo.bmp\"\n"
              "    CButtonElement 8,0 \"Kind\" value=aangever.bKeuze code=1024\n"
              "      events\n"
              "        CActionItem 0,0 event=7 action=3 target=KIND path=aangever.kind(1)\n"
              "    CButtonElement 8,0 \"R\" code=32771\n"
              "      events\n"
              "        CActionItem 0,0 event=7 action=3 target=VERDER\n"
              "  CScreenEndMarker 0,0 colour=3/0\n"
              "  messages\n"
              "    CMessageElement 0,0 \"w\" kind=2 hint conditions=1\n"
              "  events\n"
              "    CActionItem 0,0 event=2 action=5\n"
              "    CActionItem 0,0 value=aangever.Dubbel() event=3 action=-1\n"
              "    CActionItem 0,0 value=aangever.ACTNee() event=6 action=-1\n");
    // The header word t0012 gives explanation index 12.
    EXPECT_EQ(page.GetExplanationIndex(false), 12);
    EXPECT_EQ(page.GetColourKind(), ColourKindPurple);
    // Three bits are set, one for each word among ok, annuleren and save.
    EXPECT_EQ(page.GetScreenFlags(), 16 | 2048 | 4096);
    EXPECT_EQ(page.titles, std::vector<std::string>{"Titel"});
    // One screen was parsed, so there is one end block.
    EXPECT_EQ(page.endBlocks, 1);
}

// A header with only the calculator word still gets a row for its label, records an empty title
// and sets screen flag 1.
TEST_F(ParserTest, ScreenWithoutTitleGetsOneRowAndAnEmptyTitle) {
    EXPECT_EQ(Parse("calculator { \"a\" }", true),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CRowElement 0,0\n"
              "    CLabelElement 0,0 \"a\" style=2\n"
              "  CScreenEndMarker 0,0\n");
    EXPECT_EQ(page.titles, std::vector<std::string>{""});
    EXPECT_EQ(page.GetScreenFlags(), 1);
}

TEST_F(ParserTest, SectionsAndPageControls) {
    // In rows mode a section stands beside the rows with a row of its own; a
    // bracket after an item is the item's, the next one the section's. A page
    // break goes to the body wherever it is written. After a section the
    // script starts a new row, which goes beside the section.
    EXPECT_EQ(
        Parse("ok { \"a\" [aangever.bKeuze] [bMetPartner] { \"b\" { @(FF, [bMetPartner]) \"c\" } (+) @(##) } }", true),
        "CPanelElement 0,0\n"
        "  CScreenStartMarker 0,0\n"
        "  CRowElement 0,0\n"
        "    CLabelElement 0,0 \"a\" vis=aangever.bKeuze style=2\n"
        "  CSectionElement 0,0 vis=bMetPartner\n"
        "    CRowElement 0,0\n"
        "      CLabelElement 3,0 \"b\" style=2\n"
        "    CSectionElement 0,0\n"
        "      CRowElement 0,0\n"
        "        CLabelElement 3,0 \"c\" style=2\n"
        "    CRowElement 0,0\n"
        "      CPageNumberMarker 3,0\n"
        "  CPageBreakMarker 0,0 vis=bMetPartner\n"
        "  CScreenEndMarker 0,0\n");
    // Inside the section "##" became a page-number marker, so this single end block is the
    // screen's.
    EXPECT_EQ(page.endBlocks, 1);

    // At the top level "##" ends a block.
    Parse("@(##, [bMetPartner]) @(FF)", true);
    EXPECT_EQ(page.endBlocks, 2);
}

TEST_F(ParserTest, RelativeConditionsOfSectionsAndPageMarkersStartAtTheCurrentRecord) {
    // A section and a page marker are bound before they join the group
    // around them, so "." names the current record, not the group's field;
    // an item's condition is bound inside the group and starts there.
    EXPECT_EQ(Parse("<aangever> ok { verdeling </partner.wBedrag> {\n"
                    "  [.bKeuze] { \"a\" } \"b\" [.bKeuze] @(##, [.bKeuze])\n"
                    "} }",
                    false),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CBalanceGroupElement 0,0 value=partner.wBedrag\n"
              "    CSectionElement 0,0 vis=aangever.bKeuze\n"
              "      CLabelElement 0,0 \"a\" style=2\n"
              "    CLabelElement 0,0 \"b\" vis=partner.bKeuze style=2\n"
              "    CPageNumberMarker 0,0 vis=aangever.bKeuze\n"
              "  CScreenEndMarker 0,0\n");
}

// Parsed with rows off, so the entries sit directly under the panel. Braces after a task make the
// entries inside them subtasks, and the angle-bracket path just inside the brace becomes the
// parent's done= value. A "click 3" line becomes an event=7 action=3 item.
TEST_F(ParserTest, TaskListEntries) {
    EXPECT_EQ(Parse("ok {\n"
                    "  taak MENU \"Begin\"\n"
                    "  ! taak 1 [aangever.bKeuze] PARTNER <partner> \"Partner\" <partner.bKeuze> [bMetPartner]\n"
                    "    click 3\n"
                    "  separator\n"
                    "  taak KIND \"Kinderen\" { <aangever.iAantal> taak KIND1 <aangever.kind(0)> \"Een\"\n"
                    "                                             !taak KIND2 \"Twee\" }\n"
                    "}",
                    false),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CTaskEntry 0,0 \"Begin\" recalc screen=MENU\n"
              "  CTaskEntry 0,0 \"Partner\" value=partner.bKeuze vis=bMetPartner en=aangever.bKeuze recalc "
              "screen=PARTNER partner record=partner\n"
              "    events\n"
              "      CActionItem 0,0 event=7 action=3\n"
              "  CSeparatorEntry 0,0\n"
              "  CTaskEntry 0,0 \"Kinderen\" recalc screen=KIND done=aangever.iAantal\n"
              "    CTaskEntry 0,0 \"Een\" recalc screen=KIND1 subtask record=aangever.kind(0)\n"
              "    CTaskEntry 0,0 \"Twee\" recalc screen=KIND2 subtask\n"
              "  CScreenEndMarker 0,0\n");
    // With rows off the screen records no title at all. The rows-mode test with a title-less
    // header recorded an empty one.
    EXPECT_TRUE(page.titles.empty());
}

// A number after an option's caption becomes that option's number=. The width after keuzelijst
// gives size=30x1. The second date in the period starts at column 6. The killfocus that follows
// the period's braces lands on the period group as event=8 action=2.
TEST_F(ParserTest, ChoicesPeriodsAndDistributions) {
    EXPECT_EQ(Parse("ok {\n"
                    "  keuzegroep <aangever.sNaam> [bMetPartner] t0009 { (1, 2) 'j' \"Ja\" 4 'n' \"Nee\" }\n"
                    "  keuzelijst 30 <aangever.sNaam> { 'a' \"A\" <aangever.bKeuze> <aangever.TXTGroet()> }\n"
                    "  periode { idatum <aangever.sNaam> idatum <partner.sNaam> } killfocus 2\n"
                    "  verdeling <aangever.wBedrag> [bMetPartner] { iverdeell <aangever.wBedrag> iverdeelr "
                    "<partner.wBedrag> }\n"
                    "}",
                    false),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CRadioGroupElement 0,0 explain=9 value=aangever.sNaam vis=bMetPartner size=0x0\n"
              "    CRadioOptionElement 0,0 \"Ja\" key=j number=4\n"
              "    CRadioOptionElement 0,0 \"Nee\" key=n\n"
              "  CListBoxElement 0,0 value=aangever.sNaam size=30x1 condition=aangever.bKeuze "
              "source=aangever.TXTGroet()\n"
              "    COptionElement 0,0 \"A\" key=a\n"
              "  CPeriodGroupElement 0,0\n"
              "    CDateInputElement 0,0 value=aangever.sNaam input=Date\n"
              "    CDateInputElement 6,0 value=partner.sNaam input=Date\n"
              "    events\n"
              "      CActionItem 0,0 event=8 action=2\n"
              "  CBalanceGroupElement 0,0 value=aangever.wBedrag vis=bMetPartner\n"
              "    CBalanceInputElement 0,0 value=aangever.wBedrag input=Balance left\n"
              "    CBalanceInputElement 0,0 value=partner.wBedrag input=Balance\n"
              "  CScreenEndMarker 0,0\n");
}

TEST_F(ParserTest, NewRowInsideAChoiceKeepsEachOptionWithItsKeyAndCaption) {
    // A new-row position moves the option it stands before to the group's
    // next row; the option stays the group's own child with key and text.
    const char script[] =
        "ok { keuzegroep <aangever.sNaam> { 'A' \"Een\" (+) 'B' \"Twee\" 'C' \"Drie\" (+, 4) 'D' \"Vier\" } }";
    // Each "(+)" moves the following option to the next row, and "(+, 4)" also moves it to column
    // 4. So "Drie" stays on row 1, and "Vier" lands at 4,2.
    EXPECT_EQ(Parse(script, true),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CRowElement 0,0\n"
              "    CRadioGroupElement 0,0 value=aangever.sNaam size=0x0\n"
              "      CRadioOptionElement 0,0 \"Een\" key=A\n"
              "      CRadioOptionElement 0,1 \"Twee\" key=B\n"
              "      CRadioOptionElement 0,1 \"Drie\" key=C\n"
              "      CRadioOptionElement 4,2 \"Vier\" key=D\n"
              "  CScreenEndMarker 0,0\n");

    // In screen-reader mode the same script builds a list of plain options.
    FakeGuiSystem gui;
    GetDisplaySettings().SetScreenReaderMode(true);
    TestPage listPage(false);
    ASSERT_TRUE(ParseScript(script, &listPage, true));
    const std::string dump = DumpTree(listPage.GetContent());
    for (const char* option :
         {"COptionElement 0,0 \"Een\" key=A", "COptionElement 0,1 \"Twee\" key=B", "COptionElement 4,2 \"Vier\" key=D"})
        EXPECT_NE(dump.find(option), std::string::npos) << dump;
    // Inside the list box the options are not wrapped in rows.
    EXPECT_EQ(dump.find("CRowElement", dump.find("CListBoxElement")), std::string::npos) << dump;
}

// In this mode a choice group becomes a label followed by a list box of size 64x50 that carries
// the same text as its label. "$1,\"naam\"$" joins the macro's text and the given word with a
// space, which gives "Uw keuze naam".
TEST_F(ParserTest, ChoiceGroupInScreenReaderModeIsAListWithMacroLabels) {
    FakeGuiSystem gui;
    GetDisplaySettings().SetScreenReaderMode(true);
    // A definition names the label text that follows it.
    EXPECT_EQ(Parse("ok { $1$=\"Uw keuze\" keuzegroep $1$ <aangever.sNaam> { 'j' \"Ja\" 4 } "
                    "itekst $1,\"naam\"$ <aangever.sNaam> }",
                    false),
              "CPanelElement 0,0\n"
              "  CScreenStartMarker 0,0\n"
              "  CLabelElement 0,0 \"Uw keuze\" style=2\n"
              "  CListBoxElement 0,0 value=aangever.sNaam label=\"Uw keuze\" size=64x50\n"
              "    COptionElement 0,0 \"Ja\" key=j\n"
              "  CInputElement 0,0 value=aangever.sNaam label=\"Uw keuze naam\" input=Text\n"
              "  CScreenEndMarker 0,0\n");
    // The macros live for one parse only.
    EXPECT_EQ(GetScreenScriptLexer().FindMacro("1"), nullptr);
}

TEST_F(ParserTest, LoopsRepeatTheirTextWithTheLoopValues) {
    struct LoopCase {
        const char* items;
        std::vector<std::string> labels;
    };
    // "#1i#" adds one to the loop value, giving 2 through 4. A backslash keeps "#i#" literal, and
    // an unknown name such as #x# expands to nothing. Nested loops run the inner one fully for
    // each outer value. A stray "#next" with no loop open is ignored.
    const LoopCase cases[] = {
        {"#for i = 1 #to 3 \"#i#\" #next", {"1", "2", "3"}},
        {"#for i = 1 #to 3 \"#1i#\" #next", {"2", "3", "4"}},
        {"#for i = 1 #to 2 \"\\#i# #i# #x#\" #next", {"#i# 1 ", "#i# 2 "}},
        // A name never closed drops the rest.
        {"#for i = 1 #to 1 \"a#i#b#i\" #next", {"a1b"}},
        // With the last value below the first the body runs once.
        {"#for i = 3 #to 1 \"#i#\" #next", {"3"}},
        {"#for i = 1 #to 2 #for j = 5 #to 6 \"#i#.#j#\" #next #next", {"1.5", "1.6", "2.5", "2.6"}},
        // The same name twice: the first loop opened wins.
        {"#for i = 1 #to 2 #for i = 7 #to 7 \"#i#\" #next #next", {"1", "2"}},
        {"#next \"a\" #next", {"a"}},
        // The rewind is textual: the body may end in the middle of a row.
        {"\"x\" #for k = 0 #to 1 (+) \"r#k#\" #next \"y\"", {"x", "r0", "r1", "y"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.items);
        TestPage target(false);
        // The parse result is not checked. Each case must leave no error text and exactly the
        // listed labels on its own fresh page.
        ParseScript((std::string("ok { ") + c.items + " }").c_str(), &target, true);
        EXPECT_EQ(GetLastScriptError().text, "");
        EXPECT_EQ(LabelTexts(target), c.labels);
    }
}

TEST_F(ParserTest, LoopsAsStatementsRepeatWholeScreens) {
    // Each pass parses a whole screen, so two passes close two end blocks.
    ASSERT_TRUE(ParseScript("#for n = 1 #to 2 ok { \"s#n#\" } #next", &page, false));
    EXPECT_EQ(LabelTexts(page), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(page.endBlocks, 2);
}

TEST_F(ParserTest, IncludesReadTheirItemBeforeTheRestOfTheText) {
    ScriptArchive archive(ScriptItems{
        {"KOP.SCR", "ok { \"inc\" \"#n#\" }"},
        {"HOOFD.SCR", "ok { \"voor\" } #include [bMetPartner] NIET #include <aangever> KOP ok { \"na\" }"},
    });
    ASSERT_TRUE(archive.IsOpen());
    // Included before the next token is read, also inside a loop.
    ASSERT_TRUE(
        ParseScript("ok { \"a\" } #for n = 1 #to 2 #include <aangever.kind(1)> KOP ok { \"b\" } #next", &page, false))
        << GetLastScriptError().text;
    // Trace: "a", then for n = 1 the included "inc" and "1" followed by "b", then the same for n =
    // 2.
    EXPECT_EQ(LabelTexts(page), (std::vector<std::string>{"a", "inc", "1", "b", "inc", "2", "b"}));
    // The record named in the include remains the current record after the parse.
    EXPECT_EQ(page.GetRegistry().GetCurrentRecord(), NodeOf("aangever.kind(1)"));

    // A condition that does not hold and a missing item skip the include;
    // the script's own text is a copy, so loading the include leaves it.
    TestPage main(false);
    // Only HOOFD.SCR and KOP.SCR are loaded. The include under the condition does not load NIET.
    archive.loads = 0;
    EXPECT_TRUE(ParseScriptItem("HOOFD.SCR", "SCR", &main, false)) << GetLastScriptError().text;
    // Outside a loop "#n#" stays literal in the included text.
    EXPECT_EQ(LabelTexts(main), (std::vector<std::string>{"voor", "inc", "#n#", "na"}));
    EXPECT_EQ(archive.loads, 2);
    EXPECT_FALSE(ParseScriptItem("GEEN.SCR", "SCR", &main, false));
}

TEST_F(ParserTest, EachScreenHeaderSetsThePagesHelpTopicAndTitleSoTheLastOneStands) {
    ScriptArchive archive(ScriptItems{
        {"EIGEN.SCR", "t0220 ok \"Gegevens van uw toeslagpartner\" { \"a\" }"},
        {"ANDER.SCR", "t0210 ok \"Werk en inkomen\" { \"b\" }"},
    });
    ASSERT_TRUE(archive.IsOpen());
    const struct {
        const char* script;
        int32_t topic;
        const char* title;
    } cases[] = {
        {"#include EIGEN #include ANDER", 210, "Werk en inkomen"},
        // A header without TEXTID or title takes both away (-1: no topic).
        {"#include EIGEN ok { \"c\" }", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TestPage target(false);
        ASSERT_TRUE(ParseScript(c.script, &target, true)) << GetLastScriptError().text;
        EXPECT_EQ(target.GetExplanationIndex(false), c.topic);
        ASSERT_FALSE(target.titles.empty());
        EXPECT_EQ(target.titles.back(), c.title);
    }
    // Each title heads its own part; each screen's TEXTID stays known with
    // the item it is written in.
    ASSERT_TRUE(ParseScript("#include EIGEN #include ANDER", &page, true));
    EXPECT_EQ(LabelTexts(page),
              (std::vector<std::string>{"Gegevens van uw toeslagpartner", "a", "Werk en inkomen", "b"}));
    // GetLastScriptScreens keeps one entry per parsed screen, holding the item it was written in
    // and that screen's own explanation index.
    std::vector<std::pair<std::string, int32_t>> screens;
    for (const ScriptScreen& screen : GetLastScriptScreens())
        screens.emplace_back(screen.item, screen.explanationIndex);
    EXPECT_EQ(screens, (std::vector<std::pair<std::string, int32_t>>{{"EIGEN.SCR", 220}, {"ANDER.SCR", 210}}));
}

// PERSOON.SCR holds a partner screen and an aangever screen. While bMetPartner is false, the print
// page drops "p" but keeps "a" and "eind".
TEST_F(ParserTest, RecordStatementsSelectAndPrintLayoutsSkipRecordsNotTakingPart) {
    ScriptArchive archive(ScriptItems{{"PERSOON.SCR", "<partner> ok { \"p\" } <aangever> ok { \"q\" }"},
                                      {"AANGEVER.SCR", "<aangever> ok { \"a\" }"}});
    PrintTestPage print;
    const char* layout = "#include PERSOON #include AANGEVER ok { \"eind\" }";
    ASSERT_TRUE(ParseScript(layout, &print, true)) << GetLastScriptError().text;
    std::vector<std::string> texts;
    EXPECT_EQ(DumpTree(print.GetContent()).find("\"p\""), std::string::npos);
    EXPECT_NE(DumpTree(print.GetContent()).find("\"a\""), std::string::npos);
    EXPECT_NE(DumpTree(print.GetContent()).find("\"eind\""), std::string::npos);

    // With the partner taking part nothing is skipped; screen pages never skip.
    Write("bMetPartner", CValue::FromBool(true));
    PrintTestPage withPartner;
    ASSERT_TRUE(ParseScript(layout, &withPartner, true));
    EXPECT_NE(DumpTree(withPartner.GetContent()).find("\"p\""), std::string::npos);
    Write("bMetPartner", CValue::FromBool(false));
    ASSERT_TRUE(ParseScript(layout, &page, true));
    EXPECT_NE(DumpTree(page.GetContent()).find("\"p\""), std::string::npos);
    // The last record statement parsed names aangever, so that record stays current.
    EXPECT_EQ(page.GetRegistry().GetCurrentRecord(), NodeOf("aangever"));
}

TEST_F(ParserTest, BadScriptsAnswerFalseAndKeepWhatWasBuilt) {
    ScriptArchive archive(ScriptItems{
        {"ZELF.SCR", "ok { \"zelf\" } #include ZELF"},
        {"A.SCR", "ok { \"a\" } #include B"},
        {"B.SCR", "ok { \"b\" } #include A"},
        {"FOUT.SCR", "ok {\n\"x\"\n<"},
    });
    struct BadCase {
        const char* script;
        const char* error;
        std::vector<std::string> kept;
    };
    // Cases in order: plain syntax errors that keep any label already built; an include reached
    // from an included text; a loop that runs too often; a single pass at the largest int value,
    // which must not overflow; and grid limits. A width of 9999 at position 9999,9999 is accepted,
    // but a width of 10000 is refused.
    const BadCase cases[] = {
        {"", "syntax error", {}},
        {"{ \"a\" }", "syntax error", {}},                        // no button word
        {"ok { \"a\" < }", "syntax error", {"a"}},                // "<" alone
        {"ok { icheck <aangever.bKeuze> }", "syntax error", {}},  // check box without its text
        {"ok { \"a\" \"b }", "syntax error", {"a"}},              // unterminated string
        {"ok { \"a\" [x { \"b\" } }", "syntax error", {"a"}},     // unterminated bracket: "x" is no item
        {"ok { itekst <aangever.sNaam }", "syntax error", {}},
        {"ok { \"a\" } #include ZELF", "include inside an included text", {"a", "zelf"}},
        {"#include A", "include inside an included text", {"a"}},
        {"ok { #for i = 1 #to 2000000000 \"x\" #next }", "loop runs too often", {"x"}},
        {"ok { #for i = 2147483647 #to 2147483647 \"#i#\" #next }", "", {"2147483647"}},
        // Positions and sizes beyond any grid: no layout sum may overflow.
        {"ok { \"a\" (,99999999999) \"b\" \"c\" }", "number too large for the grid", {"a"}},
        {"ok { \"a\" (2147483647) \"b\" }", "number too large for the grid", {"a"}},
        {"ok { \"a\" itekst 10000 <aangever.sNaam> }", "number too large for the grid", {"a"}},
        {"ok { (9999,9999) \"a\" itekst 9999 <aangever.sNaam> }", "", {"a"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.script);
        TestPage target(false);
        // Standard error is captured so each error text can also be found in what the parser
        // wrote.
        testing::internal::CaptureStderr();
        const bool accepted = ParseScript(c.script, &target, false);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(accepted, std::string(c.error).empty());
        EXPECT_EQ(GetLastScriptError().text, c.error);
        if (*c.error) {
            EXPECT_NE(written.find(c.error), std::string::npos) << written;
        }
        std::vector<std::string> texts;
        const std::string dump = DumpTree(target.GetContent());
        // Each kept text must appear quoted in the dump of the partly built page.
        for (const std::string& text : c.kept) EXPECT_NE(dump.find("\"" + text + "\""), std::string::npos) << dump;
    }
    // A null script and a null page both answer false.
    EXPECT_FALSE(ParseScript(nullptr, &page, true));
    EXPECT_FALSE(ParseScript("ok { \"x\" }", nullptr, true));
}

// The reported item and line are those of the included text where the error lies, not of the text
// that included it.
TEST_F(ParserTest, TheErrorNamesTheItemAndTheLineInIt) {
    ScriptArchive archive(
        ScriptItems{{"FOUT.SCR", "ok {\n\"x\"\n<"}, {"HOOFD.SCR", "ok { \"x\" }\n\n#include FOUT\nok { \"x\" }"}});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseScriptItem("HOOFD.SCR", "SCR", &page, true));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLastScriptError().item, "FOUT.SCR");
    EXPECT_EQ(GetLastScriptError().line, 3);
    EXPECT_EQ(GetLastScriptError().text, "syntax error");
    // The written message takes the form "screen script <item>, line <n>: <text>".
    EXPECT_EQ(written, "screen script FOUT.SCR, line 3: syntax error\n");

    page.SetName("SCHERM");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseScript("ok { \"x\" }\n\n ok { ", &page, true));
    testing::internal::GetCapturedStderr();
    // For a script given as text, the item reported is the page's name.
    EXPECT_EQ(GetLastScriptError().item, "SCHERM");
    EXPECT_EQ(GetLastScriptError().line, 3);

    // A loop's body is read once per pass; the lines after it are still
    // counted once.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseScript("ok {\n#for i = 1 #to 3\n\"#i#\"\n\n#next\n\"x\"\n<", &page, true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "screen script SCHERM, line 7: syntax error\n");

    // A successful parse clears it.
    EXPECT_TRUE(ParseScript("ok { \"x\" }", &page, true));
    EXPECT_EQ(GetLastScriptError().text, "");
}

// 4000 nested opening braces exceed the parser's stack. The parse answers false with that error
// text instead of recursing further.
TEST_F(ParserTest, DeepNestingOverflowsTheStackWithoutHarm) {
    std::string script = "ok { ";
    for (int i = 0; i < 4000; ++i) script += "{ ";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseScript(script.c_str(), &page, false));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLastScriptError().text, "yacc stack overflow");
}

// The record statement after the first screen triggers the abort. The first label is kept, and the
// second screen is never built.
TEST_F(ParserTest, AnAbortStopsTheParseAtTheNextToken) {
    AbortingPage target;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseScript("ok { \"a\" } <aangever> ok { \"b\" }", &target, false));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLastScriptError().text, "parse stopped");
    const std::string dump = DumpTree(target.GetContent());
    EXPECT_NE(dump.find("\"a\""), std::string::npos);
    EXPECT_EQ(dump.find("\"b\""), std::string::npos);
    // The next parse runs normally.
    EXPECT_TRUE(ParseScript("ok { \"x\" }", &page, false));
}

TEST_F(ParserTest, ExpandHashNamesOutsideAParseChangesNothing) {
    // Outside a parse no loop values exist, so the text comes back unchanged, escape included.
    EXPECT_EQ(ExpandHashNames("#i# \\#"), "#i# \\#");
}
