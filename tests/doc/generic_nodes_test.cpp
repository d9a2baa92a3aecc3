/*
 * Tests generic document nodes on a small tree built by the fixture: a yes/no question under a
 * block that can be switched off, a list of five test rows, a printer choice and a settings node.
 * Every test writes saved fields through AccessNodeMember and reads rules through GetValue, so
 * values pass through the calculation cache instead of calling members directly. SetUp resets the
 * global node state, makes the test root the root, creates the cache and resets the members of
 * every node. TearDown deletes the root and resets the state again, so no test sees nodes left by
 * another.
 */
#include <gtest/gtest.h>

#include "core/doc/check_item.h"
#include "core/doc/display_settings_link.h"
#include "core/doc/printer_choice.h"
#include "core/doc/row_list.h"
#include "core/doc/settings_node.h"
#include "core/doc/yes_no_question.h"
#include "core/node/calc_cache.h"
#include "core/node/field_access.h"
#include "core/node/node_array.h"
#include "core/node/node_state.h"
#include "core/node/node_tree.h"

namespace {

// Counts the new answers it is told about.
class CCountingQuestion : public CYesNoQuestion {
    QV_NODE_CLASS(CCountingQuestion, CYesNoQuestion)
public:
    // Counts OnAnswerChanged calls; the second test reads it to see which ended member changes
    // reach the question.
    int changes = 0;

protected:
    void OnAnswerChanged() override { ++changes; }
};

// A block that takes part only while switched on, with a question below it.
class CSwitchedBlock : public CDataNode {
    QV_NODE_CLASS(CSwitchedBlock, CDataNode)
public:
    // Activity is the public flag on, so a test can take the block, and with it the question
    // below, out of play by writing block->on.
    bool IsActive() override { return on; }
    CCountingQuestion* Question() const { return m_vraag.At(0); }
    bool on = true;

protected:
    // Creates exactly one question named vraag with this block as parent; Question returns element
    // 0 of this array.
    void CreateChildren() override { m_vraag.Create(1, "vraag", this); }

private:
    CNodeArrayOf<CCountingQuestion> m_vraag;
};

class CTestRow : public CRow {
    QV_NODE_CLASS(CTestRow, CRow)
public:
    QV_FIELD(sNaam, StringField(10))
    bool IsComplete() override { return !IsEmpty(); }
    bool IsEmpty() override {
        CValue name;
        // The third argument true reads the stored name even when the row is hidden, as the
        // visibility test shows, so emptiness does not depend on whether the row is shown.
        return sNaam(name, g_undefinedValue, true).IsEmpty();
    }
};

class CTestRowList : public CRowList {
    QV_NODE_CLASS(CTestRowList, CRowList)
public:
    // The tests read five rows and a visible count of one after reset, matching these two
    // arguments.
    CTestRowList() : CRowList(1, 5) {}

protected:
    void CreateChildren() override {
        // Rows are created as CTestRow before the base CreateChildren runs, so the base class
        // finds m_regels already filled; RowCount supplies the size given to the constructor.
        m_regels.CreateAs<CTestRow>(RowCount(), "regels", this);
        CRowList::CreateChildren();
    }
};

class CTestRoot : public CDataNode {
    QV_NODE_CLASS(CTestRoot, CDataNode)
public:
    CSwitchedBlock* Block() const { return m_blok.At(0); }
    CTestRowList* List() const { return m_lijst.At(0); }
    CPrinterInst* Printer() const { return m_printer.At(0); }
    CSettings* Settings() const { return m_settings.At(0); }

protected:
    void CreateChildren() override {
        // One child of each kind, created in this order; each accessor above returns element 0 of
        // its array.
        m_blok.Create(1, "blok", this);
        m_lijst.Create(1, "lijst", this);
        m_printer.Create(1, "printerInst", this);
        m_settings.Create(1, "settings", this);
    }

private:
    CNodeArrayOf<CSwitchedBlock> m_blok;
    CNodeArrayOf<CTestRowList> m_lijst;
    CNodeArrayOf<CPrinterInst> m_printer;
    CNodeArrayOf<CSettings> m_settings;
};

}  // namespace

