// Under a real window manager (openbox), which gives the focus back to a
// window when a box over it closes: after an error box that the person
// answered with the mouse, the keys go into the field the box was about,
// not to the question clicked last.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "gui/button_kind.h"
#include "gui/wx/controls/control_button.h"
#include "screens/elements/element_button.h"

#include "application_steps.h"
#include "gui_test_support.h"
#include "keyboard_person.h"
#include "program_session.h"

namespace {

const char kPostcode[] = "aangever.persoon.sPostcode";
const char kAccountChanged[] = "aangever.persoon.isRekeningGewijzigd.cAntwoord";

class FocusAfterBoxTest : public FirstApplicationTest {};

// Whether the button shows its face for the pointer over it.
bool ShowsHoverFace(WxControlButton& button) {
    const wxBitmap hover = button.MakeFace(button.KindPicture(), ButtonFaceHover, button.GetLabelText().utf8_string());
    return button.GetBitmapLabel().IsSameAs(hover);
}

TEST_F(FocusAfterBoxTest, TheCorrectionTypedAfterAnErrorBoxGoesIntoTheFieldItNames) {
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("focus-after-box", "focus-after-box"));
    ProgramSession& s = *m_session;
    ApplicationSteps(s, m_household).FillApplicant();
    s.Type(kPostcode, "12345");
    s.Choose(kAccountChanged, 'J');
    s.PressCommit(kAkkoord);
    ASSERT_EQ(1U, s.Dialogs().size()) << Listed(s.Dialogs());
    ASSERT_EQ("PERSOON", s.Screen());

    // An N typed into the question would answer it with Nee.
    KeyboardPerson k(s);
    EXPECT_TRUE(k.HasFocus(kPostcode)) << "after the error box the focus is on " << k.Focused();
    k.Type("9999NN");
    k.Press(WXK_TAB);
    EXPECT_EQ("9999NN", ProgramSession::Text(kPostcode));
    EXPECT_EQ("J", ProgramSession::Text(kAccountChanged));
}

// The box that a click on Akkoord opened is answered with the mouse, away
// from Akkoord: Akkoord no longer looks as if the pointer were over it.
TEST_F(FocusAfterBoxTest, AkkoordShowsNoHoverFrameOnceTheBoxItsClickOpenedIsGone) {
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("hover-after-box", "hover-after-box"));
    ProgramSession& s = *m_session;
    ApplicationSteps(s, m_household).FillApplicant();
    s.Type(kPostcode, "12345");
    s.Choose(kAccountChanged, 'J');
    auto* akkoord = dynamic_cast<WxControlButton*>(ProgramSession::WindowOf(ProgramSession::CommitButton(kAkkoord)));
    ASSERT_NE(nullptr, akkoord);
    ASSERT_TRUE(akkoord->HasHoverFaces());
    s.PressCommit(kAkkoord);
    ASSERT_EQ(1U, s.Dialogs().size()) << Listed(s.Dialogs());
    ASSERT_EQ("PERSOON", s.Screen());
    ASSERT_FALSE(akkoord->GetScreenRect().Contains(wxGetMousePosition())) << "the pointer is still over Akkoord";
    EXPECT_FALSE(ShowsHoverFace(*akkoord));
}

// The pointer rested on Stoppen when a key opened the print window, and
// left it for that window: once the window is gone and the pointer is on
// the page, Stoppen no longer looks as if the pointer were over it.
TEST_F(FocusAfterBoxTest, StoppenShowsNoHoverFrameOnceTheWindowAKeyOpenedOverItIsGone) {
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("hover-after-popup", "hover-after-popup"));
    // Printing needs a saved application.
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ProgramSession& s = *m_session;
    s.OpenTask("PERSOON");
    ASSERT_EQ("PERSOON", s.Screen());
    s.TypeOnly(kPostcode, "");
    CScreenElement* element = ProgramSession::ToolbarElement([](CScreenElement* candidate) {
        auto* button = dynamic_cast<CButtonElement*>(candidate);
        return button && button->GetCode() == ButtonStop;
    });
    auto* stoppen = dynamic_cast<WxControlButton*>(ProgramSession::WindowOf(element));
    ASSERT_NE(nullptr, stoppen);
    ASSERT_TRUE(stoppen->HasHoverFaces());
    wxTopLevelWindow* main = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(stoppen));
    ASSERT_NE(nullptr, main);
    const wxRect onStoppen = stoppen->GetScreenRect();
    wxUIActionSimulator pointer;
    pointer.MouseMove(onStoppen.GetPosition() + onStoppen.GetSize() / 2);
    PumpUntilQuiet(300);
    ASSERT_TRUE(ShowsHoverFace(*stoppen)) << "Stoppen shows no hover frame under the pointer";

    KeyboardPerson k(s);
    k.Press(WXK_F7);
    ASSERT_EQ("PRINT", s.Screen());
    wxWindow* print = wxGetActiveWindow();
    ASSERT_TRUE(print && print != main) << "the print window is not the active one";
    const wxRect inPrint = print->GetScreenRect();
    pointer.MouseMove(inPrint.GetPosition() + inPrint.GetSize() / 2);
    PumpUntilQuiet(300);
    k.Press(WXK_ESCAPE);
    ASSERT_EQ("PERSOON", s.Screen());
    // On the page, away from the tool bar.
    const wxRect page = main->GetScreenRect();
    pointer.MouseMove(page.GetPosition() + page.GetSize() / 2);
    // The window manager gives the main window back when it gets to it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!main->IsActive() && std::chrono::steady_clock::now() < end) Pump(10);
    PumpUntilQuiet(300);
    ASSERT_TRUE(main->IsActive()) << "the main window did not come back";
    ASSERT_FALSE(stoppen->GetScreenRect().Contains(wxGetMousePosition())) << "the pointer is still over Stoppen";
    EXPECT_FALSE(ShowsHoverFace(*stoppen));
}

}  // namespace
