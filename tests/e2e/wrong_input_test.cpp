// Wrong input on the product's real screens, typed as a person types it: a
// citizen number that fails the eleven-test, a date that does not exist,
// an account number that fails its check, a letter in an amount and too
// many hours of care. Each shows its own message (or, for the letter, refuses
// the key), the person stays on the screen, what was typed stays in the
// entry, and the right answer typed over it is then taken. Cents and a minus
// typed into whole euros are left out with a note that says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/defs.h>

#include "application_steps.h"
#include "core/text/text_services.h"
#include "core/value/value.h"
#include "gui/wx/controls/entry_notice.h"
#include "program_session.h"

namespace {

// The first line of a numbered message, as a dialog shows it, with the
// typed text in place of "%s".
std::string MessageStart(int number, const std::string& typed = std::string()) {
    std::string text = NumberedMessageText(number);
    const size_t mark = text.find("%s");
    if (mark != std::string::npos) text.replace(mark, 2, typed);
    text.erase(0, text.find_first_not_of('\n'));
    return text.substr(0, text.find('\n'));
}

bool Saw(const std::vector<SeenDialog>& dialogs, const std::string& text) {
    for (const SeenDialog& dialog : dialogs)
        if (dialog.text.find(text) != std::string::npos) return true;
    return false;
}

std::string Digits(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// A first application, so that the children's screens take part.
class WrongInputTest : public FirstApplicationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFirstApplication("wrong-input", "wrong")); }

    // The applicant saved and the work screen answered up to its income,
    // the Verzamelinkomen.
    void ShowIncome() {
        ASSERT_NO_FATAL_FAILURE(SaveApplicant());
        ApplicationSteps(*m_session, m_household).FillWork("aangever");
        m_session->Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'J');
    }

    const std::string m_income = "aangever.inkomen.inkomstenbelasting.invoer.wBedrag";
};

// A refused entry: its message comes up as the entry is left, the screen
// stays, the entry keeps what was typed and the document keeps nothing;
// the right answer typed over it is stored.
TEST_F(WrongInputTest, RefusedEntriesShowTheirMessageKeepTheTextAndTakeTheCorrection) {
    ProgramSession& s = *m_session;
    const struct {
        const char* name;
        const char* task;
        const char* path;
        const char* typed;
        int message;
        std::string right;
    } cases[] = {
        {"eleven-test", "PERSOON", "aangever.soFi.sNr", "123456789", 1000, m_household.applicant.number},
        {"no such date", "PERSOON", "aangever.geboorte.dGeboorte", "31021975", 1001, "12051975"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (s.Screen() != c.task) s.OpenTask(c.task);
        ASSERT_EQ(c.task, s.Screen());
        s.Type(c.path, c.typed);
        s.Shot(c.name);
        EXPECT_TRUE(Saw(s.Dialogs(), MessageStart(c.message, c.typed)))
            << "expected: " << MessageStart(c.message, c.typed) << "\nseen:" << Listed(s.Dialogs());
        EXPECT_EQ(c.task, s.Screen());
        EXPECT_EQ(c.typed, Digits(s.Shown(c.path))) << "the typed text is gone from the entry";
        EXPECT_TRUE(ProgramSession::Read(c.path).IsEmpty()) << "the wrong value was stored";

        s.Type(c.path, c.right);
        EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
        EXPECT_FALSE(ProgramSession::Read(c.path).IsEmpty()) << "the correction was not stored";
    }
}

// Further on, for an applicant without a partner: a nine-digit account
// number that fails its eleven-test is refused with its message (up to eight
// digits are giro numbers, and the entry takes no more than nine); on a child's screen a letter
// typed into an amount is refused as a key, the digits around it stay and
// are stored; the hours are whole, so what follows a decimal comma is left
// out in sight; too many hours of care raise the warning at Akkoord, and
// "Nee" keeps the person on the screen with the hours as typed.
TEST_F(WrongInputTest, AWrongAccountNumberALetterInAnAmountPartOfAnHourAndTooManyHours) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    steps.FillApplicant();
    s.Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    ASSERT_NO_FATAL_FAILURE(steps.Accept("PERSOON", 0, "AANGEVER"));
    ASSERT_NO_FATAL_FAILURE(steps.WorkAndHouseholdAlone());

    s.OpenTask("REKENING");
    ASSERT_EQ("REKENING", s.Screen());
    s.Type("aangever.rekening.sNr", "123456788");
    s.Shot("account-check");
    EXPECT_TRUE(Saw(s.Dialogs(), MessageStart(15404, "123456788")))
        << "expected: " << MessageStart(15404, "123456788") << "\nseen:" << Listed(s.Dialogs());
    EXPECT_EQ("REKENING", s.Screen());
    EXPECT_EQ("123456788", Digits(s.Shown("aangever.rekening.sNr")));
    EXPECT_TRUE(ProgramSession::Read("aangever.rekening.sNr").IsEmpty());
    s.Type("aangever.rekening.sNr", m_household.account);
    EXPECT_EQ(m_household.account, ProgramSession::Text("aangever.rekening.sNr"));
    ASSERT_NO_FATAL_FAILURE(steps.Accept("REKENING", 0, "INTMED"));

    s.OpenTask("VKIND");
    s.Type("aangever.kinderen.nieuw.aAantal", "1");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("VKIND", 0, "KIND"));
    ASSERT_NO_FATAL_FAILURE(steps.FillChild(0, "250"));

    const std::string rate = ApplicationSteps::Row(0) + "opvang.kindercentrum.details.wUurtarief";
    s.Type(rate, "6a,35");
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    EXPECT_EQ("635", Digits(s.Shown(rate)));
    EXPECT_DOUBLE_EQ(6.35, ProgramSession::Read(rate).number);

    // The hours are whole: "2,5" typed is 2 hours, not 25, with a note
    // under the entry that says so.
    const std::string hours = ApplicationSteps::Row(0) + "opvang.kindercentrum.details.aAantalUren";
    s.TypeOnly(hours, "2,5");
    s.Shot("part-of-an-hour");
    EXPECT_EQ("2", s.Shown(hours));
    EXPECT_EQ("Hier vult u een heel getal in.\nDe cijfers achter de komma zijn weggelaten.", ShownEntryNotice());
    s.Key(WXK_TAB);
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    EXPECT_DOUBLE_EQ(2, ProgramSession::Read(hours).number);
    s.Type(hours, "250");

    s.PressCommit(kAkkoord, kNee);
    s.Shot("too-many-hours");
    ASSERT_EQ(1u, s.Dialogs().size()) << Listed(s.Dialogs());
    EXPECT_NE(std::string::npos, s.Dialogs()[0].text.find("Dat zijn veel uren")) << s.Dialogs()[0].text;
    EXPECT_NE(std::string::npos, s.Dialogs()[0].text.find(MessageStart(2404))) << "the warning asks whether to go on";
    EXPECT_EQ("KIND", s.Screen());
    EXPECT_FALSE(s.TaskTicked("KIND", 0));
    EXPECT_EQ("250", s.Shown(hours));
    EXPECT_DOUBLE_EQ(250, ProgramSession::Read(hours).number);
}

