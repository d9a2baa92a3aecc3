// Sentences on the product's screens, in its messages and in its help must
// be true for the person reading them. Each screen is parsed by the real
// engine against a document of the form in the state a person brings it
// to, and read as it shows: the texts of the elements that show, markers
// filled in, and the messages an accept raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/env/template_link.h"
#include "core/text/message_queue.h"
#include "form/product_functions.h"
#include "full_application.h"
#include "product_screens_test.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_message.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_kinds.h"
#include "screens/script/parser.h"
#include "screens/templates/text_template.h"

namespace {

// What a person reads on one screen.
struct Reading {
    bool parsed = false;
    std::vector<std::string> texts;     // every shown text, in screen order
    std::vector<std::string> onAccept;  // the messages an accept raises
    std::vector<std::string> buttons;   // the commit bar's shown buttons

    // Whether some shown text, or some message on accept, holds the part.
    bool Shows(const std::string& part) const { return Holds(texts, part); }
    bool SaysOnAccept(const std::string& part) const { return Holds(onAccept, part); }
    bool OffersButton(const std::string& part) const { return Holds(buttons, part); }
    std::string All() const {
        std::string all;
        for (const std::string& text : texts) all += "[" + text + "] ";
        for (const std::string& text : onAccept) all += "{" + text + "} ";
        for (const std::string& text : buttons) all += "<" + text + "> ";
        return all;
    }

private:
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
};

std::string Expanded(std::string text) {
    if (HasPlaceholders(text)) ExpandPlaceholders(text, 2048);
    return text;
}

void CollectShownTexts(CScreenElement* element, std::vector<std::string>& texts) {
    if (!element) return;
    CElementView* view = element->GetOwnView();
    if (view && !view->IsShown()) return;
    const std::string caption = element->GetViewCaption();
    if (!caption.empty()) texts.push_back(Expanded(caption));
    if (ElementList* children = element->GetChildren())
        for (int i = 0; i < children->GetCount(); ++i) CollectShownTexts(children->GetAt(i), texts);
}

class ProductTextsTest : public ProductScreensTest {
protected:
    void SetUp() override {
        // As the program does before its environment starts: a box's text
        // expands its "@@" markers through the template engine.
        m_previousLink = RegisterTextTemplates();
        ProductScreensTest::SetUp();
        InTheSendPeriod();
    }
    void TearDown() override {
        ProductScreensTest::TearDown();
        ResetTextTemplatesForTesting();
        SetTemplateLink(m_previousLink);
    }
    // A fresh document, inside the send period of 2008.
    void Begin() {
        Restart();
        InTheSendPeriod();
    }
    static void InTheSendPeriod() {
        SetClockForTesting([](LocalDateTime& now) {
            now = LocalDateTime{2008, 9, 15, 12, 0, 0};
            return true;
        });
    }

    // The screen shown for the record, as a person reads it.
    Reading Read(const std::string& screen, const std::string& record) {
        Reading reading;
        CScreenPage page;
        page.SetName(screen);
        CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
        page.SelectRecord(record);
        reading.parsed = ParseScript(m_data.screens[screen + ".SCR"].c_str(), &page, true);
        if (reading.parsed) {
            page.Reset();
            page.FireEvent(ScreenEventInit);
            bool hasBinding = false;
            page.Validate(&hasBinding, nullptr);
            CollectShownTexts(page.GetContent(), reading.texts);
            CollectShownTexts(page.GetCommitBar(), reading.buttons);
            ClearMessages();
            const int mode = SetMessageMode(1);
            page.RaiseMessages();
            SetMessageMode(mode);
            while (CQueuedMessage* message = PopMessage())
                if (auto* element = dynamic_cast<CMessageElement*>(message))
                    reading.onAccept.push_back(Expanded(element->GetViewCaption()));
        }
        SetCurrentRegistry(previous);
        return reading;
    }

    // Every screen done, whether it takes part or not: the send screen
    // takes part as soon as the request may be sent.
    void AllScreensDone() {
        for (const char* screen : {"gaatDoen", "persoon", "wijzig", "scherm", "huishouden", "kinderen", "rekening",
                                   "tussenpersoon", "overzicht"})
            SetBool(std::string("aangever.") + screen + ".bDone", true, true);
        SetBool("partner.scherm.bDone", true, true);
        for (int row = 0; row < 10; ++row)
            SetBool("aangever.kinderen.regels(" + std::to_string(row) + ").bDone", true, true);
    }

    // A change or a stop from 1 July after an earlier application.
    void EarlierApplication(char stop) {
        Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
        Answer("aangever.gaatDoen.stopzetten", stop);
        SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 7);
        SetText("aangever.sVoorletters", "A");
        SetText("aangever.sAchternaam", "Jansen");
    }

