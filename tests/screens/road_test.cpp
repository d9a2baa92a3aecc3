// The road of a typed value on a small document: from the control through
// the element and its field reference into the document, and back to every
// element that shows the field or depends on a rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/env/environment.h"
#include "core/node/node.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/element_container_link.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "support/fake_gui_system.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// The applicant's screen: name twice, a greeting rule, a label with the
// name in its text, the amount shown only after the choice, and its double.
struct ApplicantScreen {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    TestPage& page = container.Page();
    CInputElement* name = nullptr;
    CInputElement* nameAgain = nullptr;
    CValueDisplayElement* greeting = nullptr;
    CLabelElement* label = nullptr;
    CCheckBoxElement* choice = nullptr;
    CAmountInputElement* amount = nullptr;
    CValueDisplayElement* doubled = nullptr;

    ApplicantScreen() {
        page.MakeCurrent();
        SelectCurrentRecord("aangever");
        CScreenElement* content = page.GetContent();
        auto add = [content](auto* element, const std::string& value) {
            content->AddChild(element, true);
            if (!value.empty()) element->BindValue(value);
            return element;
        };
        name = add(new CInputElement(), "sNaam");
        nameAgain = add(new CInputElement(), "/aangever.sNaam");
        greeting = add(new CValueDisplayElement(), "TXTGroet()");
        label = add(new CLabelElement(LabelStylePlain), "");
        label->SetText("Aanvrager: @@07");
        choice = add(new CCheckBoxElement(false), "bKeuze");
        amount = add(new CAmountInputElement(true), "wBedrag");
        amount->BindVisibility("VISBedrag()");
        doubled = add(new CValueDisplayElement(), "Dubbel()");
        doubled->BindVisibility("VISBedrag()");
        page.Show();
        OnlyEntriesFocusable(gui);
    }

    FakeControl* Control(CScreenElement* element) { return gui.ControlOf(element->GetOwnView()); }
    std::string Shown(CScreenElement* element) { return Control(element)->GetLabel(); }
    // Types a text and commits it as the control does.
    bool Commit(CScreenElement* element, const std::string& text) {
        Control(element)->SetLabel(text);
        Control(element)->SetModified(true);
        return element->GetOwnView()->CommitValue();
    }
};

}  // namespace

TEST(TypedValueRoad, AStoredTextReachesTheDocumentAndEveryElementThatShowsIt) {
    ApplicantScreen s;
    CChangeJournal::BeginTransaction();
    const int changesBefore = s.page.changes;

    ASSERT_TRUE(s.Commit(s.name, "Jansen"));
    EXPECT_EQ(ReadText("aangever.sNaam"), "Jansen");
    EXPECT_FALSE(s.Control(s.name)->IsModified());
    EXPECT_TRUE(s.name->IsChanged());
    // The page heard of the change and validated anew: the other field of
    // the name, the rule and the label with the name all show it.
    EXPECT_EQ(s.page.changes, changesBefore + 1);
    EXPECT_EQ(s.Shown(s.nameAgain), "Jansen");
    EXPECT_EQ(s.Shown(s.greeting), "Hallo Jansen");
    EXPECT_EQ(s.Shown(s.label), "Aanvrager: Jansen");
    // The writer's own control keeps what was typed, no re-read.
    EXPECT_EQ(s.Shown(s.name), "Jansen");
    CChangeJournal::EndTransaction(false);
}

