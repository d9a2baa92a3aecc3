// Accepting a screen takes back the done marks of the screens after it, on
// a fully filled application inside the screen's transaction; the children's
// choice takes back a child's mark only when its selection changed since
// the screen was loaded. Rolling the transaction back restores every mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/done_reset.h"
#include "form_fixture.h"
#include "full_application.h"

namespace {

std::string ChildDone(int row) {
    return "aangever.kinderen.regels(" + std::to_string(row) + ").bDone";
}

std::string ChildSelected(int row) {
    return "aangever.kinderen.bestaand(" + std::to_string(row) + ").bGeselecteerd";
}

// The done marks a screen may take back, in task order.
std::vector<std::string> LaterMarks() {
    std::vector<std::string> marks = {"aangever.wijzig.bDone", "aangever.scherm.bDone", "aangever.huishouden.bDone",
                                      "partner.scherm.bDone"};
    for (int row = 0; row < 10; ++row) marks.push_back(ChildDone(row));
    for (const char* mark : {"aangever.rekening.bDone", "aangever.tussenpersoon.bDone", "aangever.overzicht.bDone",
                             "aangever.verzend.bDone"})
        marks.push_back(mark);
    return marks;
}

const size_t kOverview = 16;
const size_t kSend = 17;

class DoneResetTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Started());
        ASSERT_TRUE(FillFullApplication().empty());
        // Every later mark set, the inactive change screen's and the send
        // mark (one for both persons, written through the partner) too.
        for (const std::string& mark : LaterMarks())
            if (mark != "aangever.verzend.bDone") SetBool(mark, true, true);
        SetBool("partner.verzend.bDone", true, true);
    }

    bool Done(const std::string& mark) { return ValueIsTrue(Get(mark, true)); }

    // The marks that are no longer set.
    std::vector<std::string> Cleared() {
        std::vector<std::string> cleared;
        for (const std::string& mark : LaterMarks())
            if (!Done(mark)) cleared.push_back(mark);
        return cleared;
    }

    void Load(const std::string& screen) { Environment().PrepareScreenTable(screen); }
    void Accept(const std::string& screen) { Environment().StoreScreenTable(screen); }
};

TEST_F(DoneResetTest, EachScreenClearsTheMarksAfterItAndARollbackRestoresThem) {
    ASSERT_FALSE(IsActive("aangever.wijzig"));
    ASSERT_TRUE(Done("aangever.verzend.bDone"));
    const std::vector<std::string> marks = LaterMarks();
    struct Case {
        const char* screen;
        size_t firstCleared;  // every mark from here on is cleared
    };
    const Case cases[] = {
        {"GAATDOEN", 0},
        {"WIJZIG", 1},
        {"AANGEVER", 2},
        {"HUISHDN", 3},
        {"PARTNER", 4},
        {"KIND", kOverview},
        {"REKENING", kOverview},
        {"INTMED", kOverview},
        {"OVERZCHT", kSend},
        // No group: the task list, an unknown or empty name, a name in
        // another case.
        {"TAKENLST", marks.size()},
        {"ONBEKEND", marks.size()},
        {"", marks.size()},
        {"wijzig", marks.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(Environment().BeginTransaction());
        Load(c.screen);
        Accept(c.screen);
        EXPECT_EQ(Cleared(), std::vector<std::string>(marks.begin() + c.firstCleared, marks.end()));
        EXPECT_EQ(Done("partner.verzend.bDone"), Done("aangever.verzend.bDone"));
        EXPECT_TRUE(Done("aangever.gaatDoen.bDone"));
        EXPECT_TRUE(Done("aangever.kinderen.bDone"));
        ASSERT_TRUE(Environment().RollbackTransaction());
        EXPECT_TRUE(Cleared().empty());
    }
}

TEST_F(DoneResetTest, TheChildrensChoiceClearsOnlyTheRowsWhoseSelectionChanged) {
    struct Case {
        const char* what;
        bool selectedAtLoad;        // row 3's selection when the screen loads
        std::vector<bool> changes;  // row 3's selection written after the load
        bool reloaded;              // the screen loaded again after the changes
        bool rowCleared;
    };
    const Case cases[] = {
        {"deselected", true, {false}, false, true},
        {"selected", false, {true}, false, true},
        {"selected, then the screen loaded again", false, {true}, true, false},
        {"deselected and selected again", true, {false, true}, false, false},
        {"unchanged", true, {}, false, false},
        // A row that does not take part loses its mark even unchanged.
        {"unchanged but not taking part", false, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDoneResetTable();  // each case starts as a fresh program run
        SetBool(ChildSelected(3), c.selectedAtLoad);
        SetBool(ChildDone(3), true, true);
        ASSERT_TRUE(Environment().BeginTransaction());
        Load("VKIND");
        for (bool selected : c.changes) SetBool(ChildSelected(3), selected);
        if (c.reloaded) Load("VKIND");
        Accept("VKIND");
        std::vector<std::string> expected;
        if (c.rowCleared) expected.push_back(ChildDone(3));
        expected.push_back(LaterMarks()[kOverview]);
        expected.push_back(LaterMarks()[kSend]);
        EXPECT_EQ(Cleared(), expected);
        ASSERT_TRUE(Environment().RollbackTransaction());
    }
}

TEST_F(DoneResetTest, TheChildrensChoiceAcceptedWithoutALoadClearsItsConditionalRows) {
    // Nothing to compare with: the selections count as changed rather than
    // leaving marks that may no longer hold.
    Accept("VKIND");
    std::vector<std::string> expected;
    for (int row = 0; row < 10; ++row) expected.push_back(ChildDone(row));
    expected.push_back(LaterMarks()[kOverview]);
    expected.push_back(LaterMarks()[kSend]);
    EXPECT_EQ(Cleared(), expected);
}

}  // namespace
