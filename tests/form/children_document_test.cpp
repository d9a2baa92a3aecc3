// The children's rules inside the whole application form: the neighbouring
// screens they read by name (right to the allowance, work, test income) are
// the real ones, and the amounts are the year's table.
#include <gtest/gtest.h>

#include "children_fixture.h"
#include "form/allowance.h"
#include "persons_fixture.h"

namespace {

class ChildrenInDocumentTest : public personsfixture::PersonsTest {
protected:
    void SetUp() override {
        PersonsTest::SetUp();
        ResetPercentageBracketsForTesting();
        // Newer than the fixture's record, so it is the current one.
        m_yearTable = kidsfixture::LoadBuiltAmounts();
    }

    void TearDown() override {
        m_yearTable.reset();
        ResetPercentageBracketsForTesting();
        PersonsTest::TearDown();
    }

    double Number(const std::string& path) {
        const CValue value = Get(path);
        EXPECT_FALSE(value.IsEmpty()) << path;
        return value.number;
    }

private:
    std::unique_ptr<CAmountsRecord> m_yearTable;
};

TEST_F(ChildrenInDocumentTest, AnEmployedApplicantAloneWithOneChildInDayCare) {
    ApplicationUpToHousehold();  // employed, no benefit, income 30000
    HouseholdAlone();
    ASSERT_TRUE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    ASSERT_TRUE(IsActive("aangever.kinderen"));
    ASSERT_FALSE(IsActive("partner"));

    const std::string row = "aangever.kinderen.regels(0)";
    const std::string kind = row + ".";
    EXPECT_FALSE(IsActive(row));
    SetNumber("aangever.kinderen.nieuw.aAantal", 1);
    EXPECT_TRUE(IsActive(row));
    // The shared list is the same under the partner.
    EXPECT_TRUE(IsActive("partner.kinderen.regels(0)"));

    SetChar(kind + "opvang.soortKinderopvang.cAntwoord", 'D');
    SetBool(kind + "opvang.kindercentrum.check.bGeselecteerd", true);
    SetNumber(kind + "opvang.kindercentrum.details.wUurtarief", 5.00);
    SetNumber(kind + "opvang.kindercentrum.details.aAantalUren", 100);

    EXPECT_DOUBLE_EQ(Number("aangever.overzicht.Toetsingsinkomen()"), 30000.0);
    // 5.00 x 100 = 500.00; up to 30000 the first child's factor is 0.87.
    EXPECT_DOUBLE_EQ(Number(kind + "basis.Percentage()"), 0.87);
    EXPECT_DOUBLE_EQ(Number(kind + "basis.Toeslag()"), 435.00);
    // No partner: a sixth, 83.33.
    EXPECT_DOUBLE_EQ(Number(kind + "basisOntbrekendePartner.Toeslag()"), 83.33);
    // The applicant works outside a target group and received nothing: his
    // share is a sixth, 83.33 x 0.965 = 80.41345 -> 80.41.
    EXPECT_EQ(Text(kind + "nietOntvangenBijdragen.txtDeel()"), "1/6");
    EXPECT_DOUBLE_EQ(Number(kind + "nietOntvangenBijdragen.Toeslag()"), 80.41);
    EXPECT_DOUBLE_EQ(Number(kind + "Toeslag()"), 435.00 + 83.33 + 80.41);
    EXPECT_DOUBLE_EQ(Number("aangever.overzicht.Toeslag()"), 435.00 + 83.33 + 80.41);

    // A benefit puts the applicant in a target group: the municipality's
    // contribution is asked: a sixth of the counted costs in whole euros.
    Given("aangever.werkInkomen.uitkeringBetaald", 'J');
    ASSERT_TRUE(IsActive(kind + "opvang.bijdrageAangeverGemeente"));
    SetChar(kind + "opvang.bijdrageAangeverGemeente.cDeel", '6');
    EXPECT_DOUBLE_EQ(Number(kind + "opvang.bijdrageAangeverGemeente.Bedrag()"), 83.0);
}

}  // namespace
