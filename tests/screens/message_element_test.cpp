// Script messages: when they apply (kind, message mode, first condition,
// value), and their modal showing through the GUI system's message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/node/change_journal.h"
#include "core/text/message_queue.h"
#include "gui/creation_context.h"
#include "screen_test_tree.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_message.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// The applicant's name with a second field after it; messages are about the
// name.
struct NameScreen {
    // The test tree backs the record values that the entries below are bound to and that the tests
    // write.
    ScreenTestTree tree;
    FakeGuiSystem gui;
    CInMemoryTextServices texts;
    TestPage page;
    // The field that every message made by AddMessage is about; the tests use it to read and
    // change the subject's visibility, focus and explanation index.
    CInputElement* name = nullptr;
    // The second entry, which exists so that focus has somewhere else to be: it is focused before
    // a box is shown, and it receives the focus when the subject cannot take it.
    CInputElement* next = nullptr;

    NameScreen() {
        // These two texts are what a hint appends: 2404 when no explanation index applies, 2405
        // when one does, as BoxTextHintHelpTopicAndLength expects.
        texts.SetMessage(2404, " Geen toelichting.");
        texts.SetMessage(2405, " Zie de toelichting.");
        page.MakeCurrent();
        // The record is selected before the bindings, so the bare names "sNaam" and "wBedrag" are
        // the values the tests write as aangever.sNaam and aangever.wBedrag.
        SelectCurrentRecord("aangever");
        name = new CInputElement();
        page.GetContent()->AddChild(name, true);
        name->BindValue("sNaam");
        next = new CInputElement();
        page.GetContent()->AddChild(next, true);
        next->BindValue("wBedrag");
        page.Show();
        // This runs after Show so that only the entries can take the focus, which lets the focus
        // test predict where the focus goes.
        OnlyEntriesFocusable(gui);
    }

    // Appends to the name's message list in call order, and AnErrorThatAppliesEndsItsList depends
    // on that order; the subject is always the name entry.
    CMessageElement* AddMessage(MessageKind kind, bool hint, const std::string& text) {
        auto* message = new CMessageElement(kind, hint);
        name->GetMessageList()->AddChild(message, true);
        message->SetSubject(name);
        message->SetText(text);
        return message;
    }
};

}  // namespace

TEST(MessageElement, AppliesByKindModeFirstConditionAndValue) {
    NameScreen s;
    struct Case {
        const char* what;
        MessageKind kind;
        std::vector<std::string> conditions;
        int mode;
        const char* name;
        bool changed;  // the name was written in the open transaction
        bool choice;   // aangever.bKeuze
        bool applies;
    };
    const Case cases[] = {
        // Without a condition: a required field, whatever kind and mode.
        {"required error", MessageKindError, {}, 0, "", false, false, true},
        {"required warning, mode 0", MessageKindWarning, {}, 0, "", false, false, true},
        {"required info, mode 2 unchanged", MessageKindInfo, {}, 2, "", false, false, true},
        {"required, filled", MessageKindError, {}, 1, "Piet", false, false, false},
        // With a condition the mode filters Info and Warning.
        {"warning, mode 0", MessageKindWarning, {"bKeuze"}, 0, "Piet", true, true, false},
        {"warning, mode 1", MessageKindWarning, {"bKeuze"}, 1, "Piet", false, true, true},
        {"warning, mode 2 unchanged", MessageKindWarning, {"bKeuze"}, 2, "Piet", false, true, false},
        {"warning, mode 2 changed", MessageKindWarning, {"bKeuze"}, 2, "Piet", true, true, true},
        {"info, mode 1", MessageKindInfo, {"bKeuze"}, 1, "Piet", false, true, true},
        {"info, mode 0", MessageKindInfo, {"bKeuze"}, 0, "Piet", true, true, false},
        {"error ignores mode 0", MessageKindError, {"bKeuze"}, 0, "Piet", false, true, true},
        {"error ignores mode 2 unchanged", MessageKindError, {"bKeuze"}, 2, "Piet", false, true, true},
        {"condition false", MessageKindError, {"bKeuze"}, 1, "Piet", false, false, false},
        // Only the first condition decides.
        {"first true, second false", MessageKindError, {"bKeuze", "ACTNee()"}, 1, "Piet", false, true, true},
        {"first false, second true", MessageKindError, {"ACTNee()", "bKeuze"}, 1, "Piet", false, true, false},
        // An empty name is no condition: only while the subject is empty.
        {"only empty, empty", MessageKindError, {"", "bKeuze"}, 1, "", false, true, true},
        {"only empty, filled", MessageKindError, {"", "bKeuze"}, 1, "Piet", false, true, false},
        {"only empty alone, mode 0", MessageKindWarning, {""}, 0, "", false, false, true},
        {"only empty alone, filled", MessageKindWarning, {""}, 1, "Piet", false, false, false},
    };
    // Each case rebuilds its state: the choice, the name, a fresh transaction, one message and the
    // mode. All of it is undone at the end of the loop, so cases do not leak into each other.
    for (const Case& c : cases) {
        Write("aangever.bKeuze", CValue::FromBool(c.choice));
        // For a changed case, the name starts empty before the transaction and gets its value
        // inside it. For example, "warning, mode 2 changed" has "" outside and "Piet" inside, so
        // the journal sees a change and mode 2 lets the warning through.
        Write("aangever.sNaam", CValue::FromText(c.changed ? "" : c.name));
        CChangeJournal::BeginTransaction();
        if (c.changed) Write("aangever.sNaam", CValue::FromText(c.name));
        CMessageElement* message = s.AddMessage(c.kind, false, "Bericht");
        for (const std::string& condition : c.conditions) message->AddCondition(condition);
        // SetMessageMode returns the mode it replaces, which is restored after the checks so that
        // later cases and tests start from it.
        const int previousMode = SetMessageMode(c.mode);

        // Validate reports whether the message applies and, when it does, queues the message
        // itself, which the count check and PopMessage then confirm.
        EXPECT_EQ(message->Validate(nullptr, nullptr), c.applies) << c.what;
        EXPECT_EQ(PendingMessageCount(), c.applies ? 1 : 0) << c.what;
        if (c.applies) {
            EXPECT_EQ(PopMessage(), message) << c.what;
        }

        SetMessageMode(previousMode);
        // The queue is emptied before the message is deleted, because the queue hands back element
        // pointers.
        DiscardMessages();
        delete message;
        CChangeJournal::EndTransaction(false);
    }
}

