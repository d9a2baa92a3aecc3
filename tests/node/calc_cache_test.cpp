/*
 * Checks the rule-result cache kept by CCalcCache: rules read through GetValue answer from a slot
 * until any field write clears all cached results, and the counters on the test tree's nodes show
 * how often each rule body really ran. Slots are handed out per rule and node by chaining from the
 * rule's first slot, exist only after Create, and FindSlot finds none outside a pass. The tests
 * also cover running out of slots and destroying and recreating the cache while rules still
 * remember their first slot.
 */
#include <gtest/gtest.h>

#include "test_tree.h"

using namespace testtree;

TEST(CalcCache, CachedRulesAnswerTheirValueUntilAnyFieldIsWritten) {
    TestTree t;
    const int totaal = MemberOf(kRoot, "Totaal", MemberKind::Rule);
    const int inkomen = MemberOf(kApplicant, "wInkomen");
    const int naam = MemberOf(kApplicant, "sNaam");
    CValue r;
    // The income is set before the first read so Totaal has a value to sum; the two reads then run
    // Totaal's body once and the applicant's Inkomen once.
    SetValueCopy(r, kApplicant, inkomen, Number(100), false);

    EXPECT_TRUE(ValueEquals(GetValue(r, kRoot, totaal, false), Number(100)));
    EXPECT_TRUE(ValueEquals(GetValue(r, kRoot, totaal, false), Number(100)));
    // One evaluation after two reads shows the second read came from the cache.
    EXPECT_EQ(t.root->totalEvaluations, 1);
    EXPECT_EQ(t.root->Applicant()->incomeEvaluations, 1);

    // Any write, even to an unrelated field, clears every cached result.
    SetValueCopy(r, kApplicant, naam, Text("Jan"), false);
    GetValue(r, kRoot, totaal, false);
    EXPECT_EQ(t.root->totalEvaluations, 2);

    // Writing the income itself clears the cache too, so the new sum of 250 comes from a third run
    // of Totaal.
    SetValueCopy(r, kApplicant, inkomen, Number(250), false);
    EXPECT_TRUE(ValueEquals(GetValue(r, kRoot, totaal, false), Number(250)));
    EXPECT_EQ(t.root->totalEvaluations, 3);
}

TEST(CalcCache, ARuleAskingItsPredecessorTwiceStaysLinear) {
    TestTree t;
    const int waarde = MemberOf(kNodeCount - 1, "Waarde", MemberKind::Rule);
    CValue r;
    // The value doubles at each step, so the last of kStepCount steps answers 2 to the power
    // kStepCount-1, while the cache keeps the body runs at one per step, kStepCount in all.
    EXPECT_TRUE(ValueEquals(GetValue(r, kNodeCount - 1, waarde, false), Number(1 << (kStepCount - 1))));
    EXPECT_EQ(CTestStep::evaluations, kStepCount);
    // A repeated read of the last step adds no evaluation at all.
    GetValue(r, kNodeCount - 1, waarde, false);
    EXPECT_EQ(CTestStep::evaluations, kStepCount);
}

TEST(CalcCache, NothingIsCachedBeforeTheFirstPass) {
    TestTree t;
    EXPECT_FALSE(CCalcCache::IsActive());
    EXPECT_EQ(CCalcCache::PassCount(), 0);
    CValue r;
    // No pass has begun yet, so direct calls to the rule run its body every time.
    t.root->Totaal(r);
    t.root->Totaal(r);
    EXPECT_EQ(t.root->totalEvaluations, 2);

    // Two BeginPass calls count as two passes; once active, the first call computes, making 3, and
    // the second answers from the cache.
    CCalcCache::BeginPass();
    CCalcCache::BeginPass();
    EXPECT_TRUE(CCalcCache::IsActive());
    EXPECT_EQ(CCalcCache::PassCount(), 2);
    t.root->Totaal(r);
    t.root->Totaal(r);
    EXPECT_EQ(t.root->totalEvaluations, 3);
}

