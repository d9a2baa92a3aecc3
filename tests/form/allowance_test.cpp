// The allowance per child, computed by hand from the year's table in
// data/amounts (maximum rates 6.10 day care and 5.70 out-of-school care;
// brackets e.g. up to 17000: 0.9650/0.9650, up to 18300: 0.9555/0.9635,
// up to 30000: 0.8700/0.9500, up to 101100: 0.3560/0.8345, above: top
// factors 0.3350/0.8200; contributions not received: factor 0.965).
#include <gtest/gtest.h>

#include "children_fixture.h"

namespace {

using namespace kidsfixture;

class AllowanceTest : public ChildrenTest {
protected:
    void SetUp() override {
        ChildrenTest::SetUp();
        // Only the basic allowance, unless a test says otherwise.
        SetWork(false, false, false);
        SetWork(true, false, false);
    }

    CValue ChildAllowance(int row) { return Rule(Kind(row), "Toeslag"); }
};

// ---------------------------------------------------------------------------
// Bracket lookup

struct BracketCase {
    double income;
    double firstChild;
    double otherChild;
};

TEST_F(AllowanceTest, TestIncomeFindsTheFirstBracketNotBelowIt) {
    const BracketCase cases[] = {
        {-500.0, 0.9650, 0.9650},                                 // below every limit: the first row
        {17000.0, 0.9650, 0.9650},                                // equal to a limit: that row
        {17000.01, 0.9555, 0.9635},                               // just above: the next row
        {30000.0, 0.8700, 0.9500},   {101100.0, 0.3560, 0.8345},  // the last stored limit
        {101100.01, 0.3350, 0.8200},                              // above it: the top factors
        {5000000.0, 0.3350, 0.8200},
    };
    // Row 1 has fewer hours, so row 0 is the first child.
    NewChildren(2);
    Care(0, false, 5.00, 120);
    Care(1, false, 5.00, 100);
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.income);
        SetTestIncome(c.income);
        EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0)->Basis(), "Percentage")), c.firstChild);
        EXPECT_DOUBLE_EQ(Amount(Rule(Kind(1)->Basis(), "Percentage")), c.otherChild);
    }
}

TEST_F(AllowanceTest, WithoutTestIncomeThereIsNoAllowance) {
    NewChildren(1);
    Care(0, false, 5.00, 100);
    ASSERT_TRUE(Kind(0)->Basis()->IsActive());

    EXPECT_TRUE(Rule(Kind(0)->Basis(), "Percentage").IsEmpty());
    EXPECT_TRUE(Rule(Kind(0)->Basis(), "Toeslag").IsEmpty());
    const CValue allowance = ChildAllowance(0);
    EXPECT_EQ(allowance.kind, ValueKind::Number);
    EXPECT_TRUE(allowance.IsEmpty());
}

// ---------------------------------------------------------------------------
// One child, basic allowance only

struct ChildCase {
    const char* what;
    char kindOfCare;
    double centreRate, centreHours;  // day-care centre; 0 hours: not chosen
    double minderRate, minderHours;  // childminder
    double income;
    double countedCosts;
    double allowance;
};