    // The filled application turned into a change whose work stayed the
    // same, of the children's data only.
    void ChangeOfTheChildrenOnly() {
        const std::vector<std::string> failed = FillFullApplication();
        ASSERT_TRUE(failed.empty()) << failed.front();
        Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
        Answer("aangever.gaatDoen.stopzetten", 'N');
        const std::string change = "aangever.wijzig.";
        for (const char* question : {"helemaalBijwerken", "werkGewijzigd", "inkomenWijzigen", "hadToeslagpartner",
                                     "werkPartnerGewijzigd", "inkomenPartnerWijzigen", "kinderenStopzetten",
                                     "kinderenAanvragen", "rekeningWijzigen", "intermediairWijzigen"})
            Answer(change + question, 'N', true);
        Answer(change + "heeftToeslagpartner", 'J', true);
        Answer(change + "toeslagpartnerOpgegeven", 'J', true);
        Answer(change + "kinderenWijzigen", 'J', true);
    }

    std::string NoRightSentence() { return Text("txt.MagNietVerzenden()"); }

    // The send screen with the applicant's DigiD filled in, so that an
    // accept gets past its questions.
    Reading ReadSigned() {
        SetText("aangever.verzend.handtekening.sDigiDUID", "jansen2008");
        SetText("aangever.verzend.handtekening.sDigiDPWD", "geheim2008");
        return Read("VERZEND", "aangever.verzend");
    }

    CTemplateLink* m_previousLink = nullptr;
};

// A stop asks for no allowance: its overview and send screen say what a
// stop does and from when, never that the household has no right to an
// allowance, nor that the office still decides on one. Where an allowance
// was asked for and there is no right, both still say so.
TEST_F(ProductTextsTest, AStopIsToldWhatItDoesAndNotThatItHasNoRight) {
    EarlierApplication('J');
    AllScreensDone();
    ASSERT_TRUE(Truth("aangever.gaatDoen.IsStopzetting()"));
    ASSERT_TRUE(Truth("VDone()"));
    const std::string noRight = NoRightSentence();
    ASSERT_FALSE(noRight.empty());

    const Reading overview = Read("OVERZCHT", "aangever.overzicht");
    ASSERT_TRUE(overview.parsed);
    EXPECT_FALSE(overview.Shows(noRight)) << overview.All();
    EXPECT_FALSE(overview.Shows("per kind")) << "a stop computes nothing per child: " << overview.All();
    EXPECT_TRUE(overview.Shows("stop vanaf 1 juli 2008")) << overview.All();

    const Reading send = ReadSigned();
    ASSERT_TRUE(send.parsed);
    EXPECT_FALSE(send.Shows(noRight) || send.SaysOnAccept(noRight)) << send.All();
    EXPECT_FALSE(send.SaysOnAccept("beslist erover")) << send.All();
    EXPECT_TRUE(send.Shows("stop vanaf 1 juli 2008")) << send.All();
    EXPECT_TRUE(send.Shows("stopzetting")) << send.All();

    // A change of someone who no longer works: no right.
    Begin();
    EarlierApplication('N');
    Answer("aangever.wijzig.helemaalBijwerken", 'N');
    Answer("aangever.wijzig.werkGewijzigd", 'J');
    for (const char* question :
         {"uitkeringBetaald", "dienstbetrekking", "winst", "ondernemingPartner", "eigenrisicoDrager"})
        Answer(std::string("aangever.werkInkomen.") + question, 'N');
    AllScreensDone();
    ASSERT_TRUE(Truth("aangever.VISMagNietVerzenden()"));
    const Reading changeOverview = Read("OVERZCHT", "aangever.overzicht");
    EXPECT_TRUE(changeOverview.Shows(NoRightSentence())) << changeOverview.All();
    EXPECT_FALSE(changeOverview.Shows("stop vanaf")) << changeOverview.All();
    const Reading changeSend = ReadSigned();
    EXPECT_TRUE(changeSend.SaysOnAccept(NoRightSentence())) << changeSend.All();
    EXPECT_FALSE(changeSend.Shows("stop vanaf")) << changeSend.All();
}

