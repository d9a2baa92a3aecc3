/*
 * Checks how a message box picks its buttons, Enter and Escape answers, icon and title, and how
 * showing one behaves against a fake GUI system. A shown box hands its answer back both as its
 * result and as the system's last error. While a message batch is on, boxes are queued instead of
 * shown, up to kDeferredMessageLimit, together with the control that had focus.
 * FlushDeferredMessages later shows them, latest first, and refocuses that control. A box asked
 * for while another is on screen is dropped, which CMessageBox::IsShowing tracks.
 */
#include <gtest/gtest.h>

#include "gui/deferred_messages.h"
#include "gui/focus_record.h"
#include "gui/message_box_style.h"
#include "support/fake_gui_system.h"

namespace {

TEST(MessageBoxStyle, ButtonsDefaultsAndIcons) {
    struct Case {
        MessageKind kind;
        MessageButtons buttons;
        MessageButtonSet set;
        MessageResult enter;
        MessageIcon icon;
    };
    // Without explicit buttons, info and error get Ok, and a warning gets Yes/No with No on Enter.
    // Explicit buttons replace the set. Enter answers Yes for an info box's Yes/No set but No for
    // a warning's default one, so the Enter answer is not fixed by the set alone.
    const Case cases[] = {
        {MessageKindInfo, MessageButtonsDefault, MessageButtonSet::Ok, MessageResultOk, MessageIcon::Information},
        {MessageKindError, MessageButtonsDefault, MessageButtonSet::Ok, MessageResultOk, MessageIcon::Error},
        {MessageKindWarning, MessageButtonsDefault, MessageButtonSet::YesNo, MessageResultNo, MessageIcon::Warning},
        {MessageKindInfo, MessageButtonsOk, MessageButtonSet::Ok, MessageResultOk, MessageIcon::Information},
        {MessageKindInfo, MessageButtonsYesNo, MessageButtonSet::YesNo, MessageResultYes, MessageIcon::Information},
        {MessageKindError, MessageButtonsOkCancel, MessageButtonSet::OkCancel, MessageResultCancel, MessageIcon::Error},
        // The keep-changes question: Enter keeps them.
        {MessageKindWarning, MessageButtonsYesNoCancel, MessageButtonSet::YesNoCancel, MessageResultYes,
         MessageIcon::Warning},
        // The discard question: Enter goes back.
        {MessageKindWarning, MessageButtonsOkCancel, MessageButtonSet::OkCancel, MessageResultCancel,
         MessageIcon::Warning},
        {MessageKindInfo, MessageButtonsYesNoCancel, MessageButtonSet::YesNoCancel, MessageResultYes,
         MessageIcon::Information},
    };
    for (const Case& c : cases) {
        // The third argument only turns on help. It stays false for every row here, and the check
        // after the loop passes true.
        const CMessageBoxStyle style = MessageBoxStyleFor(c.kind, c.buttons, false);
        EXPECT_EQ(c.set, style.buttons) << c.kind << "/" << c.buttons;
        EXPECT_EQ(c.enter, DefaultAnswer(style)) << c.kind << "/" << c.buttons;
        EXPECT_EQ(c.icon, style.icon) << c.kind << "/" << c.buttons;
        EXPECT_FALSE(style.help);
    }
    EXPECT_TRUE(MessageBoxStyleFor(MessageKindInfo, MessageButtonsOk, true).help);
}

// A set with Cancel escapes to Cancel, Yes/No to No, and Ok alone to Ok.
TEST(MessageBoxStyle, EscapeAndCloseAnswers) {
    EXPECT_EQ(MessageResultOk, EscapeAnswer(MessageButtonSet::Ok));
    EXPECT_EQ(MessageResultCancel, EscapeAnswer(MessageButtonSet::OkCancel));
    EXPECT_EQ(MessageResultCancel, EscapeAnswer(MessageButtonSet::YesNoCancel));
    EXPECT_EQ(MessageResultNo, EscapeAnswer(MessageButtonSet::YesNo));
}

TEST(MessageBoxStyle, DialogIds) {
    EXPECT_EQ(MessageResultOk, ResultFromDialogId(5100));
    EXPECT_EQ(MessageResultCancel, ResultFromDialogId(5101));
    EXPECT_EQ(MessageResultYes, ResultFromDialogId(5103));
    EXPECT_EQ(MessageResultNo, ResultFromDialogId(5104));
    // An id other than the four mapped above falls back to Cancel.
    EXPECT_EQ(MessageResultCancel, ResultFromDialogId(-1));
}

TEST(MessageBoxStyle, Titles) {
    // With none, every lookup fails, so the built-in titles show. With numbered, only message 1810
    // answers, and the warning title is looked up under it. A title passed in wins over both.
    const MessageTextLookup none = [](int, std::string&) {
        return false;
    };
    const MessageTextLookup numbered = [](int number, std::string& text) {
        if (number != 1810) return false;
        text = "Waarschuwing";
        return true;
    };
    EXPECT_EQ("Info", MessageBoxTitle(MessageKindInfo, "", none));
    EXPECT_EQ("Fout!", MessageBoxTitle(MessageKindError, "", none));
    EXPECT_EQ("Let op!", MessageBoxTitle(MessageKindWarning, "", none));
    EXPECT_EQ("Waarschuwing", MessageBoxTitle(MessageKindWarning, "", numbered));
    EXPECT_EQ("Eigen titel", MessageBoxTitle(MessageKindError, "Eigen titel", numbered));
}

class MessageBoxShowing : public ::testing::Test {
protected:
    FakeGuiSystem gui;