TEST(CalcCache, ExhaustedSlotsMakeRulesComputeEveryTime) {
    TestTree t;
    // Destroy drops the slots TestTree made, so Create can size them afresh.
    CCalcCache::Destroy();
    EXPECT_EQ(CCalcCache::Capacity(), 0);
    CCalcCache::Create(2);
    CCalcCache::Create(50);  // slots exist: nothing
    EXPECT_EQ(CCalcCache::Capacity(), 2);

    // Totaal takes slot 0, the applicant's Inkomen slot 1; the partner's finds none.
    const int inkomen = MemberOf(kPartner, "Inkomen", MemberKind::Rule);
    CValue r;
    GetValue(r, kRoot, MemberOf(kRoot, "Totaal", MemberKind::Rule), false);
    GetValue(r, kApplicant, inkomen, false);
    GetValue(r, kPartner, inkomen, false);
    GetValue(r, kPartner, inkomen, false);
    EXPECT_EQ(t.root->Applicant()->incomeEvaluations, 1);
    // Three runs from two direct reads means every request for the partner's income recomputed,
    // including the one made while Totaal was summed.
    EXPECT_EQ(t.root->Partner()->incomeEvaluations, 3);

    // NewSlot past the capacity answers an index at or beyond it, and Store, IsValid and Get treat
    // such an index as missing: Store fails and Get answers undefined.
    EXPECT_GE(CCalcCache::NewSlot(t.root), 2);
    EXPECT_FALSE(CCalcCache::Store(2, Number(1)));
    EXPECT_FALSE(CCalcCache::IsValid(2));
    EXPECT_TRUE(CCalcCache::Get(2).IsUndefined());
    // A slot inside the capacity still stores.
    EXPECT_TRUE(CCalcCache::Store(1, Number(1)));
}

TEST(CalcCache, SlotsChainPerRuleAndKeepTheirFirstKind) {
    TestTree t;
    CDataNode* a = GetNode(kApplicant);
    CDataNode* b = GetNode(kPartner);
    CRuleSlot rule;
    const int first = CCalcCache::FirstSlot(rule, a);
    // Outside a pass there is no slot to find.
    EXPECT_EQ(CCalcCache::FindSlot(first, a), CCalcCache::Capacity());

    CCalcCache::BeginPass();
    // During a pass the first node to ask takes the rule's first slot itself and another node gets
    // a different slot; asking again returns that same slot.
    const int slotA = CCalcCache::FindSlot(first, a);
    const int slotB = CCalcCache::FindSlot(first, b);
    EXPECT_EQ(slotA, first);
    EXPECT_NE(slotB, slotA);
    EXPECT_EQ(CCalcCache::FindSlot(first, b), slotB);
    // A negative start answers Capacity, the same not-found value as outside a pass.
    EXPECT_EQ(CCalcCache::FindSlot(-1, a), CCalcCache::Capacity());

    EXPECT_FALSE(CCalcCache::IsValid(slotB));
    EXPECT_TRUE(CCalcCache::Store(slotB, Number(7)));
    EXPECT_TRUE(CCalcCache::IsValid(slotB));
    // A slot keeps the kind it was first stored with: the text 8 is kept as the number 8.
    EXPECT_TRUE(CCalcCache::Store(slotB, Text("8")));
    EXPECT_EQ(CCalcCache::Get(slotB).kind, ValueKind::Number);
    EXPECT_TRUE(ValueEquals(CCalcCache::Get(slotB), Number(8)));

    CCalcCache::InvalidateAll();
    EXPECT_FALSE(CCalcCache::IsValid(slotB));
}

TEST(CalcCache, ANewCacheNeverHandsARuleAStaleSlot) {
    TestTree t;
    CDataNode* node = GetNode(kApplicant);
    CRuleSlot x, y;
    CCalcCache::BeginPass();
    CCalcCache::Store(CCalcCache::FindSlot(CCalcCache::FirstSlot(x, node), node), Number(1));

    CCalcCache::Destroy();
    CCalcCache::Create(625);
    // Another rule of the same node now takes the first slot of the new cache.
    const int slotY = CCalcCache::FindSlot(CCalcCache::FirstSlot(y, node), node);
    CCalcCache::Store(slotY, Number(2));

    // After Destroy and Create, x must not reuse its remembered first slot, which y now holds with
    // 2; it gets another slot that holds nothing valid.
    const int slotX = CCalcCache::FindSlot(CCalcCache::FirstSlot(x, node), node);
    EXPECT_NE(slotX, slotY);
    EXPECT_FALSE(CCalcCache::IsValid(slotX));
}
