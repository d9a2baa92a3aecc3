/*
 * Tests how screen elements become controls on the fake GUI system and how their views behave: the
 * control kind and creation arguments of each element kind, tab and focus moves that a value check
 * or a focus rule can refuse, caption cutting and expansion, and function keys, help and page
 * moves. Each test adds elements to a page, calls Show, then drives the element views directly and
 * reads the results from the fake controls, the recording presenter and the current view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/focus_record.h"
#include "screen_test_tree.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "support/fake_gui_system.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// A screen on the fake GUI system: a page in a container, a presenter
// that records message boxes, and helpers to type into fields.
struct Screen {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    // Members are built in declaration order, so this reference is bound after container exists,
    // and the tree, fake GUI and presenter are built before the container.
    TestPage& page = container.Page();

    Screen() {
        // Selects the "aangever" record, so a binding such as "wBedrag" is read back later as
        // "aangever.wBedrag".
        page.MakeCurrent();
        SelectCurrentRecord("aangever");
    }

    template <class T>
    T* Add(T* element, const std::string& value = std::string()) {
        page.GetContent()->AddChild(element, true);
        // An empty value leaves the element unbound, as the label and button cases need.
        if (!value.empty()) element->BindValue(value);
        return element;
    }
    void Show() {
        page.Show();
        // Runs after Show, once the page's controls exist on the fake GUI.
        OnlyEntriesFocusable(gui);
    }
    FakeControl* Control(CScreenElement* element) { return gui.ControlOf(element->GetOwnView()); }
    // What the user types: the control's text changes and it is modified.
    void Type(CScreenElement* element, const std::string& text) {
        Control(element)->SetLabel(text);
        // Marks the text as changed by the user; the tab test expects a refused move to leave this
        // set and an accepted one to clear it.
        Control(element)->SetModified(true);
    }
    // On failure ASSERT_TRUE returns only from this helper, so the calling test carries on.
    void Focus(CScreenElement* element) { ASSERT_TRUE(element->GetOwnView()->TakeFocus()); }
};

// An item that answers a rule when its event fires.
void AddRuleEvent(CScreenElement* element, int event, const std::string& rule) {
    auto* item = new CActionItem();
    item->SetEventCode(event);
    // The item joins the element's event list, and its value is the rule run when the event fires;
    // the focus tests pass a rule that refuses.
    element->GetEventList()->AddChild(item, true);
    item->BindValue(rule);
}

}  // namespace

TEST(Views, EachKindCreatesItsControl) {
    // make builds the element; kind, args and text are what the fake control must record for its
    // kind, creation arguments and creation text.
    struct Case {
        std::function<CScreenElement*()> make;
        const char* kind;
        std::vector<int> args;
        const char* text;
    };
    const std::vector<Case> cases =
        {
            {[] {
        auto* label = new CLabelElement(LabelStyleTitle);
        label->SetWidth(20);
        label->SetRightAligned(true);
        return label;
             },
             "Label",
             {20, 1, 3},
             ""},
            {[] { return new CButtonElement(ButtonMoreInformation); }, "Button", {32774}, "Meer informatie"},
            {[] { return new CButtonElement(ButtonQuit); }, "Button", {32}, "Stoppen"},
            {[] {
        auto* box = new CCheckBoxElement(true);
        box->SetWidth(7);
        return box;
             },
             "Checkbox",
             {7},
             ""},
                            {[] { return new CSofiInputElement(); }, "SoFiEntry", {8, 9, 11}, ""},
                            {[] { return new CPincodeInputElement(); }, "PincodeEntry", {5, 5, 5}, ""},
                            {[] { return new CPasswordInputElement(); }, "PasswordEntry", {5, 8, 8}, ""},
                            {[] { return new CDateInputElement(); }, "DateEntry", {8, 8, 10}, ""},
                            {[] { return new CDayMonthInputElement(); }, "DayMonthEntry", {4, 4, 5}, ""},
                            {[] {
        // Expected to be created with {15, 12, 1}; the next amount, with only a max length of 13
        // set, expects {17, 14, 0}.
        auto* amount = new CAmountInputElement(true);
        amount->SetWidth(12);
        amount->SetMaxLength(9);
        amount->SetDecimals(2);
        return amount;
                             },
                             "AmountEntry",
                             {15, 12, 1},
                             ""},
        {[] {
        auto* amount = new CAmountInputElement(false);
        amount->SetMaxLength(13);
        return amount;
         },
         "AmountEntry",
         {17, 14, 0},
         ""},
        {[] {
        auto* count = new CCountInputElement();
        count->SetMaxLength(3);
        return count;
         },
         "NumberEntry",
         {3, 4},
         ""},
        {[] {
        auto* percent = new CPercentInputElement();
        percent->SetMaxLength(3);
        return percent;
         },
         "PercentEntry",
         {3, 4},
         ""},
        {[] { return new CBalanceInputElement(true); }, "BalanceEntry", {11, 0, 1}, ""},
        {[] { return new CValueDisplayElement(); }, "ValueField", {12, 9}, ""},
        {[] {
        auto* text = new CMultiLineInputElement(3);
        text->SetWidth(20);
        return text;
         },
         "MultiLineEntry",
         {60, 20, 3},
         ""},
        {[] {
        auto* text = new CInputElement();
        // Bound before the element is added, unlike Screen::Add, which binds after adding it.
        text->BindValue("sNaam");
        return text;
         },
         "TextEntry",
         {10, 10, 0},
         ""},
        {[] {
        auto* row = new CRowElement(nullptr);
        row->SetRowKind(1);
        return row;
         },
         "Row",
         {1},
         ""},
        {[] { return new CListBoxElement(70, 1); }, "Listbox", {70}, ""},
        {[] { return new CRadioGroupElement(0, 0); }, "RadioGroup", {}, ""},
        {[] { return new CBalanceGroupElement(0, 0); }, "Group", {}, ""},
        {[] {
        auto* line = new CLineElement();
        line->SetLength(30);
        line->SetOperator(2);
        return line;
         },
         "Line",
         {30, 1, 2},
         ""},
        {[] { return new CTaskEntry(nullptr); }, "Task", {}, ""},
        {[] { return new CSeparatorEntry(nullptr); }, "Separator", {}, ""},
        };
    for (const Case& c : cases) {
        // A fresh screen for each case, so each element is the only child of the page content.
        Screen screen;
        CScreenElement* element = screen.Add(c.make());
        screen.Show();
        FakeControl* control = screen.Control(element);
        ASSERT_NE(control, nullptr) << c.kind;
        EXPECT_EQ(control->Kind(), c.kind);
        EXPECT_EQ(control->Creation().args, c.args) << c.kind;
        EXPECT_EQ(control->Creation().text, c.text) << c.kind;
        // Each control must be created under the control of the page content's view.
        EXPECT_EQ(control->Creation().parent, screen.gui.ControlOf(screen.page.GetContent()->GetOwnView()));
    }
}

TEST(Views, TabWithARefusedValueKeepsTheFocusAndShowsWhy) {
    Screen s;
    auto* amount = s.Add(new CAmountInputElement(true), "wBedrag");
    auto* name = s.Add(new CInputElement(), "sNaam");
    s.Show();
    s.Focus(amount);

    // "-5" is refused here: the tab fails, focus and the current view stay put, one message is
    // shown, the name field is never focused, the record keeps an empty value and the control
    // stays modified.
    s.Type(amount, "-5");
    EXPECT_FALSE(amount->GetOwnView()->TabMove(false));
    EXPECT_EQ(GetCurrentView(), amount->GetOwnView());
    EXPECT_EQ(s.presenter.ShownTexts(), std::vector<std::string>({"melding 9001"}));
    EXPECT_EQ(s.Control(name)->FocusCount(), 0);
    EXPECT_EQ(ReadText("aangever.wBedrag"), CValue().ToText());
    EXPECT_TRUE(s.Control(amount)->IsModified());

    // An accepted "5" lets the tab reach the name field, writes 5 to the record and clears the
    // modified flag.
    s.Type(amount, "5");
    EXPECT_TRUE(amount->GetOwnView()->TabMove(false));
    EXPECT_EQ(GetCurrentView(), name->GetOwnView());
    EXPECT_FALSE(s.Control(amount)->IsModified());
    EXPECT_EQ(ReadText("aangever.wBedrag"), CValue::FromDouble(5).ToText());
    // Backwards, and round the page.
    EXPECT_TRUE(name->GetOwnView()->TabMove(true));
    EXPECT_EQ(GetCurrentView(), amount->GetOwnView());
    // From the first field, tabbing back wraps round to the last one.
    EXPECT_TRUE(amount->GetOwnView()->TabMove(true));
    EXPECT_EQ(GetCurrentView(), name->GetOwnView());
}

TEST(Views, AKillFocusRuleThatRefusesKeepsFocusAndCurrentViewOnTheOldField) {
    Screen s;
    auto* first = s.Add(new CInputElement(), "sNaam");
    auto* second = s.Add(new CInputElement(), "sPin");
    AddRuleEvent(first, ScreenEventKillFocus, "ACTNee()");
    s.Show();
    s.Focus(first);
    const int focusBefore = s.Control(first)->FocusCount();

    // The first field's refusing kill-focus rule stops the move: the second field gets nothing,
    // the first is focused once more and the focus record still points at its control.
    EXPECT_FALSE(second->GetOwnView()->TakeFocus());
    EXPECT_EQ(GetCurrentView(), first->GetOwnView());
    EXPECT_EQ(s.Control(first)->FocusCount(), focusBefore + 1);
    EXPECT_EQ(GetFocusRecord().GetCurrent(), s.Control(first));
}

TEST(Views, ASetFocusRuleThatRefusesPutsTheOldFieldBack) {
    Screen s;
    auto* first = s.Add(new CInputElement(), "sNaam");
    auto* second = s.Add(new CInputElement(), "sPin");
    AddRuleEvent(second, ScreenEventSetFocus, "ACTNee()");
    s.Show();
    s.Focus(first);

    // Here the second field's set-focus rule refuses, and the first field is put back.
    EXPECT_FALSE(second->GetOwnView()->TakeFocus());
    EXPECT_EQ(GetCurrentView(), first->GetOwnView());
    EXPECT_EQ(GetFocusRecord().GetCurrent(), s.Control(first));
    // Without a current view the refusal leaves none.
    SetCurrentView(nullptr);
    EXPECT_FALSE(second->GetOwnView()->TakeFocus());
    EXPECT_EQ(GetCurrentView(), nullptr);
}

TEST(Views, CaptionsAreCutExpandedOnlyFromScriptTextAndNeverFromValues) {
    Screen s;
    // The name's value looks like script text, to show that values are shown as they are.
    Write("aangever.sNaam", CValue::FromText("@@05"));
    auto* longLabel = s.Add(new CLabelElement(LabelStylePlain));
    longLabel->SetText(std::string(1100, 'x'));
    auto* send = s.Add(new CButtonElement(ButtonSend));
    send->SetText("@@05");
    auto* greeting = s.Add(new CLabelElement(LabelStylePlain));
    greeting->SetText("Dag @@07");
    auto* name = s.Add(new CInputElement(), "sNaam");
    auto* rule = s.Add(new CValueDisplayElement(), "TXTGroet()");
    s.Show();

    // A caption of 1100 characters is cut to its first 1023.
    EXPECT_EQ(s.Control(longLabel)->GetLabel(), std::string(1023, 'x'));
    // The button is created with no text and gets its caption, expanded from its script text, only
    // afterwards.
    EXPECT_EQ(s.Control(send)->Creation().text, "");
    EXPECT_EQ(s.Control(send)->GetLabel(), "Verzenden");
    // The template inserts the name; the name itself is not expanded.
    EXPECT_EQ(s.Control(greeting)->GetLabel(), "Dag @@05");
    EXPECT_EQ(s.Control(name)->GetLabel(), "@@05");
    // The rule's result also keeps the name value unexpanded, and the value field is disabled.
    EXPECT_EQ(s.Control(rule)->GetLabel(), "Hallo @@05");
    EXPECT_FALSE(rule->GetOwnView()->IsEnabled());
}

TEST(Views, FunctionKeysHelpAndPageMoves) {
    // The toolbar reports button code 8 as shown only once printShown is set; MainScreen only
    // gives Main a scope.
    struct MainScreen : Screen {
        struct Main : TestContainer {
            bool printShown = false;
            bool IsToolbarButtonShown(int code) override { return code == 8 && printShown; }
        };
    };
    // Built by hand rather than with Screen, because this test needs its own container set as the
    // main container.
    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    MainScreen::Main main;
    SetMainContainer(&main);
    TestPage& page = main.Page();
    page.MakeCurrent();
    auto* field = new CInputElement();
    page.GetContent()->AddChild(field, true);
    page.GetContent()->SetExplanationIndex(31);
    page.Show();
    OnlyEntriesFocusable(gui);
    ASSERT_TRUE(field->GetOwnView()->TakeFocus());

    // Static, so the lambda reaches it without capturing; cleared first because it outlives each
    // run of the test.
    static std::vector<std::string> opened;
    opened.clear();
    SetScreenDialogOpener([](const std::string& name, const std::string&) {
        opened.push_back(name);
        return true;
    });
    CElementView* view = field->GetOwnView();
    // Both keys count as handled although nothing opens while the print button is hidden.
    EXPECT_TRUE(view->HandleFunctionKey(7, false));  // print button hidden
    EXPECT_TRUE(view->HandleFunctionKey(5, false));  // no open button
    main.printShown = true;
    // A repeated key press opens nothing, even with the print button shown.
    view->HandleFunctionKey(7, true);  // repeated
    EXPECT_TRUE(opened.empty());
    view->HandleFunctionKey(7, false);
    view->HandleFunctionKey(2, false);
    EXPECT_EQ(opened, std::vector<std::string>({"PRINT", "SETTINGS"}));
    view->HandleFunctionKey(6, false);
    EXPECT_TRUE(gui.WasCalled("RunTool:0"));
    view->HandleFunctionKey(3, false);
    // Key 3 counts as one accept on the main container, after key 6 ran tool 0.
    EXPECT_EQ(main.accepts, 1);

    view->ShowHelp();
    // Help opens the section set on the page content with SetExplanationIndex.
    EXPECT_EQ(gui.HelpSections(), std::vector<int>({31}));
    EXPECT_FALSE(view->PageMove(1));
    EXPECT_FALSE(view->PageMove(2));
}