TEST(MessageElement, NeverAppliesToAHiddenOrUnboundSubject) {
    NameScreen s;
    CMessageElement* message = s.AddMessage(MessageKindError, false, "Vul uw naam in");
    // The name is empty and the message has no condition, so it applies as a required-field
    // message; the queue is then emptied so the final count covers only the cases below.
    ASSERT_TRUE(message->Validate(nullptr, nullptr));
    DiscardMessages();

    s.name->GetOwnView()->Hide();
    EXPECT_FALSE(message->Validate(nullptr, nullptr));

    // A label is shown but bound to no field.
    auto* label = new CLabelElement(LabelStylePlain);
    s.page.GetContent()->AddChild(label, true);
    label->SetText("Naam");
    s.page.Show();
    ASSERT_TRUE(label->GetOwnView()->IsShown());
    message->SetSubject(label);
    // A label is shown but has no bound field, so it is no subject a message can apply to; a null
    // subject is also expected to give false.
    EXPECT_FALSE(message->Validate(nullptr, nullptr));
    message->SetSubject(nullptr);
    EXPECT_FALSE(message->Validate(nullptr, nullptr));
    EXPECT_EQ(PendingMessageCount(), 0);
}

TEST(MessageElement, AnErrorThatAppliesEndsItsList) {
    NameScreen s;
    s.AddMessage(MessageKindWarning, false, "eerst");
    s.AddMessage(MessageKindError, false, "fout");
    s.AddMessage(MessageKindWarning, false, "nooit gevraagd");
    // The first warning applies because the name is empty, and the error applies and stops the
    // list, so the third message is never validated and only 2 are pending.
    EXPECT_TRUE(s.name->GetMessageList()->Validate(nullptr, nullptr));
    EXPECT_EQ(PendingMessageCount(), 2);
    ShowQueuedMessages(false);
    // The error is expected to be shown first even though it was queued second.
    EXPECT_EQ(s.gui.ShownMessageTexts(), std::vector<std::string>({"fout", "eerst"}));
}

TEST(MessageElement, ShowsModallyAnswersTheUsersChoiceAndGivesTheFocusBack) {
    NameScreen s;
    CMessageElement* message = s.AddMessage(MessageKindWarning, false, "Klopt uw naam?");
    message->SetTitle("Let op");
    message->SetButtons(MessageButtonsYesNoCancel);
    s.next->GetOwnView()->TakeFocus();
    ASSERT_EQ(GetCurrentView(), s.next->GetOwnView());
    CCreationContext* context = s.gui.GetCreationContext();
    FakeControl* before = s.gui.ControlOf(s.next->GetOwnView());
    // The creation parent is set to the next field's control so the test can check that showing
    // the box puts that parent back.
    context->SetParent(before);

    s.gui.ScriptAnswers({MessageResultNo});
    // The fake answers No, and Show both returns that answer and keeps it as the result.
    EXPECT_EQ(message->Show(), MessageResultNo);
    EXPECT_EQ(message->GetResult(), MessageResultNo);
    ASSERT_EQ(s.gui.ShownMessages().size(), 1u);
    const FakeShownMessage& shown = s.gui.ShownMessages().front();
    EXPECT_EQ(shown.text, "Klopt uw naam?");
    EXPECT_EQ(shown.kind, MessageKindWarning);
    EXPECT_EQ(shown.buttons, MessageButtonsYesNoCancel);
    EXPECT_EQ(shown.title, "Let op");
    // No explanation index was set on the message or the subject, so the help topic is 0.
    EXPECT_EQ(shown.helpTopic, 0);
    // The box is gone, the creation parent is back and the subject has the
    // focus again.
    EXPECT_EQ(message->GetOwnView()->GetControl(), nullptr);
    EXPECT_EQ(context->GetParent(), before);
    // The focus was on the next field before the box, but afterwards it goes to the subject, not
    // back to where it was.
    EXPECT_EQ(GetCurrentView(), s.name->GetOwnView());

    // Shown again through the queue: a new box, the new answer.
    s.gui.ScriptAnswers({MessageResultCancel});
    PushMessage(message);
    EXPECT_EQ(ShowQueuedMessages(false), MessageResultCancel);
    EXPECT_EQ(message->GetResult(), MessageResultCancel);
    // A second showing builds a second box rather than reusing the first.
    EXPECT_EQ(s.gui.CallCount("CreateMessageBox"), 2);

    // A subject that cannot take the focus hands it to the next field.
    s.name->GetOwnView()->Disable();
    // No answer is scripted any more, and the test expects Ok. The disabled subject cannot take
    // the focus, so it moves on to the next field.
    EXPECT_EQ(message->Show(), MessageResultOk);
    EXPECT_EQ(GetCurrentView(), s.next->GetOwnView());
}

