// The page composer on the recording GUI system: blocks flowing over pages
// with header and footer bands, keep groups, page breaks and page numbers,
// and the text rendering of each item kind into 80-column lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/printing/print_composer.h"
#include "screens/printing/print_item.h"
#include "support/fake_gui_system.h"

namespace {

// Records each page number above 0, with "?" appended when the composer asked for the step prompt.
class RecordingProgress : public CPrintProgress {
public:
    void UpdateProgress(int page, bool prompt) override {
        if (page > 0) pages.push_back(std::to_string(page) + (prompt ? "?" : ""));
    }
    std::vector<std::string> pages;
};

// gui and progress are declared before composer, so they exist when the composer member is built
// from them.
class ComposerTest : public ::testing::Test {
protected:
    void Text(int row, const std::string& text, int column = 0) {
        composer.AddItem(std::make_unique<CPrintTextItem>(row, column, 0, text));
    }
    // The text items of a page as "row,column:text".
    std::vector<std::string> Page(size_t page) { return gui.PrintPageTexts(page); }

    FakeGuiSystem gui;
    RecordingProgress progress;
    CPageComposer composer{progress, gui, nullptr, false};
};

// The header is 2 rows: Kop and the page number. The footer is 1 row, which is the page's row 71.
// The body uses rows 2 to 70, 69 rows in all. een, twee and drie take rows 2 to 4, so r0 to r65
// fill rows 5 to 70 and r66 starts page 2 at row 2.
TEST_F(ComposerTest, BandsRepeatOnEveryPageAndBlocksFollowEachOther) {
    composer.StartHeader();
    Text(0, "Kop");
    composer.AddItem(std::make_unique<CPrintPageNumberItem>(1, 70));
    composer.EndHeader();
    composer.StartFooter();
    Text(0, "Voet");
    composer.EndFooter();
    EXPECT_EQ(composer.GetHeaderHeight(), 2);
    EXPECT_EQ(composer.GetFooterHeight(), 1);

    Text(0, "een");
    Text(1, "twee");
    ASSERT_TRUE(composer.Flush());
    // The next block starts below the last row of the one before.
    Text(0, "drie");
    ASSERT_TRUE(composer.Flush());
    // 69 rows are usable between the bands: this block runs onto page 2.
    for (int row = 0; row < 70; ++row) Text(row, "r" + std::to_string(row));
    ASSERT_TRUE(composer.Flush());
    ASSERT_TRUE(composer.Finish());

    ASSERT_EQ(gui.PrintPages().size(), 2U);
    const std::vector<std::string> first = Page(0);
    ASSERT_GE(first.size(), 6U);
    EXPECT_EQ(first[0], "0,0:Kop");
    EXPECT_EQ(first[1], "1,70: 1");
    EXPECT_EQ(first[2], "2,0:een");
    EXPECT_EQ(first[3], "3,0:twee");
    EXPECT_EQ(first[4], "4,0:drie");
    EXPECT_EQ(first[5], "5,0:r0");
    EXPECT_EQ(first.back(), "71,0:Voet");
    EXPECT_EQ(first[first.size() - 2], "70,0:r65");
    const std::vector<std::string> second = Page(1);
    EXPECT_EQ(second[0], "0,0:Kop");
    EXPECT_EQ(second[1], "1,70: 2");
    EXPECT_EQ(second[2], "2,0:r66");
    EXPECT_EQ(second.back(), "71,0:Voet");
    EXPECT_EQ(CPageComposer::GetPageCounter(), 2);
    // The progress names the page that starts, with the step prompt.
    EXPECT_EQ(progress.pages, (std::vector<std::string>{"2?", "2"}));
    EXPECT_EQ(gui.CallCount("EndPrintPage"), 1);
    EXPECT_EQ(gui.CallCount("NewPrintPage"), 1);
    EXPECT_EQ(gui.CallCount("EndPrintDocument"), 1);
}

// With no bands, the first block takes rows 0 to 59, which leaves 12 rows. The 20-row keep group
// does not fit, so all of it starts page 2 at row 0 and ends at row 19.
TEST_F(ComposerTest, KeepGroupThatDoesNotFitMovesWholeToTheNextPage) {
    for (int row = 0; row < 60; ++row) Text(row, "a");
    ASSERT_TRUE(composer.Flush());
    composer.BeginKeep();
    for (int row = 0; row < 20; ++row) Text(row, "g" + std::to_string(row));
    composer.EndKeep();
    ASSERT_TRUE(composer.Flush());
    ASSERT_EQ(gui.PrintPages().size(), 2U);
    EXPECT_EQ(Page(1).front(), "0,0:g0");
    EXPECT_EQ(Page(1).back(), "19,0:g19");
}

// The 100-row group moves once to page 2 and fills its 72 rows with g0 to g71. It does not move
// again: g72 to g99 continue on page 3, rows 0 to 27.
TEST_F(ComposerTest, KeepGroupLongerThanAPageMovesOnceThenBreaksItemByItem) {
    Text(0, "vooraf");
    ASSERT_TRUE(composer.Flush());
    composer.BeginKeep();
    for (int row = 0; row < 100; ++row) Text(row, "g" + std::to_string(row));
    composer.EndKeep();
    ASSERT_TRUE(composer.Flush());
    ASSERT_TRUE(composer.Finish());
    // Page 1 keeps only what came before; the group fills page 2 and goes
    // on, not moving again, on page 3.
    ASSERT_EQ(gui.PrintPages().size(), 3U);
    EXPECT_EQ(Page(0), std::vector<std::string>{"0,0:vooraf"});
    EXPECT_EQ(Page(1).size(), 72U);
    EXPECT_EQ(Page(1).front(), "0,0:g0");
    EXPECT_EQ(Page(2).front(), "0,0:g72");
    EXPECT_EQ(Page(2).back(), "27,0:g99");
}

// The break comes with only the header on page 1, yet still ends that page, so "na" prints below
// the header on page 2.
TEST_F(ComposerTest, PageBreakEndsEvenAFreshPage) {
    composer.StartHeader();
    Text(0, "Kop");
    composer.EndHeader();
    composer.AddItem(std::make_unique<CPrintPageBreakItem>(0, 0));
    Text(0, "na");
    ASSERT_TRUE(composer.Flush());
    ASSERT_TRUE(composer.Finish());
    ASSERT_EQ(gui.PrintPages().size(), 2U);
    EXPECT_EQ(Page(0), std::vector<std::string>{"0,0:Kop"});
    EXPECT_EQ(Page(1), (std::vector<std::string>{"0,0:Kop", "1,0:na"}));
}

// Items added after BodyMark are discarded, so Flush has nothing to draw and no page is made. A
// failed PrintText creation then makes Flush return false.
TEST_F(ComposerTest, DiscardedItemsAndDrawingFailures) {
    const size_t mark = composer.BodyMark();
    Text(0, "weg");
    composer.DiscardBodyAfter(mark);
    ASSERT_TRUE(composer.Flush());
    EXPECT_TRUE(gui.PrintPages().empty());

    Text(0, "faalt");
    gui.FailNextCreation("PrintText", kGuiErrorFailed);
    EXPECT_FALSE(composer.Flush());
}

TEST(PrintItemText, ItemsRenderIntoEightyColumnLines) {
    struct Case {
        const char* name;
        std::shared_ptr<CPrintItem> item;
        std::vector<std::string> lines;
    };
    const std::string hundred(100, 'x');
    const Case cases[] = {
        {"text padded to its column", std::make_shared<CPrintTextItem>(1, 3, 0, "ab"), {"", "   ab"}},
        {"cut after column 79", std::make_shared<CPrintTextItem>(0, 0, 0, hundred), {std::string(80, 'x')}},
        {"nothing left of column 0", std::make_shared<CPrintTextItem>(0, -2, 0, "abcd"), {"cd"}},
        {"nothing above row 0", std::make_shared<CPrintTextItem>(-1, 0, 0, "ab"), {}},
        {"dotted line with operator", std::make_shared<CPrintLineItem>(0, 0, 0, 2, 1, 4, 1, true), {".... +"}},
        {"dash-dot line", std::make_shared<CPrintLineItem>(0, 0, 0, 0, 1, 5, 3, true), {"-.-.-"}},
        {"dash-dot-dot line", std::make_shared<CPrintLineItem>(0, 0, 0, 4, 1, 6, 4, true), {"-..-.. x"}},
        {"default width", std::make_shared<CPrintLineItem>(0, 0, 0, 0, 1, 0, 0, true), {std::string(12, '-')}},
        {"vertical line", std::make_shared<CPrintLineItem>(0, 0, 0, 0, 1, 3, 0, false), {"|||"}},
        {"arrow down and right", std::make_shared<CPrintArrowItem>(0, 1, 0, 2, 5, 0), {" |", " |", " --->"}},
        {"arrow ending at column 0", std::make_shared<CPrintArrowItem>(0, 3, 0, 1, 0, 0), {"   |", "--"}},
        {"bitmap substitute", std::make_shared<CPrintBitmapItem>(0, 2, 0, "logo.bmp", '*'), {"  *"}},
        {"page number", std::make_shared<CPrintPageNumberItem>(0, 0), {" 1"}},
        {"page break", std::make_shared<CPrintPageBreakItem>(0, 0), {}},
    };
    // Each item draws into its own empty PrintLines, so a case's expected lines hold only that
    // item's output.
    for (const Case& c : cases) {
        PrintLines lines;
        c.item->DrawOnText(lines);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // PageText is given 11 and returns "12".
    EXPECT_EQ(CPrintPageNumberItem::PageText(11), "12");
}

}  // namespace
