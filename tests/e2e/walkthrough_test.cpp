// A whole new application filled in through the real window, as a person
// does it with mouse and keys: what to do, personal data, work and income
// with the annual-statements calculation aid, the household, the partner,
// two new children with their childcare, the bank account, no intermediary
// and the overview. Every task gets its tick, the overview shows what the
// form computes for the same answers without any window, and after the
// program ended and started again the document comes back with every
// answer. A picture of every screen passed lands in the build folder.
#include <gtest/gtest.h>

#include <string>

#include <wx/defs.h>

#include "application_steps.h"
#include "household.h"
#include "program_session.h"
#include "support/scratch_folder.h"

namespace {

const char kRequest[] = "aangever.gaatDoen.";
const char kStatements[] = "aangever.inkomen.jaaropgave.blok.";

std::string Row(int child) {
    return ApplicationSteps::Row(child);
}

class WalkthroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scratch = MakeTestScratchFolder("walkthrough");
        ASSERT_FALSE(m_scratch.empty());
        m_session = std::make_unique<ProgramSession>(m_scratch + "home", "walkthrough");
    }
    void TearDown() override {
        if (HasFailure() && m_session->Running()) m_session->Shot("failure");
        m_session.reset();
    }

    void Accept(const std::string& screen, int row, const std::string& next) {
        ApplicationSteps(*m_session, m_household).Accept(screen, row, next);
    }

    // Every answer of the household, read from the document.
    void ExpectEveryAnswer() {
        const Household& h = m_household;
        const auto text = [](const std::string& path) {
            return ProgramSession::Text(path);
        };
        const auto number = [](const std::string& path) {
            return ProgramSession::Read(path).number;
        };
        const auto date = [](const std::string& path) {
            const CValue value = ProgramSession::Read(path);
            return TypedDate(value.day, value.month, value.year);
        };
        EXPECT_EQ("N", text(std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord"));
        EXPECT_EQ("J", text(std::string(kRequest) + "gebruikKinderopvang.vraag.cAntwoord"));
        EXPECT_EQ("J", text(std::string(kRequest) + "aanvragen.vraag.cAntwoord"));
        const CValue start = ProgramSession::Read(std::string(kRequest) + "ingangsdatum.ddmm.dmDagMnd");
        EXPECT_EQ(1, start.day);
        EXPECT_EQ(1, start.month);
        for (const auto& [person, p] : {std::pair<std::string, Household::Person>{"aangever", h.applicant},
                                        std::pair<std::string, Household::Person>{"partner", h.partner}}) {
            SCOPED_TRACE(person);
            EXPECT_EQ(p.initials, text(person + ".sVoorletters"));
            EXPECT_EQ(p.surname, text(person + ".sAchternaam"));
            EXPECT_EQ(p.number, text(person + ".soFi.sNr"));
            EXPECT_EQ(TypedDate(p.day, p.month, p.year), date(person + ".geboorte.dGeboorte"));
            EXPECT_EQ("N", text(person + ".werkInkomen.uitkeringBetaald.vraag.cAntwoord"));
            EXPECT_EQ("J", text(person + ".werkInkomen.dienstbetrekking.vraag.cAntwoord"));
        }
        EXPECT_EQ(h.street, text("aangever.persoon.sStraat"));
        EXPECT_EQ(h.houseNumber, text("aangever.persoon.sHuisnummer"));
        EXPECT_EQ(h.postcode, text("aangever.persoon.sPostcode"));
        EXPECT_EQ(h.town, text("aangever.persoon.sWoonplaats"));
        EXPECT_EQ(h.phone, text("aangever.persoon.sTelefoon"));
        EXPECT_EQ("N", text("aangever.persoon.isRekeningGewijzigd.cAntwoord"));
        EXPECT_EQ("N", text("aangever.inkomen.jaarlijksAangifte.cAntwoord"));
        EXPECT_DOUBLE_EQ(h.statements[0], number(std::string(kStatements) + "regels(0).wBedrag"));
        EXPECT_DOUBLE_EQ(h.statements[1], number(std::string(kStatements) + "regels(1).wBedrag"));
        EXPECT_DOUBLE_EQ(h.change, number(std::string(kStatements) + "wVerandering"));
        EXPECT_EQ("J", text("aangever.huishouden.heeftEchtgenoot.vraag.cAntwoord"));
        EXPECT_EQ("J", text("partner.inkomen.jaarlijksAangifte.cAntwoord"));
        EXPECT_DOUBLE_EQ(h.partnerIncome, number("partner.inkomen.inkomstenbelasting.invoer.wBedrag"));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(h.children[i].firstName);
            const Household::Child& c = h.children[i];
            const std::string row = Row(i);
            EXPECT_EQ(c.firstName, text(row + "sVoornaam"));
            EXPECT_EQ(c.initials, text(row + "sVoorletters"));
            EXPECT_EQ(h.applicant.surname, text(row + "sAchternaam"));
            EXPECT_EQ(TypedDate(c.day, c.month, c.year), date(row + "dGeboortedatum"));
            EXPECT_EQ(c.number, text(row + "soFi.sNr"));
            EXPECT_EQ(std::string(1, c.care), text(row + "opvang.soortKinderopvang.cAntwoord"));
            EXPECT_EQ(h.careName, text(row + "opvang.opvanginstelling.sNaam"));
            EXPECT_EQ(h.careNumber, text(row + "opvang.opvanginstelling.sHuisnummer"));
            EXPECT_EQ(h.carePostcode, text(row + "opvang.opvanginstelling.sPostcode"));
            EXPECT_TRUE(ProgramSession::IsTrue(row + "opvang.kindercentrum.check.bGeselecteerd"));
            EXPECT_DOUBLE_EQ(c.rate, number(row + "opvang.kindercentrum.details.wUurtarief"));
            EXPECT_DOUBLE_EQ(c.hours, number(row + "opvang.kindercentrum.details.aAantalUren"));
        }
        EXPECT_EQ(h.account, text("aangever.rekening.sNr"));
        EXPECT_EQ("N", text("aangever.tussenpersoon.maaktGebruikVan.cAntwoord"));
    }

    // Every task of the application with its tick.
    void ExpectEveryTick() {
        ProgramSession& s = *m_session;
        for (const char* screen :
             {"GAATDOEN", "PERSOON", "AANGEVER", "HUISHDN", "PARTNER", "VKIND", "REKENING", "INTMED", "OVERZCHT"})
            EXPECT_TRUE(s.TaskTicked(screen)) << screen;
        EXPECT_TRUE(s.TaskTicked("KIND", 0));
        EXPECT_TRUE(s.TaskTicked("KIND", 1));
        EXPECT_FALSE(s.TaskShown("KIND", 2)) << "only two children";
        EXPECT_FALSE(s.TaskShown("WIJZIG")) << "a new application asks for no changes";
        EXPECT_FALSE(s.TaskTicked("VERZEND"));
    }

    Household m_household;
    std::string m_scratch;
    std::unique_ptr<ProgramSession> m_session;
};