// A change that is not a full update holds no income: its overview shows
// no amount computed without it, and says what the office does instead.
TEST_F(ProductTextsTest, TheOverviewOfAChangeWithoutIncomeShowsNoAllowance) {
    const std::vector<std::string> filled = FillFullApplication();
    ASSERT_TRUE(filled.empty()) << filled.front();
    const std::vector<std::string> changed = ChangeOnlyTheChildrenOfASingleParent();
    ASSERT_TRUE(changed.empty()) << changed.front();
    const double withoutIncome = ValueToDouble(Get("aangever.kinderen.regels(0).Toeslag()"));
    ASSERT_GT(withoutIncome, 0.0) << "the form computes an amount without the income";
    const Reading change = Read("OVERZCHT", "aangever.overzicht");
    EXPECT_FALSE(change.Shows("Kroostvergoeding per maand")) << change.All();
    EXPECT_FALSE(change.Shows("per kind")) << change.All();
    EXPECT_TRUE(change.Shows("met het inkomen dat het van u kent")) << change.All();
}

// After 31 March 2010 this program sends nothing more: the signing screen
// offers no signing and says so, with what can still be done, and the
// overview of a stop no longer points to a send. Up to that day both point
// to the send.
TEST_F(ProductTextsTest, AfterTheLastDayOfSendingNoScreenPromisesASend) {
    struct Case {
        int year, month, day;
        bool closed;
    } const cases[] = {{2008, 9, 15, false}, {2010, 3, 31, false}, {2010, 4, 1, true}, {2026, 12, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "-" + std::to_string(c.month) + "-" + std::to_string(c.year));
        Begin();
        SetClockForTesting([c](LocalDateTime& now) {
            now = LocalDateTime{c.year, c.month, c.day, 12, 0, 0};
            return true;
        });
        EarlierApplication('J');
        AllScreensDone();
        ASSERT_TRUE(IsActive("aangever.verzend"));

        const Reading overview = Read("OVERZCHT", "aangever.overzicht");
        ASSERT_TRUE(overview.parsed);
        EXPECT_TRUE(overview.Shows("stop vanaf 1 juli 2008")) << overview.All();
        EXPECT_EQ(overview.Shows("Verzend uw stopzetting"), !c.closed) << overview.All();

        const Reading send = Read("VERZEND", "aangever.verzend");
        ASSERT_TRUE(send.parsed);
        EXPECT_EQ(send.Shows("Klik op de knop onderaan"), !c.closed) << send.All();
        EXPECT_EQ(send.Shows("DigiD"), !c.closed) << send.All();
        EXPECT_EQ(send.Shows("stopzetting over 2008 niet meer verzenden"), c.closed) << send.All();
        EXPECT_EQ(send.Shows("afdrukken voor uw eigen administratie"), c.closed) << send.All();
        EXPECT_EQ(send.SaysOnAccept("niet meer verzenden"), c.closed) << send.All();
        // Nor does its button bar offer the send.
        EXPECT_EQ(send.OffersButton(Environment().MessageText(2531)), !c.closed) << send.All();
    }
}

// The children's screen speaks of what the person does: an application
// asks for the allowance, a change reports one. With no child to choose,
// the accept does not ask to choose one.
TEST_F(ProductTextsTest, TheChildrensScreenSaysWhatThePersonDoesAndCanDo) {
    // An application whose children are not given yet.
    const std::vector<std::string> filled = FillFullApplication();
    ASSERT_TRUE(filled.empty()) << filled.front();
    for (int row = 0; row < 10; ++row)
        ASSERT_TRUE(SetText("aangever.kinderen.regels(" + std::to_string(row) + ").sVoornaam", ""));
    ASSERT_TRUE(SetText("aangever.kinderen.nieuw.aAantal", ""));
    ASSERT_TRUE(IsActive("aangever.kinderen"));
    ASSERT_TRUE(Text("aangever.kinderen.TXTandere()").empty()) << "a child to choose";
    const Reading application = Read("VKIND", "aangever.kinderen");
    ASSERT_TRUE(application.parsed);
    EXPECT_TRUE(application.Shows("waarvoor u kroostvergoeding aanvraagt")) << application.All();
    EXPECT_FALSE(application.Shows("wijziging")) << application.All();
    // Nothing chosen, nothing counted, and no child known to choose.
    EXPECT_TRUE(application.SaysOnAccept("Vul eerst het aantal kinderen in")) << application.All();
    EXPECT_FALSE(application.SaysOnAccept("Kies")) << application.All();

    Begin();
    ChangeOfTheChildrenOnly();
    // Five children known, room for more.
    for (int row = 5; row < 10; ++row)
        ASSERT_TRUE(SetText("aangever.kinderen.regels(" + std::to_string(row) + ").sVoornaam", ""));
    ASSERT_TRUE(IsActive("aangever.kinderen.nieuw"));
    const Reading change = Read("VKIND", "aangever.kinderen");
    ASSERT_TRUE(change.parsed);
    EXPECT_FALSE(change.Shows("aanvraagt")) << change.All();
    EXPECT_TRUE(change.Shows("waarover u een wijziging doorgeeft")) << change.All();
}