// After the send period, "Wat wilt u doen?" says so as it opens, also when
// it is reached from a screen whose refused entry was dropped; the notice
// does not wait to come up later over typing on another screen.
TEST_F(WrongInputTest, TheSendPeriodNoticeShowsAsItsScreenOpensNotOverLaterTyping) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    ASSERT_NO_FATAL_FAILURE(ShowIncome());
    const std::string& income = m_income;
    s.Type(income, "31450");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("AANGEVER", 0, "HUISHDN"));
    SetClockForTesting([](LocalDateTime& now) {
        now = {2009, 6, 15, 10, 30, 0};
        return true;
    });

    s.OpenTask("PERSOON");
    s.TypeOnly("aangever.soFi.sNr", "");
    // The emptied number is refused and dropped (OK, OK); then the screen opens.
    s.OpenTask("GAATDOEN");
    ASSERT_EQ("GAATDOEN", s.Screen());
    EXPECT_TRUE(Saw(s.Dialogs(), MessageStart(15238))) << Listed(s.Dialogs());

    s.OpenTask("PERSOON");
    s.OpenTask("AANGEVER");
    s.Type(income, "3102");
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    EXPECT_EQ("3102", Digits(s.Shown(income)));
    EXPECT_DOUBLE_EQ(3102, ProgramSession::Read(income).number);
}

// The Verzamelinkomen takes whole euros and no negative number. Typed
// cents never count as euros: "2500,50" is stored as 2500. A typed minus is
// refused: "-5000" is stored as 5000. Each time a note under the entry says
// what was left out, for a desktop without sound.
TEST_F(WrongInputTest, CentsAndAMinusInWholeEurosAreLeftOutInSight) {
    ProgramSession& s = *m_session;
    ASSERT_NO_FATAL_FAILURE(ShowIncome());
    const std::string& income = m_income;
    const struct {
        const char* typed;
        const char* shown;
        double stored;
        const char* told;
    } cases[] = {
        {"2500,50", "2.500", 2500, "De cijfers achter de komma zijn weggelaten."},
        {"-5000", "5.000", 5000, "Het minteken is weggelaten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s.TypeOnly(income, c.typed);
        s.Shot("left-out");
        EXPECT_EQ(c.shown, s.Shown(income));
        EXPECT_NE(std::string::npos, ShownEntryNotice().find(c.told)) << ShownEntryNotice();
        s.Key(WXK_TAB);
        EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
        EXPECT_EQ("AANGEVER", s.Screen());
        EXPECT_DOUBLE_EQ(c.stored, ProgramSession::Read(income).number);
    }
}

}  // namespace