TEST_F(WalkthroughTest, ANewApplicationIsFilledInTickedComputedAsHeadlessAndReopenedAfterARestart) {
    const Household& h = m_household;
    ProgramSession& s = *m_session;
    // What the same answers compute without a window, worked out first,
    // while the process holds no program yet.
    const Figures figures = ComputeHeadless(h, s.ProgramFolder(), m_scratch + "headless");
    ASSERT_TRUE(s.Start());

    ApplicationSteps steps(s, h);

    // What the person comes to do: a first application from 1 January.
    ASSERT_EQ("GAATDOEN", s.Screen());
    steps.AnswerRequest('N', 'N', "0101");
    ASSERT_NO_FATAL_FAILURE(Accept("GAATDOEN", 0, "PERSOON"));

    steps.FillApplicant();
    s.Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    ASSERT_NO_FATAL_FAILURE(Accept("PERSOON", 0, "AANGEVER"));

    // Work, and the income through the annual statements' aid.
    steps.FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'N');
    s.PressButton("Rekenhulp jaaropgaven");
    ASSERT_EQ("JOHULP", s.Screen());
    s.Type(std::string(kStatements) + "regels(0).wBedrag", TypedAmount(h.statements[0]));
    s.PressButton("Nog een jaaropgave");
    s.Type(std::string(kStatements) + "regels(1).wBedrag", TypedAmount(h.statements[1]));
    s.Type(std::string(kStatements) + "wVerandering", TypedAmount(h.change));
    EXPECT_DOUBLE_EQ(h.statements[0] + h.statements[1] + h.change,
                     ShownAmount(s.Shown(std::string(kStatements) + "Totaal()")));
    ASSERT_NO_FATAL_FAILURE(Accept("JOHULP", 0, "AANGEVER"));
    EXPECT_DOUBLE_EQ(h.statements[0] + h.statements[1] + h.change,
                     ShownAmount(s.Shown(std::string(kStatements) + "Totaal()")))
        << "the aid's total shows on the work and income screen";
    ASSERT_NO_FATAL_FAILURE(Accept("AANGEVER", 0, "HUISHDN"));

    s.Choose("aangever.huishouden.heeftEchtgenoot.vraag.cAntwoord", 'J');
    ASSERT_NO_FATAL_FAILURE(Accept("HUISHDN", 0, "PARTNER"));

    steps.FillPerson("partner", h.partner);
    steps.FillWork("partner");
    s.Choose("partner.inkomen.jaarlijksAangifte.cAntwoord", 'J');
    s.Type("partner.inkomen.inkomstenbelasting.invoer.wBedrag", TypedAmount(h.partnerIncome));
    ASSERT_NO_FATAL_FAILURE(Accept("PARTNER", 0, "VKIND"));

    s.Type("aangever.kinderen.nieuw.aAantal", "2");
    ASSERT_NO_FATAL_FAILURE(Accept("VKIND", 0, "KIND"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(h.children[i].firstName);
        ASSERT_NO_FATAL_FAILURE(steps.FillChild(i, std::to_string(h.children[i].hours)));
        ASSERT_NO_FATAL_FAILURE(Accept("KIND", i, i == 0 ? "KIND" : "REKENING"));
        EXPECT_TRUE(ProgramSession::IsTrue(Row(i) + "bDone"));
    }
    // The children's heading ticks once its own screen and every child's
    // are accepted: typing on a child's screen does not send the person
    // back to it.
    EXPECT_TRUE(s.TaskTicked("VKIND"));
    EXPECT_TRUE(ProgramSession::IsTrue("aangever.kinderen.bDone"));

    s.Type("aangever.rekening.sNr", h.account);
    ASSERT_NO_FATAL_FAILURE(Accept("REKENING", 0, "INTMED"));
    // No intermediary: the question's default answer stands.
    ASSERT_NO_FATAL_FAILURE(Accept("INTMED", 0, "OVERZCHT"));

    // The overview shows what the same answers compute without a window.
    struct Display {
        const char* path;
        double shown;
    } displays[] = {
        {"aangever.inkomen.toetsingsinkomen.Totaal()", 0}, {"partner.inkomen.toetsingsinkomen.Totaal()", 0},
        {"aangever.overzicht.Toetsingsinkomen()", 0},      {"aangever.overzicht.Toeslag()", 0},
        {"aangever.kinderen.regels(0).Toeslag()", 0},      {"aangever.kinderen.regels(1).Toeslag()", 0},
    };
    for (Display& display : displays) display.shown = ShownAmount(s.Shown(display.path));
    // Answers typed on later screens took no tick back: one pass through
    // the screens reaches the send.
    ASSERT_NO_FATAL_FAILURE(Accept("OVERZCHT", 0, "VERZEND"));
    s.Shot();
    ExpectEveryTick();
    ExpectEveryAnswer();

    // The person stops the program and starts it again: the document of
    // the last session opens from its file, with every answer and tick.
    EXPECT_TRUE(s.Quit()) << "the main window is still there:" << Listed(s.Dialogs());
    s.End();
    ASSERT_TRUE(s.Start());
    s.Shot("reopened");
    EXPECT_EQ("GAATDOEN", s.Screen()) << "a program starts on the first task";
    ExpectEveryTick();
    ExpectEveryAnswer();
    s.End();

    // The program file itself, started as a process, opens the same
    // document on its first task.
    EXPECT_EQ("", s.RunAsProcess("Kroostvergoeding 2008 aanvragen of wijzigen - Wat wilt u doen?"));

    const double expected[] = {figures.applicantIncome, figures.partnerIncome,     figures.testIncome,
                               figures.allowance,       figures.childAllowance[0], figures.childAllowance[1]};
    for (size_t i = 0; i < std::size(displays); ++i) {
        SCOPED_TRACE(displays[i].path);
        EXPECT_GT(expected[i], 0.0) << "the headless fill computed nothing";
        // The overview shows what the form computes, to the cent.
        EXPECT_NEAR(expected[i], displays[i].shown, 0.005);
    }
}

}  // namespace
