/*
 * Exercises the base behaviour of screen elements built by hand, without the parser: child lists,
 * and placement taken from the parent's layout cursor, including its limits. It also covers the
 * explanation index taken from the parent, focus searches that skip hidden subtrees and wrap on
 * the page, and shown and enabled states decided when the page is shown. Event dispatch is tested
 * as well: how it passes, stops or ends when the screen is emptied. Further checks cover the order
 * of action items, rule items, instruction toggles, hotspot text, the tree dump format and the
 * stack of containers. Most tests declare the test tree and the fake GUI system before the page,
 * so that, as locals, the page is destroyed before either of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/creation_context.h"
#include "screen_test_tree.h"
#include "screens/elements/element.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "support/fake_gui_system.h"
#include "test_page.h"
#include "tree_dump.h"

using namespace screentest;

namespace {

// An action item whose action is a test's function.
class CallItem : public CActionItem {
public:
    // Stores the test's function and takes the event code the item answers to.
    CallItem(int event, std::function<bool()> action) : m_action(std::move(action)) { SetEventCode(event); }
    // The && short-circuits: for any other code the item answers false and the function does not
    // run.
    bool Dispatch(int code) override { return code == GetEventCode() && m_action(); }

private:
    // The function run on dispatch; its result is the item's answer.
    std::function<bool()> m_action;
};

// A labelled element whose view is shown or hidden at will.
CLabelElement* AddLabel(CScreenElement* parent, const std::string& text) {
    // The label is added with true, which appends it as the parent's last child. The first test
    // shows that false inserts in front instead.
    auto* label = new CLabelElement(LabelStylePlain);
    parent->AddChild(label, true);
    label->SetText(text);
    return label;
}

}  // namespace

// With false, each new child goes to the front, so the second child becomes the first. It takes
// its place from the parent's layout cursor: column 10 + indent 3 = 13, row 4, and the RGB colour.
// Deleting the child takes it out of the parent's list, so the count drops back to 1. Contains
// only looks downward: the parent contains the child, not the other way round.
TEST(Elements, ChildrenTakeTheCursorPlaceAndFrontInsertionWorksOnAnEmptyList) {
    CScreenElement parent;
    auto* first = new CScreenElement();
    parent.AddChild(first, false);
    ASSERT_EQ(parent.GetChildCount(), 1);
    EXPECT_EQ(parent.GetChildren()->GetFirst(), first);
    EXPECT_EQ(first->GetParent(), &parent);

    // The cursor is set up between the two additions, so only the second child is checked for the
    // placement it copies.
    CLayoutCursor* cursor = parent.GetLayoutCursor();
    cursor->SetIndent(3);
    cursor->SetPosition(10, 4);
    cursor->SetColour(ColourKindRgb, 0x102030);
    auto* second = new CScreenElement();
    parent.AddChild(second, false);
    EXPECT_EQ(parent.GetChildren()->GetFirst(), second);
    EXPECT_EQ(second->GetColumn(), 13);
    EXPECT_EQ(second->GetRow(), 4);
    EXPECT_EQ(second->GetColourKind(), ColourKindRgb);
    EXPECT_EQ(second->GetColourValue(), 0x102030u);

    delete second;
    EXPECT_EQ(parent.GetChildCount(), 1);
    EXPECT_TRUE(first->IsFirstChild(nullptr));
    EXPECT_TRUE(parent.Contains(first));
    EXPECT_FALSE(first->Contains(&parent));
}

// A limit of -1 means no limit, so 5 + 100 gives column 105. With a column limit of 10, 5 + 7 = 12
// wraps to column 2 of the next row, and 5 + 27 = 32 wraps three rows to column 2. With rows
// limited to 3, starting at row 1, 5 + 40 would pass the last row, so the cursor stops at the last
// cell, column 9 of row 2.
TEST(Elements, LayoutCursorWrapsAndStopsAtItsLimits) {
    struct Case {
        int columnLimit, rowLimit, column, row, advance;
        int expectedColumn, expectedRow;
    };
    const Case cases[] = {
        {-1, -1, 5, 0, 100, 105, 0},  // no limit: the column grows
        {10, -1, 5, 0, 7, 2, 1},      // wraps into the next row
        {10, -1, 5, 0, 27, 2, 3},
        {10, 3, 5, 1, 40, 9, 2},  // stops at the last cell
    };
    for (const Case& c : cases) {
        CLayoutCursor cursor;
        cursor.SetLimits(c.columnLimit, c.rowLimit);
        cursor.SetPosition(c.column, c.row);
        cursor.AdvanceColumns(c.advance);
        EXPECT_EQ(cursor.GetRawColumn(), c.expectedColumn) << c.advance;
        EXPECT_EQ(cursor.GetRow(), c.expectedRow) << c.advance;
    }
    // A position beyond the limits is clamped to the last cell: 80, 70 becomes 63, 49 under limits
    // of 64 and 50. Moving down two rows then still leaves the row at 49.
    CLayoutCursor cursor;
    cursor.SetLimits(64, 50);
    cursor.SetPosition(80, 70);
    EXPECT_EQ(cursor.GetRawColumn(), 63);
    EXPECT_EQ(cursor.GetRow(), 49);
    cursor.SetAdvance(false);
    cursor.AdvanceRows(2);
    EXPECT_EQ(cursor.GetRow(), 49);
}

// The child has no index of its own, so it gives -1 unless it is told to ask its parent, which
// then answers 815. Once the child sets its own index, that index is returned without asking the
// parent.
TEST(Elements, ExplanationIndexAsksTheParentOnlyWhenAskedTo) {
    CScreenElement parent;
    parent.SetExplanationIndex(815);
    auto* child = new CScreenElement();
    parent.AddChild(child, true);
    EXPECT_EQ(child->GetExplanationIndex(false), -1);
    EXPECT_EQ(child->GetExplanationIndex(true), 815);
    child->SetExplanationIndex(7);
    EXPECT_EQ(child->GetExplanationIndex(false), 7);
}

// The content holds a, then a section whose row holds one field, then b. The row's visibility
// follows the applicant's choice, which is still false here. Searches from a and from b therefore
// skip the whole section and wrap around the page.
TEST(Elements, TraversalSkipsHiddenSubtreesAndWrapsOnThePage) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestPage page;
    page.MakeCurrent();
    CScreenElement* content = page.GetContent();
    auto* a = new CInputElement();
    content->AddChild(a, true);
    auto* section = new CSectionElement("verborgen", "");
    content->AddChild(section, true);
    auto* row = new CRowElement(nullptr);
    section->AddChild(row, true);
    auto* hidden = new CInputElement();
    row->AddChild(hidden, true);
    auto* b = new CInputElement();
    content->AddChild(b, true);
    row->BindVisibility("aangever.bKeuze");  // false: the row and its field hide
    page.Show();
    OnlyEntriesFocusable(gui);

    EXPECT_EQ(a->FindNext(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), b);
    EXPECT_EQ(b->FindPrevious(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), a);
    // From the last field the page starts again at its first.
    EXPECT_EQ(b->FindNext(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), a);
    EXPECT_EQ(a->FindPrevious(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), b);

    // Once the choice is true and the page is shown again, the field inside the section lies
    // between a and b in both directions. b is still the last element under the content.
    Write("aangever.bKeuze", CValue::FromBool(true));
    page.Show();
    EXPECT_EQ(a->FindNext(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), hidden);
    EXPECT_EQ(b->FindPrevious(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), hidden);
    EXPECT_EQ(content->FindLastDescendant(nullptr), b);
}

// A page that holds only a label has nothing that can take the focus. The searches and FocusNext
// answer nullptr instead of going round the page for ever.
TEST(Elements, ASearchWithNothingToFindEnds) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestPage page;
    AddLabel(page.GetContent(), "alleen tekst");
    page.Show();
    OnlyEntriesFocusable(gui);
    CScreenElement* label = page.GetContent()->GetChildren()->GetFirst();
    EXPECT_EQ(label->FindNext(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), nullptr);
    EXPECT_EQ(label->FindPrevious(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView), nullptr);
    EXPECT_EQ(label->FocusNext(nullptr), nullptr);
}

// States are decided when the page is shown, and again after each new Show. The display is enabled
// by the condition yet stays disabled, and its control receives Disable. The name field follows
// the applicant's choice. The partner's name field, with no visibility of its own, follows whether
// its node is active, so it stays hidden until a partner is chosen.
TEST(Elements, ValidationDecidesShownAndEnabledStates) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestPage page;
    page.MakeCurrent();
    CScreenElement* content = page.GetContent();
    auto* display = new CValueDisplayElement();
    content->AddChild(display, true);
    display->BindValue("aangever.Dubbel()");
    display->BindEnabled("!aangever.bKeuze");  // true, yet a rule-bound field stays disabled
    auto* name = new CInputElement();
    content->AddChild(name, true);
    name->BindValue("aangever.sNaam");
    name->BindEnabled("aangever.bKeuze");
    auto* partnerName = new CInputElement();
    content->AddChild(partnerName, true);
    partnerName->BindValue("partner.sNaam");  // no visibility: the node's activity
    page.Show();

    EXPECT_TRUE(display->GetOwnView()->IsShown());
    EXPECT_FALSE(display->GetOwnView()->IsEnabled());
    EXPECT_TRUE(gui.ControlOf(display->GetOwnView())->WasCalled("Disable"));
    EXPECT_FALSE(name->GetOwnView()->IsEnabled());
    EXPECT_FALSE(partnerName->GetOwnView()->IsShown());

    Write("aangever.bKeuze", CValue::FromBool(true));
    Write("bMetPartner", CValue::FromBool(true));
    page.Show();
    EXPECT_TRUE(name->GetOwnView()->IsEnabled());
    EXPECT_TRUE(partnerName->GetOwnView()->IsShown());
    EXPECT_TRUE(gui.ControlOf(partnerName->GetOwnView())->IsShown());
}

// The plain row hides, because its only bound child, a partner field, is hidden. The guarded row
// has a visibility of its own and stays shown although its child is hidden. The empty row has no
// bound children and stays shown. The argument of the row constructor is the previous row.
TEST(Elements, AGroupWhoseBoundChildrenAreAllHiddenHidesItself) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestPage page;
    page.MakeCurrent();
    auto* plain = new CRowElement(nullptr);
    page.GetContent()->AddChild(plain, true);
    auto* hiddenField = new CInputElement();
    plain->AddChild(hiddenField, true);
    hiddenField->BindValue("partner.sNaam");
    auto* guarded = new CRowElement(plain);
    page.GetContent()->AddChild(guarded, true);
    guarded->BindVisibility("aangever");  // a visibility of its own
    auto* alsoHidden = new CInputElement();
    guarded->AddChild(alsoHidden, true);
    alsoHidden->BindValue("partner.wBedrag");
    auto* empty = new CRowElement(guarded);
    page.GetContent()->AddChild(empty, true);
    page.Show();

    EXPECT_FALSE(plain->GetOwnView()->IsShown());
    EXPECT_TRUE(guarded->GetOwnView()->IsShown());
    EXPECT_TRUE(empty->GetOwnView()->IsShown());
    EXPECT_EQ(guarded->GetPreviousRow(), plain);
}

// While the field is hidden, Okay passes with the answer true without running the field's okay
// item, but its Save item still runs. Once the field is shown, the field's item runs before the
// page's own items. The first page item that refuses stops the dispatch, so "second" never runs
// and FireEvent answers false.
TEST(Elements, EventsOfHiddenElementsAndTheFirstRefusal) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestPage page;
    page.MakeCurrent();
    auto* field = new CInputElement();
    page.GetContent()->AddChild(field, true);
    field->BindVisibility("aangever.bKeuze");
    std::vector<std::string> ran;
    field->GetEventList()->AddChild(new CallItem(ScreenEventSave, [&] { return ran.push_back("save"), true; }), true);
    field->GetEventList()->AddChild(new CallItem(ScreenEventOkay, [&] { return ran.push_back("okay"), true; }), true);
    page.Show();

    // A hidden element lets every event pass but Save and Init.
    EXPECT_TRUE(page.FireEvent(ScreenEventOkay));
    EXPECT_TRUE(page.FireEvent(ScreenEventSave));
    EXPECT_EQ(ran, std::vector<std::string>({"save"}));

    Write("aangever.bKeuze", CValue::FromBool(true));
    page.Show();
    ran.clear();
    CEventList* events = page.GetEventList();
    events->AddChild(new CallItem(ScreenEventOkay, [&] { return ran.push_back("first"), false; }), true);
    events->AddChild(new CallItem(ScreenEventOkay, [&] { return ran.push_back("second"), true; }), true);
    EXPECT_FALSE(page.FireEvent(ScreenEventOkay));
    EXPECT_EQ(ran, std::vector<std::string>({"okay", "first"}));
}

// Each field's Init item records its index. The action of the second field deletes the page's
// children while the dispatch runs. The dispatch then ends without reaching the third field, still
// answers true, leaves the page empty and clears the container's running element.
TEST(Elements, AnActionThatRebuildsTheScreenEndsTheDispatchSafely) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestContainer container;
    TestPage& page = container.Page();
    page.MakeCurrent();
    CScreenElement* content = page.GetContent();
    std::vector<std::string> ran;
    for (int i = 0; i < 3; ++i) {
        auto* field = new CInputElement();
        content->AddChild(field, true);
        // The index is captured by value, so each field records its own number; the log and the
        // page are captured by reference.
        field->GetEventList()->AddChild(new CallItem(
                                            ScreenEventInit,
                                            [&, i] {
            ran.push_back("field " + std::to_string(i));
            // The second field's action empties the page.
            if (i != 1) return true;
            page.DeleteChildren();
            return true;
                                            }),
                                        true);
    }
    page.Show();
    EXPECT_TRUE(page.FireEvent(ScreenEventInit));
    EXPECT_EQ(ran, std::vector<std::string>({"field 0", "field 1"}));
    EXPECT_EQ(page.GetChildCount(), 0);
    EXPECT_EQ(container.GetRunningElement(), nullptr);
}

// Items are added in this order: open PRINT on click, select partner on click, open X on save,
// open without a target on click. Read back, the ordinary items keep their order at the front.
// Items that open a named screen follow them in the order they were added: PRINT, then X, although
// X answers the Save event. An open item with an empty target counts as ordinary.
TEST(Elements, ClickItemsThatOpenAScreenRunLast) {
    CEventList events;
    auto add = [&](int event, int action, const std::string& target) {
        auto* item = new CActionItem();
        item->SetEventCode(event);
        item->SetActionCode(action);
        item->SetTarget(target);
        events.AddChild(item, true);
    };
    add(ScreenEventClick, ActionOpenScreen, "PRINT");
    add(ScreenEventClick, ActionSelectPartner, "");
    add(ScreenEventSave, ActionOpenScreen, "X");
    add(ScreenEventClick, ActionOpenScreen, "");  // no target: an ordinary click
    std::vector<std::string> order;
    CPointerListIterator<CScreenElement> it(*events.GetChildren());
    while (CScreenElement* e = it.Next()) {
        auto* item = static_cast<CActionItem*>(e);
        order.push_back(std::to_string(item->GetEventCode()) + ":" + std::to_string(item->GetActionCode()) + ":" +
                        item->GetTarget());
    }
    EXPECT_EQ(order, std::vector<std::string>({"7:2:", "7:3:", "7:3:PRINT", "1:3:X"}));
}

// The page is built with false, and the current record is the applicant's. The rule item answers
// Okay with its rule, which gives false here. RunEvent for Save, to which no item answers, also
// gives false. A path without a leading slash is joined to the current record; a path with a
// leading slash is kept as it is.
TEST(Elements, RuleItemsAnswerTheirRule) {
    ScreenTestTree tree;
    TestPage page(false);
    page.MakeCurrent();
    SelectCurrentRecord("aangever");
    CEventList* events = page.GetContent()->GetEventList();
    auto* rule = new CActionItem();
    rule->SetEventCode(ScreenEventOkay);
    events->AddChild(rule, true);
    rule->BindValue("ACTNee()");
    EXPECT_FALSE(events->FireEvent(ScreenEventOkay));
    EXPECT_FALSE(events->RunEvent(ScreenEventSave));
    rule->SetPath("kind(1)");
    EXPECT_EQ(rule->GetPath(), "aangever.kind(1)");
    rule->SetPath("/beheer");
    EXPECT_EQ(rule->GetPath(), "/beheer");
}

// The label sits at row 1 inside a row placed at row 4. Its toggle goes in front in the panel, at
// row 4 + 1 = 5 and column 0, and the row's own position stays as it was. Deleting the label takes
// the toggle out of the panel, leaving only the row. DeleteChildren on the panel copes with a
// toggle and its label both being among the children.
TEST(Elements, InstructionTogglesLiveInThePanelAndDieWithEitherOwner) {
    TestPage page(false);
    auto* row = new CRowElement(nullptr);
    page.GetContent()->AddChild(row, true);
    row->SetRow(4);
    auto* label = AddLabel(row, "Naam");
    label->SetRow(1);
    // Placed in the panel at the label's row within its row.
    CInstructionToggleElement* toggle = label->CreateInstructionToggle();
    ASSERT_EQ(page.GetContent()->GetChildren()->GetFirst(), toggle);
    EXPECT_EQ(toggle->GetRow(), 5);
    EXPECT_EQ(toggle->GetColumn(), 0);
    EXPECT_EQ(row->GetRow(), 4);

    delete label;  // takes its toggle out of the panel
    EXPECT_EQ(page.GetContent()->GetChildCount(), 1);

    auto* other = AddLabel(row, "Adres");
    other->CreateInstructionToggle();
    page.GetContent()->DeleteChildren();  // the toggle goes first, then the label
    EXPECT_EQ(page.GetContent()->GetChildCount(), 0);
}

// The tildes mark the hotspot's text: the label's caption drops them, and the hotspot's caption is
// the marked word. The hotspot keeps the target number it was built with.
TEST(Elements, HotspotTextComesOutOfTheLabel) {
    CLabelElement label(LabelStylePlain);
    label.SetText("Zie ~hier~ voor meer");
    auto* hotspot = new CHotspotElement(12, "");
    label.AddChild(hotspot, true);
    EXPECT_EQ(label.GetViewCaption(), "Zie hier voor meer");
    EXPECT_EQ(hotspot->GetViewCaption(), "hier");
    EXPECT_EQ(hotspot->GetTarget(), 12);
}

// Each line of the dump holds the class name, the column and row, and then the attributes; message
// and event lists appear as headings of their own. The label and the later children of the row are
// placed at 13,2, from the row's indent 3 + column 10, on row 2. The white colour set on the
// content's cursor shows on the row as colour=2/0. The true given to the amount constructor shows
// as "negative".
TEST(Elements, TreeDump) {
    ScreenTestTree tree;
    TestPage page(false);
    page.MakeCurrent();
    CScreenElement* content = page.GetContent();
    content->GetLayoutCursor()->SetColour(ColourKindWhite, 0);
    auto* row = new CRowElement(nullptr);
    content->AddChild(row, true);
    row->GetLayoutCursor()->SetIndent(3);
    row->GetLayoutCursor()->SetPosition(10, 2);
    AddLabel(row, "Bedrag");
    auto* amount = new CAmountInputElement(true);
    row->AddChild(amount, true);
    amount->SetWidth(12);
    amount->SetCharClass(4);
    amount->SetMaxLength(9);
    amount->SetDecimals(2);
    amount->BindEnabled("aangever.bKeuze");
    amount->BindValue("aangever.wBedrag");
    amount->BindVisibility("!aangever.VISBedrag()");
    amount->SetExplanationIndex(42);
    auto* message = new CMessageElement(MessageKindWarning, true);
    amount->GetMessageList()->AddChild(message, true);
    message->SetSubject(amount);
    message->AddCondition("aangever.bKeuze");
    message->SetText("Let op @@05");
    auto* button = new CButtonElement(ButtonPlus);
    row->AddChild(button, true);
    auto* click = new CActionItem();
    click->SetEventCode(ScreenEventClick);
    click->SetActionCode(ActionOpenScreen);
    click->SetTarget("KIND");
    button->GetEventList()->AddChild(click, true);

    EXPECT_EQ(DumpTree(content),
              "CPanelElement 0,0\n"
              "  CRowElement 0,0 colour=2/0\n"
              "    CLabelElement 13,2 \"Bedrag\" style=2\n"
              "    CAmountInputElement 13,2 explain=42 value=aangever.wBedrag vis=!aangever.VISBedrag() "
              "en=aangever.bKeuze input=Amount width=12 max=9 class=4 decimals=2 negative\n"
              "      messages\n"
              "        CMessageElement 0,0 \"Let op @@05\" recalc kind=2 hint conditions=1\n"
              "    CButtonElement 13,2 code=32769\n"
              "      events\n"
              "        CActionItem 0,0 event=7 action=3 target=KIND\n");
}

// Each new container becomes the top of the stack. Deleting the popup, which is not on top,
// unlinks it where it stands, so the progress container's previous container becomes the main one.
// The creation context of the GUI system has no parent here. The stack is empty once the last
// container is deleted.
TEST(Elements, ContainersFormAStackThatClosesOutOfOrderToo) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    auto* main = new TestContainer();
    auto* popup = new TestContainer();
    auto* progress = new TestContainer();
    EXPECT_EQ(GetTopContainer(), progress);
    delete popup;  // not on top: unlinked where it stands
    EXPECT_EQ(GetTopContainer(), progress);
    EXPECT_EQ(progress->GetPreviousContainer(), main);
    delete progress;
    EXPECT_EQ(GetTopContainer(), main);
    EXPECT_EQ(gui.GetCreationContext()->GetParent(), nullptr);  // the main container has no control here
    delete main;
    EXPECT_EQ(GetTopContainer(), nullptr);
}
