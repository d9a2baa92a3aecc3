// Under a real window manager (openbox), which gives the focus back to a
// window when a box over it closes: after an error box that the person
// answered with the mouse, the keys go into the field the box was about,
// not to the question clicked last.
#include <gtest/gtest.h>

#include <string>

#include <wx/defs.h>

#include "application_steps.h"
#include "keyboard_person.h"
#include "program_session.h"

namespace {

const char kPostcode[] = "aangever.persoon.sPostcode";
const char kAccountChanged[] = "aangever.persoon.isRekeningGewijzigd.cAntwoord";

class FocusAfterBoxTest : public FirstApplicationTest {};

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

}  // namespace