TEST_F(AllowanceTest, ComputesTheBasicAllowanceFromCountedCosts) {
    const ChildCase cases[] = {
        // 5.00 x 100 = 500.00; income 30000: 0.87 -> 435.00.
        {"rate below the maximum", 'D', 5.00, 100, 0, 0, 30000, 500.00, 435.00},
        // 6.50 is capped at 6.10: 610.00 x 0.87 = 530.70.
        {"rate above the maximum", 'D', 6.50, 100, 0, 0, 30000, 610.00, 530.70},
        // Out-of-school cap 5.70: 5.70 x 80 = 456.00 x 0.965 = 440.04.
        {"out-of-school cap", 'B', 6.00, 80, 0, 0, 17000, 456.00, 440.04},
        // Only the centre is above 6.10: both start from the average
        // (390.00 + 200.00) / 100 = 5.90: 354.00 + 236.00 = 590.00;
        // x 0.87 = 513.30.
        {"average of two forms", 'D', 6.50, 60, 5.00, 40, 30000, 590.00, 513.30},
        // Average (350.00 + 300.00) / 100 = 6.50, then capped: 6.10 each:
        // 305.00 + 305.00 = 610.00; x 0.87 = 530.70.
        {"average above the maximum", 'D', 7.00, 50, 6.00, 50, 30000, 610.00, 530.70},
        // Both above: each capped, no average: 6.10 x 60 + 6.10 x 40.
        {"both above the maximum", 'D', 7.00, 60, 6.50, 40, 30000, 610.00, 530.70},
        // No kind of care: no maximum, the rate counts as it is:
        // 8.00 x 10 = 80.00 x 0.87 = 69.60.
        {"kind of care unanswered", ' ', 8.00, 10, 0, 0, 30000, 80.00, 69.60},
        // 5.55 x 33.3 = 184.81499999999997 in doubles: rounded to 8
        // decimals first it is 184.815, then 184.82 (one step would give
        // 184.81). x 0.9555 (18300) = 176.59551 -> 176.60.
        {"two-step rounding", 'D', 5.55, 33.3, 0, 0, 18300, 184.82, 176.60},
    };
    for (const ChildCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        NewChildren(1);
        KindOfCare(0, c.kindOfCare);
        if (c.centreHours > 0) Care(0, false, c.centreRate, c.centreHours);
        if (c.minderHours > 0) Care(0, true, c.minderRate, c.minderHours);
        SetTestIncome(c.income);

        EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "TotaalBerekendeKosten")), c.countedCosts);
        EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0)->Basis(), "Toeslag")), c.allowance);
        EXPECT_DOUBLE_EQ(Amount(ChildAllowance(0)), c.allowance);
    }
}

TEST_F(AllowanceTest, AChildWithoutAnyActiveBlockHasAnEmptyAllowance) {
    NewChildren(2);
    Care(0, false, 5.00, 100);
    SetTestIncome(30000);
    // Row 1 takes part but has no care: no costs, so no block applies.
    ASSERT_TRUE(Kind(1)->IsActive());
    EXPECT_FALSE(Kind(1)->Basis()->IsActive());
    EXPECT_TRUE(Rule(Kind(1), "TotaalBerekendeKosten").IsEmpty());
    EXPECT_TRUE(ChildAllowance(1).IsEmpty());
    EXPECT_FALSE(Truth(Kind(1), "HeeftExtraToeslagen"));

    // Without the right to the allowance no child has one.
    SetStub(Applicant(), "HeeftRechtOpToeslagRvw", CValue::FromBool(false));
    EXPECT_FALSE(Kind(0)->IsActive());
    EXPECT_TRUE(ChildAllowance(0).IsEmpty());
}

TEST_F(AllowanceTest, WithoutAPartnerASixthIsAdded) {
    NewChildren(1);
    Care(0, false, 5.00, 100);
    SetTestIncome(30000);
    SetPartnerTakesPart(false);

    // 500.00 / 6 = 83.33; 435.00 + 83.33 = 518.33.
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "EenZesdeDeel")), 83.33);
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0)->BasisOntbrekendePartner(), "Toeslag")), 83.33);
    EXPECT_DOUBLE_EQ(Amount(ChildAllowance(0)), 518.33);
    EXPECT_TRUE(Truth(Kind(0), "HeeftExtraToeslagen"));

    SetPartnerTakesPart(true);
    EXPECT_TRUE(Rule(Kind(0)->BasisOntbrekendePartner(), "Toeslag").IsEmpty());
    EXPECT_DOUBLE_EQ(Amount(ChildAllowance(0)), 435.00);
}

TEST_F(AllowanceTest, SixthAndThirdRoundHalfAwayFromZero) {
    NewChildren(1);
    Care(0, false, 1.00, 100);  // 100.00
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "EenZesdeDeel")), 16.67);
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "EenDerdeDeel")), 33.33);
}

// ---------------------------------------------------------------------------
// First child

struct FirstChildCase {
    const char* what;
    double hours0, rate0;
    const char* number0;
    double hours1, rate1;
    const char* number1;
    int first;
};