    // Boxes are made through the fake system with no parent, so what they display is recorded in
    // gui's shown messages rather than put on screen.
    CMessageBox* Box(MessageKind kind, const std::string& text = "tekst",
                     MessageButtons buttons = MessageButtonsDefault) {
        return gui.CreateMessageBox(nullptr, text, kind, buttons, "", 0);
    }
};

TEST_F(MessageBoxShowing, TheAnswerTravelsAsTheLastErrorAndTheModifiersAreCleared) {
    // The fake dialog answers No, and Show must clear the Shift held before it.
    gui.ScriptAnswers({MessageResultNo});
    gui.SetKeyModifiers(ModifierShift);
    CMessageBox* box = Box(MessageKindWarning);
    box->Show();
    // The answer arrives through the last error as well as through GetResult.
    EXPECT_EQ(MessageResultNo, gui.GetLastError());
    EXPECT_EQ(MessageResultNo, box->GetResult());
    EXPECT_EQ(0, gui.GetKeyModifiers());
    ASSERT_EQ(1u, gui.ShownMessages().size());
    EXPECT_EQ("Let op!", gui.ShownMessages()[0].title);
    EXPECT_EQ(MessageButtonSet::YesNo, gui.ShownMessages()[0].style.buttons);
    box->Destroy();
}

TEST_F(MessageBoxShowing, ABoxAskedForDuringAClickWaitsForTheReleaseAndRefocuses) {
    FakeControl* field = static_cast<FakeControl*>(gui.CreateTextEntry(nullptr, 10, 10, 0));
    FakeControl* other = static_cast<FakeControl*>(gui.CreateTextEntry(nullptr, 10, 10, 0));
    field->SetFocus();
    // With a batch on, Show queues the box instead of displaying it and fails with
    // kGuiErrorFailed.
    SetMessageBatch(true);
    CMessageBox* info = Box(MessageKindInfo, "eerst");
    CMessageBox* error = Box(MessageKindError, "daarna");
    info->Show();
    error->Show();
    EXPECT_EQ(kGuiErrorFailed, gui.GetLastError());
    // Destroying the boxes leaves their queued messages in place.
    info->Destroy();
    error->Destroy();
    EXPECT_TRUE(gui.ShownMessages().empty());
    EXPECT_EQ(2, GetDeferredMessages().Count());

    // Focus moves elsewhere first, so the flush must restore the control that was focused when the
    // boxes were queued.
    other->SetFocus();
    SetMessageBatch(false);
    FlushDeferredMessages();
    // The flush shows the latest queued message first.
    EXPECT_EQ((std::vector<std::string>{"daarna", "eerst"}), gui.ShownMessageTexts());
    EXPECT_EQ(field, GetFocusControl());
    EXPECT_EQ(0, GetDeferredMessages().Count());
}

TEST_F(MessageBoxShowing, TheEleventhBoxOfAClickIsShownAtOnce) {
    SetMessageBatch(true);
    // Ten boxes fill the queue. The eleventh finds it full and is shown at once, which fixes
    // kDeferredMessageLimit at 10.
    for (int i = 0; i < 11; ++i) {
        CMessageBox* box = Box(MessageKindInfo, "melding " + std::to_string(i));
        box->Show();
        box->Destroy();
    }
    EXPECT_EQ(kDeferredMessageLimit, GetDeferredMessages().Count());
    EXPECT_EQ((std::vector<std::string>{"melding 10"}), gui.ShownMessageTexts());
    SetMessageBatch(false);
    FlushDeferredMessages();
    EXPECT_EQ(11u, gui.ShownMessages().size());
    // Index 0 is the eleventh box, shown earlier. The flush then begins with the last one queued,
    // melding 9.
    EXPECT_EQ("melding 9", gui.ShownMessages()[1].text);
}

TEST_F(MessageBoxShowing, ADestroyedControlIsNotRefocused) {
    FakeControl* field = static_cast<FakeControl*>(gui.CreateTextEntry(nullptr, 10, 10, 0));
    field->SetFocus();
    SetMessageBatch(true);
    CMessageBox* error = Box(MessageKindError);
    error->Show();
    error->Destroy();
    // Destroying the remembered control clears it from the refocus record. The flush still shows
    // the box but gives no focus, so FocusCount stays at the one call made above.
    field->Destroy();
    EXPECT_EQ(nullptr, GetDeferredMessages().GetRefocusControl());
    SetMessageBatch(false);
    FlushDeferredMessages();
    EXPECT_EQ(1u, gui.ShownMessages().size());
    EXPECT_EQ(1, field->FocusCount());
}

// A box that, while it is on screen, asks for another one.
class NestingBox : public CMessageBox {
public:
    NestingBox() : CMessageBox("buiten", MessageKindInfo, MessageButtonsOk, "", 0) {}
    CMessageBox* inner = nullptr;

protected:
    std::unique_ptr<CMessageBox> NewBox(const std::string&, MessageKind, MessageButtons, const std::string&,
                                        int) override {
        return std::make_unique<NestingBox>();
    }
    // inner must be set before Show, because this runs inner->Show while the outer box counts as
    // showing.
    MessageResult RunDialog(const CMessageBoxStyle&, const std::string&) override {
        inner->Show();
        return MessageResultOk;
    }
};

TEST_F(MessageBoxShowing, ABoxAskedForWhileAnotherIsOnScreenIsDropped) {
    NestingBox outer;
    outer.inner = Box(MessageKindInfo, "binnen");
    // RunDialog is overridden, so the outer box records nothing in gui. An empty record therefore
    // also shows that inner was never displayed.
    outer.Show();
    EXPECT_TRUE(gui.ShownMessages().empty());
    // The dropped box keeps MessageResultNone, while the outer gets Ok from its RunDialog.
    // IsShowing is false again once Show returns.
    EXPECT_EQ(MessageResultNone, outer.inner->GetResult());
    EXPECT_EQ(MessageResultOk, outer.GetResult());
    EXPECT_FALSE(CMessageBox::IsShowing());
    outer.inner->Destroy();
}

}  // namespace
