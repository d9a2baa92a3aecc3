// A whole application filled in with the keyboard alone, under a real
// window manager (openbox), which decides where the focus goes when a box
// or a dialog closes: every key goes through the X server to whatever holds
// the focus. Every answer is typed or chosen with the arrow keys, a wrong
// postcode is corrected after its error box, a name is finished after the
// document manager was left with Escape, and at the overview every stored
// value is what the person typed.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "gui/wx/controls/control_note.h"
#include "gui/wx/system/wx_gui_system.h"

#include "application_steps.h"
#include "gui_test_support.h"
#include "household.h"
#include "keyboard_person.h"
#include "program_session.h"
#include "server_rect.h"
#include "support/scratch_folder.h"

namespace {

const char kRequest[] = "aangever.gaatDoen.";
const char kPostcode[] = "aangever.persoon.sPostcode";
// The applicant's income as typed straight in: the assessment's figure.
const char kApplicantIncome[] = "31450";
const char kPartnerIncome[] = "24380";

// What the help window's search page says about the last search; empty
// when it says nothing.
wxString SearchResultText(wxWindow& helpWindow) {
    wxWindow* note = helpWindow.FindWindow("zoekresultaat");
    return note && note->IsShown() ? note->GetLabel() : wxString();
}

class KeyboardRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string scratch = MakeTestScratchFolder("keyboard-run");
        ASSERT_FALSE(scratch.empty());
        m_session = std::make_unique<ProgramSession>(scratch + "home", "keyboard-run");
        ASSERT_TRUE(m_session->Start());
        m_person = std::make_unique<KeyboardPerson>(*m_session);
    }
    void TearDown() override {
        if (HasFailure() && m_session->Running()) m_session->Shot("failure");
        m_person.reset();
        m_session.reset();
    }

    // Accepts the screen with the keys; no box may come up.
    void Accept(const std::string& screen, const std::string& next) {
        ASSERT_EQ(screen, m_session->Screen());
        m_person->PressCommit(kAkkoord);
        EXPECT_TRUE(m_person->Dialogs().empty()) << "on " << screen << ":" << Listed(m_person->Dialogs());
        ASSERT_EQ(next, m_session->Screen()) << "after " << screen << "; the focus is on " << m_person->Focused();
    }

    // F1 with the focus on the question: the help shows.
    void OpenHelpFrom(const std::string& question, wxHtmlHelpController*& help) {
        ASSERT_TRUE(m_person->TabTo(question));
        help = WxGuiSystem::Get() ? WxGuiSystem::Get()->GetHelpController() : nullptr;
        ASSERT_NE(nullptr, help);
        m_person->Press(WXK_F1);
        ASSERT_TRUE(help->GetFrame() && help->GetFrame()->IsShown()) << "F1 showed no help";
    }

    void FillPerson(const std::string& person, const Household::Person& p) {
        m_person->Fill(person + ".sVoorletters", p.initials);
        m_person->Fill(person + ".sAchternaam", p.surname);
        m_person->Fill(person + ".soFi.sNr", p.number);
        m_person->Fill(person + ".geboorte.dGeboorte", TypedDate(p.day, p.month, p.year));
    }

    void FillWorkAndIncome(const std::string& person, const std::string& income) {
        m_person->Pick(person + ".werkInkomen.uitkeringBetaald.vraag.cAntwoord", 'N');
        m_person->Pick(person + ".werkInkomen.dienstbetrekking.vraag.cAntwoord", 'J');
        m_person->Pick(person + ".inkomen.jaarlijksAangifte.cAntwoord", 'J');
        m_person->Fill(person + ".inkomen.inkomstenbelasting.invoer.wBedrag", income);
    }

    void ExpectPerson(const std::string& person, const Household::Person& p) {
        SCOPED_TRACE(person);
        EXPECT_EQ(p.initials, ProgramSession::Text(person + ".sVoorletters"));
        EXPECT_EQ(p.surname, ProgramSession::Text(person + ".sAchternaam"));
        EXPECT_EQ(p.number, ProgramSession::Text(person + ".soFi.sNr"));
        const CValue born = ProgramSession::Read(person + ".geboorte.dGeboorte");
        EXPECT_EQ(TypedDate(p.day, p.month, p.year), TypedDate(born.day, born.month, born.year));
        EXPECT_EQ("N", ProgramSession::Text(person + ".werkInkomen.uitkeringBetaald.vraag.cAntwoord"));
        EXPECT_EQ("J", ProgramSession::Text(person + ".werkInkomen.dienstbetrekking.vraag.cAntwoord"));
        EXPECT_EQ("J", ProgramSession::Text(person + ".inkomen.jaarlijksAangifte.cAntwoord"));
    }

    Household m_household;
    std::unique_ptr<ProgramSession> m_session;
    std::unique_ptr<KeyboardPerson> m_person;
};

