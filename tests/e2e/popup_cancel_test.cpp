// Annuleren in a calculation aid, as a person uses it: a screen accepted
// and ticked keeps its tick when a change in its pop-up is cancelled.
#include <gtest/gtest.h>

#include <string>

#include "application_steps.h"
#include "program_session.h"

namespace {

constexpr int kAnnuleren = 2048;
constexpr char kPayslips[] = "Rekenhulp loonstroken";
constexpr char kWage[] = "aangever.inkomen.loonstrook.blok.regels(0).wLoon";

class PopupCancelTest : public FirstApplicationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFirstApplication("popup-cancel", "popup-cancel")); }
};

TEST_F(PopupCancelTest, ACancelledChangeInTheAidLeavesTheScreensTick) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    steps.FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'N');
    s.PressButton(kPayslips);
    ASSERT_EQ("LSHULP", s.Screen());
    s.Type(kWage, "2500");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("LSHULP", 0, "AANGEVER"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("AANGEVER", 0, "HUISHDN"));

    s.OpenTask("AANGEVER");
    ASSERT_EQ("AANGEVER", s.Screen());
    ASSERT_TRUE(s.TaskTicked("AANGEVER"));
    s.PressButton(kPayslips);
    ASSERT_EQ("LSHULP", s.Screen());
    s.Type(kWage, "2750");
    s.PressCommit(kAnnuleren);
    s.Shot("cancelled");
    ASSERT_EQ("AANGEVER", s.Screen()) << Listed(s.Dialogs());
    EXPECT_EQ(1u, s.Dialogs().size()) << "the loss is confirmed:" << Listed(s.Dialogs());
    EXPECT_DOUBLE_EQ(2500, ProgramSession::Read(kWage).number);
    EXPECT_TRUE(s.TaskTicked("AANGEVER")) << "the cancelled change took the tick";
    EXPECT_TRUE(ProgramSession::IsTrue("aangever.scherm.bDone"));

    // Going on leaves it ticked: nothing is asked and nothing is taken.
    s.OpenTask("HUISHDN");
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    EXPECT_EQ("HUISHDN", s.Screen());
    EXPECT_TRUE(s.TaskTicked("AANGEVER"));
}

}  // namespace