// Only CTestRow registers a member, sNaam as a saved field, which is what lets Set find it by name
// with MemberKind::SavedField.
QV_NO_MEMBERS(CCountingQuestion)
QV_NO_MEMBERS(CSwitchedBlock)
QV_BEGIN_MEMBERS(CTestRow)
    QV_MEMBER(sNaam, SavedField)
QV_END_MEMBERS
QV_NO_MEMBERS(CTestRowList)
QV_NO_MEMBERS(CTestRoot)

namespace {

class GenericNodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears node state left by an earlier test before allocating, so node indices start
        // fresh.
        ResetNodeStateForTesting();
        root = AllocateDocumentNode<CTestRoot>();
        // MakeRoot returns 0 on success; the assertion stops SetUp otherwise.
        ASSERT_EQ(root->MakeRoot(), 0);
        CCalcCache::Create(625);
        // Walks the node table from the last index down, skipping empty slots, and resets each
        // node's members; the tests rely on the defaults this leaves, such as one visible row.
        for (int i = GetNodeCount() - 1; i >= 0; --i) {
            if (CDataNode* node = GetNode(i)) node->ResetMembers(true);
        }
    }
    void TearDown() override {
        delete root;
        // Reset after deleting so the next test starts with an empty node table.
        ResetNodeStateForTesting();
    }

    // Through the access facade, which keeps the calculation cache honest.
    void Set(CDataNode* node, const char* member, const CValue& value) {
        CValue ignored;
        // The member is found by name among saved fields only; the result written into ignored is
        // dropped.
        AccessNodeMember(ignored, node->Index(), node->FindMemberByName(member, MemberKind::SavedField), value, true);
    }
    CValue Rule(CDataNode* node, const char* rule) {
        CValue result;
        // Finds the rule by name and evaluates it through GetValue with false, returning what it
        // leaves in result.
        return GetValue(result, node->Index(), node->FindMemberByName(rule, MemberKind::Rule), false);
    }

    CTestRoot* root = nullptr;
};

}  // namespace

TEST_F(GenericNodesTest, QuestionIsYesOrNoOnlyWhenActiveAndAnswered) {
    CSwitchedBlock* block = root->Block();
    CYesNoQuestion* question = block->Question();
    struct Case {
        bool active;
        char answer;  // 0: unanswered
        bool yes;
        bool no;
        const char* xmlJN;
    };
    // Each case gives the activity, the answer, then the expected IsYes, IsNo and XMLAntwoordJN
    // text: only J and N count, and an inactive block hides both.
    const Case cases[] = {
        {true, 'J', true, false, "1"}, {true, 'N', false, true, "0"},  {true, 'X', false, false, ""},
        {true, 0, false, false, ""},   {false, 'J', false, false, ""}, {false, 'N', false, false, ""},
    };
    for (const Case& c : cases) {
        block->on = c.active;
        // Cases run one after another on the same question, so a zero answer writes an empty char
        // value to clear what the previous case stored.
        Set(question, "cAntwoord", c.answer ? CValue::FromChar(c.answer) : CValue::OfKind(ValueKind::Char));
        // A label such as "J inactive" or "- active" names the failing case in the test output.
        const std::string label = std::string(1, c.answer ? c.answer : '-') + (c.active ? " active" : " inactive");
        EXPECT_EQ(question->IsYes(), c.yes) << label;
        EXPECT_EQ(question->IsNo(), c.no) << label;
        EXPECT_EQ(question->IsFilled(), c.yes || c.no) << label;
        EXPECT_EQ(Rule(question, "XMLAntwoordJN").ToText(), c.xmlJN) << label;
        // The J rule is non-empty only for yes, the N rule only for no, and VISAntwoordJ is true
        // only for yes.
        EXPECT_EQ(Rule(question, "EDIAntwoordJ").IsEmpty(), !c.yes) << label;
        EXPECT_EQ(Rule(question, "EDIAntwoordN").IsEmpty(), !c.no) << label;
        EXPECT_EQ(ValueIsTrue(Rule(question, "VISAntwoordJ")), c.yes) << label;
    }
}

