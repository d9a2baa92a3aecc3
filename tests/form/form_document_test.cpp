// The root document's own rules: names, ages, completion, the end of the
// form, printing, take-over routing and the print choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/env/screen_link.h"
#include "form/form_printer_choice.h"
#include "form/takeover_screen.h"
#include "form_fixture.h"
#include "persons_fixture.h"

namespace {

using FormDocumentTest = FormTest;

// Each case sets both name fields and expects the parts trimmed and joined by one space, with no
// space when a part is empty. In the last case "ABCD", a space and the 36-letter surname make 41
// characters, and the expected name keeps only the first 35.
TEST_F(FormDocumentTest, NamesAreTrimmedJoinedAndCut) {
    // Stops at once if the document did not start, because every later step reads or writes its
    // fields.
    ASSERT_TRUE(Started());
    struct Case {
        const char* initials;
        const char* surname;
        const char* name;
    } const cases[] = {
        {" J.", "  Jansen ", "J. Jansen"},
        {"", "Jansen", "Jansen"},
        {"AB", "", "AB"},
        {"ABCD", "Abcdefghijklmnopqrstuvwxyzabcdefghij", "ABCD Abcdefghijklmnopqrstuvwxyzabcd"},
    };
    for (const Case& c : cases) {
        SetText("aangever.sVoorletters", c.initials);
        SetText("aangever.sAchternaam", c.surname);
        // Streams the surname so that a failing case can be told apart from the others.
        EXPECT_EQ(Document().ApplicantName().ToText(), c.name) << c.surname;
        EXPECT_LE(Document().ApplicantName().ToText().size(), CFormDocument::kMaxNameLength);
    }
    // The label is read from the environment rather than written out here, so this expectation
    // follows whatever text message 16153 holds.
    const std::string label = Environment().MessageText(16153);
    // The print field reads the names left by the last loop case, so it shows the cut 35-character
    // name behind the label.
    EXPECT_EQ(Text("PRTNaam()"), label + "ABCD Abcdefghijklmnopqrstuvwxyzabcd");
    // A partner who does not take part has no name.
    SetText("partner.sAchternaam", "Pietersen", true);
    // The partner's surname was just set, yet the name stays empty because the partner does not
    // take part.
    EXPECT_EQ(Document().PartnerName().ToText(), "");
}

// A birthday on the reference date counts, so 30-6-1990 to 30-6-2008 is 18 while 1-7-1990 gives
// 17. A leap-day birth on 29-2-2000 is still 7 on 28-2-2008, and an empty date on either side
// gives an empty age.
TEST_F(FormDocumentTest, AgeCountsWholeYears) {
    struct Case {
        CValue birth;
        CValue reference;
        int age;  // -1: empty
    } const cases[] = {
        {CValue::FromDate(30, 6, 1990), CValue::FromDate(30, 6, 2008), 18},
        {CValue::FromDate(1, 7, 1990), CValue::FromDate(30, 6, 2008), 17},
        {CValue::FromDate(1, 1, 1995), CValue::FromDate(1, 1, 2008), 13},
        {CValue::FromDate(2, 1, 1908), CValue::FromDate(1, 1, 2008), 99},
        {CValue::FromDate(29, 2, 2000), CValue::FromDate(28, 2, 2008), 7},
        {CValue::OfKind(ValueKind::Date), CValue::FromDate(1, 1, 2008), -1},
        {CValue::FromDate(1, 1, 2000), CValue::OfKind(ValueKind::Date), -1},
    };
    for (const Case& c : cases) {
        // AgeOn is called on the class itself, so this case needs no started document.
        const CValue age = CFormDocument::AgeOn(c.birth, c.reference);
        if (c.age < 0) {
            EXPECT_TRUE(age.IsEmpty());
        } else {
            // The birth date is streamed so that a failing row can be found.
            EXPECT_EQ(ValueToInteger(age), c.age) << c.birth.ToText();
        }
    }
}

TEST_F(FormDocumentTest, ScreensThatDoNotTakePartCountAsDone) {
    ASSERT_TRUE(Started());
    // A new document asks only the request screen.
    EXPECT_FALSE(Truth("VPersoonDone()"));
    // The request screen is the only screen asked in a new document, so marking it done must make
    // the person screens done.
    ASSERT_TRUE(SetBool("aangever.gaatDoen.bDone", true));
    EXPECT_TRUE(Truth("VPersoonDone()"));

    // A stop still shows no other person screen; every later screen that
    // takes part must be done.
    Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
    // After a previous request and a stop, no further person screen joins in, so the person
    // screens stay done.
    Answer("aangever.gaatDoen.stopzetten", 'J');
    EXPECT_TRUE(Truth("VPersoonDone()"));
    const char* const later[] = {"aangever.kinderen.bDone", "aangever.rekening.bDone", "aangever.tussenpersoon.bDone"};
    // Marks every later screen done, including ones that may not take part, so completion depends
    // only on the rule being tested.
    for (const char* done : later) SetBool(done, true, true);
    // Rows 0 to 9 of the children's table are all marked done, so no row that takes part can hold
    // back completion.
    for (int row = 0; row < 10; ++row)
        SetBool("aangever.kinderen.regels(" + std::to_string(row) + ").bDone", true, true);
    EXPECT_TRUE(Truth("VInvoerDone()"));
    // Fails only when the whole form counts as done while the overview screen is active and not
    // yet done.
    EXPECT_FALSE(Truth("VDone()") && !Truth("aangever.overzicht.bDone") && IsActive("aangever.overzicht"));
    SetBool("aangever.overzicht.bDone", true, true);
    // Once the overview is done as well, the whole form is done.
    EXPECT_TRUE(Truth("VDone()"));

    // Undoing the request screen undoes everything after it.
    SetBool("aangever.gaatDoen.bDone", false);
    // Clearing the first screen makes the person, input and whole-form checks all false again.
    EXPECT_FALSE(Truth("VPersoonDone()"));
    EXPECT_FALSE(Truth("VInvoerDone()"));
    EXPECT_FALSE(Truth("VDone()"));
}

// The form ends when there was no earlier request and no childcare is used, or when childcare is
// used but no application is made. It stays open once the applicant chooses to apply.
TEST_F(FormDocumentTest, TheFormEndsWhenNothingIsToBeDoneOrWhenSent) {
    ASSERT_TRUE(Started());
    EXPECT_FALSE(Truth("VISEinde()"));
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'N');
    EXPECT_TRUE(Truth("VISEinde()"));
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    Answer("aangever.gaatDoen.aanvragen", 'N');
    EXPECT_TRUE(Truth("VISEinde()"));
    Answer("aangever.gaatDoen.aanvragen", 'J');
    EXPECT_FALSE(Truth("VISEinde()"));
}

