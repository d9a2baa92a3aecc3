/*
 * Tests of the request screen's rules and of the shared change node. The kind of request, the
 * starting date and the kind of change are all read from answers given with the trailing flag, so
 * answers off the current route stay stored. These tests show that only the answers on the route
 * count. Each case table restarts the document per case, and the last test checks that the choice
 * screen's reset action clears the send screen.
 */
#include <string>
#include <vector>

#include "form/person_containers.h"
#include "form/request.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

using RequestTest = PersonsTest;

// Across all the rows, at most one of the four expected kinds is true. "Stop unanswered" expects
// none.
struct KindCase {
    const char* label;
    std::vector<std::pair<const char*, char>> answers;
    bool aanvraag;
    bool wijziging;
    bool stopzetting;
    bool niets;
};

// In the stale cases the left-behind answer is given first and the route answers after it. For
// example, stopzetten J stays stored, but eerderAangevraagd N leads past it, so the kind is an
// application and not a stop.
TEST_F(RequestTest, RequestKindFollowsTheAnswersOnTheRoute) {
    const std::vector<KindCase> cases = {
        {"application",
         {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}},
         true,
         false,
         false,
         false},
        {"change", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'N'}}, false, true, false, false},
        {"stop", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}}, false, false, true, false},
        {"stop unanswered", {{"eerderAangevraagd", 'J'}}, false, false, false, false},
        {"no childcare", {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'N'}}, false, false, false, true},
        {"no application wanted",
         {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'N'}},
         false,
         false,
         false,
         true},
        // An answer left behind by an earlier route no longer counts.
        {"stale stop answer",
         {{"stopzetten", 'J'}, {"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}},
         true,
         false,
         false,
         false},
        {"stale application answer",
         {{"aanvragen", 'J'}, {"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}},
         false,
         false,
         true,
         false},
    };
    for (const KindCase& c : cases) {
        Restart();
        // Each answer uses the full path below the choice screen.
        for (const auto& answer : c.answers) Given(std::string("aangever.gaatDoen.") + answer.first, answer.second);
        // The partner's gaatDoen path reaches the same shared node, so it must agree.
        EXPECT_EQ(Truth("aangever.gaatDoen.IsAanvraag()"), c.aanvraag) << c.label;
        EXPECT_EQ(Truth("aangever.gaatDoen.IsWijziging()"), c.wijziging) << c.label;
        EXPECT_EQ(Truth("aangever.gaatDoen.IsStopzetting()"), c.stopzetting) << c.label;
        EXPECT_EQ(Truth("aangever.gaatDoen.IsNiets()"), c.niets) << c.label;
        // The partner's path names the same shared node.
        EXPECT_EQ(Truth("partner.gaatDoen.IsAanvraag()"), c.aanvraag) << c.label;
    }
}

// Each text carries the year 2008. "01-01" is written without a leading zero, and an empty entry
// falls back to a fixed phrase.
TEST_F(RequestTest, StartingDateAsTextAndDate) {
    const struct {
        const char* dayMonth;
        const char* text;
    } cases[] = {
        {"15-03", "15 maart 2008"},
        {"01-01", "1 januari 2008"},
        {"31-12", "31 december 2008"},
        {"", "de ingangsdatum"},
    };
    // A new application puts the date question on the route, so the entries are read.
    NewApplication();
    for (const auto& c : cases) {
        SetText("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", c.dayMonth);
        EXPECT_EQ(Text("aangever.gaatDoen.txtIngangsdatum()"), c.text) << c.dayMonth;
    }

    // The day and month 15-3 give the date 15 March 2008, read both through the request node and
    // through the date question itself.
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 15, 3);
    EXPECT_TRUE(ValueEquals(Get("aangever.gaatDoen.Ingangsdatum()"), CValue::FromDate(15, 3, 2008)));
    EXPECT_TRUE(ValueEquals(Get("aangever.gaatDoen.ingangsdatum.ddmm.Datum()"), CValue::FromDate(15, 3, 2008)));
}

// The trailing flag stores the date even though the question is off the route. The text still
// falls back to the phrase, and the date stays empty.
TEST_F(RequestTest, StartingDateOffTheRouteIsNotRead) {
    // With nothing answered the date question does not take part.
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 15, 3, true);
    EXPECT_EQ(Text("aangever.gaatDoen.txtIngangsdatum()"), "de ingangsdatum");
    EXPECT_TRUE(Get("aangever.gaatDoen.Ingangsdatum()").IsEmpty());
}