TEST_F(GenericNodesTest, NewAnswerReachesTheQuestionOnlyWhileActive) {
    CSwitchedBlock* block = root->Block();
    CCountingQuestion* question = block->Question();
    const int answer = question->FindMemberByName("cAntwoord", MemberKind::SavedField);
    const int rule = question->FindMemberByName("EDIAntwoordJ", MemberKind::Rule);

    // Ending a change of the answer field calls OnAnswerChanged once.
    EndMemberChange(question->Index(), answer);
    EXPECT_EQ(question->changes, 1);
    // Ending a change of a rule does not reach the question.
    EndMemberChange(question->Index(), rule);
    EXPECT_EQ(question->changes, 1);
    // With the block off the question is inactive, and an ended answer change no longer reaches
    // it, so the count stays at 1.
    block->on = false;
    EndMemberChange(question->Index(), answer);
    EXPECT_EQ(question->changes, 1);
}

TEST_F(GenericNodesTest, RowCleanUpHidesEmptyRowsDownToTheMinimum) {
    CTestRowList* list = root->List();
    ASSERT_EQ(list->RowCount(), 5);
    CValue visible;
    // After the reset one row is visible.
    EXPECT_EQ(ValueToInteger(list->iAantalZichtbareRegels(visible)), 1);

    // Five rows shown with only the first two named: RGLSchonen reports true and shrinks the
    // visible count to the two filled rows.
    Set(list, "iAantalZichtbareRegels", CValue::FromInt(5));
    Set(list->Row(0), "sNaam", CValue::FromText("Anna"));
    Set(list->Row(1), "sNaam", CValue::FromText("Bert"));
    EXPECT_TRUE(ValueIsTrue(Rule(list, "RGLSchonen")));
    EXPECT_EQ(ValueToInteger(list->iAantalZichtbareRegels(visible)), 2);
    EXPECT_EQ(list->CountFilledRows(), 2);

    Set(list, "iAantalZichtbareRegels", CValue::FromInt(5));
    // With every name cleared, the cleanup stops at one visible row, the minimum, and the list
    // reads as empty.
    Set(list->Row(0), "sNaam", CValue::OfKind(ValueKind::String));
    Set(list->Row(1), "sNaam", CValue::OfKind(ValueKind::String));
    Rule(list, "RGLSchonen");
    EXPECT_EQ(ValueToInteger(list->iAantalZichtbareRegels(visible)), 1);
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_TRUE(ValueIsTrue(Rule(list, "ERRIsLeeg")));

    // A count beyond the rows, as a crafted file may hold, is cleaned up too.
    Set(list, "iAantalZichtbareRegels", CValue::FromInt(40));
    // Only the fifth row is named, so the count of 40 comes down to 5, the row count, and not to
    // the number of filled rows.
    Set(list->Row(4), "sNaam", CValue::FromText("Eva"));
    Rule(list, "RGLSchonen");
    EXPECT_EQ(ValueToInteger(list->iAantalZichtbareRegels(visible)), 5);
}

TEST_F(GenericNodesTest, RowAtTheVisibleCountTakesNoPart) {
    CTestRowList* list = root->List();
    // A visible count of 2 shows rows 0 and 1; row 2, at the count, is hidden.
    Set(list, "iAantalZichtbareRegels", CValue::FromInt(2));
    CTestRow* shown = static_cast<CTestRow*>(list->Row(1));
    CTestRow* hidden = static_cast<CTestRow*>(list->Row(2));
    EXPECT_TRUE(shown->IsActive());
    // TXTIndexPlus1 gives the one-based row number, 2 for row 1, and is empty for a hidden row.
    EXPECT_EQ(Rule(shown, "TXTIndexPlus1").ToText(), "2");
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_TRUE(Rule(hidden, "TXTIndexPlus1").IsEmpty());
    EXPECT_FALSE(ValueIsTrue(Rule(hidden, "ERRRegelOK")));
    // A hidden row reports RowIndex 0.
    EXPECT_EQ(hidden->RowIndex(), 0);
    Set(hidden, "sNaam", CValue::FromText("Verborgen"));
    CValue name;
    // The plain read of the hidden row is empty, while the read with true returns the text just
    // stored.
    EXPECT_TRUE(hidden->sNaam(name).IsEmpty());
    EXPECT_EQ(hidden->sNaam(name, g_undefinedValue, true).ToText(), "Verborgen");
}

