/*
 * Tests the form's text functions and the rules of its "txt" node. Standalone tables check the
 * transforms, month names, person names and send-date formatting, with each case naming itself in
 * the failure message. FormTextsTest builds on the persons fixture: it answers questions and fills
 * name and date fields, then reads each rule as the text of "txt.<rule>()". Several tests call
 * Restart between cases so each starts from a fresh document and answers from one case cannot
 * reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/node/node_path.h"
#include "form/form_texts.h"
#include "persons_fixture.h"

namespace {

// Wraps FromText so the table cases read as plain strings. Inside FormTextsTest the inherited
// member Text(path) hides this function, so there Text reads a path's value.
CValue Text(const char* text) {
    return CValue::FromText(text);
}

TEST(TextOperations, TransformText) {
    using Operation = CValue (*)(const CValue&);
    struct Case {
        const char* name;
        Operation operation;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"AddTrailingSpace", AddTrailingSpace, "Jansen", "Jansen "},
        {"CapitaliseFirst", CapitaliseFirst, "aanvraag", "Aanvraag"},
        {"CapitaliseFirst digit", CapitaliseFirst, "1e keer", "1e keer"},
        {"CapitaliseFirst accented", CapitaliseFirst, "\xE9\xE9n", "\xC9\xE9n"},
        {"TrimLeft", TrimLeft, "  a b  ", "a b  "},
        {"TrimRight", TrimRight, "  a b  ", "  a b"},
        {"TrimBoth", TrimBoth, "  a b  ", "a b"},
        {"LettersOnly", LettersOnly, "J.P. 3e-van", "JPevan"},
        {"LettersOnly drops accents", LettersOnly, "\xC9.A", "A"},
    };
    for (const Case& c : cases) {
        // Every result must be of String kind as well as carry the expected text. For example,
        // LettersOnly turns "J.P. 3e-van" into "JPevan" by dropping dots, spaces, digits and the
        // hyphen.
        const CValue result = c.operation(Text(c.input));
        EXPECT_EQ(result.kind, ValueKind::String) << c.name;
        EXPECT_EQ(result.text, c.expected) << c.name;
    }
}

TEST(TextOperations, EmptyStaysEmpty) {
    for (auto operation : {AddTrailingSpace, CapitaliseFirst, TrimLeft, TrimRight, TrimBoth, LettersOnly}) {
        // Undefined, an empty String and spaces only all give an empty String from every
        // operation; even AddTrailingSpace adds nothing to a blank input.
        for (const CValue& input : {CValue(), CValue::OfKind(ValueKind::String), Text("   ")}) {
            const CValue result = operation(input);
            EXPECT_EQ(result.kind, ValueKind::String);
            EXPECT_TRUE(result.IsEmpty());
        }
    }
}

TEST(TextOperations, NonStringValueUsesItsText) {
    // A non-string value is first turned into its text: the integer 2008 becomes "2008 ".
    EXPECT_EQ(AddTrailingSpace(CValue::FromInt(2008)).text, "2008 ");
}

TEST(TextOperations, MonthNames) {
    const char* const names[] = {" januari ", " februari ", " maart ",     " april ",   " mei ",      " juni ",
                                 " juli ",    " augustus ", " september ", " oktober ", " november ", " december "};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthName(month).text, names[month - 1]);
        // The int overload and the CValue overload must give the same text for each month from 1
        // to 12.
        EXPECT_EQ(MonthName(CValue::FromInt(month)).text, names[month - 1]);
    }
    for (int month : {0, 13, -1, 100}) {
        // Out-of-range months, negatives included, give an empty String rather than failing.
        const CValue result = MonthName(month);
        EXPECT_EQ(result.kind, ValueKind::String);
        EXPECT_EQ(result.text, "") << month;
    }
    EXPECT_EQ(MonthName(CValue::OfKind(ValueKind::Number)).text, "");
    EXPECT_EQ(MonthName(CValue::FromDouble(4294967297.0)).text, "");
}

TEST(TextOperations, PersonName) {
    struct Case {
        const char* initials;
        const char* surname;
        const char* expected;
    };
    const Case cases[] = {
        {"  J.P.  ", "  Jansen ", "J.P. Jansen"},
        {"", "Jansen", "Jansen"},
        {"   ", " Jansen", "Jansen"},
        {"A.", "", "A."},
        {" P. ", "   ", "P."},
        {"", "", ""},
    };
    // Both parts are trimmed and joined with one space only when neither is blank. A blank part
    // leaves the other alone, and two blanks give "". For example, "  J.P.  " and "  Jansen " give
    // "J.P. Jansen".
    for (const Case& c : cases) EXPECT_EQ(PersonNameText(c.initials, c.surname), c.expected) << c.initials;
}

TEST(SendDate, Formats) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"05-03-2008 14:03:22", "5 maart 2008 14:03:22"},
        {"31-12-2007 23:59:59", "31 december 2007 23:59:59"},
        {"01-01-1999 08:00:00", "1 januari 1999 08:00:00"},
        // The time part is at most twelve characters.
        {"05-03-2008 14:03:22.123456789", "5 maart 2008 14:03:22.123"},
        // A stored text without time must not be read past its end.
        {"05-03-2008", "5 maart 2008 "},
        {"5-3-2008", "5 maart 2008 "},
        {"05-03-2008 ", "5 maart 2008 "},
        {"", "verzenddatum en tijd"},
        {"onbekend", "verzenddatum en tijd"},
        {"05-03", "verzenddatum en tijd"},
        {"00-03-2008 10:00:00", "verzenddatum en tijd"},
        {"32-03-2008 10:00:00", "verzenddatum en tijd"},
        {"05-13-2008 10:00:00", "verzenddatum en tijd"},
        {"05-00-2008 10:00:00", "verzenddatum en tijd"},
        // Ten years before the program year or earlier.
        {"05-03-1998 10:00:00", "verzenddatum en tijd"},
    };
    // 2008 is the program year the text is judged against. A valid "05-03-2008 14:03:22" becomes
    // "5 maart 2008 14:03:22". A day of 0 or 32, a month of 0 or 13, a text too short to hold a
    // date, or the year 1998 all give the placeholder instead.
    for (const Case& c : cases) EXPECT_EQ(SendDateText(c.stored, 2008), c.expected) << c.stored;
}

// ---------------------------------------------------------- the texts node

using personsfixture::PersonsTest;

class FormTextsTest : public PersonsTest {
protected:
    // Builds the rule path "txt.<rule>()" and reads it through the fixture's Text.
    std::string Txt(const std::string& rule) { return Text("txt." + rule + "()"); }

    void Names(const char* initials, const char* surname, const char* partnerInitials, const char* partnerSurname) {
        SetText("aangever.sVoorletters", initials);
        SetText("aangever.sAchternaam", surname);
        // The partner fields are written with evenIfInactive, so they are stored even when the
        // partner node does not take part, as in the alone household.
        SetText("partner.sVoorletters", partnerInitials, true);
        SetText("partner.sAchternaam", partnerSurname, true);
    }

    // A new application with an allowance partner.
    void WithPartner() {
        ApplicationUpToHousehold();
        HouseholdWithPartner();
        Employed("partner");
    }
};

TEST_F(FormTextsTest, NamesOfApplicantAndPartner) {
    struct Case {
        const char* initials;
        const char* surname;
        const char* partnerInitials;
        const char* partnerSurname;
        const char* naamAang;
        const char* naamFiPa;
    };
    // NaamFiPa falls back to "uw toeslagpartner" when the partner's name is blank or, once
    // trimmed, equals the applicant's, as in the third case. A surname alone is enough, as the
    // fourth case shows. The joint rules put ": " before the name.
    const Case cases[] = {
        {"  J.  ", "  Jansen ", "K.", "de Vries", "J. Jansen", "K. de Vries"},
        {"", "Jansen", "", "", "Jansen", "uw toeslagpartner"},
        {"J.", "Jansen", " J. ", "Jansen ", "J. Jansen", "uw toeslagpartner"},
        {"", "", "", "Bakker", "", "Bakker"},
    };
    // All cases share one document; Names overwrites all four fields each time, so no case depends
    // on the one before.
    WithPartner();
    for (const Case& c : cases) {
        Names(c.initials, c.surname, c.partnerInitials, c.partnerSurname);
        EXPECT_EQ(Txt("NaamAang"), c.naamAang) << c.surname;
        EXPECT_EQ(Txt("NaamFiPa"), c.naamFiPa) << c.surname;
        EXPECT_EQ(Txt("NaamAangGezamenlijk"), std::string(": ") + c.naamAang) << c.surname;
        EXPECT_EQ(Txt("NaamFiPaGezamenlijk"), std::string(": ") + c.naamFiPa) << c.surname;
    }
}

TEST_F(FormTextsTest, WordsDependOnPartnerAndCurrentPerson) {
    ApplicationUpToHousehold();
    HouseholdAlone();
    Names("J.", "Jansen", "K.", "Bakker");
    // In an alone household the partner does not take part, so the joint wording uses only "u" and
    // the joint name rules are empty even though partner names were written.
    ASSERT_FALSE(IsActive("partner"));
    EXPECT_EQ(Txt("UenFiPaGezamenlijk"), "u");
    EXPECT_EQ(Txt("HeeftHebbenHoofdletter"), "Heeft");
    EXPECT_EQ(Txt("NaamAangGezamenlijk"), "");
    EXPECT_EQ(Txt("NaamFiPaGezamenlijk"), "");

    Restart();
    WithPartner();
    Names("J.", "Jansen", "K.", "Bakker");
    EXPECT_EQ(Txt("UenFiPaGezamenlijk"), "u en uw toeslagpartner");
    EXPECT_EQ(Txt("HeeftHebbenHoofdletter"), "Hebben");

    struct Case {
        bool partnerSelected;
        const char* uNaamFiPa;
        const char* uNaamFiPaHoofdletter;
        const char* uwNaamFiPaMetS;
        const char* bentIs;
    };
    const Case cases[] = {
        {false, "u", "U", "uw", "bent"},
        {true, "K. Bakker", "K. Bakker", "K. Bakker's", "is"},
    };
    // Selecting the partner switches the wording from "u"/"uw"/"bent" to the partner's name, its
    // possessive with "'s" and "is".
    for (const Case& c : cases) {
        if (c.partnerSelected)
            SelectPartner();
        else
            SelectApplicant();
        EXPECT_EQ(Txt("UNaamFiPa"), c.uNaamFiPa);
        EXPECT_EQ(Txt("UNaamFiPaHoofdletter"), c.uNaamFiPaHoofdletter);
        EXPECT_EQ(Txt("UwNaamFiPaMetS"), c.uwNaamFiPaMetS);
        EXPECT_EQ(Txt("BentIs"), c.bentIs);
    }
    SelectApplicant();
}

TEST_F(FormTextsTest, WordsOfTheRequestKind) {
    struct Case {
        const char* label;
        personsfixture::Answers answers;
        const char* aanvraagWijziging;
        const char* opvangSituatie;
        const char* foutRegel;
        const char* alleKinderen;
    };
    const Case cases[] = {
        {"nothing chosen", {}, "aanvraag, wijziging of stopzetting", "", "", ""},
        {"application",
         {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}},
         "aanvraag",
         "kroostvergoeding",
         "ingaat",
         ""},
        {"change",
         {{"eerderAangevraagd", 'J'}, {"stopzetten", 'N'}},
         "wijziging",
         "gewijzigde situatie",
         "wijzigt",
         ""},
        {"stop",
         {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}},
         "stopzetting",
         "stopzetting voor alle kinderen",
         "stopt",
         "voor alle kinderen "},
    };
    for (const Case& c : cases) {
        // A fresh document per case, so the "nothing chosen" case really has no answers and
        // earlier answers cannot carry over.
        Restart();
        Given("aangever.gaatDoen.", c.answers);
        EXPECT_EQ(Txt("Aanvraag_Wijziging"), c.aanvraagWijziging) << c.label;
        std::string capitalised = c.aanvraagWijziging;
        // Uppercases the first letter by ASCII arithmetic, which holds because each expected text
        // starts with a letter from a to z: "aanvraag" gives "Aanvraag".
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
        EXPECT_EQ(Txt("HfdLtr_Aanvraag_Wijziging"), capitalised) << c.label;
        EXPECT_EQ(Txt("OpvangSituatie"), c.opvangSituatie) << c.label;
        EXPECT_EQ(Txt("OpvangSituatieFoutRegel"), c.foutRegel) << c.label;
        EXPECT_EQ(Txt("AlleKinderen"), c.alleKinderen) << c.label;
    }
}

TEST_F(FormTextsTest, StartingDateSentences) {
    EXPECT_EQ(Txt("Ingangsdatum"), "de ingangsdatum");
    EXPECT_EQ(Txt("HeeftIsToeslagpartner"), "Hebt u op de ingangsdatum een");
    NewApplication();
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 15, 3);
    // The day-month field holds no year, yet the text shows 2008, the same year as the program
    // title.
    EXPECT_EQ(Txt("Ingangsdatum"), "15 maart 2008");
    EXPECT_EQ(Txt("OpIngangsdatum"), "op 15 maart 2008");
    EXPECT_EQ(Txt("HeeftIsToeslagpartner"), "Hebt u op 15 maart 2008 een");
}

TEST_F(FormTextsTest, SendDateOfTheApplicant) {
    EXPECT_EQ(Txt("VerzendDatum"), "verzenddatum en tijd");
    // The send node takes part once every screen of a request is done.
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}});
    SetText("aangever.verzend.sEdiTijdstip", "05-03-2008 14:03:22", true);
    // A stored send time alone is not enough: the rule keeps the placeholder until the send node
    // takes part.
    EXPECT_EQ(Txt("VerzendDatum"), "verzenddatum en tijd");
    for (const char* screen :
         {"gaatDoen", "wijzig", "scherm", "huishouden", "kinderen", "rekening", "tussenpersoon", "overzicht"})
        SetBool(std::string("aangever.") + screen + ".bDone", true, true);
    SetBool("partner.scherm.bDone", true, true);
    // Every screen's bDone is set with evenIfInactive, after which the send node must take part
    // and the stored time is formatted as in the SendDate table.
    ASSERT_TRUE(IsActive("aangever.verzend"));
    EXPECT_EQ(Txt("VerzendDatum"), "5 maart 2008 14:03:22");
    SetText("aangever.verzend.sEdiTijdstip", "05-03-1998 14:03:22", true);
    EXPECT_EQ(Txt("VerzendDatum"), "verzenddatum en tijd");
    // A short stored text has no time part to read.
    SetText("aangever.verzend.sEdiTijdstip", "5-3-2008", true);
    EXPECT_EQ(Txt("VerzendDatum"), "5 maart 2008 ");
}

TEST_F(FormTextsTest, YearsBoundsAndFixedWords) {
    // Two and five years after the program year 2008.
    EXPECT_EQ(Txt("BelJaarPlus2"), "2010");
    EXPECT_EQ(Txt("BelJaarPlus5"), "2013");
    EXPECT_EQ(Txt("ProgrammaTitel"), "kroostvergoeding 2008");
    EXPECT_EQ(Txt("MagNietVerzenden"), "U komt in 2008 niet in aanmerking voor kroostvergoeding. ");
    EXPECT_EQ(Txt("MedebewonerOfHuisgenoot"), "huisgenoot");
    EXPECT_EQ(Txt("MedebewonersOfHuisgenoten"), "huisgenoten");
    // The minimum and maximum rules read as numbers must equal the persons fixture's test income
    // bounds.
    EXPECT_EQ(ValueToDouble(Get("txt.Minimum()")), personsfixture::kMinTestIncome);
    EXPECT_EQ(ValueToDouble(Get("txt.Maximum()")), personsfixture::kMaxTestIncome);

    // Without a birth date the year field of the empty date shows.
    EXPECT_EQ(Txt("GebJaarAangever"), "0");
    SetDate("aangever.geboorte.dGeboorte", 12, 5, 1970);
    EXPECT_EQ(Txt("GebJaarAangever"), "1970");
    // A partner who takes no part reads an empty birth date.
    SetDate("partner.geboorte.dGeboorte", 0, 0, 1972, true);
    // Day and month 0 leave only the year known. While the partner does not take part the rule
    // shows "0", like an empty date; after WithPartner it shows 1972.
    EXPECT_EQ(Txt("GebJaarPartner"), "0");
    WithPartner();
    // Only the year known.
    EXPECT_EQ(Txt("GebJaarPartner"), "1972");

    // Three parts: the codes of the three answer-path tables.
    const std::string code = Txt("HuidigeSituatie");
    // Only the shape is checked: 38 characters, '-', 6 characters, '-', 6 characters, so the
    // separators sit at indices 38 and 45.
    ASSERT_EQ(code.size(), 38u + 1 + 6 + 1 + 6) << code;
    EXPECT_EQ(code[38], '-');
    EXPECT_EQ(code[45], '-');
}

}  // namespace