// The two other ends: a sent application, and a finished application
// without entitlement.
class FormEndTest : public personsfixture::PersonsTest {};

// A form that is done to send has not ended yet; marking the send screen done ends it.
TEST_F(FormEndTest, TheFormEndsWhenSentOrWithoutEntitlement) {
    ApplicationReadyToSend();
    ASSERT_TRUE(Truth("VDone()"));
    EXPECT_FALSE(Truth("VISEinde()"));
    SetBool("aangever.verzend.bDone", true);
    EXPECT_TRUE(Truth("VISEinde()"));

    // Without work there is no entitlement: once the person screens are
    // done, an application has come to its end.
    Restart();
    // A fresh document and application are needed so that the send state from the first part does
    // not count.
    NewApplication();
    NotWorking("aangever");
    // Confirms there is no entitlement before checking when the end comes.
    ASSERT_TRUE(Truth("aangever.HeeftGeenRechtOpToeslagRvw()"));
    // Having no entitlement alone does not end the form; the request and person screens must be
    // done first.
    EXPECT_FALSE(Truth("VISEinde()"));
    SetBool("aangever.gaatDoen.bDone", true);
    SetBool("aangever.scherm.bDone", true, true);
    EXPECT_TRUE(Truth("VISEinde()"));
}

// Records the print layouts run through the screens' link.
class CRecordingScreenLink : public CScreenLink {
public:
    // Holds the five arguments of one PrintLayout call, in the order they are passed.
    struct Print {
        std::string layout;
        bool wait;
        std::string file;
        bool preview;
        std::string name;
    };
    // The prints in the order they were asked for; the cases index into it and clear it between
    // runs.
    std::vector<Print> prints;

    // Installs itself as the current screen link and keeps the link it replaced. The object must
    // therefore live only as long as the case that uses it, and nested recorders must be destroyed
    // in reverse order.
    CRecordingScreenLink() : m_previous(SetScreenLink(this)) {}
    // Puts back the replaced link, so later cases do not write into a destroyed recorder.
    ~CRecordingScreenLink() override { SetScreenLink(m_previous); }

