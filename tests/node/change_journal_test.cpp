/*
 * Tests CChangeJournal, a nested log of field writes: each BeginTransaction opens a level, writes
 * made while a level is open are recorded once per field with the first old value, and
 * EndTransaction either rolls the level's writes back or commits them into the level below.
 * HasChanged answers whether anything, saved fields only, one subtree or one member changed, and
 * SetForceChanged can force that answer. Read and Write pass their last flag as true, which lets
 * the tests reach the inactive partner; a rollback also clears the rule cache.
 */
#include <gtest/gtest.h>

#include "test_tree.h"

using namespace testtree;

namespace {

// The flag is set so an inactive node still answers its stored value.
CValue Read(int node, int member) {
    CValue v;
    return GetValue(v, node, member, true);
}

// The answer is discarded; only the stored value and the journal entry matter.
void Write(int node, int member, const CValue& value) {
    CValue ignored;
    AccessValue(ignored, node, member, value, true);
}

}  // namespace

TEST(ChangeJournal, AFieldChangedTwiceKeepsOneEntryAndRollsBackToTheFirstOldValue) {
    TestTree t;
    const int naam = MemberOf(kApplicant, "sNaam");
    Write(kApplicant, naam, Text("Jan"));  // no level open: not recorded
    EXPECT_EQ(CChangeJournal::EntryCount(), 0);
    EXPECT_TRUE(GetOldValue(kApplicant, naam).IsUndefined());

    // Two writes in one level leave one entry whose old value is the value before the level
    // opened, Jan, and whose new value is the last written, Klaas.
    CChangeJournal::BeginTransaction();
    Write(kApplicant, naam, Text("Piet"));
    Write(kApplicant, naam, Text("Klaas"));
    ASSERT_EQ(CChangeJournal::EntryCount(), 1);
    EXPECT_EQ(GetOldValue(kApplicant, naam).text, "Jan");
    EXPECT_EQ(CChangeJournal::Entry(0)->newValue.text, "Klaas");

    // Rolling back restores Jan and closes the only level; a second EndTransaction with no level
    // open answers false.
    EXPECT_TRUE(CChangeJournal::EndTransaction(false));
    EXPECT_EQ(Read(kApplicant, naam).text, "Jan");
    EXPECT_FALSE(CChangeJournal::InTransaction());
    EXPECT_FALSE(CChangeJournal::EndTransaction(false));
}

TEST(ChangeJournal, WritingTheCurrentValueRecordsNothing) {
    TestTree t;
    const int naam = MemberOf(kApplicant, "sNaam");
    Write(kApplicant, naam, Text("Jan"));
    CChangeJournal::BeginTransaction();
    // Writing Jan over Jan is no change, so nothing is recorded and HasChanged for any node and
    // member answers false.
    Write(kApplicant, naam, Text("Jan"));
    EXPECT_EQ(CChangeJournal::EntryCount(), 0);
    EXPECT_FALSE(CChangeJournal::HasChanged(-1, -1, false));
}

TEST(ChangeJournal, CommittingAPopupMergesSavedChangesAndRestoresUnsavedOnes) {
    TestTree t;
    const int naam = MemberOf(kApplicant, "sNaam");
    const int inkomen = MemberOf(kApplicant, "wInkomen");
    const int pin = MemberOf(kSendA, "sPin");

    CChangeJournal::BeginTransaction();
    Write(kApplicant, naam, Text("Jan"));
    // The inner level, a pop-up, changes the name again, writes sPin and writes the income.
    CChangeJournal::BeginTransaction();
    Write(kApplicant, naam, Text("Piet"));
    Write(kSendA, pin, Text("1234"));
    Write(kApplicant, inkomen, Number(10));
    EXPECT_EQ(CChangeJournal::Depth(), 2);

    // Committing the pop-up restores sPin, unsaved by the test's name, and merges the other two
    // entries into the outer level, leaving two entries there.
    EXPECT_TRUE(CChangeJournal::EndTransaction(true));
    EXPECT_EQ(CChangeJournal::Depth(), 1);
    EXPECT_TRUE(Read(kSendA, pin).IsEmpty());
    EXPECT_EQ(Read(kApplicant, naam).text, "Piet");
    EXPECT_EQ(CChangeJournal::EntryCount(), 2);
    // The outer level keeps its own old value and takes the pop-up's new one.
    EXPECT_TRUE(GetOldValue(kApplicant, naam).IsEmpty());
    EXPECT_FALSE(CChangeJournal::HasChanged(kSendA, pin, false));
    EXPECT_TRUE(CChangeJournal::HasChanged(kApplicant, inkomen, false));

    // Rolling back the outer level undoes both its own write and the writes merged from the
    // pop-up.
    EXPECT_TRUE(CChangeJournal::EndTransaction(false));
    EXPECT_TRUE(Read(kApplicant, naam).IsEmpty());
    EXPECT_TRUE(Read(kApplicant, inkomen).IsEmpty());
}

