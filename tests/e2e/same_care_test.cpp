// "Zelfde opvang als een ander kind" on a child's screen, as a person uses
// it: the button comes up as soon as another child is filled in, and the
// childcare it takes over shows in the entries at once, so that what the
// person types next goes with what they see.
#include <gtest/gtest.h>

#include <string>

#include <wx/textctrl.h>

#include "application_steps.h"
#include "program_session.h"

namespace {

constexpr char kSameCare[] = "Zelfde opvang als een ander kind";

class SameCareTest : public FirstApplicationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFirstApplication("same-care", "same-care")); }
};

// The first child is filled in and accepted; a second child is added
// through "Aantal kinderen, andere dan hierboven vermeld".
TEST_F(SameCareTest, TheButtonComesWithTheSecondChildAndTheCopiedCareShowsAtOnce) {
    ProgramSession& s = *m_session;
    const Household& h = m_household;
    ApplicationSteps steps(s, h);
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ASSERT_NO_FATAL_FAILURE(steps.WorkAndHouseholdAlone());
    s.Type("aangever.kinderen.nieuw.aAantal", "1");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("VKIND", 0, "KIND"));
    ASSERT_NO_FATAL_FAILURE(steps.FillChild(0, "150"));
    EXPECT_FALSE(s.ButtonShown(kSameCare)) << "no other child to take the care from";
    s.PressCommit(kAkkoord);
    ASSERT_TRUE(s.TaskTicked("KIND", 0)) << Listed(s.Dialogs());

    s.OpenTask("VKIND");
    s.Type("aangever.kinderen.nieuw.aAantal", "1");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("VKIND", 0, "KIND"));
    const std::string row = ApplicationSteps::Row(1);
    ASSERT_EQ("KIND", s.Screen());
    const Household::Child& c = h.children[1];
    s.Type(row + "sVoornaam", c.firstName);
    s.Type(row + "sVoorletters", c.initials);
    s.Type(row + "sAchternaam", h.applicant.surname);
    EXPECT_FALSE(s.ButtonShown(kSameCare)) << "the second child is not filled in yet";
    s.Type(row + "dGeboortedatum", TypedDate(c.day, c.month, c.year));
    s.Shot("second-child");
    ASSERT_TRUE(s.ButtonShown(kSameCare)) << "both children are filled in";

    s.PressButton(kSameCare);
    s.Shot("care-taken-over");
    const std::string care = row + "opvang.opvanginstelling.";
    EXPECT_EQ(h.careName, ProgramSession::Text(care + "sNaam"));
    EXPECT_EQ(h.careName, s.Shown(care + "sNaam"));
    EXPECT_EQ(h.careNumber, s.Shown(care + "sHuisnummer"));
    EXPECT_EQ(h.carePostcode, s.Shown(care + "sPostcode"));
    // Nothing waits in the entry to be stored over the copy when it is left.
    auto* entry = dynamic_cast<wxTextCtrl*>(ProgramSession::WindowOf(ProgramSession::Bound(care + "sNaam")));
    ASSERT_NE(nullptr, entry);
    EXPECT_FALSE(entry->IsModified());

    // Clearing the birth date takes the second child out of the count.
    s.Type(row + "dGeboortedatum", "");
    EXPECT_FALSE(s.ButtonShown(kSameCare));
}

}  // namespace