    // The other screen calls do nothing or return fixed values, so only printing leaves a trace.
    void EnableToolbarButton(int, bool) override {}
    bool OpenDocumentManager(const std::string&) override { return false; }
    bool OpenFileScreen() override { return false; }
    bool CreateProgressDialog() override { return false; }
    bool ShowProgressDialog() override { return false; }
    bool CloseProgressDialog() override { return false; }
    bool PrintLayout(const std::string& layout, bool wait, const std::string& file, bool preview,
                     const std::string& name) override {
        prints.push_back({layout, wait, file, preview, name});
        // Reports success so that the print action goes on as if the layout had printed.
        return true;
    }
    void RefreshMainPage(bool) override {}
    void RefreshField(int, int) override {}
    void RefreshTaskList(bool) override {}
    // Leaving the document is always confirmed, so no dialog can block a case.
    bool ConfirmLeaveDocument() override { return true; }

private:
    CScreenLink* m_previous;
};

TEST_F(FormDocumentTest, PrintActionChoosesTheLayoutAndTheOutput) {
    ASSERT_TRUE(Started());
    CRecordingScreenLink screens;
    // Before any print choice is made, the action returns false and records no print.
    EXPECT_FALSE(Truth("printerInst.VISAfdrukVoorEigenGebruik()"));
    EXPECT_FALSE(Truth("ACTDoAfdrukken()"));
    EXPECT_TRUE(screens.prints.empty());

    // Chooses 'A' with waiting, and sets a filename that this print does not use because no file
    // destination is chosen.
    SetChar("printerInst.aangifte", 'A');
    SetChar("printerInst.pagWait", 'J');
    SetText("printerInst.filename", "aanvraag");
    SelectPartner();
    EXPECT_TRUE(Truth("ACTDoAfdrukken()"));
    // The applicant is selected again after printing, although the partner had been selected just
    // before.
    EXPECT_TRUE(IsApplicantSelected());

    // Choice 'Y' with destination 'B' selects the calculation layout, passes the filename and asks
    // for a preview.
    SetChar("printerInst.aangifte", 'Y');
    SetChar("printerInst.destination", 'B');
    SetChar("printerInst.pagWait", 'N');
    SetBool("printerInst.preview", true);
    EXPECT_TRUE(Truth("ACTDoAfdrukken()"));
    EXPECT_TRUE(Truth("printerInst.VISAfdrukVoorEigenGebruik()"));

    SetChar("printerInst.aangifte", 'C');
    // Choice 'C' makes the action return false and adds no print, which is why exactly two prints
    // are expected below.
    EXPECT_FALSE(Truth("ACTDoAfdrukken()"));

    ASSERT_EQ(screens.prints.size(), 2u);
    EXPECT_EQ(screens.prints[0].layout, "aangifte.PRT");
    EXPECT_TRUE(screens.prints[0].wait);
    EXPECT_EQ(screens.prints[0].file, "");  // not printing to a file
    EXPECT_FALSE(screens.prints[0].preview);
    EXPECT_EQ(screens.prints[1].layout, "bereken.PRT");
    EXPECT_FALSE(screens.prints[1].wait);
    // Only the print with destination 'B' passes the filename set earlier.
    EXPECT_EQ(screens.prints[1].file, "aanvraag");
    EXPECT_TRUE(screens.prints[1].preview);
}

