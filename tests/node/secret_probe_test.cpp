// No copy of a typed PIN may outlive its transaction, neither in freed heap
// blocks (looked at before the allocator reuses them) nor in blocks still
// held, nor in the node that held it.
#include <gtest/gtest.h>

#include "support/heap_probe.h"
#include "test_tree.h"

QV_HEAP_PROBE_HOOKS()

using namespace testtree;

namespace {

constexpr char kPin[] = "73915";
// Four bytes of five are a copy: a moved-from short string keeps all but
// its first byte.
constexpr std::size_t kPinRun = 4;

void Write(int node, int member, const CValue& value) {
    CValue ignored;
    AccessValue(ignored, node, member, value, true);
}

bool ReadsPin(int node, int member) {
    CValue value;
    return GetValue(value, node, member, true).text == kPin;
}

// Saved fields changed beside the PIN, so the level's entries move as it grows.
void ChangeOtherFields(int round) {
    Write(kApplicant, MemberOf(kApplicant, "sNaam"), Text(round == 0 ? "Jan" : "Piet"));
    Write(kApplicant, MemberOf(kApplicant, "wInkomen"), Number(100 + round));
    Write(kChild0A, MemberOf(kChild0A, "wBedrag"), Number(10 + round));
    Write(kChild1A, MemberOf(kChild1A, "wBedrag"), Number(20 + round));
    Write(kBeheer, MemberOf(kBeheer, "sEigen"), Text(round == 0 ? "een" : "twee"));
}

}  // namespace

TEST(SecretProbe, ATypedPinLeavesNoCopyAfterCommitAndRollback) {
    TestTree t;
    const int pin = MemberOf(kSendA, "sPin");
    heapprobe::Arm({{kPin, kPinRun}});
    {
        CChangeJournal::BeginTransaction();  // the screen
        ChangeOtherFields(0);

        CChangeJournal::BeginTransaction();  // the signing pop-up, committed
        Write(kSendA, pin, Text(kPin));
        ChangeOtherFields(1);
        EXPECT_TRUE(ReadsPin(kSendA, pin));
        ASSERT_TRUE(CChangeJournal::EndTransaction(true));
        EXPECT_TRUE(GetOldValue(kSendA, pin).IsUndefined());

        Write(kSendA, pin, Text(kPin));  // typed on the screen, which is cancelled
        ChangeOtherFields(0);
        EXPECT_TRUE(ReadsPin(kSendA, pin));
        ASSERT_TRUE(CChangeJournal::EndTransaction(false));
        EXPECT_FALSE(ReadsPin(kSendA, pin));
    }
    const heapprobe::Findings found = heapprobe::Disarm();
    EXPECT_EQ(found.freedBlocks, 0);
    EXPECT_EQ(found.heldBlocks, 0);
    EXPECT_FALSE(found.overflow);
    EXPECT_FALSE(heapprobe::Holds(t.root->Applicant()->Send(), sizeof(CTestSend)));
}