TEST(ChangeJournal, CommittingTheOutermostLevelLeavesNothingToRollBack) {
    TestTree t;
    const int naam = MemberOf(kApplicant, "sNaam");
    CChangeJournal::BeginTransaction();
    Write(kApplicant, naam, Text("Jan"));
    CChangeJournal::EndTransaction(true);
    EXPECT_FALSE(CChangeJournal::InTransaction());

    // The committed level left no entries, so a rollback of a fresh level leaves Jan in place.
    CChangeJournal::BeginTransaction();
    EXPECT_EQ(CChangeJournal::EntryCount(), 0);
    CChangeJournal::EndTransaction(false);
    EXPECT_EQ(Read(kApplicant, naam).text, "Jan");
}

TEST(ChangeJournal, HasChangedAsksForAnythingSavedFieldsASubtreeOrOneMember) {
    TestTree t;
    const int bedrag = MemberOf(kChild1A, "wBedrag");
    const int pin = MemberOf(kSendA, "sPin");
    CChangeJournal::BeginTransaction();
    EXPECT_FALSE(CChangeJournal::HasChanged(-1, -1, false));
    Write(kChild1A, bedrag, Number(5));
    Write(kLine1, MemberOf(kLine1, "sNummer"), Text("0201234"));

    struct Case {
        int node;
        int member;
        bool saved;
        bool expected;
    };
    // Each case gives node, member, saved-only flag and expected answer; -1 as node asks about any
    // node and -1 as member any member, but a member with no node finds nothing, and kChild0A's
    // wBedrag counts as unchanged because only kChild1A's was written.
    const Case withSaved[] = {
        {-1, -1, false, true},           {-1, -1, true, true},
        {kApplicant, -1, false, true},   {kPartner, -1, false, true},  // the shared line counts for both
        {kBeheer, -1, false, false},     {kChild1A, -1, false, true},
        {kChild1A, bedrag, false, true}, {kChild0A, bedrag, false, false},
        {-1, bedrag, false, false},
    };
    for (const Case& c : withSaved) {
        EXPECT_EQ(CChangeJournal::HasChanged(c.node, c.member, c.saved), c.expected) << c.node << "/" << c.member;
    }

    CChangeJournal::BeginTransaction();
    Write(kSendA, pin, Text("1234"));
    // HasChanged looks only at the innermost level: the outer level's saved amount is not seen
    // there, so with only sPin written, the saved-only question answers false.
    EXPECT_TRUE(CChangeJournal::HasChanged(-1, -1, false));
    EXPECT_FALSE(CChangeJournal::HasChanged(-1, -1, true));
    EXPECT_FALSE(CChangeJournal::HasChanged(kBeheer, -1, false));

    CChangeJournal::SetForceChanged(true);
    // The force flag makes even Beheer's untouched subtree answer true with saved-only set.
    EXPECT_TRUE(CChangeJournal::HasChanged(kBeheer, -1, true));
    CChangeJournal::BeginTransaction();  // a new level clears the force flag
    EXPECT_FALSE(CChangeJournal::HasChanged(-1, -1, false));
}

TEST(ChangeJournal, RollbackWritesIntoInactiveNodesAndClearsTheCache) {
    TestTree t;
    const int naam = MemberOf(kPartner, "sNaam");
    const int totaal = MemberOf(kRoot, "Totaal", MemberKind::Rule);
    Write(kPartner, naam, Text("Piet"));
    CChangeJournal::BeginTransaction();
    Write(kPartner, naam, Text("Kees"));
    // The partner is inactive, yet the write went through and was recorded.
    ASSERT_FALSE(IsNodeActive(kPartner));

    CValue r;
    GetValue(r, kRoot, totaal, false);
    GetValue(r, kRoot, totaal, false);
    // Two reads and one evaluation show the cache was live before the rollback.
    EXPECT_EQ(t.root->totalEvaluations, 1);

    CChangeJournal::EndTransaction(false);
    EXPECT_EQ(Read(kPartner, naam).text, "Piet");
    GetValue(r, kRoot, totaal, false);
    // The rollback cleared the cache, so Totaal runs again.
    EXPECT_EQ(t.root->totalEvaluations, 2);
}