TEST_F(AllowanceTest, TheFirstChildHasTheMostHoursThenTheLowestCosts) {
    // Valid citizen service numbers: 111222333 < 123456782.
    const FirstChildCase cases[] = {
        {"more hours", 100, 5.00, "", 120, 5.00, "", 1},
        {"equal hours, lower costs", 100, 5.00, "", 100, 4.00, "", 1},
        {"equal hours, higher costs", 100, 4.00, "", 100, 5.00, "", 0},
        {"equal costs, lower number", 100, 5.00, "123456782", 100, 5.00, "111222333", 1},
        {"equal costs, higher number", 100, 5.00, "111222333", 100, 5.00, "123456782", 0},
        {"a number before none", 100, 5.00, "", 100, 5.00, "123456782", 1},
        {"none after a number", 100, 5.00, "123456782", 100, 5.00, "", 0},
        {"all equal", 100, 5.00, "", 100, 5.00, "", 0},
    };
    for (const FirstChildCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        NewChildren(2);
        Care(0, false, c.rate0, c.hours0);
        Care(1, false, c.rate1, c.hours1);
        SofiNumber(0, c.number0);
        SofiNumber(1, c.number1);
        EXPECT_EQ(List()->FirstChildIndex(), c.first);
        EXPECT_EQ(Kind(0)->IsFirstChild(), c.first == 0);
        EXPECT_EQ(Kind(1)->IsFirstChild(), c.first == 1);
    }
}

TEST_F(AllowanceTest, FirstChildGetsTheFirstFactorTheOthersTheSecond) {
    NewChildren(3);
    Care(0, false, 5.00, 100);  // 500.00 x 0.95 = 475.00
    Care(1, false, 5.00, 120);  // 600.00 x 0.87 = 522.00 (most hours)
    Care(2, true, 4.00, 50);    // 200.00 x 0.95 = 190.00
    SetTestIncome(30000);

    EXPECT_EQ(List()->FirstChildIndex(), 1);
    EXPECT_DOUBLE_EQ(Amount(ChildAllowance(0)), 475.00);
    EXPECT_DOUBLE_EQ(Amount(ChildAllowance(1)), 522.00);
    EXPECT_DOUBLE_EQ(Amount(ChildAllowance(2)), 190.00);
}

TEST_F(AllowanceTest, FirstChildSkipsLeadingRowsWithoutCare) {
    NewChildren(3);
    // Row 0 is stopped, so its childcare does not take part.
    Answer(Applicant()->Wijzig()->Question("kinderenStopzetten"), 'J');
    Answer(Kind(0)->ToeslagStopzetten(), 'J');
    Care(0, false, 5.00, 200);
    Care(1, false, 5.00, 100);
    Care(2, false, 5.00, 100);
    ASSERT_FALSE(Opvang(0)->IsActive());
    EXPECT_EQ(List()->FirstChildIndex(), 1);

    SetStub(Applicant(), "HeeftRechtOpToeslagRvw", CValue::FromBool(false));
    EXPECT_EQ(List()->FirstChildIndex(), 0);
}

// ---------------------------------------------------------------------------
// Contributions not received

struct ContributionCase {
    const char* what;
    bool applicantWorks, applicantTarget, partnerWorks, partnerTarget;
    char part;          // applicant's municipal contribution: '6', 'A' or ' '
    double other;       // its amount for 'A'
    double share;       // EvenredigDeelTotaalkostenKinderopvang
    double received;    // TotaalBijdragen; < 0: empty
    double difference;  // BijdragenVerschil
    double supplement;  // Toeslag
    bool tooLittle;     // VISTeWeinig
};

