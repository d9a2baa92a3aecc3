// The amounts file that the build makes from data/amounts, and the bracket
// table the allowance reads from it.
#include <gtest/gtest.h>

#include "children_fixture.h"
#include "form/allowance.h"

namespace {

using kidsfixture::LoadBuiltAmounts;

// LoadBuiltAmounts has to leave the loaded record registered as CAmountsRecord::Current; the
// ASSERT stops the test before the reads below run on another record or on a null one.
TEST(AmountsTableTest, BuiltFileHoldsAPlausibleYearTable) {
    const auto amounts = LoadBuiltAmounts();
    ASSERT_EQ(CAmountsRecord::Current(), amounts.get());

    EXPECT_LE(amounts->MinTestIncome(), 0);
    EXPECT_GE(amounts->MaxTestIncome(), 200000);
    EXPECT_GT(amounts->MaxHourlyRateDayCare(), amounts->MaxHourlyRateOutOfSchool());
    EXPECT_GT(amounts->MaxHourlyRateOutOfSchool(), 0.0);

    // Limits rise from the lowest incomes to about a hundred thousand; the
    // factors are fractions of the costs (never percentages) and fall as
    // the income rises, the first child's faster than the others'.
    EXPECT_LE(amounts->BracketLimit(0), 20000);
    EXPECT_GE(amounts->BracketLimit(CAmountsRecord::kBracketCount - 1), 95000);
    // Starting both running minima at 1.0 caps the first bracket's factors at 1, which keeps them
    // fractions rather than percentages.
    double previousFirst = 1.0, previousOther = 1.0;
    for (int i = 0; i < CAmountsRecord::kBracketCount; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_GT(amounts->BracketLimit(i), amounts->BracketLimit(i - 1));
        }
        EXPECT_GT(amounts->BracketFirstChild(i), 0.0);
        EXPECT_LE(amounts->BracketFirstChild(i), previousFirst);
        EXPECT_LE(amounts->BracketOtherChild(i), previousOther);
        // Within a bracket the other children's factor never falls below the first child's.
        EXPECT_GE(amounts->BracketOtherChild(i), amounts->BracketFirstChild(i));
        previousFirst = amounts->BracketFirstChild(i);
        previousOther = amounts->BracketOtherChild(i);
    }
    // The top factors must continue the fall past the last bracket, measured against the values
    // the loop left behind.
    EXPECT_LE(amounts->TopPercentageFirstChild(), previousFirst);
    EXPECT_LE(amounts->TopPercentageOtherChild(), previousOther);
    EXPECT_GT(amounts->UncoveredContributionFactor(), 0.0);
    EXPECT_LE(amounts->UncoveredContributionFactor(), 1.0);
}

// The percentage table is built once and kept, so resetting before and after each test keeps one
// test's table out of the next.
class PercentageBracketsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPercentageBracketsForTesting(); }
    void TearDown() override { ResetPercentageBracketsForTesting(); }
};

TEST_F(PercentageBracketsTest, CopiesTheRecordAndEndsWithTheTopRow) {
    // The record is never handed to GetPercentageCell: it becomes current on construction, and the
    // table is built at the first read, after every setter has run. Row i gets limit 1000*(i+1),
    // so row 58 reads 59000.
    CAmountsRecord record;
    for (int i = 0; i < CAmountsRecord::kBracketCount; ++i)
        record.SetBracket(i, 1000 * (i + 1), 0.9 - 0.01 * i, 0.95 - 0.001 * i);
    record.SetTopPercentageFirstChild(0.2);
    record.SetTopPercentageOtherChild(0.6);

    EXPECT_EQ(GetPercentageCell(0, kBracketLimit), 1000.0);
    EXPECT_EQ(GetPercentageCell(58, kBracketLimit), 59000.0);
    EXPECT_EQ(GetPercentageCell(58, kFirstChildFactor), record.BracketFirstChild(58));
    EXPECT_EQ(GetPercentageCell(58, kOtherChildFactor), record.BracketOtherChild(58));
    // Row 59 is the added top row: it holds a fixed limit and the two top percentages rather than
    // a record bracket.
    EXPECT_EQ(GetPercentageCell(59, kBracketLimit), 9999999999999.0);
    EXPECT_EQ(GetPercentageCell(59, kFirstChildFactor), 0.2);
    EXPECT_EQ(GetPercentageCell(59, kOtherChildFactor), 0.6);

    // Outside the table.
    EXPECT_EQ(GetPercentageCell(60, kBracketLimit), 0.0);
    EXPECT_EQ(GetPercentageCell(-1, kFirstChildFactor), 0.0);
    EXPECT_EQ(GetPercentageCell(0, 3), 0.0);
}

// The first read builds from `first`; the table outlives that record and ignores `second` until
// the reset, after which the next read rebuilds from the record that is then current.
TEST_F(PercentageBracketsTest, IsBuiltOnceUntilReset) {
    {
        CAmountsRecord first;
        first.SetBracket(0, 17000, 0.5, 0.6);
        EXPECT_EQ(GetPercentageCell(0, kBracketLimit), 17000.0);
    }
    CAmountsRecord second;
    second.SetBracket(0, 25000, 0.7, 0.8);
    EXPECT_EQ(GetPercentageCell(0, kBracketLimit), 17000.0);

    ResetPercentageBracketsForTesting();
    EXPECT_EQ(GetPercentageCell(0, kBracketLimit), 25000.0);
}

// With no current record a read returns 0.0 and builds nothing, so the record made afterwards is
// still picked up by the next read.
TEST_F(PercentageBracketsTest, WithoutARecordNothingIsBuilt) {
    ASSERT_EQ(CAmountsRecord::Current(), nullptr);
    EXPECT_EQ(GetPercentageCell(59, kBracketLimit), 0.0);

    CAmountsRecord record;
    EXPECT_EQ(GetPercentageCell(59, kBracketLimit), 9999999999999.0);
}

}  // namespace