// In a change whose work stayed the same, the child's screen asks what the
// municipality pays because of a target group of someone who never said
// whether he or she belongs to one. The question tells such a person what
// to answer, naming an option the question offers, and that answer passes.
TEST_F(ProductTextsTest, TheTargetGroupQuestionOfAChangeTellsWhatToAnswerOutsideOne) {
    ChangeOfTheChildrenOnly();
    const std::string child = "aangever.kinderen.regels(0).";
    ASSERT_TRUE(IsActive(child + "opvang.bijdrageAangeverGemeente"));
    ASSERT_FALSE(Truth("aangever.werkInkomen.BehoortTotDoelgroep()"));

    const Reading before = Read("KIND", child.substr(0, child.size() - 1));
    ASSERT_TRUE(before.parsed);
    // The question, and the option it points a person outside a target
    // group to, in quotes.
    std::string question;
    for (const std::string& text : before.texts)
        if (text.find("doelgroep") != std::string::npos && text.find("u bij") != std::string::npos) question = text;
    ASSERT_FALSE(question.empty()) << before.All();
    std::smatch named;
    ASSERT_TRUE(std::regex_search(question, named, std::regex("niet bij een doelgroep[^']*'([^']+)'")))
        << "the question says nothing to a person outside a target group: " << question;
    bool offered = false;
    for (std::string text : before.texts) {
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        offered = offered || text == named[1].str();
    }
    EXPECT_TRUE(offered) << "no option reads '" << named[1] << "': " << before.All();

    // Answered as told, for the applicant and the partner alike: another
    // amount, nothing.
    for (const char* person : {"bijdrageAangeverGemeente", "bijdragePartnerGemeente"}) {
        ASSERT_TRUE(SetChar(child + "opvang." + person + ".cDeel", 'A')) << person;
        ASSERT_TRUE(SetNumber(child + "opvang." + person + ".anders.wBedrag", 0)) << person;
    }
    const Reading after = Read("KIND", child.substr(0, child.size() - 1));
    EXPECT_FALSE(after.SaysOnAccept("gemeente")) << after.All();
}

// A change asks about the account number twice: "Is uw rekeningnummer
// anders ..." on the person's screen and "Wilt u een ander rekeningnummer
// doorgeven?" on the changes' screen, and both answers go to the office.
// Where they differ, each screen says so and names the other; where they
// agree, neither does.
TEST_F(ProductTextsTest, TheTwoAccountNumberAnswersOfAChangeAgreeOrArePointedOut) {
    struct Case {
        char onPerson;  // "Is uw rekeningnummer anders ...?"
        char onChange;  // "Wilt u een ander rekeningnummer doorgeven?"
        bool differ;
    } const cases[] = {{'J', 'N', true}, {'N', 'J', true}, {'J', 'J', false}, {'N', 'N', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("person ") + c.onPerson + ", change " + c.onChange);
        Begin();
        ChangeOfTheChildrenOnly();
        Answer("aangever.wijzig.rekeningWijzigen", c.onChange, true);
        ASSERT_TRUE(IsActive("aangever.persoon.isRekeningGewijzigd"));
        Answer("aangever.persoon.isRekeningGewijzigd", c.onPerson);

        const Reading person = Read("PERSOON", "aangever");
        ASSERT_TRUE(person.parsed);
        EXPECT_EQ(person.Shows("'Wat is er veranderd?'"), c.differ) << person.All();
        const Reading change = Read("WIJZIG", "aangever.wijzig");
        ASSERT_TRUE(change.parsed);
        EXPECT_EQ(change.Shows("'Uw persoonsgegevens'"), c.differ) << change.All();
    }
}

// Stopping with changes that were just declared lost ("... gaan deze
// wijzigingen verloren"): the next box does not claim that everything
// filled in so far is kept.
TEST_F(ProductTextsTest, TheExitQuestionAfterADiscardClaimsNothingIsKeptThatIsNot) {
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    Answer("aangever.gaatDoen.aanvragen", 'J');
    ASSERT_TRUE(SetBool("aangever.gaatDoen.bDone", true));
    ASSERT_TRUE(SetBool("aangever.verzend.bDone", false, true));
    Messages().ScriptAnswers({MessageResultNo});
    ConfirmExit();
    ASSERT_FALSE(Messages().Shown().empty());
    const std::string asked = Messages().Shown().back().text;
    EXPECT_EQ(asked.find("Uw aanvraag is nog niet helemaal ingevuld."), 0u) << asked;
    for (const char* untrue : {"tot nu toe", "hebt ingevuld, is bewaard"})
        EXPECT_EQ(asked.find(untrue), std::string::npos) << asked;
}

