// A fully filled application: every field can be written where the screens
// would write it, and a complete recalculation stays within the calculation
// cache's slots, so that no rule is computed more than once per pass.
#include <gtest/gtest.h>

#include <chrono>

#include "core/node/calc_cache.h"
#include "form/answer_path.h"
#include "form_fixture.h"
#include "full_application.h"

namespace {

using FullApplicationTest = FormTest;

TEST_F(FullApplicationTest, FillsEveryScreenAndIsDone) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> failed = FillFullApplication();
    EXPECT_TRUE(failed.empty()) << failed.size() << " not written, first: " << (failed.empty() ? "" : failed[0]);
    EXPECT_TRUE(Truth("HeeftFiscalePartner()"));
    EXPECT_TRUE(Truth("VPersoonDone()"));
    EXPECT_TRUE(Truth("VInvoerDone()"));
    EXPECT_TRUE(Truth("VDone()"));
    EXPECT_EQ(GetAnswerPath().SituationCode(), "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO-NXJXXX-NXJXXX");
    for (int row = 0; row < 10; ++row) EXPECT_TRUE(IsActive("aangever.kinderen.regels(" + std::to_string(row) + ")"));
}

TEST_F(FullApplicationTest, AFullRecalculationStaysWithinTheCacheSlots) {
    ASSERT_TRUE(Started());
    FillFullApplication();
    CCalcCache::InvalidateAll();
    const int rules = RecalculateEverything();
    EXPECT_GT(rules, 1000);
    const int used = CCalcCache::UsedSlots();
    ASSERT_LE(used, CCalcCache::Capacity()) << used << " slots asked for";

    // A second pass after a write finds every slot again: no new slots.
    SetText("aangever.sAchternaam", "Jansen");
    RecalculateEverything();
    EXPECT_EQ(CCalcCache::UsedSlots(), used);
}

TEST_F(FullApplicationTest, ARecalculationWithoutCacheStaysPolynomial) {
    ASSERT_TRUE(Started());
    FillFullApplication();
    // Without slots every rule is computed on each request; the answer
    // path must still not grow exponentially with the number of indices.
    CCalcCache::Destroy();
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kAnswerPathIndices; ++i) GetAnswerPath().IsRelevant(i);
    EXPECT_EQ(GetAnswerPath().SituationCode().size(), 52u);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5);
}

}  // namespace
