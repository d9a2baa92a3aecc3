/*
 * Tests of the person rules. Each test uses the fixture's helpers to route a fresh document, then
 * reads the rules by expression through Truth, Text and Get, and checks whether nodes take part
 * through IsActive. The case tables call Restart before every route, so no answer from an earlier
 * case stays in the document. The fixture clock reads 15 March 2008. Only the two send-period
 * tests install a clock of their own, and they install it after Restart.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

using PersonRulesTest = PersonsTest;

// One route with its expected results. withPartner is expected both for whether the partner node
// takes part and for HeeftToeslagpartner. zonderPartner and metPartner are the two entitlement
// rules. The loop derives the overall entitlement as their OR.
struct EntitlementCase {
    const char* label;
    std::function<void()> route;
    bool withPartner;
    bool zonderPartner;
    bool metPartner;
};

// A table test, because every route needs its own document. The route is a lambda run after
// Restart, so the fixture's helpers act on that document.
TEST_F(PersonRulesTest, EntitlementWithAndWithoutAllowancePartner) {
    const std::vector<EntitlementCase> cases =
        {
            {"alone and employed",
             [this] {
        ApplicationUpToHousehold();
        HouseholdAlone();
             },
             false, true, false},
            {"partner works",
             [this] {
        ApplicationUpToHousehold();
        HouseholdWithPartner();
        Employed("partner");
             },
             true, false, true},
                                       {"partner does not work",
                                        [this] {
        ApplicationUpToHousehold();
        HouseholdWithPartner();
        NotWorking("partner");
                                        },
                                        true, false, false},
        {"partner in a target group",
         [this] {
        ApplicationUpToHousehold();
        HouseholdWithPartner();
        // The prefix form of Given answers each question below the partner's work screen. The
        // partner is paid a benefit and has no work of any kind, so only the target-group
        // situation checked below can make the partner count as for a working partner.
        Given("partner.werkInkomen.", {{"uitkeringBetaald", 'J'},
                                       {"dienstbetrekking", 'N'},
                                       {"winst", 'N'},
                                       {"ondernemingPartner", 'N'},
                                       {"eigenrisicoDrager", 'N'}});
        // This uses the same trailing flag that the fixture's Given passes to Answer.
        SetBool("partner.werkInkomen.situatie.arbeidsongeschikt.bGeselecteerd", true, true);
         },
         true, false, true},
        {"applicant does not work",
         [this] {
        // Without a household answer there is no partner, and without work neither entitlement
        // holds.
        NewApplication();
        NotWorking("aangever");
         },
         false, false, false},
        // Work and the partner's work unchanged; never asked on this route.
        {"change with unchanged work", [this] { ChangeRequest(); }, true, false, true},
        };
    // The label is streamed with every expectation so a failure names its route.
    for (const EntitlementCase& c : cases) {
        Restart();
        c.route();
        EXPECT_EQ(IsActive("partner"), c.withPartner) << c.label;
        EXPECT_EQ(Truth("aangever.HeeftToeslagpartner()"), c.withPartner) << c.label;
        EXPECT_EQ(Truth("aangever.HeeftRechtZonderPartner()"), c.zonderPartner) << c.label;
        EXPECT_EQ(Truth("aangever.HeeftRechtMetPartner()"), c.metPartner) << c.label;
        // For example, "alone and employed" gives false || true, which is entitled. "Partner does
        // not work" gives false || false, so HeeftGeenRechtOpToeslagRvw must be true.
        const bool entitled = c.zonderPartner || c.metPartner;
        EXPECT_EQ(Truth("aangever.HeeftRechtOpToeslagRvw()"), entitled) << c.label;
        EXPECT_EQ(Truth("aangever.HeeftGeenRechtOpToeslagRvw()"), !entitled) << c.label;
        // An active partner sees the same household.
        EXPECT_EQ(Truth("partner.HeeftRechtOpToeslagRvw()"), c.withPartner && entitled) << c.label;
    }
}

// The partner's answers are set with the trailing flag while the partner does not take part. Every
// read through the inactive partner then yields a neutral value: false, empty text, or an empty
// value for the EDI rule.
TEST_F(PersonRulesTest, InactivePartnerAnswersNeutralValues) {
    ApplicationUpToHousehold();
    HouseholdAlone();
    SetText("partner.sVoorletters", "K.", true);
    SetText("partner.soFi.sNr", "111222333", true);
    // This number equals the one stored under the partner. Even so, the applicant's SofinrsZelfde
    // below is expected to be false, because the inactive partner reads as empty.
    SetText("aangever.soFi.sNr", "111222333");

    ASSERT_FALSE(IsActive("partner"));
    EXPECT_FALSE(Truth("partner.HeeftToeslagpartner()"));
    EXPECT_FALSE(Truth("partner.HeeftGeenRechtOpToeslagRvw()"));
    EXPECT_FALSE(Truth("partner.SofinrsZelfde()"));
    EXPECT_EQ(Text("partner.sVoorletters"), "");
    EXPECT_EQ(Text("partner.EDIVoorletters()"), "");
    EXPECT_EQ(Text("partner.XMLBerichtmodel()"), "");
    EXPECT_TRUE(Get("partner.EDIHeeftToeslagpartnerN()").IsEmpty());
    // The applicant's number meets an empty one: no match.
    EXPECT_FALSE(Truth("aangever.SofinrsZelfde()"));
}

TEST_F(PersonRulesTest, AgeChecksOnTheirReferenceDates) {
    // The three expected outcomes per birth date. The rows' own comments give the age each one
    // stands for.
    const struct {
        int day, month, year;
        bool teJong, zeerJong, zeerOud;
    } cases[] = {
        {30, 6, 1990, false, false, false},  // 18 on 30 June
        {1, 7, 1990, true, false, false},    // 17 on 30 June
        {0, 0, 1990, true, false, false},    // only the year: 1 July
        {1, 1, 1995, true, true, false},     // 13 on 1 January
        {2, 1, 1994, true, true, false},     // 13 as well
        {1, 1, 1994, true, false, false},    // 14
        {2, 1, 1908, false, false, false},   // 99
        {1, 1, 1908, false, false, true},    // 100
        {0, 0, 0, false, false, false},      // no birth date: no age
    };
    // This route gives both a partner and adult co-residents. The next test shows that ERRTeJong
    // stays false on the other household routes.
    ApplicationUpToHousehold();
    HouseholdWithPartner();
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.day) + "-" + std::to_string(c.month) + "-" + std::to_string(c.year);
        // A year of 0 gives an empty date value, the "no birth date" row. A day and month of 0
        // with a year keeps the date, read as 1 July. A label then reads, for example, "0-0-1990".
        CValue birth = c.year ? CValue::FromDate(c.day, c.month, c.year) : CValue::OfKind(ValueKind::Date);
        Set("aangever.geboorte.dGeboorte", birth);
        EXPECT_EQ(Truth("aangever.ERRTeJong()"), c.teJong) << label;
        EXPECT_EQ(Truth("aangever.WRNZeerJong()"), c.zeerJong) << label;
        EXPECT_EQ(Truth("aangever.WRNZeerOud()"), c.zeerOud) << label;
    }
}

// The birth date 1 July 1990 is "too young" in the table above, but here it is not.
TEST_F(PersonRulesTest, TooYoungOnlyWithPartnerAndAdultCoResidents) {
    // A spouse makes a partner without asking about adult co-residents.
    ApplicationUpToHousehold();
    // Answering the spouse question alone already gives a partner, as the assert shows.
    Given("aangever.huishouden.heeftEchtgenoot", 'J');
    SetDate("aangever.geboorte.dGeboorte", 1, 7, 1990);
    ASSERT_TRUE(Truth("aangever.HeeftToeslagpartner()"));
    EXPECT_FALSE(Truth("aangever.ERRTeJong()"));

    // The second half uses a household without a partner and the same date, again with no error.
    Restart();
    ApplicationUpToHousehold();
    HouseholdAlone();
    SetDate("aangever.geboorte.dGeboorte", 1, 7, 1990);
    EXPECT_FALSE(Truth("aangever.ERRTeJong()"));
}

// Nothing is routed, so the birth-date check works on a bare document. The bound is today itself:
// one day later is in the future, and today is not.
TEST_F(PersonRulesTest, BirthDateInTheFuture) {
    // Today is 15 March 2008.
    SetDate("aangever.geboorte.dGeboorte", 16, 3, 2008);
    EXPECT_TRUE(Truth("aangever.GeboortedatumInDeToekomst()"));
    SetDate("aangever.geboorte.dGeboorte", 15, 3, 2008);
    EXPECT_FALSE(Truth("aangever.GeboortedatumInDeToekomst()"));
}

TEST_F(PersonRulesTest, SameNumberNamesTheOtherPersonOrTheChild) {
    ApplicationUpToHousehold();
    HouseholdWithPartner();
    Employed("partner");
    // The padded spaces are dropped. The name the partner sees is "A. Bakker", with one space
    // between the parts.
    SetText("aangever.sVoorletters", " A. ");
    SetText("aangever.sAchternaam", " Bakker ");
    SetText("aangever.soFi.sNr", "111222333");
    SetText("partner.soFi.sNr", "111222333");

    EXPECT_TRUE(Truth("aangever.SofinrsZelfde()"));
    EXPECT_TRUE(Truth("partner.SofinrsZelfde()"));
    // While the partner has no name, the applicant's text names the partner with a fixed phrase.
    // Once the partner is named, it gives that name.
    EXPECT_EQ(Text("aangever.txtNaamZelfdeSoFiNr()"), "uw toeslagpartner");
    EXPECT_EQ(Text("partner.txtNaamZelfdeSoFiNr()"), "A. Bakker");
    SetText("partner.sVoorletters", "C.");
    SetText("partner.sAchternaam", "Visser");
    EXPECT_EQ(Text("aangever.txtNaamZelfdeSoFiNr()"), "C. Visser");

    // A new child, not named yet, with the applicant's number.
    SetText("partner.soFi.sNr", "444555666");
    // A count of 1 is what makes row 0 of the children exist for the number below.
    Set("aangever.kinderen.nieuw.aAantal", CValue::FromInt(1));
    SetText("aangever.kinderen.regels(0).soFi.sNr", "111222333");
    EXPECT_TRUE(Truth("aangever.SofinrsZelfde()"));
    EXPECT_FALSE(Truth("partner.SofinrsZelfde()"));
    EXPECT_EQ(Text("aangever.txtNaamZelfdeSoFiNr()"), "het kind");
    EXPECT_EQ(Text("partner.txtNaamZelfdeSoFiNr()"), "");

    // No own number: nothing is the same.
    SetText("aangever.soFi.sNr", "");
    EXPECT_FALSE(Truth("aangever.SofinrsZelfde()"));
    EXPECT_EQ(Text("aangever.txtNaamZelfdeSoFiNr()"), "");
}

// ApplicationReadyToSend is entitled, without a partner, and has all screens done.
TEST_F(PersonRulesTest, SendNodeTakesPartOnlyWithSomethingToSend) {
    ApplicationReadyToSend();
    EXPECT_TRUE(IsActive("aangever.verzend"));
    // Without work there is no entitlement, and an application has nothing
    // else to send.
    Given("aangever.werkInkomen.dienstbetrekking", 'N');
    EXPECT_FALSE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    EXPECT_FALSE(IsActive("aangever.verzend"));

    // A stop is sent without an entitlement.
    Restart();
    // A stop route from a fresh document. The overview screen is marked done with the trailing
    // flag, whether or not it takes part.
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}});
    SetBool("aangever.gaatDoen.bDone", true);
    SetBool("aangever.overzicht.bDone", true, true);
    EXPECT_TRUE(IsActive("aangever.verzend"));
}

// The same not-working answers give different results depending on the request kind. A new
// application gives GeenRechtOpRVWStoppen, while a change whose work changed gives
// GeenRechtOpRVWVerzenden.
TEST_F(PersonRulesTest, NothingToSendWhenNoOneWorks) {
    NewApplication();
    NotWorking("aangever");
    EXPECT_TRUE(Truth("aangever.GeenRechtOpRVWStoppen()"));
    EXPECT_FALSE(Truth("aangever.GeenRechtOpRVWVerzenden()"));
    EXPECT_TRUE(Truth("aangever.VISMagNietVerzenden()"));

    // In a change whose work changed, the same answers mean nothing to send.
    Restart();
    ChangeRequest({{"werkGewijzigd", 'J'}});
    NotWorking("aangever");
    EXPECT_TRUE(Truth("aangever.GeenRechtOpRVWVerzenden()"));
    EXPECT_FALSE(Truth("aangever.GeenRechtOpRVWStoppen()"));

    // Employment again restores something to send.
    Given("aangever.werkInkomen.dienstbetrekking", 'J');
    EXPECT_FALSE(Truth("aangever.GeenRechtOpRVWVerzenden()"));
}

// The warning needs all three of these: no partner now, none before, and work in the partner's
// business. Answering that there is a partner now clears it.
TEST_F(PersonRulesTest, WorkInPartnersBusinessWithoutPartnerWarns) {
    ChangeRequest({{"werkGewijzigd", 'J'}, {"heeftToeslagpartner", 'N'}, {"hadToeslagpartner", 'N'}});
    Given("aangever.werkInkomen.",
          {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'J'}});
    EXPECT_TRUE(Truth("aangever.WRNGeenPartner()"));
    Given("aangever.wijzig.heeftToeslagpartner", 'J');
    EXPECT_FALSE(Truth("aangever.WRNGeenPartner()"));
}

// From April 2009 the start warns about the end of sending; the last day it
// names is the last day the send screen lets a send through. Once that day
// has passed, the notice says that sending is over and what can still be
// done.
TEST_F(PersonRulesTest, TheSendPeriodWarningNamesTheLastDayASendIsPossible) {
    // All three dates expect the same named last day, 31 March 2010. Only 1 April 2010, the day
    // after, blocks the send and adds the closing phrases.
    struct Case {
        int day, month, year;
        bool sendBlocked;
    } const cases[] = {{1, 4, 2009, false}, {31, 3, 2010, false}, {1, 4, 2010, true}};
    for (const Case& c : cases) {
        // Each date a run of the program of its own: the notice comes once
        // per document.
        Restart();
        // The callback fills in a fixed noon on the case date and returns true.
        SetClockForTesting([c](LocalDateTime& now) {
            now = LocalDateTime{c.year, c.month, c.day, 12, 0, 0};
            return true;
        });
        // The order is needed. Forget clears earlier messages, evaluating the action queues the
        // notice, and ShowQueuedMessages moves it into ShownTexts, which is then read.
        Messages().Forget();
        Get("aangever.ACTCheckVerzendtermijn()");
        ShowQueuedMessages(false);
        const std::vector<std::string> shown = Messages().ShownTexts();
        ASSERT_EQ(1u, shown.size()) << c.day << "-" << c.month << "-" << c.year;
        EXPECT_NE(std::string::npos, shown[0].find("tot en met 31 maart 2010")) << shown[0];
        // Each closing phrase appears exactly when the send is blocked.
        for (const char* closed : {"niet meer verzenden", "bewaren en afdrukken"})
            EXPECT_EQ(c.sendBlocked, shown[0].find(closed) != std::string::npos) << shown[0];
        // The send screen's error uses the same bound as the notice.
        EXPECT_EQ(c.sendBlocked, Truth("aangever.verzend.ERRVerzendenNaAprilJaarPlus2()"))
            << c.day << "-" << c.month << "-" << c.year;
    }
}

// The notice that the send period is over comes once per document, the
// first time it is asked after the period ended: not again at each visit of
// the screen that asks.
TEST_F(PersonRulesTest, TheSendPeriodNoticeComesOncePerDocument) {
    // Sets the clock to the given day, triggers the check once and returns how many notices were
    // shown. The date is captured by value, so the clock keeps it after the lambda returns.
    const auto noticesAt = [this](int year, int month, int day) {
        SetClockForTesting([=](LocalDateTime& now) {
            now = LocalDateTime{year, month, day, 12, 0, 0};
            return true;
        });
        Messages().Forget();
        Get("aangever.ACTCheckVerzendtermijn()");
        ShowQueuedMessages(false);
        return Messages().ShownTexts().size();
    };
    // On 31 March 2009 there is no notice, and on 1 April 2009 the first call shows one. Later
    // calls on the same document show none, even on a new day.
    EXPECT_EQ(0u, noticesAt(2009, 3, 31)) << "inside the period";
    EXPECT_EQ(1u, noticesAt(2009, 4, 1)) << "the first time after it";
    EXPECT_EQ(0u, noticesAt(2009, 4, 1)) << "the screen opened again";
    EXPECT_EQ(0u, noticesAt(2009, 4, 2)) << "the next day";
    // A newly opened document starts its own count, as does a new run through Restart.
    ASSERT_TRUE(Environment().OpenDocumentByKind(std::string(), true));
    EXPECT_EQ(1u, noticesAt(2009, 4, 2)) << "a new document";
    EXPECT_EQ(0u, noticesAt(2009, 4, 2)) << "its screen opened again";
    Restart();
    EXPECT_EQ(1u, noticesAt(2009, 4, 2)) << "the next run";
}

}  // namespace
}  // namespace personsfixture