// The printer dialog offers a print to file under the print's name: what is
// printed and, once the application has its file, the number that file is
// named after, so two applications printed one after the other differ.
TEST_F(FormDocumentTest, PrintIsNamedAfterWhatIsPrintedAndTheApplicationsFile) {
    // The recorder is made after the start, so it catches only the prints run by these cases.
    ASSERT_TRUE(Started());
    CRecordingScreenLink screens;
    struct Case {
        char what;
        std::string documentPath;
        const char* name;
    } const cases[] = {
        {'A', DataFolder() + "12345678.QVD", "Kroostvergoeding 2008 aanvraag 12345678"},
        {'Y', DataFolder() + "12345678.QVD", "Kroostvergoeding 2008 berekening 12345678"},
        {'A', DataFolder() + "87654321.QVD", "Kroostvergoeding 2008 aanvraag 87654321"},
        {'A', "/elders/aanvraag jan.QVD", "Kroostvergoeding 2008 aanvraag"},
        {'Y', "/elders/123.45.QVD", "Kroostvergoeding 2008 berekening"},
        {'A', "", "Kroostvergoeding 2008 aanvraag"},
        {'Y', "", "Kroostvergoeding 2008 berekening"},
    };
    // Each case sets a path and a choice and then prints once. A path in the data folder adds its
    // number, while the paths tested outside it and an empty path add none.
    for (const Case& c : cases) {
        Document().SetDocumentPath(c.documentPath);
        SetChar("printerInst.aangifte", c.what);
        // Clearing the list first lets index 0 be this case's print.
        screens.prints.clear();
        ASSERT_TRUE(Truth("ACTDoAfdrukken()"));
        ASSERT_EQ(screens.prints.size(), 1u);
        EXPECT_EQ(screens.prints[0].name, c.name) << c.documentPath;
    }

    // A change and a stop are named as what they are; their calculation is
    // a calculation still.
    struct Request {
        char stop;
        char what;
        const char* name;
    } const requests[] = {
        {'N', 'A', "Kroostvergoeding 2008 wijziging 12345678"},
        {'J', 'A', "Kroostvergoeding 2008 stopzetting 12345678"},
        {'J', 'Y', "Kroostvergoeding 2008 berekening 12345678"},
    };
    // With an earlier request the application counts as a change, and as a stop when stopping is
    // answered 'J'.
    Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
    Document().SetDocumentPath(DataFolder() + "12345678.QVD");
    for (const Request& r : requests) {
        Answer("aangever.gaatDoen.stopzetten", r.stop);
        SetChar("printerInst.aangifte", r.what);
        screens.prints.clear();
        ASSERT_TRUE(Truth("ACTDoAfdrukken()"));
        ASSERT_EQ(screens.prints.size(), 1u);
        EXPECT_EQ(screens.prints[0].name, r.name);
    }
    // Clears the path so the next part starts without a file.
    Document().SetDocumentPath("");

    // A number typed but not saved yet names no file: the print neither
    // shows it nor gives the document its file.
    SetText("aangever.soFi.sNr", "123456782");
    // The number is only typed here. The last request left choice 'Y', so the name is the
    // calculation without a number.
    screens.prints.clear();
    ASSERT_TRUE(Truth("ACTDoAfdrukken()"));
    ASSERT_EQ(screens.prints.size(), 1u);
    EXPECT_EQ(screens.prints[0].name, "Kroostvergoeding 2008 berekening");
    // Printing did not give the document a path from the typed number.
    EXPECT_EQ(Document().GetPath(), "");
}

TEST_F(FormDocumentTest, PrintChoiceKnowsWhenThereIsNoPartner) {
    ASSERT_TRUE(Started());
    // With no answers yet, the print choice finds no partner.
    EXPECT_TRUE(Truth("printerInst.VISGeenPartner()"));
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    Answer("aangever.gaatDoen.aanvragen", 'J');
    Answer("aangever.werkInkomen.uitkeringBetaald", 'N');
    Answer("aangever.werkInkomen.dienstbetrekking", 'J');
    Answer("aangever.inkomen.jaarlijksAangifte", 'J');
    // An amount of 20000 is given so that the income answers are complete before the partner
    // question.
    SetNumber("aangever.inkomen.inkomstenbelasting.invoer.wBedrag", 20000);
    Answer("aangever.huishouden.heeftEchtgenoot", 'J');
    // Answering that there is a spouse makes the print choice see a partner.
    EXPECT_FALSE(Truth("printerInst.VISGeenPartner()"));
    // The four signature rules are the Number 0 in this product.
    EXPECT_EQ(Get("printerInst.VISAangifteEnHandtekening()").kind, ValueKind::Number);
}