TEST(PrintFileName, TrimmedUpperCasedNameMustFitWindowsLimits) {
    const std::string long81(81, 'a');
    struct Case {
        std::string name;
        bool bad;
    };
    // Names are judged after trimming: blanks, empty, an extension alone or a folder alone are
    // bad. The limit is 80 characters with the extension, so 76 plus .txt passes and 77 plus .txt
    // fails; a drive and folder in front are not counted.
    const Case cases[] = {
        {"   ", true},
        {"", true},
        {".txt", true},
        {"c:\\map\\", true},
        {"afdruk.txt", false},
        {"  afdruk  ", false},
        {"/home/jan/afdruk", false},
        {long81, true},
        {long81.substr(0, 76) + ".txt", false},  // 80 with the extension
        {long81.substr(0, 77) + ".txt", true},
        {"c:\\" + long81.substr(0, 76) + ".txt", false},
        {"caf\xe9 " + long81, false},  // a byte above 127 is not judged
    };
    for (const Case& c : cases) EXPECT_EQ(IsBadPrintFileName(c.name), c.bad) << c.name;
}

TEST_F(GenericNodesTest, PrintFileNameIsCheckedOnlyWhenPrintingToAFile) {
    CPrinterInst* printer = root->Printer();
    // A blank file name is an error only with destination B: with P it is not checked and the
    // preview part shows, with B the file part shows.
    Set(printer, "filename", CValue::FromText("   "));
    Set(printer, "destination", CValue::FromChar('P'));
    EXPECT_FALSE(ValueIsTrue(Rule(printer, "ERRBestandsNaamFout")));
    EXPECT_TRUE(ValueIsTrue(Rule(printer, "VISPreview")));
    Set(printer, "destination", CValue::FromChar('B'));
    EXPECT_TRUE(ValueIsTrue(Rule(printer, "ERRBestandsNaamFout")));
    EXPECT_TRUE(ValueIsTrue(Rule(printer, "VISBestand")));
}

namespace {

// Holds the display settings in three public flags; each setter stores the new value and returns
// it, so a true return means the change was kept.
class CFakeDisplaySettings : public CDisplaySettingsLink {
public:
    bool IsScalingOn() override { return scaling; }
    bool IsSystemColourMode() override { return colours; }
    // Screen reader mode reads false whatever was asked.
    bool IsScreenReaderMode() override { return false; }
    bool AreToolTipsOn() override { return toolTips; }
    bool SetScalingOn(bool on) override { return scaling = on; }
    bool SetSystemColourMode(bool on) override { return colours = on; }
    // The screen reader cannot be switched on here.
    bool SetScreenReaderMode(bool) override { return false; }
    bool SetToolTipsOn(bool on) override { return toolTips = on; }

    bool scaling = true;
    bool colours = false;
    bool toolTips = true;
};

}  // namespace

TEST_F(GenericNodesTest, SettingsComeFromAndGoBackToTheWindowingLayer) {
    CFakeDisplaySettings gui;
    // Installs this link and keeps the one before it, put back at the end.
    CDisplaySettingsLink* previous = SetDisplaySettingsLink(&gui);
    CSettings* settings = root->Settings();

    // ACTInit copies the link's values into the node: scaling on, colours off, tool tips on.
    EXPECT_TRUE(ValueIsTrue(Rule(settings, "ACTInit")));
    CValue value;
    EXPECT_TRUE(ValueIsTrue(settings->Scaling()->bSchalen(value)));
    EXPECT_FALSE(ValueIsTrue(settings->bKleuren(value)));
    EXPECT_TRUE(ValueIsTrue(settings->bTooltip(value)));

    // Changes on the node reach the link only when ACTOkay runs below.
    Set(settings->Scaling(), "bSchalen", CValue::FromBool(false));
    Set(settings, "bKleuren", CValue::FromBool(true));
    Set(settings, "bBraille", CValue::FromBool(true));
    EXPECT_TRUE(ValueIsTrue(Rule(settings, "ACTOkay")));
    EXPECT_FALSE(gui.scaling);
    EXPECT_TRUE(gui.colours);
    // Tool tips were not touched, so the link keeps them on.
    EXPECT_TRUE(gui.toolTips);
    // What the windowing layer refused is not kept.
    EXPECT_FALSE(ValueIsTrue(settings->bBraille(value)));
    // Puts the earlier link back, so no pointer to the local gui outlives the test.
    SetDisplaySettingsLink(previous);
}
