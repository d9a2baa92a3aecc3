/*
 * Tests the message header values that the applicant and partner rules produce. The first test
 * checks the message model, form code, start dates and stop mark per kind of request, run as
 * routes after Restart. Later tests check the form code by signature type, the partner marks,
 * initials reduced to letters, the creation time from the fixture clock, fixed values only for a
 * person who takes part, and how send attempts decide ACTAccepteerDNMWijzigingen.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/node/field_access.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

using PersonMessageTest = PersonsTest;

// One request kind: the route that reaches it and the expected model, form code, start-date
// placement and stop character.
struct RequestCase {
    const char* label;
    std::function<void()> route;
    const char* berichtmodel;
    const char* pinFormCode;
    bool startAsApplication;
    bool startAsChange;
    char stoppen;
};

TEST_F(PersonMessageTest, HeaderValuesFollowTheKindOfRequest) {
    const std::vector<RequestCase> cases =
        {
            // The account question answered on an earlier route does not count.
            {"application",
             [this] {
        NewApplication();
        Given("aangever.wijzig.rekeningWijzigen", 'J');
             },
             "Aanvraag", "001269", true, false, 'N'},
            {"account only",
             [this] {
        ChangeRequest({{"rekeningWijzigen", 'J'}});
             },
             "Rekeningnr", "001271", false, true, 'N'},
                                   {"change",
                                    [this] {
        ChangeRequest({{"kinderenWijzigen", 'J'}});
                                    },
                                    "Wijziging", "001270", false, true, 'N'},
        {"stop",
         [this] {
        Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}});
        SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 1, true);
         },
         "Wijziging", "001270", false, true, 'J'},
        {"no childcare",
         [this] {
        // Without childcare, the model is still "Wijziging", but there is no form code and neither
        // start date is filled.
        Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'N'}});
         },
         "Wijziging", "", false, false, 'N'},
        };
    const CValue start = CValue::FromDate(1, 1, 2008);
    for (const RequestCase& c : cases) {
        Restart();
        c.route();
        EXPECT_EQ(Text("aangever.XMLBerichtmodel()"), c.berichtmodel) << c.label;
        // An unsigned document counts as signed by PIN.
        EXPECT_EQ(Text("aangever.XMLGDLnummer()"), c.pinFormCode) << c.label;
        const CValue application = Get("aangever.XMLIngangsdatumAanvraag()");
        const CValue change = Get("aangever.XMLIngangsdatumWijziging()");
        // Each date must equal 1 January 2008 where the flag is set, and must be empty otherwise.
        EXPECT_EQ(c.startAsApplication ? ValueEquals(application, start) : application.IsEmpty(), true) << c.label;
        EXPECT_EQ(c.startAsChange ? ValueEquals(change, start) : change.IsEmpty(), true) << c.label;
        // Asked of the partner too, whether or not the partner takes part.
        EXPECT_EQ(Get("aangever.EDIStoppen()").character, c.stoppen) << c.label;
        EXPECT_EQ(Get("partner.EDIStoppen()").character, c.stoppen) << c.label;
    }
}

TEST_F(PersonMessageTest, DigiDSignerGetsTheDigiDFormCode) {
    ApplicationReadyToSend();
    // Signature type 'D' gives its own form code, and switching to 'P' gives the same code as an
    // unsigned application.
    Set("aangever.verzend.handtekening.cHandtekeningType", CValue::FromChar('D'), true);
    ASSERT_TRUE(IsActive("aangever.verzend.handtekening"));
    EXPECT_EQ(Text("aangever.XMLGDLnummer()"), "001234");

    Set("aangever.verzend.handtekening.cHandtekeningType", CValue::FromChar('P'), true);
    EXPECT_EQ(Text("aangever.XMLGDLnummer()"), "001269");
}

// A blank character means the mark is not sent. With a spouse, both marks are blank, since the
// household's spouse value carries it.
TEST_F(PersonMessageTest, PartnerMarksOfTheHeader) {
    const struct {
        const char* label;
        std::function<void()> household;
        char markJ;
        char markN;
    } cases[] = {
        {"alone", [this] { HouseholdAlone(); }, ' ', 'N'},
        {"partner", [this] { HouseholdWithPartner(); }, 'J', ' '},
        // A spouse is reported by the household's own value.
        {"spouse", [this] { Given("aangever.huishouden.heeftEchtgenoot", 'J'); }, ' ', ' '},
    };
    for (const auto& c : cases) {
        Restart();
        ApplicationUpToHousehold();
        c.household();
        EXPECT_EQ(Get("aangever.EDIHeeftToeslagpartnerJ()").character, c.markJ) << c.label;
        EXPECT_EQ(Get("aangever.EDIHeeftToeslagpartnerN()").character, c.markN) << c.label;
    }

    // A change that says there was no partner before sends no "N".
    Restart();
    // Both partner questions 'N' override the 'J' that ChangeRequest gives first, so the partner
    // is inactive and no "N" mark is sent.
    ChangeRequest({{"heeftToeslagpartner", 'N'}, {"hadToeslagpartner", 'N'}});
    EXPECT_FALSE(IsActive("partner"));
    EXPECT_TRUE(Get("aangever.EDIHeeftToeslagpartnerN()").IsEmpty());
}

// Dots, digits and spaces are dropped and letters keep their case ("a.b1" → "ab"), so only digits
// gives an empty text.
TEST_F(PersonMessageTest, InitialsKeepOnlyTheirLetters) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {{"J.P.", "JP"}, {"a.b1", "ab"}, {" x ", "x"}, {"1.2.", ""}, {"", ""}};
    for (const auto& c : cases) {
        SetText("aangever.sVoorletters", c.typed);
        EXPECT_EQ(Text("aangever.EDIVoorletters()"), c.sent) << c.typed;
    }
}

TEST_F(PersonMessageTest, CreationTimeFromTheLocalClock) {
    // The fixture clock's 15 March 2008, 12:00:00 as yyyymmddhhmmss. A clock that returns false
    // makes the rule fall back to 1 January 2007, midnight.
    EXPECT_EQ(Text("aangever.XMLDatumTijdAanmaak()"), "20080315120000");
    SetClockForTesting([](LocalDateTime&) { return false; });
    EXPECT_EQ(Text("aangever.XMLDatumTijdAanmaak()"), "20070101000000");
}

TEST_F(PersonMessageTest, FixedHeaderValuesOnlyForAPersonWhoTakesPart) {
    ApplicationUpToHousehold();
    HouseholdAlone();
    // The partner must be inactive for the empty partner column to test non-participation.
    ASSERT_FALSE(IsActive("partner"));
    const struct {
        const char* rule;
        const char* applicant;
        const char* partner;  // does not take part
    } cases[] = {
        {"XMLOperatingSystem", "W", ""},
        {"XMLProgramExeVer", "13", ""},
        {"XMLNIAD", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(std::string("aangever.") + c.rule + "()"), c.applicant) << c.rule;
        EXPECT_EQ(Text(std::string("partner.") + c.rule + "()"), c.partner) << c.rule;
    }
    // The supplier code is the variant code whoever asks.
    EXPECT_FALSE(Environment().GetVariantCodeText().empty());
    EXPECT_EQ(Text("aangever.XMLLeveranciersCode()"), Environment().GetVariantCodeText());
    EXPECT_EQ(Text("partner.XMLLeveranciersCode()"), Environment().GetVariantCodeText());
}

TEST_F(PersonMessageTest, SendAttemptsLeftMakeTheFirstChangeAsk) {
    ApplicationReadyToSend();
    ASSERT_TRUE(IsActive("aangever.verzend"));
    // While attempts are left, the rule answers true and the following check allows the change.
    // Once aEdiPoging is 0 and the rule has been evaluated again, the check refuses.
    CheckChangeAllowed(true, false);
    EXPECT_TRUE(Truth("aangever.ACTAccepteerDNMWijzigingen()"));
    EXPECT_TRUE(CheckChangeAllowed(false, false));

    CheckChangeAllowed(true, false);
    Set("aangever.verzend.aEdiPoging", CValue::FromInt(0));
    Get("aangever.ACTAccepteerDNMWijzigingen()");
    EXPECT_FALSE(CheckChangeAllowed(false, false));
}

}  // namespace
}  // namespace personsfixture