TEST_F(FormDocumentTest, PreviousYearValuesGoToTheTakeOverScreen) {
    ASSERT_TRUE(Started());
    // Only the year before the program year is accepted with this product word; the same year and
    // two years back are refused.
    EXPECT_TRUE(Document().TakesForeignFile(2007, 0x5156));
    EXPECT_FALSE(Document().TakesForeignFile(2008, 0x5156));
    EXPECT_FALSE(Document().TakesForeignFile(2006, 0x5156));

    struct Case {
        const char* from;
        const char* text;
        const char* to;  // below overTeNemenGegevens
    } const cases[] = {
        {"aangever.sVoorletters", "J.P.", "sVoorlettersAangever"},
        {"aangever.sAchternaam", "Jansen", "sAchternaamAangever"},
        {"aangever.persoon.sStraat", "Dorpsstraat", "adres.sStraat"},
        {"aangever.persoon.sWoonplaats", "Ede", "adres.sPlaats"},
        {"aangever.persoon.land.cAntwoord", "D", "adres.cLand"},
        {"partner.soFi.sNr", "111222333", "partner.soFiNr"},
        {"partner.sVoorletters", "K", "partner.sVoorletters"},
        {"aangever.rekening.sNr", "123456789", "rekeningnummer.sNr"},
        {"aangever.tussenpersoon.tussenpersoonGegevens.sNaam", "Bureau", "tussenpersoon.sNaam"},
        {"aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens.sHuisnummer", "12",
         "tussenpersoon.adresGegevens.sHuisnummer"},
        {"aangever.kinderen.regels(3).sVoornaam", "Anna", "kind(3).sVoornaam"},
        {"aangever.kinderen.regels(3).opvang.opvanginstelling.sHuisnummertoevoeging", "bis",
         "kind(3).opvang.sHuisnummerToevoeging"},
        {"aangever.kinderen.regels(3).opvang.opvanginstelling.sHuisnummer", "7", "kind(3).opvang.sHuisnummer"},
        {"aangever.kinderen.regels(3).opvang.soortKinderopvang.cAntwoord", "B", "kind(3).opvang.cSoortOpvang"},
        {"aangever.kinderen.regels(3).soFi.sNr", "999888777", "kind(3).soFiNr"},
    };
    // Each value read from a previous year's file lands under overTeNemenGegevens at its mapped
    // path, with child rows keeping their index.
    for (const Case& c : cases) {
        Document().TakeOverValue(c.from, c.text);
        EXPECT_EQ(Get(std::string("overTeNemenGegevens.") + c.to, true).ToText(), c.text) << c.from;
    }
    // The first value of a group marks it as found.
    for (const char* found :
         {"bAdresGevonden", "bPartnerGevonden", "bRekeningnummerGevonden", "bTussenpersoonGevonden"})
        EXPECT_TRUE(Truth(std::string("overTeNemenGegevens.") + found)) << found;
    // A value in row 3 selects child 3 as found and marks it to be taken over.
    EXPECT_TRUE(Truth("overTeNemenGegevens.kindGevonden(3).bGeselecteerd"));
    EXPECT_TRUE(Truth("overTeNemenGegevens.kind(3).bOvernemen"));
    // Codes are shown as texts: land 'D' reads as "Zwitserland" and childcare type 'B' as
    // "Buitenschoolse opvang".
    EXPECT_EQ(Text("overTeNemenGegevens.adres.TXTLand()"), "Zwitserland");
    EXPECT_EQ(Text("overTeNemenGegevens.kind(3).opvang.TXTSoortOpvang()"), "Buitenschoolse opvang");
    // Nothing reached the application itself.
    EXPECT_EQ(Get("aangever.sAchternaam", true).ToText(), "");
    // These values leave the take-over screen hidden; the next case shows what turns it on.
    EXPECT_FALSE(Truth("bToonOverTeNemenGegevens"));
}

TEST_F(FormDocumentTest, ApplicantNumberIsTakenOverAndShowsTheScreen) {
    ASSERT_TRUE(Started());
    // Unlike the values above, the applicant's number goes to both the take-over field and the
    // application field, and it shows the screen.
    Document().TakeOverValue("aangever.soFi.sNr", "123456782");
    EXPECT_EQ(Text("overTeNemenGegevens.soFiNrAangever"), "123456782");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "123456782");
    EXPECT_TRUE(Truth("bToonOverTeNemenGegevens"));
}

TEST_F(FormDocumentTest, TakeOverPathsThatMatchNothingAreIgnored) {
    ASSERT_TRUE(Started());
    // Rejected paths include a non-numeric row, an unknown child field, a missing or unclosed
    // index, a near-miss name, a differently cased path and an empty one. Matching is therefore
    // exact and case-sensitive.
    for (const char* path :
         {"aangever.kinderen.regels(x).sVoornaam", "aangever.kinderen.regels(2).sRoepnaam", "aangever.kinderen.regels",
          "aangever.kinderen.regels(", "aangever.sVoorletter", "AANGEVER.SACHTERNAAM", ""})
        Document().TakeOverValue(path, "Anna");
    // Checks rows 0 to 9, so that a path with a bad index cannot have landed in any row.
    for (int row = 0; row < 10; ++row) {
        const std::string kind = "overTeNemenGegevens.kind(" + std::to_string(row) + ").";
        EXPECT_EQ(Get(kind + "sVoornaam", true).ToText(), "") << row;
        EXPECT_FALSE(Truth("overTeNemenGegevens.kindGevonden(" + std::to_string(row) + ").bGeselecteerd"));
    }
    EXPECT_EQ(Get("overTeNemenGegevens.sVoorlettersAangever", true).ToText(), "");
    EXPECT_EQ(Get("overTeNemenGegevens.sAchternaamAangever", true).ToText(), "");
}

TEST_F(FormDocumentTest, ThisProductKeepsNoNonFiscalItems) {
    ASSERT_TRUE(Started());
    // Setting an item is accepted but keeps nothing, so reading it back gives empty text.
    Document().SetNonFiscalItem(2, "Jansen");
    EXPECT_EQ(Document().GetNonFiscalItem(2), "");
    // This product always reports that it runs over the internet.
    EXPECT_TRUE(Document().IsViaInternet());
}

}  // namespace
