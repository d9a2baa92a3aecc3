// Figures pasted and Enter pressed under a real window manager (openbox):
// the clipboard is filled and Control+V goes through the X server (XTest)
// to the entry that holds the focus, or the primary selection is filled
// and the middle button pressed over an entry. A paste keeps the figure it
// holds, whatever stands around it, and says what it left out; what the
// entry then shows is what is stored and computed. After Enter every
// figure on the screen is computed with what the entry shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/clipbrd.h>
#include <wx/defs.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "application_steps.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui_test_support.h"
#include "keyboard_person.h"
#include "program_session.h"

namespace {

const char kIncome[] = "aangever.inkomen.inkomstenbelasting.invoer.wBedrag";
const char kTotal[] = "aangever.inkomen.Totaal()";
const char kAssessed[] = "aangever.inkomen.toetsingsinkomen.Totaal()";
const char kLeftOut[] = "Wat geen cijfer is, is weggelaten.";

class PastedFiguresTest : public FirstApplicationTest {
protected:
    void Start(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(StartFirstApplication(name, name));
        m_person = std::make_unique<KeyboardPerson>(*m_session);
    }
    void TearDown() override {
        m_person.reset();
        FirstApplicationTest::TearDown();
    }

    // The applicant saved and the work screen answered up to the
    // Verzamelinkomen, which holds 25.000.
    void ShowIncome() {
        ASSERT_NO_FATAL_FAILURE(SaveApplicant());
        ApplicationSteps(*m_session, m_household).FillWork("aangever");
        m_session->Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'J');
        m_session->Type(kIncome, "25000");
        ASSERT_EQ("25000", ProgramSession::Text(kIncome));
    }

    // Selects what the entry holds with the keys and pastes the text (UTF-8)
    // with Control+V; the focus stays in the entry.
    void Paste(const std::string& path, const char* text) {
        KeyboardPerson& k = *m_person;
        ASSERT_TRUE(k.TabTo(path));
        k.Press(WXK_HOME);
        k.Press(WXK_END, wxMOD_SHIFT);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        wxTheClipboard->Close();
        k.Press('V', wxMOD_CONTROL);
    }

    // Puts the text (UTF-8) in the primary selection, as selecting it in
    // another window does, and presses the middle button over the entry
    // through the X server: in its middle, or at its end.
    void MiddleClick(const std::string& path, const char* text, bool atEnd = false) {
        wxWindow* entry = ProgramSession::WindowOf(ProgramSession::Bound(path));
        ASSERT_NE(nullptr, entry) << path;
        wxTheClipboard->UsePrimarySelection(true);
        const bool open = wxTheClipboard->Open();
        if (open) {
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
            wxTheClipboard->Close();
        }
        wxTheClipboard->UsePrimarySelection(false);
        ASSERT_TRUE(open);
        const wxRect rect = entry->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(atEnd ? rect.GetRight() - 1 : rect.x + rect.width / 2, rect.y + rect.height / 2));
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        PumpUntilQuiet(500);
    }

    std::unique_ptr<KeyboardPerson> m_person;
};

TEST_F(PastedFiguresTest, AnAmountKeepsTheFigureItHoldsAndSaysWhatWasLeftOut) {
    ASSERT_NO_FATAL_FAILURE(Start("pasted-amount"));
    ASSERT_NO_FATAL_FAILURE(ShowIncome());
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    const struct {
        const char* pasted;  // UTF-8
        const char* shown;
        const char* told;  // part of the note, or "" for none
    } cases[] = {
        {"\xE2\x82\xAC 31.500", "31.500", kLeftOut},  // € 31.500
        {"EUR 31500", "31.500", kLeftOut},
        {"\xE2\x82\xAC"
         "31.500",
         "31.500", kLeftOut},
        {"\xE2\x82\xAC 28000", "28.000", kLeftOut},
        {"31.500 euro", "31.500", kLeftOut},
        {"31.500,00", "31.500", "De cijfers achter de komma zijn weggelaten."},
        {" 31500", "31.500", ""},
        {"31 500", "31.500", ""},
        // Nothing to take: the field stays as it was, and says so.
        {"een bedrag", "31.500", "Wat u plakte, bevat geen cijfer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        ASSERT_NO_FATAL_FAILURE(Paste(kIncome, c.pasted));
        EXPECT_EQ(c.shown, s.Shown(kIncome));
        const std::string note = ShownEntryNotice();
        if (*c.told)
            EXPECT_NE(std::string::npos, note.find(c.told)) << note;
        else
            EXPECT_EQ("", note);
        k.Press(WXK_TAB);
        EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
        EXPECT_EQ(c.shown, s.Shown(kIncome));
        EXPECT_EQ(c.shown, s.Shown(kTotal));
        EXPECT_EQ(c.shown, s.Shown(kAssessed));
    }
}

// A citizen service number as people write it, and an account number.
TEST_F(PastedFiguresTest, ANumberWrittenInGroupsKeepsItsDigits) {
    ASSERT_NO_FATAL_FAILURE(Start("pasted-number"));
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    ASSERT_EQ("PERSOON", s.Screen());
    const std::string number = "aangever.soFi.sNr";
    s.Type(number, "111222333");
    ASSERT_EQ("111222333", ProgramSession::Text(number));
    const struct {
        const char* pasted;
        const char* stored;
        const char* told;
    } cases[] = {
        {"123 456 782", "123456782", kLeftOut},
        {"1112.22.333", "111222333", kLeftOut},
        {"BSN: 123456782.", "123456782", kLeftOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        ASSERT_NO_FATAL_FAILURE(Paste(number, c.pasted));
        EXPECT_EQ(c.stored, s.Shown(number));
        EXPECT_NE(std::string::npos, ShownEntryNotice().find(c.told)) << ShownEntryNotice();
        k.Press(WXK_TAB);
        EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
        EXPECT_EQ(c.stored, ProgramSession::Text(number));
    }
    // Ten digits do not fit: the number stays, and the note says why.
    ASSERT_NO_FATAL_FAILURE(Paste(number, "1234 567 890"));
    EXPECT_EQ("123456782", s.Shown(number));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find("te veel cijfers")) << ShownEntryNotice();
}

// The middle button pastes the text selected last, anywhere on the desktop.
// The entry takes it as it takes Control+V, where the person clicked, and
// the sums follow as after typing.
TEST_F(PastedFiguresTest, AMiddleClickPastesTheSelectionAsControlVDoes) {
    ASSERT_NO_FATAL_FAILURE(Start("middle-amount"));
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    ApplicationSteps(s, m_household).FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'J');
    ASSERT_EQ("", s.Shown(kIncome));
    ASSERT_NO_FATAL_FAILURE(MiddleClick(kIncome, "\xE2\x82\xAC 31.500"));  // € 31.500
    EXPECT_TRUE(k.HasFocus(kIncome)) << k.Focused();
    EXPECT_EQ("31.500", s.Shown(kIncome));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find(kLeftOut)) << ShownEntryNotice();
    Pump(kIdleCommitDelay + 500);
    EXPECT_EQ("31.500", s.Shown(kTotal));
    EXPECT_EQ("31.500", s.Shown(kAssessed));
    EXPECT_DOUBLE_EQ(31500, ProgramSession::Read(kIncome).number);
    // Nothing to take: the field stays as it was, and says so.
    ASSERT_NO_FATAL_FAILURE(MiddleClick(kIncome, "een bedrag", true));
    EXPECT_EQ("31.500", s.Shown(kIncome));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find("Wat u plakte, bevat geen cijfer.")) << ShownEntryNotice();
    k.Press(WXK_TAB);
    EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
    EXPECT_EQ("31.500", s.Shown(kTotal));
}

