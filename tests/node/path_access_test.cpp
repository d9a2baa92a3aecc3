/*
 * Tests path resolution and the value-access facade against the shared test tree. LookUpPath turns
 * a dotted path into an answer, a node index, a member index and a PathKind, resolving from a
 * start node or from the root. The selected person decides where "aangifte" and "ander" lead. The
 * access tests cover reads and writes with and without the even-if-inactive flag, text checks,
 * change notices and change confirmation. Each test builds its own TestTree, which resets the node
 * state on construction and again on destruction, so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "test_tree.h"

using namespace testtree;

namespace {

// answer is what LookUpPath returns, while node, member and kind are its output parameters.
struct Resolved {
    int answer;
    int node;
    int member;
    PathKind kind;
};

Resolved Resolve(const std::string& path, int start = -1) {
    // -7 is no index any case expects, so an output that LookUpPath leaves unwritten fails the
    // comparison.
    Resolved r{0, -7, -7, PathKind::Rule};
    // With the default start of -1, the paths in the first test resolve from the root.
    r.answer = LookUpPath(path, r.node, r.member, start, r.kind);
    return r;
}

}  // namespace

TEST(Paths, ResolveNodesFieldsAndRules) {
    TestTree t;
    // Member indexes are looked up by name, so the cases do not depend on the order of the member
    // tables.
    const int bedrag = MemberOf(kChild1A, "wBedrag");
    const int pin = MemberOf(kSendA, "sPin");
    const int inkomen = MemberOf(kApplicant, "Inkomen", MemberKind::Rule);
    // In the rule table "wInkomen" names InkomenRegel, so asking for MemberKind::Rule finds the
    // rule and not the saved field of the same name.
    const int inkomenRegel = MemberOf(kApplicant, "wInkomen", MemberKind::Rule);
    const int nummer = MemberOf(kLine0, "sNummer");
    const int titel = MemberOf(kRoot, "sTitel");
    struct Case {
        const char* path;
        Resolved expected;
    };
    // For fields and rules the answer is the member index, and for a node path it is the node
    // index with member -1; "verzend.sPin" is an unsaved field, and a leading "/" starts at the
    // root.
    const Case cases[] = {
        {"aangever.kind(1).wBedrag", {bedrag, kChild1A, bedrag, PathKind::SavedField}},
        {"/aangever.verzend.sPin", {pin, kSendA, pin, PathKind::UnsavedField}},
        {"aangever.Inkomen()", {inkomen, kApplicant, inkomen, PathKind::Rule}},
        {"aangever.wInkomen()", {inkomenRegel, kApplicant, inkomenRegel, PathKind::Rule}},
        {"aangever.kind(1)", {kChild1A, kChild1A, -1, PathKind::Node}},
        {"partner.verzend.buitenlijn(0).sNummer", {nummer, kLine0, nummer, PathKind::SavedField}},
        {"sTitel", {titel, kRoot, titel, PathKind::SavedField}},
        // The node exists, the rule and a child of that name do not.
        {"/beheer.ACTBestandsBeheer()", {-1, -1, -1, PathKind::Nothing}},
        // No rule of that name: the name without "()" is taken as a child.
        {"beheer()", {kBeheer, kBeheer, -1, PathKind::Node}},
        {"aangever.nope.wBedrag", {-1, -1, -1, PathKind::Nothing}},
        {"aangever.()", {-1, -1, -1, PathKind::Nothing}},
        {"", {-1, -1, -1, PathKind::Nothing}},
    };
    // Each expectation carries the path, so a failure names the case.
    for (const Case& c : cases) {
        const Resolved r = Resolve(c.path);
        EXPECT_EQ(r.answer, c.expected.answer) << c.path;
        EXPECT_EQ(r.node, c.expected.node) << c.path;
        EXPECT_EQ(r.member, c.expected.member) << c.path;
        EXPECT_EQ(r.kind, c.expected.kind) << c.path;
    }
}

TEST(Paths, StartNodeAndLeadingSlash) {
    TestTree t;
    const int bedrag = MemberOf(kChild0P, "wBedrag");
    // A relative path resolves from the given start node, here the partner.
    EXPECT_EQ(Resolve("kind(0).wBedrag", kPartner).node, kChild0P);
    EXPECT_EQ(Resolve("kind(0).wBedrag", kPartner).member, bedrag);
    // The leading slash ignores the applicant start and resolves from the root.
    EXPECT_EQ(Resolve("/partner.kind(0).wBedrag", kApplicant).node, kChild0P);
    EXPECT_EQ(Resolve("partner.kind(0).wBedrag", 9999).node, kChild0P);  // not a node: the root
    // Below the root "aangifte" is an ordinary (here missing) child name.
    EXPECT_EQ(Resolve("aangifte.kind(0)", kApplicant).kind, PathKind::Nothing);
}

// "aangifte" follows the selected person and "ander" follows the other one, so the same path swaps
// between kChild0A and kChild0P.
TEST(Paths, CurrentAndOtherPersonFollowTheSelector) {
    TestTree t;
    struct Case {
        bool partner;
        const char* path;
        int node;
    };
    const Case cases[] = {
        {false, "aangifte.kind(0).wBedrag", kChild0A}, {false, "ander.kind(0).wBedrag", kChild0P},
        {true, "aangifte.kind(0).wBedrag", kChild0P},  {true, "ander.kind(0).wBedrag", kChild0A},
        {true, "/aangifte.verzend.bDone", kSendP},
    };
    for (const Case& c : cases) {
        // Both selectors are expected to report success before the path is resolved.
        EXPECT_TRUE(c.partner ? SelectPartner() : SelectApplicant());
        EXPECT_EQ(IsPartnerSelected(), c.partner);
        EXPECT_EQ(IsApplicantSelected(), !c.partner);
        EXPECT_EQ(Resolve(c.path).node, c.node) << c.path << (c.partner ? " (partner)" : "");
    }

    SelectPartner();
    // A bare person name answers with the partner's index, but leaves node at -1 and kind at
    // Nothing.
    const Resolved alone = Resolve("aangifte");
    EXPECT_EQ(alone.answer, kPartner);
    EXPECT_EQ(alone.node, -1);
    EXPECT_EQ(alone.kind, PathKind::Nothing);
    // A missing child below the person keeps the person's index as answer.
    const Resolved missing = Resolve("ander.nope.x");
    EXPECT_EQ(missing.answer, kApplicant);
    EXPECT_EQ(missing.node, -1);
}

TEST(Paths, LongPathsAreCutAt255Characters) {
    TestTree t;
    // The root maps every child name starting with "alias" to the applicant.
    const std::string member = ".sNaam";
    // 255 - 5 - 6 = 244 x's, so "alias" plus 244 x's plus ".sNaam" is exactly 255 characters.
    const std::string valid = "alias" + std::string(255 - 5 - member.size(), 'x') + member;
    ASSERT_EQ(valid.size(), 255u);
    // The 45 y's make 300 characters, and cutting at 255 keeps ".sNaam" intact; without the cut
    // the member would be "sNaamyyy…" and would not resolve.
    const Resolved r = Resolve(valid + std::string(45, 'y'));
    EXPECT_EQ(r.node, kApplicant);
    EXPECT_EQ(r.member, MemberOf(kApplicant, "sNaam"));
    // NodePath gives the applicant's real name, not the alias it was reached through.
    EXPECT_EQ(NodePath(r.node, r.member), "aangever.sNaam");
}

TEST(Access, ReadsAndWritesThroughTheFacade) {
    TestTree t;
    const int naam = MemberOf(kPartner, "sNaam");
    const int inkomen = MemberOf(kPartner, "wInkomen");
    CValue result;

    // Index -1 and kNodeCount (15 + 20 = 35) both lie outside the tree and give an undefined
    // value.
    EXPECT_TRUE(GetValue(result, -1, 0, false).IsUndefined());
    EXPECT_TRUE(GetValue(result, kNodeCount, 0, false).IsUndefined());
    // Member -1 on the applicant answers a Boolean, true here, in line with IsNodeActive.
    EXPECT_EQ(GetValue(result, kApplicant, -1, false).kind, ValueKind::Boolean);
    EXPECT_TRUE(ValueIsTrue(result));
    EXPECT_TRUE(IsNodeActive(kApplicant));
    // The partner is inactive because CTestPerson::IsActive requires the root's bMetPartner to be
    // true for the node named "partner".
    EXPECT_FALSE(IsNodeActive(kPartner));
    EXPECT_FALSE(IsNodeActive(-1));

    // The partner does not take part: only even-if-inactive reaches it.
    EXPECT_TRUE(SetValueCopy(result, kPartner, naam, Text("Piet"), false).IsEmpty());
    // The write without the flag left nothing, even when read with the flag.
    EXPECT_TRUE(GetValue(result, kPartner, naam, true).IsEmpty());
    SetValueCopy(result, kPartner, naam, Text("Piet"), true);
    // Even after a flagged write, a plain read of the inactive node stays empty.
    EXPECT_TRUE(GetValue(result, kPartner, naam, false).IsEmpty());
    EXPECT_EQ(GetValue(result, kPartner, naam, true).text, "Piet");

    // A result that is also the new value.
    result = Text("Klaas");
    EXPECT_EQ(AccessValue(result, kApplicant, naam, result, false).text, "Klaas");

    // differs reports that "Klaas" was replaced by "Kees".
    bool differs = false;
    AccessValue(result, kApplicant, naam, Text("Kees"), false, &differs);
    EXPECT_TRUE(differs);

    // The facade never asks the screens to refresh; they do it themselves.
    EXPECT_TRUE(t.host.refreshed.empty());

    // 10 comes from sNaam's StringField(10); a number field and an invalid node both give 0.
    EXPECT_EQ(GetMaxLength(kPartner, naam), 10);
    EXPECT_EQ(GetMaxLength(kPartner, inkomen), 0);
    EXPECT_EQ(GetMaxLength(-1, naam), 0);
    // kDevice1 (index 4) lies under the static container buitenlijn, while the root is not static.
    EXPECT_TRUE(IsStaticNode(kDevice1));
    EXPECT_FALSE(IsStaticNode(kRoot));
    EXPECT_EQ(GetProgramYear(), 2008);
}

TEST(Access, TextChecksAndChangeNoticesReachTheNode) {
    TestTree t;
    const int geboorte = MemberOf(kChild0A, "dGeboorte");
    // 31-02-2008 is no date, so the check fails and queues error 1001 through the recording host;
    // 28-02-2008 passes.
    EXPECT_TRUE(ValueIsFalse(ValidateFieldText(kChild0A, geboorte, "31-02-2008")));
    EXPECT_EQ(t.host.errors, std::vector<int>{1001});
    EXPECT_TRUE(ValueIsTrue(ValidateFieldText(kChild0A, geboorte, "28-02-2008")));
    // For an invalid node, validation answers undefined while CheckNodeMemberText answers true.
    EXPECT_TRUE(ValidateFieldText(-1, geboorte, "x").IsUndefined());
    EXPECT_TRUE(CheckNodeMemberText(-1, geboorte, "x", nullptr));
    // The cache is active because TestTree created it.
    EXPECT_TRUE(CCalcCache::IsActive());

    CTestSend* send = t.root->Applicant()->Send();
    const int pin = MemberOf(kSendA, "sPin");
    // Begin and end reach CTestSend's BeforeMemberChange and AfterMemberChange with sPin's thunk;
    // the notice for unknown member 99 adds nothing, as the two-entry vector shows.
    BeginMemberChange(kSendA, pin);
    EndMemberChange(kSendA, pin);
    NotifyNodeMember(true, kSendA, 99);
    const MemberOperation op = &MemberThunk<CTestSend, &CTestSend::sPin>;
    EXPECT_EQ(send->notices, (std::vector<std::pair<bool, MemberOperation>>{{true, op}, {false, op}}));
}

// The first call arms the check, the second asks, and the third reports whether it is still armed.
// For example, in the last case the product is asked once, refuses, so the change is denied and
// the check stays armed.
TEST(Access, ChangeConfirmationAsksTheProductOnlyWhenArmedInATransaction) {
    struct Case {
        bool armed;
        bool inTransaction;
        bool productAllows;
        bool expected;
        int questions;
        bool armedAfter;
    };
    const Case cases[] = {
        {false, true, false, true, 0, false},
        {true, false, false, true, 0, true},
        {true, true, true, true, 1, false},
        {true, true, false, false, 1, true},
    };
    for (const Case& c : cases) {
        // A fresh tree per case restarts the transaction state and the host's counters.
        TestTree t;
        t.host.allowDiscard = c.productAllows;
        EXPECT_TRUE(CheckChangeAllowed(true, c.armed));
        if (c.inTransaction) CChangeJournal::BeginTransaction();
        EXPECT_EQ(CheckChangeAllowed(false, true), c.expected);
        EXPECT_EQ(t.host.discardQuestions, c.questions);
        EXPECT_EQ(CheckChangeAllowed(false, false), c.armedAfter);
    }
}