TEST(MessageElement, AnEmptyTextShowsNothing) {
    NameScreen s;
    CMessageElement* message = s.AddMessage(MessageKindError, true, "");
    // This is a hint message, yet an empty text creates no box at all and returns None, so a hint
    // alone is never shown.
    EXPECT_EQ(message->Show(), MessageResultNone);
    EXPECT_FALSE(s.gui.WasCalled("CreateMessageBox"));
}

TEST(MessageElement, BoxTextHintHelpTopicAndLength) {
    NameScreen s;
    const std::string longText(505, 'x');
    struct Case {
        const char* what;
        bool hint;
        int ownIndex;
        int subjectIndex;
        std::string text;
        std::string shown;
        int helpTopic;
    };
    const std::vector<Case> cases = {
        {"no hint", false, 0, 0, "Let op", "Let op", 0},
        {"hint without explanation", true, 0, 0, "Let op", "Let op Geen toelichting.", 0},
        {"own explanation", true, 12, 0, "Let op", "Let op Zie de toelichting.", 12},
        {"the subject's explanation", true, 0, 7, "Let op", "Let op Zie de toelichting.", 7},
        {"own before the subject's", false, 12, 7, "Let op", "Let op", 12},
        {"placeholders expand", false, 0, 0, "Klik @@05", "Klik Verzenden", 0},
        {"cut before the hint", false, 0, 0, longText + longText, longText + longText.substr(0, 6), 0},
        {"cut after the hint", true, 0, 0, longText, longText + " Geen ", 0},
    };
    for (const Case& c : cases) {
        // The subject's index stays on the name entry, so every case sets it, including back to 0.
        s.name->SetExplanationIndex(c.subjectIndex);
        CMessageElement* message = s.AddMessage(MessageKindWarning, c.hint, c.text);
        message->SetExplanationIndex(c.ownIndex);
        const size_t before = s.gui.ShownMessages().size();
        message->Show();
        ASSERT_EQ(s.gui.ShownMessages().size(), before + 1) << c.what;
        EXPECT_EQ(s.gui.ShownMessages().back().text, c.shown) << c.what;
        EXPECT_EQ(s.gui.ShownMessages().back().helpTopic, c.helpTopic) << c.what;
        delete message;
    }
}

TEST(MessageElement, AMissingHintMessageIsNotAppended) {
    NameScreen s;
    // With this instance in place the hint lookups find nothing, and the bare text is expected
    // with no suffix.
    CInMemoryTextServices without;  // knows neither 2404 nor 2405
    CMessageElement* message = s.AddMessage(MessageKindWarning, true, "Let op");
    message->Show();
    ASSERT_EQ(s.gui.ShownMessages().size(), 1u);
    EXPECT_EQ(s.gui.ShownMessages().front().text, "Let op");
}

TEST(MessageElement, AQueuedMessageWhosePageIsEmptiedIsNeverShown) {
    NameScreen s;
    // This records queued messages that have no element, which are shown through the presenter
    // instead of a message box.
    CRecordingMessagePresenter presenter;
    s.AddMessage(MessageKindError, false, "Vul uw naam in");
    ASSERT_TRUE(s.name->GetMessageList()->Validate(nullptr, nullptr));
    QueueMessage(MessageKindInfo, "Blijft staan");
    ASSERT_EQ(PendingMessageCount(), 2);

    s.page.DeleteChildren();
    // Emptying the page drops its queued element message, which leaves only the plain info.
    EXPECT_EQ(PendingMessageCount(), 1);
    EXPECT_EQ(ShowQueuedMessages(false), MessageResultOk);
    EXPECT_EQ(presenter.ShownTexts(), std::vector<std::string>({"Blijft staan"}));
    // Only the plain text reaches the presenter, and no box is ever created for the dropped error.
    EXPECT_FALSE(s.gui.WasCalled("CreateMessageBox"));
}