// The two expected change rules of the shared change node. The loop expects the no-changes error
// exactly when both are false.
struct ChangeCase {
    const char* label;
    std::vector<std::pair<const char*, char>> changes;
    bool onlyAccount;
    bool otherThanAccount;
};

TEST_F(RequestTest, WhatChangedDecidesTheKindOfChange) {
    const std::vector<ChangeCase> cases = {
        // The partner question alone is no change.
        {"partner question only", {}, false, false},
        {"account only", {{"rekeningWijzigen", 'J'}}, true, false},
        {"account and children", {{"rekeningWijzigen", 'J'}, {"kinderenWijzigen", 'J'}}, false, true},
        {"partner not given before", {{"toeslagpartnerOpgegeven", 'N'}}, false, true},
        {"partner before", {{"heeftToeslagpartner", 'N'}, {"hadToeslagpartner", 'J'}}, false, true},
        {"work", {{"werkGewijzigd", 'J'}}, false, true},
        {"everything", {{"helemaalBijwerken", 'J'}}, false, true},
        {"intermediary", {{"intermediairWijzigen", 'J'}}, false, true},
    };
    for (const ChangeCase& c : cases) {
        Restart();
        // ChangeRequest answers a route with no change. The case's answers given after it override
        // those answers.
        ChangeRequest();
        for (const auto& change : c.changes) Given(std::string("aangever.wijzig.") + change.first, change.second);
        CWijzig* wijzig = SharedWijzig();
        EXPECT_EQ(wijzig->OnlyAccountChanged(), c.onlyAccount) << c.label;
        EXPECT_EQ(wijzig->OtherThanAccountChanged(), c.otherThanAccount) << c.label;
        // For example, "partner question only" gives false and false, so the error is expected.
        // "Account only" gives true for OnlyAccountChanged, so it is not.
        EXPECT_EQ(Truth("aangever.wijzig.ERRGeenWijzigingen()"), !c.onlyAccount && !c.otherThanAccount) << c.label;
    }
}

// On an application route the change answers are stored but leave both rules false.
TEST_F(RequestTest, ChangeQuestionsOfAnApplicationDoNotCount) {
    NewApplication();
    Given("aangever.wijzig.", {{"rekeningWijzigen", 'J'}, {"kinderenWijzigen", 'J'}});
    EXPECT_FALSE(SharedWijzig()->OnlyAccountChanged());
    EXPECT_FALSE(SharedWijzig()->OtherThanAccountChanged());
}

// Stopzetten is already N, so once eerderAangevraagd reads J the kind becomes a change with no
// further answer.
TEST_F(RequestTest, MarkingAnEarlierRequestRecomputesTheKind) {
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'N'}, {"stopzetten", 'N'}});
    ASSERT_FALSE(Truth("aangever.gaatDoen.IsWijziging()"));

    SharedGaatDoen()->SetEerderAangevraagd();

    EXPECT_EQ(Text("aangever.gaatDoen.eerderAangevraagd.vraag.cAntwoord"), "J");
    EXPECT_TRUE(Truth("aangever.gaatDoen.IsWijziging()"));
}

// After a send has been marked, the reset action returns true and clears both the done mark and
// the PIN. Both are read with the trailing flag.
TEST_F(RequestTest, ChoosingAgainAfterSendingResetsTheSendScreen) {
    ApplicationReadyToSend();
    ASSERT_TRUE(IsActive("aangever.verzend"));
    SetBool("aangever.verzend.bDone", true);
    SetText("aangever.verzend.handtekening.sPin1", "12345");

    EXPECT_TRUE(Truth("aangever.gaatDoen.ACTResetVerzendscherm()"));

    EXPECT_FALSE(ValueIsTrue(Get("aangever.verzend.bDone", true)));
    EXPECT_EQ(Get("aangever.verzend.handtekening.sPin1", true).ToText(), "");
}

}  // namespace
}  // namespace personsfixture
