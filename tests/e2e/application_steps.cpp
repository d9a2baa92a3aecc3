/*
 * Drives the running program's screens through the ProgramSession `s`, typing and choosing the
 * Household `h`'s answers by dotted field path. The fill methods only enter values; Accept then
 * checks the screen name, presses Akkoord, expects no dialog and the task's tick, and checks which
 * screen follows. FirstApplicationTest owns the session: StartFirstApplication creates it and
 * answers the choice screen, so it must run before SaveApplicant, which dereferences it. TearDown
 * keeps a picture of a failing run before the session is released.
 */
#include "application_steps.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

const char kRequest[] = "aangever.gaatDoen.";

}  // namespace

// Each dialog's text goes on its own indented line after a newline, so an empty list gives an
// empty string and the failure message ends at its prefix.
std::string Listed(const std::vector<SeenDialog>& dialogs) {
    std::string text;
    for (const SeenDialog& dialog : dialogs) text += "\n  " + dialog.text;
    return text;
}

// Only the answer 'J' to having applied before leads to the stop question, and `stop` is used only
// then; any other answer leads to the childcare and apply questions, both answered 'J'. The start
// date is typed on either branch.
void ApplicationSteps::AnswerRequest(char appliedBefore, char stop, const std::string& startDate) {
    const std::string request = kRequest;
    s.Choose(request + "eerderAangevraagd.vraag.cAntwoord", appliedBefore);
    if (appliedBefore == 'J') {
        s.Choose(request + "stopzetten.vraag.cAntwoord", stop);
    } else {
        s.Choose(request + "gebruikKinderopvang.vraag.cAntwoord", 'J');
        s.Choose(request + "aanvragen.vraag.cAntwoord", 'J');
    }
    s.Type(request + "ingangsdatum.ddmm.dmDagMnd", startDate);
}

void ApplicationSteps::FillApplicant() {
    // The identity comes from the applicant Person; the address and phone come from the Household
    // itself.
    FillPerson("aangever", h.applicant);
    s.Type("aangever.persoon.sStraat", h.street);
    s.Type("aangever.persoon.sHuisnummer", h.houseNumber);
    s.Type("aangever.persoon.sPostcode", h.postcode);
    s.Type("aangever.persoon.sWoonplaats", h.town);
    s.Type("aangever.persoon.sTelefoon", h.phone);
}

void ApplicationSteps::FillPerson(const std::string& person, const Household::Person& p) {
    s.Type(person + ".sVoorletters", p.initials);
    s.Type(person + ".sAchternaam", p.surname);
    s.Type(person + ".soFi.sNr", p.number);
    s.Type(person + ".geboorte.dGeboorte", TypedDate(p.day, p.month, p.year));
}

void ApplicationSteps::FillWork(const std::string& person) {
    // Paid employment asks nothing more about work.
    s.Choose(person + ".werkInkomen.uitkeringBetaald.vraag.cAntwoord", 'N');
    s.Choose(person + ".werkInkomen.dienstbetrekking.vraag.cAntwoord", 'J');
}

// A fatal failure inside Accept only returns from this method, so a caller must wrap this call in
// ASSERT_NO_FATAL_FAILURE too to stop there.
void ApplicationSteps::WorkAndHouseholdAlone() {
    FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'J');
    s.Type("aangever.inkomen.inkomstenbelasting.invoer.wBedrag", "31450");
    ASSERT_NO_FATAL_FAILURE(Accept("AANGEVER", 0, "HUISHDN"));
    s.Choose("aangever.huishouden.heeftEchtgenoot.vraag.cAntwoord", 'N');
    s.Choose("aangever.huishouden.andereBewoners.vraag.cAntwoord", 'N');
    ASSERT_NO_FATAL_FAILURE(Accept("HUISHDN", 0, "VKIND"));
}

// `i` indexes h.children without a bounds check and also names the row; the child takes the
// applicant's surname.
void ApplicationSteps::FillChild(int i, const std::string& hours) {
    const Household::Child& c = h.children[i];
    const std::string row = Row(i);
    s.Type(row + "sVoornaam", c.firstName);
    s.Type(row + "sVoorletters", c.initials);
    s.Type(row + "sAchternaam", h.applicant.surname);
    s.Type(row + "dGeboortedatum", TypedDate(c.day, c.month, c.year));
    s.Type(row + "soFi.sNr", c.number);
    s.Choose(row + "opvang.soortKinderopvang.cAntwoord", c.care);
    s.Type(row + "opvang.opvanginstelling.sNaam", h.careName);
    s.Type(row + "opvang.opvanginstelling.sHuisnummer", h.careNumber);
    s.Type(row + "opvang.opvanginstelling.sPostcode", h.carePostcode);
    s.Tick(row + "opvang.kindercentrum.check.bGeselecteerd");
    s.Type(row + "opvang.kindercentrum.details.wUurtarief", TypedAmount(c.rate));
    s.Type(row + "opvang.kindercentrum.details.aAantalUren", hours);
}

// The screen is asserted before anything is pressed, so a wrong screen stops here without pressing
// Akkoord on it.
void ApplicationSteps::Accept(const std::string& screen, int row, const std::string& next) {
    ASSERT_EQ(screen, s.Screen());
    s.Shot();
    s.PressCommit(kAkkoord);
    // EXPECT rather than ASSERT: the tick and next-screen checks still run, and the unexpected
    // dialogs' texts appear in the message.
    EXPECT_TRUE(s.Dialogs().empty()) << "on " << screen << ":" << Listed(s.Dialogs());
    // A pop-up has no task of its own; a heading ticks once its sub-tasks
    // are done.
    if (s.TaskShown(screen, row) && !s.TaskIsHeading(screen, row)) {
        EXPECT_TRUE(s.TaskTicked(screen, row)) << screen << " has no tick";
    }
    ASSERT_EQ(next, s.Screen()) << "after " << screen;
}

void FirstApplicationTest::StartFirstApplication(const std::string& folder, const std::string& name) {
    // An empty path means the scratch folder could not be made; "home" is appended to the returned
    // path as it stands.
    const std::string scratch = MakeTestScratchFolder(folder);
    ASSERT_FALSE(scratch.empty());
    m_session = std::make_unique<ProgramSession>(scratch + "home", name);
    ASSERT_TRUE(m_session->Start());
    // ApplicationSteps only holds references, so a fresh one per method is enough; the session and
    // household outlive it.
    ApplicationSteps steps(*m_session, m_household);
    steps.AnswerRequest('N', 'N', "0101");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("GAATDOEN", 0, "PERSOON"));
}

void FirstApplicationTest::SaveApplicant() {
    ApplicationSteps steps(*m_session, m_household);
    steps.FillApplicant();
    m_session->Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    ASSERT_NO_FATAL_FAILURE(steps.Accept("PERSOON", 0, "AANGEVER"));
}

void FirstApplicationTest::TearDown() {
    // A picture is taken only for a failed test whose program still runs; the reset then ends the
    // session.
    if (HasFailure() && m_session && m_session->Running()) m_session->Shot("failure");
    m_session.reset();
}