TEST_F(KeyboardRunTest, AnApplicationFilledInWithTheKeyboardAloneStoresWhatWasTyped) {
    const Household& h = m_household;
    const Household::Child& child = h.children[0];
    const std::string row = ApplicationSteps::Row(0);
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;

    ASSERT_EQ("GAATDOEN", s.Screen());
    k.Pick(std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord", 'N');
    k.Pick(std::string(kRequest) + "gebruikKinderopvang.vraag.cAntwoord", 'J');
    k.Pick(std::string(kRequest) + "aanvragen.vraag.cAntwoord", 'J');
    k.Fill(std::string(kRequest) + "ingangsdatum.ddmm.dmDagMnd", "0101");
    ASSERT_NO_FATAL_FAILURE(Accept("GAATDOEN", "PERSOON"));

    // A postcode of five digits: the error box names it when the screen is
    // accepted, Enter closes the box, and the correction typed next goes
    // into the postcode, not to the button or question last used.
    FillPerson("aangever", h.applicant);
    k.Fill("aangever.persoon.sStraat", h.street);
    k.Fill("aangever.persoon.sHuisnummer", h.houseNumber);
    k.Fill(kPostcode, "12345");
    k.Fill("aangever.persoon.sWoonplaats", h.town);
    k.Fill("aangever.persoon.sTelefoon", h.phone);
    k.Pick("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    k.PressCommit(kAkkoord, {WXK_RETURN});
    ASSERT_EQ(1U, k.Dialogs().size()) << Listed(k.Dialogs());
    EXPECT_NE(std::string::npos, k.Dialogs()[0].text.find("postcode")) << k.Dialogs()[0].text;
    ASSERT_EQ("PERSOON", s.Screen());
    EXPECT_TRUE(k.HasFocus(kPostcode)) << "after the error box the focus is on " << k.Focused();
    // The program selected the wrong postcode: typing replaces it.
    k.Type(h.postcode);
    ASSERT_NO_FATAL_FAILURE(Accept("PERSOON", "AANGEVER"));

    FillWorkAndIncome("aangever", kApplicantIncome);
    ASSERT_NO_FATAL_FAILURE(Accept("AANGEVER", "HUISHDN"));
    k.Pick("aangever.huishouden.heeftEchtgenoot.vraag.cAntwoord", 'J');
    ASSERT_NO_FATAL_FAILURE(Accept("HUISHDN", "PARTNER"));
    FillPerson("partner", h.partner);
    FillWorkAndIncome("partner", kPartnerIncome);
    ASSERT_NO_FATAL_FAILURE(Accept("PARTNER", "VKIND"));
    k.Fill("aangever.kinderen.nieuw.aAantal", "1");
    ASSERT_NO_FATAL_FAILURE(Accept("VKIND", "KIND"));

    // Halfway through the child's first name the person looks for another
    // application (F5, the first choice, Akkoord) and leaves the document
    // manager with Escape: the keys go on where they were.
    const std::string firstName = child.firstName;
    k.Fill(row + "sVoornaam", firstName.substr(0, 2));
    k.Press(WXK_F5);
    ASSERT_EQ("BESTAND", s.Screen()) << "F5 opened nothing; the focus is on " << k.Focused();
    k.Pick("beheer.keuze", 'A');
    k.PressCommit(kAkkoord, {WXK_ESCAPE});
    ASSERT_EQ(1U, k.Dialogs().size()) << "no document manager:" << Listed(k.Dialogs());
    ASSERT_EQ("KIND", s.Screen());
    EXPECT_TRUE(k.HasFocus(row + "sVoornaam")) << "after the document manager the focus is on " << k.Focused();
    k.Press(WXK_END);
    k.Type(firstName.substr(2));

    k.Fill(row + "sVoorletters", child.initials);
    k.Fill(row + "sAchternaam", h.applicant.surname);
    k.Fill(row + "dGeboortedatum", TypedDate(child.day, child.month, child.year));
    k.Fill(row + "soFi.sNr", child.number);
    k.Pick(row + "opvang.soortKinderopvang.cAntwoord", child.care);
    k.Fill(row + "opvang.opvanginstelling.sNaam", h.careName);
    k.Fill(row + "opvang.opvanginstelling.sHuisnummer", h.careNumber);
    k.Fill(row + "opvang.opvanginstelling.sPostcode", h.carePostcode);
    if (k.TabTo(row + "opvang.kindercentrum.check.bGeselecteerd")) k.Press(' ');
    k.Fill(row + "opvang.kindercentrum.details.wUurtarief", TypedAmount(child.rate));
    k.Fill(row + "opvang.kindercentrum.details.aAantalUren", std::to_string(child.hours));
    ASSERT_NO_FATAL_FAILURE(Accept("KIND", "REKENING"));

    k.Fill("aangever.rekening.sNr", h.account);
    ASSERT_NO_FATAL_FAILURE(Accept("REKENING", "INTMED"));
    ASSERT_NO_FATAL_FAILURE(Accept("INTMED", "OVERZCHT"));

    EXPECT_EQ("N", ProgramSession::Text(std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord"));
    EXPECT_EQ("J", ProgramSession::Text(std::string(kRequest) + "gebruikKinderopvang.vraag.cAntwoord"));
    EXPECT_EQ("J", ProgramSession::Text(std::string(kRequest) + "aanvragen.vraag.cAntwoord"));
    const CValue start = ProgramSession::Read(std::string(kRequest) + "ingangsdatum.ddmm.dmDagMnd");
    EXPECT_TRUE(start.day == 1 && start.month == 1) << start.ToText();
    ExpectPerson("aangever", h.applicant);
    ExpectPerson("partner", h.partner);
    EXPECT_EQ(h.street, ProgramSession::Text("aangever.persoon.sStraat"));
    EXPECT_EQ(h.houseNumber, ProgramSession::Text("aangever.persoon.sHuisnummer"));
    EXPECT_EQ(h.postcode, ProgramSession::Text(kPostcode));
    EXPECT_EQ(h.town, ProgramSession::Text("aangever.persoon.sWoonplaats"));
    EXPECT_EQ(h.phone, ProgramSession::Text("aangever.persoon.sTelefoon"));
    EXPECT_EQ("N", ProgramSession::Text("aangever.persoon.isRekeningGewijzigd.cAntwoord"));
    EXPECT_DOUBLE_EQ(std::stod(kApplicantIncome),
                     ProgramSession::Read("aangever.inkomen.inkomstenbelasting.invoer.wBedrag").number);
    EXPECT_DOUBLE_EQ(std::stod(kPartnerIncome),
                     ProgramSession::Read("partner.inkomen.inkomstenbelasting.invoer.wBedrag").number);
    EXPECT_EQ("J", ProgramSession::Text("aangever.huishouden.heeftEchtgenoot.vraag.cAntwoord"));
    EXPECT_EQ(firstName, ProgramSession::Text(row + "sVoornaam"));
    EXPECT_EQ(child.initials, ProgramSession::Text(row + "sVoorletters"));
    EXPECT_EQ(h.applicant.surname, ProgramSession::Text(row + "sAchternaam"));
    const CValue born = ProgramSession::Read(row + "dGeboortedatum");
    EXPECT_EQ(TypedDate(child.day, child.month, child.year), TypedDate(born.day, born.month, born.year));
    EXPECT_EQ(child.number, ProgramSession::Text(row + "soFi.sNr"));
    EXPECT_EQ(std::string(1, child.care), ProgramSession::Text(row + "opvang.soortKinderopvang.cAntwoord"));
    EXPECT_EQ(h.careName, ProgramSession::Text(row + "opvang.opvanginstelling.sNaam"));
    EXPECT_EQ(h.careNumber, ProgramSession::Text(row + "opvang.opvanginstelling.sHuisnummer"));
    EXPECT_EQ(h.carePostcode, ProgramSession::Text(row + "opvang.opvanginstelling.sPostcode"));
    EXPECT_TRUE(ProgramSession::IsTrue(row + "opvang.kindercentrum.check.bGeselecteerd"));
    EXPECT_DOUBLE_EQ(child.rate, ProgramSession::Read(row + "opvang.kindercentrum.details.wUurtarief").number);
    EXPECT_DOUBLE_EQ(child.hours, ProgramSession::Read(row + "opvang.kindercentrum.details.aAantalUren").number);
    EXPECT_EQ(h.account, ProgramSession::Text("aangever.rekening.sNr"));
}

// Escape closes what the person opened with a key, and answers the stop
// question with the choice that changes nothing; each time the keys go on
// in the question the person was on.
TEST_F(KeyboardRunTest, EscapeClosesTheExplanationAndTheHelpAndKeepsTheProgramRunning) {
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    const std::string question = std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord";
    ASSERT_TRUE(k.TabTo(question));

    k.Press(WXK_F1, wxMOD_SHIFT);
    ASSERT_TRUE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Shift+F1 showed no explanation";
    // It stands over the window it explains, once the window manager shows
    // it, and the keys stay in the question.
    ServerRect(GetNoteWindow());
    const std::vector<std::string> stacked = StackedWindowTitles(getpid());
    ASSERT_FALSE(stacked.empty());
    EXPECT_EQ("Toelichting", stacked.back());
    EXPECT_TRUE(k.HasFocus(question)) << "with the explanation open the focus is on " << k.Focused();
    // Shift+F1 again closes it, and opens it once more.
    k.Press(WXK_F1, wxMOD_SHIFT);
    EXPECT_FALSE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Shift+F1 left the explanation open";
    k.Press(WXK_F1, wxMOD_SHIFT);
    ASSERT_TRUE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Shift+F1 showed no explanation";
    k.Press(WXK_ESCAPE);
    EXPECT_FALSE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Escape left the explanation open";
    EXPECT_TRUE(k.HasFocus(question)) << "after the explanation the focus is on " << k.Focused();

    // Over a pop-up too; Escape closes the explanation first, then the pop-up.
    k.Press(WXK_F2);
    ASSERT_EQ("SETTINGS", s.Screen());
    const std::string setting = "settings.bTooltip";
    ASSERT_TRUE(k.TabTo(setting));
    k.Press(WXK_F1, wxMOD_SHIFT);
    ASSERT_TRUE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Shift+F1 showed no explanation";
    ServerRect(GetNoteWindow());
    EXPECT_EQ("Toelichting", StackedWindowTitles(getpid()).back());
    EXPECT_TRUE(k.HasFocus(setting)) << "with the explanation open the focus is on " << k.Focused();
    k.Press(WXK_ESCAPE);
    EXPECT_FALSE(GetNoteWindow() && GetNoteWindow()->IsShown()) << "Escape left the explanation open";
    EXPECT_EQ("SETTINGS", s.Screen());
    k.Press(WXK_ESCAPE);
    EXPECT_EQ("GAATDOEN", s.Screen());
    EXPECT_TRUE(k.HasFocus(question)) << "after the pop-up the focus is on " << k.Focused();

    wxHtmlHelpController* help = WxGuiSystem::Get() ? WxGuiSystem::Get()->GetHelpController() : nullptr;
    ASSERT_NE(nullptr, help);
    k.Press(WXK_F1);
    ASSERT_TRUE(help->GetFrame() && help->GetFrame()->IsShown()) << "F1 showed no help";
    k.Press(WXK_ESCAPE);
    EXPECT_FALSE(help->GetFrame() && help->GetFrame()->IsShown()) << "Escape left the help open";
    EXPECT_TRUE(k.HasFocus(question)) << "after the help the focus is on " << k.Focused();

    // The window manager's close key asks whether to stop.
    k.Press(WXK_F4, wxMOD_ALT, {WXK_ESCAPE});
    ASSERT_EQ(1U, k.Dialogs().size()) << Listed(k.Dialogs());
    EXPECT_NE(std::string::npos, k.Dialogs()[0].text.find("stoppen")) << k.Dialogs()[0].text;
    EXPECT_EQ("GAATDOEN", s.Screen()) << "the program stopped";
    EXPECT_TRUE(k.HasFocus(question)) << "after the question the focus is on " << k.Focused();
}

// A search in the help that finds nothing says so, and the keys go on where
// the person typed: the search word can be typed over, and Escape closes
// the help.
TEST_F(KeyboardRunTest, AHelpSearchWithoutAHitSaysSoAndTheKeysGoOn) {
    KeyboardPerson& k = *m_person;
    const std::string question = std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord";
    wxHtmlHelpController* help = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenHelpFrom(question, help));
    wxHtmlHelpWindow* window = help->GetHelpWindow();
    ASSERT_NE(nullptr, window);
    // The search page open, its word entry focused, as a click on the tab
    // and into the entry leaves them.
    auto* pages = dynamic_cast<wxNotebook*>(window->FindWindow(wxID_HTML_NOTEBOOK));
    auto* entry = dynamic_cast<wxTextCtrl*>(window->FindWindow(wxID_HTML_SEARCHTEXT));
    auto* list = dynamic_cast<wxListBox*>(window->FindWindow(wxID_HTML_SEARCHLIST));
    ASSERT_TRUE(pages && entry && list);
    for (size_t page = 0; page < pages->GetPageCount(); ++page)
        if (pages->GetPage(page)->FindWindow(wxID_HTML_SEARCHTEXT)) pages->SetSelection(page);
    entry->SetFocus();
    PumpUntilQuiet(300);
    ASSERT_EQ(entry, wxWindow::FindFocus()) << "the focus is on " << k.Focused();

    k.Type("pin");
    k.Press(WXK_RETURN);
    EXPECT_EQ(0u, list->GetCount()) << "a hit for pin";
    EXPECT_NE(std::string::npos, SearchResultText(*window).utf8_string().find("niets gevonden"))
        << "nothing says that the search found nothing: " << SearchResultText(*window).utf8_string();
    // The keys go on in the entry, and Escape closes the help.
    EXPECT_EQ(entry, wxWindow::FindFocus()) << "after the search the focus is on " << k.Focused();
    k.Type("kind");
    EXPECT_EQ("kind", entry->GetValue().utf8_string());
    // A search that finds pages lists them and says nothing more.
    k.Press(WXK_RETURN);
    EXPECT_LT(0u, list->GetCount()) << "no hit for kind";
    EXPECT_TRUE(SearchResultText(*window).empty()) << SearchResultText(*window).utf8_string();
    EXPECT_EQ(entry, wxWindow::FindFocus()) << "after the search the focus is on " << k.Focused();
    k.Press(WXK_ESCAPE);
    EXPECT_FALSE(help->GetFrame() && help->GetFrame()->IsShown()) << "Escape left the help open";
    EXPECT_TRUE(k.HasFocus(question)) << "after the help the focus is on " << k.Focused();
}

// A key typed the moment the help has gone, before the window manager has
// given the keyboard back, still reaches the main window: F2 opens the
// settings.
TEST_F(KeyboardRunTest, AKeyTypedRightAfterTheHelpClosesReachesTheMainWindow) {
    KeyboardPerson& k = *m_person;
    const std::string question = std::string(kRequest) + "eerderAangevraagd.vraag.cAntwoord";
    wxHtmlHelpController* help = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenHelpFrom(question, help));
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (help->GetFrame() && help->GetFrame()->IsShown() && std::chrono::steady_clock::now() < end) wxYield();
    ASSERT_FALSE(help->GetFrame() && help->GetFrame()->IsShown()) << "Escape left the help open";
    // The help's going reaches the X server before the key does.
    const wxDisplayInfo display = wxGetDisplayInfo();
    ASSERT_TRUE(display.type == wxDisplayX11 && display.dpy);
    XSync(static_cast<Display*>(display.dpy), False);
    k.Press(WXK_F2);
    EXPECT_EQ("SETTINGS", m_session->Screen()) << "the focus is on " << k.Focused();
}

}  // namespace
