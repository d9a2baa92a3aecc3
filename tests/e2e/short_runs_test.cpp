// The shorter runs through the real window: a person who applied before
// passes on a new bank account only, and another stops the allowance.
// Each passes only the screens its request asks for, every one of them
// gets its tick, and the send screen opens at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/window.h>

#include "application_steps.h"
#include "program_session.h"
#include "support/scratch_folder.h"

namespace {

// The change questions in screen order; the account is the one change.
const char* const kChanges[] = {"helemaalBijwerken",    "werkGewijzigd",          "inkomenWijzigen",
                                "heeftToeslagpartner",  "hadToeslagpartner",      "toeslagpartnerOpgegeven",
                                "werkPartnerGewijzigd", "inkomenPartnerWijzigen", "kinderenWijzigen",
                                "kinderenStopzetten",   "kinderenAanvragen",      "rekeningWijzigen",
                                "intermediairWijzigen"};

class ShortRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string scratch = MakeTestScratchFolder("short-run");
        ASSERT_FALSE(scratch.empty());
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_session = std::make_unique<ProgramSession>(scratch + "home", "short." + name.substr(0, 12));
        ASSERT_TRUE(m_session->Start());
    }
    void TearDown() override {
        if (HasFailure() && m_session && m_session->Running()) m_session->Shot("failure");
        m_session.reset();
    }

    // The tasks that must not show for the request.
    void ExpectHidden(std::initializer_list<const char*> screens) {
        for (const char* screen : screens) EXPECT_FALSE(m_session->TaskShown(screen)) << screen;
    }

    Household m_household;
    std::unique_ptr<ProgramSession> m_session;
};

TEST_F(ShortRunTest, AChangeOfBankAccountOnlyAsksForThePersonTheChangesAndTheAccount) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    steps.AnswerRequest('J', 'N', "0105");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("GAATDOEN", 0, "PERSOON"));
    steps.FillApplicant();
    // Asked as long as the changes are not known.
    s.Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'J');
    ASSERT_NO_FATAL_FAILURE(steps.Accept("PERSOON", 0, "WIJZIG"));

    // Each question shows once the earlier answers ask for it.
    for (const char* question : kChanges) {
        const std::string path = std::string("aangever.wijzig.") + question + ".vraag.cAntwoord";
        wxWindow* window = ProgramSession::WindowOf(ProgramSession::Bound(path));
        if (!window || !window->IsShownOnScreen()) continue;
        s.Choose(path, std::string(question) == "rekeningWijzigen" ? 'J' : 'N');
    }
    EXPECT_EQ("J", ProgramSession::Text("aangever.wijzig.rekeningWijzigen.vraag.cAntwoord"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("WIJZIG", 0, "REKENING"));
    s.Type("aangever.rekening.sNr", m_household.account);
    ASSERT_NO_FATAL_FAILURE(steps.Accept("REKENING", 0, "OVERZCHT"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("OVERZCHT", 0, "VERZEND"));
    // The changes decide whether the personal data ask about the account:
    // their screen lost its tick and is seen again, without that question.
    EXPECT_FALSE(s.TaskTicked("PERSOON"));
    s.OpenTask("PERSOON");
    wxWindow* question =
        ProgramSession::WindowOf(ProgramSession::Bound("aangever.persoon.isRekeningGewijzigd.cAntwoord"));
    EXPECT_FALSE(question && question->IsShownOnScreen());
    ASSERT_NO_FATAL_FAILURE(steps.Accept("PERSOON", 0, "VERZEND"));
    s.Shot();

    for (const char* screen : {"GAATDOEN", "PERSOON", "WIJZIG", "REKENING", "OVERZCHT"})
        EXPECT_TRUE(s.TaskTicked(screen)) << screen;
    ExpectHidden({"AANGEVER", "HUISHDN", "PARTNER", "VKIND", "KIND", "INTMED"});
    EXPECT_EQ(m_household.account, ProgramSession::Text("aangever.rekening.sNr"));
}

TEST_F(ShortRunTest, AStopAsksForThePersonAndTheOverviewOnly) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    steps.AnswerRequest('J', 'J', "0107");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("GAATDOEN", 0, "PERSOON"));
    steps.FillApplicant();
    s.Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    ASSERT_NO_FATAL_FAILURE(steps.Accept("PERSOON", 0, "OVERZCHT"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("OVERZCHT", 0, "VERZEND"));
    s.Shot();

    for (const char* screen : {"GAATDOEN", "PERSOON", "OVERZCHT"}) EXPECT_TRUE(s.TaskTicked(screen)) << screen;
    ExpectHidden({"WIJZIG", "AANGEVER", "HUISHDN", "PARTNER", "VKIND", "KIND", "REKENING", "INTMED"});
    EXPECT_EQ("J", ProgramSession::Text("aangever.gaatDoen.stopzetten.vraag.cAntwoord"));
}

// The children's heading ticks once the last child's screen is accepted,
// and the tick is kept: a stop right after it, a new start and an
// unchanged first screen accepted again take no tick away.
class ChildrenTickTest : public FirstApplicationTest {};

TEST_F(ChildrenTickTest, TheChildrensTickStaysAcrossAStopAndAStart) {
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("children-tick", "children-tick"));
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    ASSERT_NO_FATAL_FAILURE(steps.WorkAndHouseholdAlone());
    s.Type("aangever.kinderen.nieuw.aAantal", "1");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("VKIND", 0, "KIND"));
    ASSERT_NO_FATAL_FAILURE(steps.FillChild(0, "150"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("KIND", 0, "REKENING"));
    EXPECT_TRUE(s.TaskTicked("VKIND"));

    EXPECT_TRUE(s.Quit()) << Listed(s.Dialogs());
    s.End();
    ASSERT_TRUE(s.Start());
    ASSERT_EQ("GAATDOEN", s.Screen());
    const char* const ticked[] = {"GAATDOEN", "PERSOON", "AANGEVER", "HUISHDN", "VKIND", "KIND"};
    for (const char* screen : ticked) EXPECT_TRUE(s.TaskTicked(screen)) << screen << " after the start";
    EXPECT_TRUE(ProgramSession::IsTrue("aangever.kinderen.bDone"));
    s.PressCommit(kAkkoord);
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    for (const char* screen : ticked) EXPECT_TRUE(s.TaskTicked(screen)) << screen << " after the first screen";
}

}  // namespace
