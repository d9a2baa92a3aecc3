// The message dialog's keys: Enter presses the default button, Escape and
// the close box give the answer that changes nothing, and Help asks for
// help without closing. Its text: every character shown, within the main
// window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "gui/message_box_style.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/system/wx_message_box.h"
#include "gui_test_support.h"

namespace {

void SendKey(wxDialog& dialog, int key) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

void SendClose(wxDialog& dialog) {
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, dialog.GetId());
    event.SetCanVeto(true);
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// Runs the dialog modally; `act` runs inside the modal loop. A dialog that
// is still open afterwards is ended with -1. The action is started by a timer,
// not a queued call: a queued call waits for an idle event, and the first
// modal loop under Xvfb may never see one. The watchdog ends a dialog that
// nothing ended with -2, so the test fails instead of hanging.
int RunWith(WxMessageDialog& dialog, std::function<void(WxMessageDialog&)> act) {
    wxTimer start;
    start.Bind(wxEVT_TIMER, [&dialog, act](wxTimerEvent&) {
        act(dialog);
        if (dialog.IsModal()) dialog.EndModal(-1);
    });
    start.StartOnce(20);
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        if (dialog.IsModal()) dialog.EndModal(-2);
    });
    watchdog.StartOnce(20000);
    return dialog.ShowModal();
}

long StyleOf(MessageKind kind, MessageButtons buttons, bool help = false) {
    return WxMessageBox::DialogStyle(MessageBoxStyleFor(kind, buttons, help));
}

TEST(MessageDialogTest, EnterPressesTheDefaultButton) {
    ASSERT_TRUE(ToolkitStarted());
    const struct {
        MessageKind kind;
        MessageButtons buttons;
        int answer;
    } cases[] = {
        {MessageKindError, MessageButtonsDefault, wxID_OK},     {MessageKindWarning, MessageButtonsDefault, wxID_NO},
        {MessageKindInfo, MessageButtonsYesNo, wxID_YES},       {MessageKindInfo, MessageButtonsOkCancel, wxID_CANCEL},
        {MessageKindInfo, MessageButtonsYesNoCancel, wxID_YES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " buttons " << c.buttons);
        WxMessageDialog dialog(nullptr, "Tekst", "Titel", StyleOf(c.kind, c.buttons));
        EXPECT_EQ(c.answer, RunWith(dialog, [](WxMessageDialog& d) { SendKey(d, WXK_RETURN); }));
    }
}

// Enter typed on the keyboard once the toolkit has placed its focus: a
// question that can throw work away answers with the button that keeps it.
TEST(MessageDialogTest, TypedEnterKeepsTheWork) {
    ASSERT_TRUE(ToolkitStarted());
    const struct {
        MessageButtons buttons;
        int answer;
        const char* title;
    } cases[] = {
        {MessageButtonsYesNoCancel, wxID_YES, "Wijzigingen bewaren"},   // "Wilt u de wijzigingen bewaren?"
        {MessageButtonsOkCancel, wxID_CANCEL, "Wijzigingen verloren"},  // "... gaan deze wijzigingen verloren"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        WxMessageDialog dialog(nullptr, "Tekst", c.title, StyleOf(MessageKindWarning, c.buttons));
        bool typed = false;
        wxTimer typist;
        typist.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const std::vector<unsigned long> windows = FindWindowsByTitle(c.title, nullptr, getpid());
            if (!typed && !windows.empty()) typed = PressKeys(windows.front(), "Return");
        });
        typist.Start(300);
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
            if (dialog.IsModal()) dialog.EndModal(-2);
        });
        watchdog.StartOnce(20000);
        EXPECT_EQ(c.answer, dialog.ShowModal());
        EXPECT_TRUE(typed);
    }
}

TEST(MessageDialogTest, EscapeAndCloseAnswerTheChoiceThatChangesNothing) {
    ASSERT_TRUE(ToolkitStarted());
    const struct {
        MessageButtons buttons;
        int answer;
    } cases[] = {
        {MessageButtonsOk, wxID_OK},
        {MessageButtonsOkCancel, wxID_CANCEL},
        {MessageButtonsYesNoCancel, wxID_CANCEL},
        {MessageButtonsYesNo, wxID_NO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons);
        WxMessageDialog escape(nullptr, "Tekst", "Titel", StyleOf(MessageKindInfo, c.buttons));
        EXPECT_EQ(c.answer, RunWith(escape, [](WxMessageDialog& d) { SendKey(d, WXK_ESCAPE); }));
        WxMessageDialog close(nullptr, "Tekst", "Titel", StyleOf(MessageKindInfo, c.buttons));
        EXPECT_EQ(c.answer, RunWith(close, [](WxMessageDialog& d) { SendClose(d); }));
    }
}

TEST(MessageDialogTest, HelpAsksForHelpAndTheDialogStaysOpen) {
    ASSERT_TRUE(ToolkitStarted());
    WxMessageDialog dialog(nullptr, "Tekst", "Titel", StyleOf(MessageKindWarning, MessageButtonsYesNo, true));
    ASSERT_TRUE(dialog.HasHelpButton());
    int helps = 0;
    dialog.SetHelpHandler([&helps] { ++helps; });
    bool openAfterHelp = false;
    const int answer = RunWith(dialog, [&](WxMessageDialog& d) {
        wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
        click.SetEventObject(d.FindWindow(wxID_HELP));
        d.GetEventHandler()->ProcessEvent(click);
        SendKey(d, WXK_F1);
        openAfterHelp = d.IsModal();
        // Then the user answers Yes.
        wxCommandEvent yes(wxEVT_BUTTON, wxID_YES);
        yes.SetEventObject(d.FindWindow(wxID_YES));
        d.GetEventHandler()->ProcessEvent(yes);
    });
    EXPECT_EQ(2, helps);
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(wxID_YES, answer);
}

// A message about a file names its path, which has no blanks to wrap at,
// and may name an "&" (an intermediary's folder): the box stays within the
// main window, and its text holds every character of the message.
TEST(MessageDialogTest, ALongPathIsWrappedWithinTheMainWindowAndKeepsEveryCharacter) {
    ASSERT_TRUE(ToolkitStarted());
    wxFrame main(nullptr, wxID_ANY, "Hoofdvenster", wxPoint(0, 0), wxSize(640, 480));
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(&main);
    main.Show();
    Pump(200);
    const wxString message =
        "Het bestand /home/gebruiker/Documenten/Tarvelonkantoor/Kroostvergoeding/2008/"
        "Administratiekantoor_Hulp_&_Co/aanvragen_van_klanten/123456782.QVD is alleen-lezen. Uw wijzigingen "
        "kunnen niet worden bewaard.";
    WxMessageDialog dialog(&main, message, "Fout!", StyleOf(MessageKindError, MessageButtonsDefault));
    wxSize shownSize;
    RunWith(dialog, [&shownSize](WxMessageDialog& d) { shownSize = d.GetSize(); });
    EXPECT_GT(shownSize.x, 0);
    EXPECT_LE(shownSize.x, main.GetSize().x);

    wxString shown;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child)) shown += label->GetLabelText();
    // Lines break at blanks (which go) or inside the path.
    wxString expected = message;
    expected.Replace(" ", "");
    shown.Replace(" ", "");
    shown.Replace("\n", "");
    EXPECT_EQ(expected, shown);
    wxTheApp->SetTopWindow(previousTop);
}

}  // namespace