TEST_F(AllowanceTest, SupplementsWhatTheContributionsShouldHaveCovered) {
    // Counted costs 600.00: a sixth is 100.00, a third 200.00.
    const ContributionCase cases[] = {
        // Both work: a third. The applicant's one sixth, whole euros:
        // 600 / 6 = 100. 200.00 - 100 = 100.00 x 0.965 = 96.50.
        {"one sixth received", true, true, true, false, '6', 0, 200.00, 100.00, 100.00, 96.50, false},
        // 250 received counts only up to the sixth (100.00).
        {"received above a sixth", true, true, true, false, 'A', 250, 200.00, 100.00, 100.00, 96.50, false},
        // Only the applicant works: a sixth; nothing received:
        // 100.00 x 0.965 = 96.50.
        {"nothing received", true, false, false, false, ' ', 0, 100.00, -1, 100.00, 96.50, false},
        // 99.50 received: 0.50 short, below the minimum of 1: no supplement.
        {"less than one short", true, true, false, false, 'A', 99.50, 100.00, 99.50, 0.50, 0.00, true},
        // Exactly 1 short: 1 x 0.965 = 0.965 -> 0.97.
        {"exactly one short", true, true, false, false, 'A', 99.00, 100.00, 99.00, 1.00, 0.97, false},
        // More received than the share: floored at 0.
        {"fully covered", true, true, false, false, '6', 0, 100.00, 100.00, 0.00, 0.00, false},
    };
    for (const ContributionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        NewChildren(1);
        Care(0, false, 6.00, 100);
        SetTestIncome(30000);
        SetWork(false, c.applicantWorks, c.applicantTarget);
        SetWork(true, c.partnerWorks, c.partnerTarget);
        CBijdrageGemeente* contribution = Opvang(0)->BijdrageAangeverGemeente();
        Write(contribution, "cDeel", CValue::FromChar(c.part));
        if (c.part == 'A') Write(contribution->Anders(), "wBedrag", CValue::FromDouble(c.other));

        CNietOntvangenBijdragen* notReceived = Kind(0)->NietOntvangenBijdragen();
        ASSERT_TRUE(notReceived->IsActive());
        EXPECT_DOUBLE_EQ(Amount(Rule(notReceived, "EvenredigDeelTotaalkostenKinderopvang")), c.share);
        if (c.received < 0)
            EXPECT_TRUE(Rule(notReceived, "TotaalBijdragen").IsEmpty());
        else
            EXPECT_DOUBLE_EQ(Amount(Rule(notReceived, "TotaalBijdragen")), c.received);
        EXPECT_DOUBLE_EQ(Amount(Rule(notReceived, "BijdragenVerschil")), c.difference);
        EXPECT_DOUBLE_EQ(Amount(Rule(notReceived, "Toeslag")), c.supplement);
        EXPECT_EQ(Truth(notReceived, "VISTeWeinig"), c.tooLittle);
        // 600.00 x 0.87 plus the supplement.
        EXPECT_DOUBLE_EQ(Amount(ChildAllowance(0)), 522.00 + c.supplement);
    }
}

TEST_F(AllowanceTest, NotReceivedContributionsNeedSomeoneWorking) {
    NewChildren(1);
    Care(0, false, 6.00, 100);
    CNietOntvangenBijdragen* notReceived = Kind(0)->NietOntvangenBijdragen();
    EXPECT_FALSE(notReceived->IsActive());
    EXPECT_TRUE(Rule(notReceived, "txtDeel").text.empty());

    SetWork(true, true, true);
    EXPECT_TRUE(notReceived->IsActive());
    EXPECT_EQ(Rule(notReceived, "txtDeel").text, "1/6");
    EXPECT_FALSE(notReceived->BijdragenVanAangever()->IsActive());
    EXPECT_TRUE(notReceived->BijdragenVanPartner()->IsActive());
    EXPECT_TRUE(Truth(notReceived, "VISSpecificatie"));

    SetWork(false, true, false);
    EXPECT_EQ(Rule(notReceived, "txtDeel").text, "1/3");
}

TEST_F(AllowanceTest, TotalContributionStartsFromTheEmployersZero) {
    NewChildren(1);
    Care(0, false, 6.00, 100);
    // No contribution applies: the employer's 0 remains.
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "TotaalBijdrageVanWerkgeverGemeenteOfUWV")), 0.0);

    SetWork(false, true, true);
    SetWork(true, true, true);
    Write(Opvang(0)->BijdrageAangeverGemeente(), "cDeel", CValue::FromChar('6'));
    Write(Opvang(0)->BijdragePartnerGemeente(), "cDeel", CValue::FromChar('A'));
    Write(Opvang(0)->BijdragePartnerGemeente()->Anders(), "wBedrag", CValue::FromDouble(40));
    // 600 / 6 = 100 and 40.
    EXPECT_DOUBLE_EQ(Amount(Rule(Kind(0), "TotaalBijdrageVanWerkgeverGemeenteOfUWV")), 140.0);
}

}  // namespace