// A middle click puts the figure where it is pressed, not over what the
// entry holds: behind a whole number it is too many digits.
TEST_F(PastedFiguresTest, AMiddleClickPastesANumberInGroupsWhereItIsPressed) {
    ASSERT_NO_FATAL_FAILURE(Start("middle-number"));
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    const std::string number = "aangever.soFi.sNr";
    ASSERT_EQ("", s.Shown(number));
    ASSERT_NO_FATAL_FAILURE(MiddleClick(number, "123 456 782"));
    EXPECT_TRUE(k.HasFocus(number)) << k.Focused();
    EXPECT_EQ("123456782", s.Shown(number));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find(kLeftOut)) << ShownEntryNotice();
    k.Press(WXK_TAB);
    EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
    EXPECT_EQ("123456782", ProgramSession::Text(number));
    ASSERT_NO_FATAL_FAILURE(MiddleClick(number, "123 456 782", true));
    EXPECT_EQ("123456782", s.Shown(number));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find("te veel cijfers")) << ShownEntryNotice();
}

const char kPayslips[] = "aangever.inkomen.loonstrook.blok.";

// Cells copied from a spreadsheet into the payslip aid: the first figure is
// taken, and the note says that only the first was.
TEST_F(PastedFiguresTest, SpreadsheetCellsGiveTheFirstFigureAndSaySo) {
    ASSERT_NO_FATAL_FAILURE(Start("pasted-cells"));
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ProgramSession& s = *m_session;
    ApplicationSteps(s, m_household).FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'N');
    s.PressButton("Rekenhulp loonstroken");
    ASSERT_EQ("LSHULP", s.Screen());
    const std::string wage = std::string(kPayslips) + "regels(0).wLoon";
    ASSERT_NO_FATAL_FAILURE(Paste(wage, "1.200\t300\n1.500\t200\n"));
    EXPECT_EQ("1.200", s.Shown(wage));
    EXPECT_NE(std::string::npos, ShownEntryNotice().find("Alleen het eerste getal is overgenomen."))
        << ShownEntryNotice();
    // Enter: the payslip's sum follows at once.
    m_person->Press(WXK_RETURN);
    EXPECT_DOUBLE_EQ(1200, ProgramSession::Read(wage).number);
    EXPECT_EQ("1.200", s.Shown(std::string(kPayslips) + "regels(0).MaandInkomen()"));
}

// Enter is no commit point, yet the sums never stay behind what the entry
// shows: they follow at once, as they do when the person waits after
// typing.
TEST_F(PastedFiguresTest, AfterEnterTheSumsAreComputedWithWhatTheEntryShows) {
    ASSERT_NO_FATAL_FAILURE(Start("enter-sums"));
    ASSERT_NO_FATAL_FAILURE(ShowIncome());
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    ASSERT_EQ("25.000", s.Shown(kTotal));
    ASSERT_TRUE(k.TabTo(kIncome));
    k.Press(WXK_HOME);
    k.Press(WXK_END, wxMOD_SHIFT);
    k.Type("30000");
    k.Press(WXK_RETURN);
    // At once, and still after longer than the idle commit takes.
    for (const int waited : {0, 1500}) {
        SCOPED_TRACE(waited);
        Pump(waited);
        EXPECT_TRUE(k.HasFocus(kIncome)) << k.Focused();
        EXPECT_EQ("30.000", s.Shown(kIncome));
        EXPECT_EQ("30.000", s.Shown(kTotal));
        EXPECT_EQ("30.000", s.Shown(kAssessed));
        EXPECT_DOUBLE_EQ(30000, ProgramSession::Read(kIncome).number);
    }
    EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
}

}  // namespace