TEST(TypedValueRoad, ARefusedValueIsNotStoredAndItsMessageWaits) {
    ApplicantScreen s;
    EXPECT_FALSE(s.amount->GetOwnView()->IsShown());
    EXPECT_FALSE(s.Control(s.doubled)->IsShown());

    // The choice is stored through its element: the rule shows the amount.
    ASSERT_TRUE(s.choice->SetBoolean(true, true));
    EXPECT_TRUE(s.amount->GetOwnView()->IsShown());
    EXPECT_TRUE(s.Control(s.doubled)->IsShown());
    EXPECT_FALSE(s.doubled->GetOwnView()->IsEnabled());

    EXPECT_FALSE(s.Commit(s.amount, "-12"));
    EXPECT_EQ(ReadText("aangever.wBedrag"), CValue().ToText());
    EXPECT_TRUE(s.Control(s.amount)->IsModified());
    ASSERT_EQ(PendingMessageCount(), 1);
    EXPECT_EQ(HighestMessageKind(), MessageKindError);
    ClearMessages();

    // Letters are no amount: message 1013 of the kind's own check.
    EXPECT_FALSE(s.Commit(s.amount, "12a"));
    EXPECT_EQ(PendingMessageCount(), 1);
    ClearMessages();

    ASSERT_TRUE(s.Commit(s.amount, "21"));
    EXPECT_EQ(s.Shown(s.doubled), "42");

    // The choice goes: the amount and its double hide again.
    ASSERT_TRUE(s.choice->SetBoolean(false, true));
    EXPECT_FALSE(s.amount->GetOwnView()->IsShown());
    EXPECT_FALSE(s.Control(s.doubled)->IsShown());
}

TEST(TypedValueRoad, ATooLongTextIsCutWithANoticeAndStoredOnlyOnTheNextCommit) {
    ApplicantScreen s;
    EXPECT_FALSE(s.Commit(s.name, "Abcdefghijklm"));
    EXPECT_EQ(ReadText("aangever.sNaam"), "");
    EXPECT_EQ(s.Shown(s.name), "Abcdefghij");
    EXPECT_TRUE(s.Control(s.name)->IsModified());
    ShowQueuedMessages(false);
    ASSERT_EQ(s.presenter.Shown().size(), 1u);
    EXPECT_EQ(s.presenter.Shown()[0].text,
              "De waarde is aangepast, omdat deze meer karakters bevatte dan is toegestaan.");
    EXPECT_EQ(s.presenter.Shown()[0].subject, s.name);

    EXPECT_TRUE(s.name->GetOwnView()->CommitValue());
    EXPECT_EQ(ReadText("aangever.sNaam"), "Abcdefghij");
}

TEST(TypedValueRoad, AChangeTheProductRefusesShowsTheHeldValueAgain) {
    ApplicantScreen s;
    Write("aangever.sNaam", CValue::FromText("Oud"));
    s.page.Reset();
    s.page.Recalc();
    s.page.Refresh();
    s.page.Show();
    ASSERT_EQ(s.Shown(s.name), "Oud");

    CChangeJournal::BeginTransaction();
    CheckChangeAllowed(true, true);
    s.tree.host.allowChange = false;
    EXPECT_FALSE(s.Commit(s.name, "Nieuw"));
    EXPECT_EQ(ReadText("aangever.sNaam"), "Oud");
    EXPECT_EQ(s.Shown(s.name), "Oud");
    CChangeJournal::EndTransaction(false);
}

TEST(TypedValueRoad, StoringASavedFieldTakesTheActiveTaskBackToNotDone) {
    ApplicantScreen s;
    Write("bKlaar", CValue::FromBool(true));
    auto* task = new CTaskEntry(nullptr);
    s.page.GetContent()->AddChild(task, true);
    task->BindValue("/bKlaar");
    SetActiveTask(task);

    auto* pin = new CInputElement();
    s.page.GetContent()->AddChild(pin, true);
    pin->BindValue("sPin");
    s.page.Show();
    ASSERT_TRUE(s.Commit(pin, "12345"));
    EXPECT_EQ(ReadText("bKlaar"), CValue::FromBool(true).ToText());

    ASSERT_TRUE(s.Commit(s.name, "Jansen"));
    EXPECT_EQ(ReadText("bKlaar"), CValue::FromBool(false).ToText());
}