// A change is named a change and a stop a stop where the person chooses
// what to print, where Stoppen says how far they are and where a sent one
// is kept from changes; an application stays an application.
TEST_F(ProductTextsTest, AChangeOrAStopIsNamedAsWhatItIs) {
    struct Case {
        const char* word;
        std::function<void()> request;
    } const cases[] =
        {
            {"aanvraag",
             [] {
        ASSERT_TRUE(FillFullApplication().empty());
             }},
            {"wijziging",
             [this] {
        ChangeOfTheChildrenOnly();
             }},
            {"stopzetting",
             [this] {
        EarlierApplication('J');
             }},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Begin();
        c.request();
        const Reading print = Read("PRINT", "");
        ASSERT_TRUE(print.parsed);
        EXPECT_TRUE(print.Shows(std::string("Uw &") + c.word)) << print.All();

        // Stoppen while not every screen is done, and once it is sent.
        ASSERT_TRUE(SetBool("aangever.gaatDoen.bDone", true));
        ASSERT_TRUE(SetBool("aangever.overzicht.bDone", false, true));
        ASSERT_TRUE(SetBool("aangever.verzend.bDone", false, true));
        ASSERT_FALSE(Truth("VDone()"));
        for (const char* said : {" is nog niet helemaal ingevuld", " is verzonden"}) {
            Messages().ScriptAnswers({MessageResultNo});
            ConfirmExit();
            ASSERT_FALSE(Messages().Shown().empty());
            const std::string asked = Messages().Shown().back().text;
            EXPECT_EQ(asked.find(std::string("Uw ") + c.word + said), 0u) << asked;
            AllScreensDone();
            ASSERT_TRUE(IsActive("aangever.verzend"));
            ASSERT_TRUE(SetBool("aangever.verzend.bDone", true));
        }
        // What is sent can no longer be changed.
        EXPECT_FALSE(CheckBeforeDiscard());
        ASSERT_FALSE(Messages().Shown().empty());
        EXPECT_EQ(Messages().Shown().back().text.find(std::string("Deze ") + c.word + " is al verzonden"), 0u)
            << Messages().Shown().back().text;
    }
}

// The help book's pages.
std::vector<std::pair<std::string, std::string>> HelpPages() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> pages;
    const fs::path folder = fs::path(__FILE__).parent_path() / "../../data/help";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        pages.emplace_back(entry.path().filename().string(), text.str());
    }
    return pages;
}

// The help describes the signing this program offers: DigiD, and a PIN only
// where the signing screen offers one.
TEST_F(ProductTextsTest, TheHelpOffersNoWayOfSigningTheSigningScreenLacks) {
    EarlierApplication('J');
    AllScreensDone();
    ASSERT_TRUE(IsActive("aangever.verzend"));
    const Reading send = Read("VERZEND", "aangever.verzend");
    ASSERT_TRUE(send.parsed);
    ASSERT_TRUE(send.Shows("DigiD")) << send.All();
    const bool pinOffered = send.Shows("Pincode") || send.Shows("pincode");
    ASSERT_FALSE(pinOffered) << "this variant offers a PIN; the help may mention it";
    for (const auto& [name, text] : HelpPages()) {
        std::string lower = text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("pincode"), std::string::npos) << name;
    }
}

// The help on signing and sending holds after the last day of sending too:
// both pages name that day. A button the help tells to click is named as
// the program shows it.
TEST_F(ProductTextsTest, TheHelpSaysUntilWhenToSendAndNamesButtonsAsShown) {
    std::vector<std::string> captions;
    for (int code : {ButtonStop, ButtonSettings, ButtonCalculator, ButtonHelp, ButtonPrint, ButtonOpen, ButtonAccept,
                     ButtonCancel, ButtonContinue, ButtonNext, ButtonPrevious})
        captions.emplace_back(ButtonCaption(code));
    const std::regex clicked("knop <b>([^<]+)</b>");
    for (const auto& [name, text] : HelpPages()) {
        SCOPED_TRACE(name);
        std::string flat = text;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        if (name == "ondertekenen.htm" || name == "verzenden.htm") {
            EXPECT_NE(flat.find("tot en met 31 maart 2010"), std::string::npos);
        }
        for (std::sregex_iterator it(flat.begin(), flat.end(), clicked), end; it != end; ++it)
            EXPECT_NE(std::find(captions.begin(), captions.end(), (*it)[1].str()), captions.end()) << (*it)[0];
    }
}

}  // namespace
