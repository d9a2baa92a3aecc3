/*
 * Tests the applicant's overview screen. Its activity is checked against the request kind and
 * entitlement, its Toeslag rule against the sum of the child rows' allowances, its combined test
 * income and visibility against a partner's income, and a change request against when the
 * calculation is shown. Every case builds its route through the PersonsTest helpers.
 */
#include <string>

#include "children_fixture.h"
#include "form/allowance.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

using OverviewTest = PersonsTest;

// An application is active only when entitled through employment, income and household, while stop
// and change requests are active even without that entitlement.
TEST_F(OverviewTest, TakesPartForEntitledApplicationsChangesAndStops) {
    struct Case {
        const char* label;
        Answers request;
        bool employed;
        bool active;
    };
    const Case cases[] = {
        {"entitled application",
         {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}},
         true,
         true},
        {"application without right",
         {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}},
         false,
         false},
        {"stop without right", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}}, false, true},
        {"change", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'N'}}, false, true},
        {"nothing chosen", {}, true, false},
    };
    for (const Case& c : cases) {
        // Restart so the request answers and the employment of an earlier case do not carry over.
        Restart();
        Given("aangever.gaatDoen.", c.request);
        if (c.employed) {
            Employed("aangever");
            TaxIncome("aangever", 30000);
            HouseholdAlone();
        }
        EXPECT_EQ(IsActive("aangever.overzicht"), c.active) << c.label;
        // An inactive overview answers empty values.
        EXPECT_EQ(Get("aangever.overzicht.Toeslag()").IsEmpty(), !c.active) << c.label;
    }
}

// A stop with no child rows gives a non-empty Number of exactly 0 rather than an empty value, and
// the calculation stays hidden.
TEST_F(OverviewTest, StopWithoutContributingChildrenSumsToZero) {
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'J'}});
    const CValue toeslag = Get("aangever.overzicht.Toeslag()");
    ASSERT_EQ(toeslag.kind, ValueKind::Number);
    EXPECT_FALSE(toeslag.IsEmpty());
    EXPECT_EQ(toeslag.number, 0.0);
    EXPECT_FALSE(Truth("aangever.overzicht.VISBerekening()"));
}

TEST_F(OverviewTest, AllowanceSumsTheChildRows) {
    auto amounts = kidsfixture::LoadBuiltAmounts();
    ResetPercentageBracketsForTesting();
    ApplicationUpToHousehold();
    HouseholdAlone();
    // The count of 2 makes rows 0 and 1 take part.
    Set("aangever.kinderen.nieuw.aAantal", CValue::FromInt(2));
    double sum = 0;
    for (int row = 0; row < 2; ++row) {
        const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ")";
        Answer(kind + ".opvang.soortKinderopvang", 'K');
        SetBool(kind + ".opvang.kindercentrum.check.bGeselecteerd", true);
        // Hourly rates of 5 and 6, so the two rows give different allowances and the sum cannot
        // come from one row counted twice.
        SetNumber(kind + ".opvang.kindercentrum.details.wUurtarief", 5.0 + row);
        CValue hours = CValue::FromDouble(1000);
        hours.amount = 0;
        Set(kind + ".opvang.kindercentrum.details.aAantalUren", hours);
        const double allowance = ValueToDouble(Get(kind + ".Toeslag()"));
        EXPECT_GT(allowance, 0.0) << row;
        sum += allowance;
    }
    // The overview total must equal the sum of the rows read one by one.
    EXPECT_DOUBLE_EQ(ValueToDouble(Get("aangever.overzicht.Toeslag()")), sum);

    // A row that no longer takes part drops out of the sum.
    const double second = ValueToDouble(Get("aangever.kinderen.regels(1).Toeslag()"));
    // Lowering the count to 1 takes row 1 out, so its allowance read just before is subtracted
    // from the sum.
    Set("aangever.kinderen.nieuw.aAantal", CValue::FromInt(1));
    EXPECT_DOUBLE_EQ(ValueToDouble(Get("aangever.overzicht.Toeslag()")), sum - second);
}

TEST_F(OverviewTest, CombinedTestIncomeShownOnlyWithBothIncomes) {
    ApplicationUpToHousehold();
    HouseholdAlone();
    // Alone, the combined test income is the applicant's 30000, and the separate test-income line
    // stays hidden.
    EXPECT_EQ(ValueToDouble(Get("aangever.overzicht.Toetsingsinkomen()")), 30000.0);
    EXPECT_TRUE(Truth("aangever.overzicht.VISBerekening()"));
    EXPECT_FALSE(Truth("aangever.overzicht.VISToetsingsinkomen()"));

    Restart();
    ApplicationUpToHousehold();
    HouseholdWithPartner();
    Employed("partner");
    // An employed partner with no income yet adds nothing, and the line stays hidden until the
    // partner's 12500 gives 30000 + 12500 = 42500.
    EXPECT_EQ(ValueToDouble(Get("aangever.overzicht.Toetsingsinkomen()")), 30000.0);
    EXPECT_FALSE(Truth("aangever.overzicht.VISToetsingsinkomen()"));
    TaxIncome("partner", 12500);
    EXPECT_EQ(ValueToDouble(Get("aangever.overzicht.Toetsingsinkomen()")), 42500.0);
    EXPECT_TRUE(Truth("aangever.overzicht.VISBerekening()"));
    EXPECT_TRUE(Truth("aangever.overzicht.VISToetsingsinkomen()"));
}

// ChangeRequest answers helemaalBijwerken 'N', so the calculation is hidden. It shows only after a
// 'J' with both persons employed.
TEST_F(OverviewTest, ChangeShowsCalculationOnlyWhenFullyUpdated) {
    ChangeRequest();
    ASSERT_TRUE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    ASSERT_TRUE(IsActive("aangever.overzicht"));
    EXPECT_FALSE(Truth("aangever.overzicht.VISBerekening()"));
    Given("aangever.wijzig.helemaalBijwerken", 'J');
    Employed("aangever");
    Employed("partner");
    ASSERT_TRUE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    EXPECT_TRUE(Truth("aangever.overzicht.VISBerekening()"));
}

}  // namespace
}  // namespace personsfixture
