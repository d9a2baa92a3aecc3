// Under a real window manager (openbox), which gives the focus back to a
// window when a box over it closes: after an error box that the person
// answered with the mouse, the keys go into the field the box was about,
// not to the question clicked last.
#include <gtest/gtest.h>

#include <string>

#include <wx/defs.h>
#include <wx/utils.h>

#include "gui/button_kind.h"
#include "gui/wx/controls/control_button.h"

#include "application_steps.h"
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

}  // namespace