TEST(TypedValueRoad, MessagesApplyByModeConditionAndValue) {
    ApplicantScreen s;
    auto* required = new CMessageElement(MessageKindError, false);
    s.name->GetMessageList()->AddChild(required, true);
    required->SetSubject(s.name);
    required->SetText("Vul uw naam in");
    auto* warning = new CMessageElement(MessageKindWarning, true);
    s.name->GetMessageList()->AddChild(warning, true);
    warning->SetSubject(s.name);
    warning->AddCondition("bKeuze");
    warning->SetText("Let op");
    s.page.Show();

    struct Case {
        const char* name;
        bool choice;
        int mode;
        int expected;  // messages raised
    };
    const Case cases[] = {
        {"", false, 0, 1},      // required: every mode while empty
        {"", true, 1, 1},       // an Error stops the list
        {"Piet", true, 0, 0},   // a warning waits for the accept
        {"Piet", true, 1, 1},   // ... and applies then
        {"Piet", false, 1, 0},  // its condition is false
        {"Piet", true, 2, 0},   // done screen: only when the name changed
    };
    for (const Case& c : cases) {
        Write("aangever.sNaam", CValue::FromText(c.name));
        Write("aangever.bKeuze", CValue::FromBool(c.choice));
        const int previous = SetMessageMode(c.mode);
        s.name->GetMessageList()->Validate(nullptr, nullptr);
        SetMessageMode(previous);
        EXPECT_EQ(PendingMessageCount(), c.expected) << c.name << " " << c.choice << " " << c.mode;
        DiscardMessages();
    }
}

TEST(TypedValueRoad, AFieldTheModelWritesRefreshesTheMainContainersElements) {
    ApplicantScreen s;
    SetMainContainer(&s.container);
    CElementScreenLink link;
    Write("aangever.sNaam", CValue::FromText("Model"));
    int node = -1;
    const int member = MemberOf("aangever.sNaam", &node);
    GetEnvironment()->RefreshField(node, member);
    EXPECT_TRUE(s.name->GetOwnView()->IsCaptionStale());
    EXPECT_TRUE(s.nameAgain->GetOwnView()->IsCaptionStale());
    EXPECT_FALSE(s.choice->GetOwnView()->IsCaptionStale());
    s.page.Reset();
    s.page.Show();
    EXPECT_EQ(s.Shown(s.nameAgain), "Model");
}

// An action's rule writes fields through the model, past the screen's
// references. Once the button that runs it is clicked, every element that
// shows those fields or depends on them shows the document: the entries,
// the rule, the label, the check box and the amount the choice shows; and
// the entry, not modified, leaves the copy as it is when it is left.
TEST(TypedValueRoad, FieldsAnActionWritesShowAtOnce) {
    ApplicantScreen s;
    Write("aangever.kind(0).sNaam", CValue::FromText("Kim"));
    auto* button = new CButtonElement(ButtonPopup);
    s.page.GetContent()->AddChild(button, true);
    auto* item = new CActionItem();
    item->SetEventCode(ScreenEventClick);
    button->GetEventList()->AddChild(item, true);
    item->BindValue("ACTOvernemen()");
    s.page.Show();
    OnlyEntriesFocusable(s.gui);
    ASSERT_FALSE(s.amount->GetOwnView()->IsShown());

    button->GetOwnView()->OnClickedFocus();
    EXPECT_EQ(ReadText("aangever.sNaam"), "Kim");
    EXPECT_EQ(s.Shown(s.name), "Kim");
    EXPECT_EQ(s.Shown(s.nameAgain), "Kim");
    EXPECT_EQ(s.Shown(s.greeting), "Hallo Kim");
    EXPECT_EQ(s.Shown(s.label), "Aanvrager: Kim");
    EXPECT_TRUE(s.Control(s.choice)->IsSelected());
    EXPECT_TRUE(s.amount->GetOwnView()->IsShown());

    EXPECT_FALSE(s.Control(s.name)->IsModified());
    ASSERT_TRUE(s.name->GetOwnView()->TakeFocus());
    ASSERT_TRUE(s.name->GetOwnView()->TabMove(false));
    EXPECT_EQ(ReadText("aangever.sNaam"), "Kim");

    // An action that runs while the person types in an entry leaves what
    // they typed there, to be stored when they leave it.
    Write("aangever.kind(0).sNaam", CValue::FromText("Daan"));
    s.Control(s.nameAgain)->SetLabel("Jan");
    s.Control(s.nameAgain)->SetModified(true);
    SetCurrentView(s.nameAgain->GetOwnView());
    ASSERT_TRUE(item->Dispatch(ScreenEventClick));
    EXPECT_EQ(s.Shown(s.name), "Daan");
    EXPECT_EQ(s.Shown(s.nameAgain), "Jan");
    EXPECT_TRUE(s.Control(s.nameAgain)->IsModified());
}
