/*
 * Tests the document tree of CDataNode objects: how MakeRoot numbers every node into a global
 * index, how node arrays name and clamp their elements, and how FindChild, NodePath and LookUpPath
 * resolve names to indices. Class descriptors list each class's fields before its rules and are
 * searched by FindMemberByName, MemberIndexOf and GetMemberInfo, with AccessMember reading and
 * writing by row. Shared static containers such as g_buitenlijn sit at the front of the index and
 * belong to both persons' subtrees. Later tests cover activity, resets, field accessors with
 * conversion and screen refresh, and CheckMemberText, which validates without storing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/node/node_state.h"
#include "test_tree.h"

using namespace testtree;

namespace {

CValue Read(CDataNode* node, int member) {
    CValue v;
    // Passes g_undefinedValue as the value, which makes the call a read; the last flag reaches
    // nodes even when inactive.
    return node->AccessMember(v, member, g_undefinedValue, true);
}

// A document of two rows with one cell each and no static containers.
class CGridCell : public CDataNode {
    QV_NODE_CLASS(CGridCell, CDataNode)
protected:
    void CreateChildren() override {}
};

class CGridRow : public CDataNode {
    QV_NODE_CLASS(CGridRow, CDataNode)
protected:
    void CreateChildren() override { m_cel.Create(1, "cel", this); }

private:
    CNodeArrayOf<CGridCell> m_cel;
};

class CGridDocument : public CDataNode {
    QV_NODE_CLASS(CGridDocument, CDataNode)
protected:
    // Two rows of one cell each give the small tree whose numbering the second test checks.
    void CreateChildren() override { m_rij.Create(2, "rij", this); }

private:
    CNodeArrayOf<CGridRow> m_rij;
};

QV_NO_MEMBERS(CGridCell)
QV_NO_MEMBERS(CGridRow)
QV_NO_MEMBERS(CGridDocument)

}  // namespace

// Static containers come first from index 0, then the root with the empty path, then nodes in
// creation order, ending with the twenty steps stap(0) to stap(19).
TEST(NodeTree, IndexOrderIsStaticContainersThenRootThenCreationOrder) {
    TestTree t;
    ASSERT_EQ(t.makeRootResult, 0);
    ASSERT_TRUE(IsTreeIndexed());
    const std::vector<std::string> expected = {
        "aangever.verzend.verzVraag",
        "aangever.verzend.buitenlijn(0)",
        "aangever.verzend.buitenlijn(0).toestel",
        "aangever.verzend.buitenlijn(1)",
        "aangever.verzend.buitenlijn(1).toestel",
        "",
        "aangever",
        "aangever.kind(0)",
        "aangever.kind(1)",
        "aangever.verzend",
        "partner",
        "partner.kind(0)",
        "partner.kind(1)",
        "partner.verzend",
        "beheer",
        "stap(0)",
    };
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        EXPECT_EQ(NodePath(i, -1), expected[static_cast<size_t>(i)]) << "index " << i;
        ASSERT_NE(GetNode(i), nullptr);
        EXPECT_EQ(GetNode(i)->Index(), i);
    }
    EXPECT_EQ(NodePath(kNodeCount - 1, -1), "stap(19)");
    EXPECT_EQ(GetNode(kRoot), t.root);
    EXPECT_EQ(t.root->Name(), "DNM");
    // The root is its own parent.
    EXPECT_EQ(t.root->Parent(), t.root);
    EXPECT_EQ(GetRootIndex(), kRoot);
    EXPECT_EQ(GetNodeCount(), kNodeCount);
    EXPECT_TRUE(IsStaticNodeIndex(kDevice1));
    EXPECT_FALSE(IsStaticNodeIndex(kRoot));
    EXPECT_FALSE(IsStaticNodeIndex(-1));
    // One past the last index answers null.
    EXPECT_EQ(GetNode(kNodeCount), nullptr);
}

TEST(NodeTree, AnArrayFillsItsElementsFromTheLastSoTheirChildrenAreNumberedInThatOrder) {
    // This test builds its own tree rather than using TestTree, so it resets the global node state
    // before and after.
    ResetNodeStateForTesting();
    CGridDocument* root = AllocateDocumentNode<CGridDocument>();
    ASSERT_EQ(root->MakeRoot(), 0);
    // Arrays fill from their last element, so rij(1)'s cell is created and numbered before
    // rij(0)'s: indices 3 and 4.
    const std::vector<std::string> expected = {"", "rij(0)", "rij(1)", "rij(1).cel", "rij(0).cel"};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        EXPECT_EQ(NodePath(i, -1), expected[static_cast<size_t>(i)]) << "index " << i;
    }
    delete root;
    ResetNodeStateForTesting();
}

TEST(NodeTree, ArraysNameTheirElementsAndAtClampsToTheLast) {
    TestTree t;
    CTestPerson* applicant = t.root->Applicant();
    EXPECT_EQ(applicant->Name(), "aangever");
    EXPECT_EQ(applicant->Child(0)->Name(), "kind(0)");
    EXPECT_EQ(applicant->Child(1)->Name(), "kind(1)");
    EXPECT_EQ(applicant->Child(0)->Parent(), applicant);

    struct Case {
        int i;
        int expected;
    };
    // At clamps any index outside the array, negative ones included, to the last element;
    // g_buitenlijn has two, so 2, 500 and -1 all give element 1, and the pointer sums show the
    // elements lie next to each other.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{500, 1}, Case{-1, 1}}) {
        EXPECT_EQ(g_buitenlijn.At(c.i), g_buitenlijn.At(0) + c.expected) << "At(" << c.i << ")";
    }

    // An array made with DeferRegistration and never filled has no elements, so At answers null
    // for any index.
    CNodeArrayOf<CTestDevice> empty{CNodeArray::DeferRegistration};
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.At(0), nullptr);
    EXPECT_EQ(empty.At(-1), nullptr);
}

TEST(NodeTree, MakeRootFailsOnAnArrayWithoutElementsAndLeavesTheTreeUnindexed) {
    ResetNodeStateForTesting();
    CNodeArrayOf<CTestLine> neverFilled{CNodeArray::DeferRegistration};
    // These arrays are registered by hand because TestTree is not used; the empty one is what
    // makes MakeRoot fail.
    g_verzVraag.Register();
    g_buitenlijn.Register();
    neverFilled.Register();
    CTestDocument* root = AllocateDocumentNode<CTestDocument>();

    // A failed MakeRoot leaves every lookup answering -1 or null, and LookUpPath leaves its out
    // parameters untouched, as the preset 42s and Rule kind show.
    EXPECT_EQ(root->MakeRoot(), 1);
    EXPECT_FALSE(IsTreeIndexed());
    EXPECT_EQ(GetRootIndex(), -1);
    EXPECT_EQ(GetNode(0), nullptr);
    EXPECT_EQ(root->FindMemberByName("sTitel", MemberKind::SavedField), -1);
    EXPECT_EQ(FindChild("aangever", root->Index()), -1);
    int node = 42, member = 42;
    PathKind kind = PathKind::Rule;
    EXPECT_EQ(LookUpPath("aangever.sNaam", node, member, -1, kind), -1);
    EXPECT_EQ(node, 42);
    EXPECT_EQ(member, 42);
    EXPECT_EQ(kind, PathKind::Rule);

    delete root;
    ResetNodeStateForTesting();
}

TEST(NodeTree, FindChildFindsSharedStaticElementsBelowAnyNonStaticParent) {
    TestTree t;
    struct Case {
        const char* name;
        int parent;
        int expected;
    };
    // Each case gives the child's name, the parent index and the expected node index, -1 when not
    // found.
    const Case cases[] = {
        {"kind(1)", kApplicant, kChild1A},
        {"verzend", kPartner, kSendP},
        {"aangever", kRoot, kApplicant},
        {"toestel", kLine1, kDevice1},      // static parent: scan up to the root
        {"buitenlijn(1)", kSendA, kLine1},  // wraps to the static range
        {"buitenlijn(0)", kSendP, kLine0},  // the partner shares the applicant's
        {"verzVraag", kBeheer, kVraag},     // any non-static parent will do
        {"toestel", kSendA, -1},            // below a static element only
        {"kind(0)", kRoot, -1},
        {"nope", kApplicant, -1},
        {"kind(0)", -1, -1},
        {"alias-ik", kRoot, kApplicant},  // the class maps the name itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindChild(c.name, c.parent), c.expected) << c.name << " below " << c.parent;
    }
}

TEST(NodeTree, NodePathNamesNodesFieldsAndRules) {
    TestTree t;
    struct Case {
        int node;
        const char* member;
        MemberKind kind;
        const char* expected;
    };
    // The root's own name is left out of paths, so its field is just sTitel; a rule gets a
    // trailing pair of brackets, and -1 as node answers empty.
    const Case cases[] = {
        {kApplicant, nullptr, MemberKind::SavedField, "aangever"},
        {kApplicant, "Inkomen", MemberKind::Rule, "aangever.Inkomen()"},
        {kChild1A, "bGeselecteerd", MemberKind::SavedField, "aangever.kind(1).bGeselecteerd"},
        {kDevice1, "sType", MemberKind::SavedField, "aangever.verzend.buitenlijn(1).toestel.sType"},
        {kRoot, "sTitel", MemberKind::SavedField, "sTitel"},
        {kRoot, nullptr, MemberKind::SavedField, ""},
        {-1, nullptr, MemberKind::SavedField, ""},
    };
    for (const Case& c : cases) {
        const int member = c.member ? MemberOf(c.node, c.member, c.kind) : -1;
        EXPECT_EQ(NodePath(c.node, member), c.expected);
    }
    // A member index past the class's table leaves only the node's path.
    EXPECT_EQ(NodePath(kApplicant, 99), "aangever");
}

TEST(NodeTree, MembersAreFoundAmongFieldsOrRulesAlongTheChain) {
    TestTree t;
    CDataNode* beheer = GetNode(kBeheer);
    struct Case {
        const char* name;
        MemberKind kind;
        int expected;
    };
    // Beheer's table numbers its own field and rule (0 and 1) before the base's (2 and 3); a
    // search for an unsaved field still finds the saved sEigen, but rule and field searches never
    // find each other's rows.
    const Case cases[] = {
        {"sEigen", MemberKind::SavedField, 0},      {"EigenRegel", MemberKind::Rule, 1},
        {"sBasis", MemberKind::SavedField, 2},      {"BasisRegel", MemberKind::Rule, 3},
        {"sEigen", MemberKind::UnsavedField, 0},    {"sBasis", MemberKind::Rule, -1},
        {"EigenRegel", MemberKind::SavedField, -1}, {"onbekend", MemberKind::SavedField, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(beheer->FindMemberByName(c.name, c.kind), c.expected) << c.name;

    // A field and a rule may share a name.
    EXPECT_EQ(MemberOf(kApplicant, "wInkomen", MemberKind::SavedField), 1);
    EXPECT_EQ(MemberOf(kApplicant, "wInkomen", MemberKind::Rule), 3);

    // MemberIndexOf maps a member's thunk to its row, and a thunk of an unrelated class answers
    // -1.
    EXPECT_EQ(beheer->MemberIndexOf(&MemberThunk<CTestBeheer, &CTestBeheer::sEigen>), 0);
    EXPECT_EQ(beheer->MemberIndexOf(&MemberThunk<CTestBase, &CTestBase::BasisRegel>), 3);
    EXPECT_EQ(beheer->MemberIndexOf(&MemberThunk<CTestPerson, &CTestPerson::sNaam>), -1);

    MemberKind kind = MemberKind::SavedField;
    const char* name = nullptr;
    // Row 3 is the base's rule; row 4 lies past the table, so the second call fails.
    ASSERT_TRUE(beheer->GetMemberInfo(3, kind, name));
    EXPECT_EQ(kind, MemberKind::Rule);
    EXPECT_STREQ(name, "BasisRegel");
    EXPECT_FALSE(beheer->GetMemberInfo(4, kind, name));

    // The base's row dispatches to the derived class's override.
    EXPECT_EQ(Read(beheer, 3).text, "beheer");
    EXPECT_EQ(Read(beheer, 1).text, "eigen");
    EXPECT_FALSE(beheer->GetMemberInfo(-1, kind, name));
}

TEST(NodeTree, DescriptorsKeepFieldsBeforeRules) {
    for (const CClassDescriptor* d :
         {&CTestDocument::StaticDescriptor(), &CTestPerson::StaticDescriptor(), &CTestChild::StaticDescriptor(),
          &CTestSend::StaticDescriptor(), &CTestBeheer::StaticDescriptor(), &CTestStep::StaticDescriptor()}) {
        // Each descriptor must list all its fields before any rule.
        EXPECT_TRUE(d->IsWellFormed());
    }
    const CMemberEntry misordered[] = {
        {"Regel", &MemberThunk<CTestBase, &CTestBase::BasisRegel>, MemberKind::Rule},
        {"sVeld", &MemberThunk<CTestBase, &CTestBase::sBasis>, MemberKind::SavedField},
    };
    // Built from a row array, its count and the base class's descriptor, here with the rule ahead
    // of the field.
    const CClassDescriptor bad(misordered, 2, &CDataNode::StaticDescriptor());
    EXPECT_FALSE(bad.IsWellFormed());
    // Neither row sits where its kind is searched.
    EXPECT_EQ(bad.FindField("sVeld"), -1);
    EXPECT_EQ(bad.FindRule("Regel"), -1);
}

TEST(NodeTree, ActivityFollowsParentsIndexedBeforeTheNode) {
    TestTree t;
    CValue ignored;
    EXPECT_TRUE(t.root->Applicant()->IsActive());
    EXPECT_FALSE(t.root->Partner()->IsActive());
    EXPECT_FALSE(t.root->Partner()->Child(0)->IsActive());
    // A shared static element hangs below a node indexed after it.
    EXPECT_TRUE(g_verzVraag.At(0)->IsActive());

    // Setting bMetPartner to J activates the partner's subtree down to its children.
    t.root->bMetPartner(ignored, Text("J"));
    EXPECT_TRUE(t.root->Partner()->Child(0)->IsActive());
}

TEST(NodeTree, SubtreesIncludeSharedStaticNodesThroughTheMirror) {
    TestTree t;
    struct Case {
        int start;
        int node;
        bool expected;
    };
    // A node is not in its own subtree, the shared static lines and devices lie in either person's
    // subtree, and a static line holds only its own device.
    const Case cases[] = {
        {kApplicant, kChild1A, true},    {kApplicant, kChild0P, false}, {kRoot, kChild0P, true},
        {kPartner, kDevice1, true},      {kApplicant, kDevice1, true},  {kSendP, kLine0, true},
        {kSendA, kLine0, true},          {kChild0A, kLine0, false},     {kBeheer, kLine1, false},
        {kLine0, kDevice0, true},        {kLine0, kDevice1, false},     {kLine0, kChild0A, false},
        {kApplicant, kApplicant, false}, {-1, kLine0, false},           {kApplicant, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInSubtree(c.start, c.node), c.expected) << c.start << " over " << c.node;
    }

    struct Mirror {
        int node;
        int expected;
    };
    // GetMirrorNode pairs applicant and partner nodes both ways; nodes with no counterpart, such
    // as Beheer, the root and the static lines, answer themselves.
    for (const Mirror& m : {Mirror{kApplicant, kPartner}, Mirror{kSendA, kSendP}, Mirror{kChild1P, kChild1A},
                            Mirror{kBeheer, kBeheer}, Mirror{kRoot, kRoot}, Mirror{kLine0, kLine0}}) {
        EXPECT_EQ(GetNode(m.node)->GetMirrorNode(), m.expected) << m.node;
    }
}

TEST(NodeTree, ResetSubtreeEmptiesTheSubtreeAndSetsDefaults) {
    TestTree t;
    CValue ignored;
    CTestPerson* partner = t.root->Partner();
    t.root->Applicant()->sNaam(ignored, Text("Jan"));
    // The partner is inactive, so these writes pass true as the third argument to store anyway.
    partner->sNaam(ignored, Text("Piet"), true);
    partner->wInkomen(ignored, Number(5), true);
    partner->Child(0)->wBedrag(ignored, Number(3), true);
    g_buitenlijn.At(1)->sNummer(ignored, Text("0201234"));
    t.root->Beheer()->sEigen(ignored, Text("x"));

    // The partner, two children, the send node and the five shared static nodes.
    EXPECT_EQ(partner->ResetSubtree(), 9);

    // Row 0, sNaam, is emptied, while row 1, wInkomen, takes its default of 0 rather than staying
    // empty; the applicant and Beheer lie outside the subtree and keep their values.
    EXPECT_TRUE(Read(partner, 0).IsEmpty());
    EXPECT_TRUE(ValueEquals(Read(partner, 1), Number(0)));  // the default
    EXPECT_FALSE(Read(partner, 1).IsEmpty());
    EXPECT_TRUE(Read(partner->Child(0), 0).IsEmpty());
    EXPECT_TRUE(Read(g_buitenlijn.At(1), 0).IsEmpty());
    EXPECT_EQ(Read(t.root->Applicant(), 0).text, "Jan");
    EXPECT_EQ(Read(t.root->Beheer(), 0).text, "x");

    // Emptying notifies the screens.
    t.host.refreshed.clear();
    // ResetMembers answers Beheer's field count, 2, and refreshes both fields, its own sEigen at
    // row 0 and the base's sBasis at row 2.
    EXPECT_EQ(t.root->Beheer()->ResetMembers(false), 2);
    EXPECT_EQ(t.host.refreshed, (std::vector<std::pair<int, int>>{{kBeheer, 0}, {kBeheer, 2}}));
}

TEST(NodeTree, AResetEmptiesWhatWasWrittenSinceTheLastOneAndPassesOverTheRest) {
    TestTree t;
    auto resetAll = [] {
        for (int i = 0; i < kNodeCount; ++i) GetNode(i)->ResetMembers(false);
    };
    // The first pass clears whatever TestTree wrote, so only the two writes below count.
    resetAll();
    CValue ignored;
    t.root->Applicant()->sNaam(ignored, Text("Jan"));
    // Even this write marks Beheer for emptying at the next reset.
    t.root->Beheer()->SetEigenQuietly(Text("x"));

    t.host.refreshed.clear();
    resetAll();
    EXPECT_TRUE(Read(t.root->Applicant(), 0).IsEmpty());
    EXPECT_TRUE(Read(t.root->Beheer(), 0).IsEmpty());
    // Only the written nodes had their fields emptied and shown again.
    std::set<int> emptied;
    for (const auto& [node, member] : t.host.refreshed) emptied.insert(node);
    EXPECT_EQ(emptied, (std::set<int>{kApplicant, kBeheer}));

    // Nothing written since: nothing to do, and still the number of fields.
    t.host.refreshed.clear();
    EXPECT_EQ(t.root->Beheer()->ResetMembers(false), 2);
    EXPECT_TRUE(t.host.refreshed.empty());
}

TEST(NodeTree, FieldAccessorsStoreConvertAndNotify) {
    TestTree t;
    CTestPerson* applicant = t.root->Applicant();
    CValue result;

    // Converted to the field's kind and cut to its length.
    EXPECT_EQ(applicant->sNaam(result, Text("Jansen-de Vries")).text, "Jansen-de ");
    // The text 12,50 with a decimal comma converts to the number 12.5.
    EXPECT_TRUE(ValueEquals(applicant->wInkomen(result, Text("12,50")), Number(12.5)));
    EXPECT_EQ(result.kind, ValueKind::Number);
    EXPECT_TRUE(t.host.refreshed.empty());

    // Only with the fourth argument true is the screen told, for row 0 of the applicant.
    applicant->sNaam(result, Text("Bos"), false, true);
    EXPECT_EQ(t.host.refreshed, (std::vector<std::pair<int, int>>{{kApplicant, 0}}));

    // An inactive node answers its field's empty value and stores nothing.
    CTestPerson* partner = t.root->Partner();
    EXPECT_TRUE(partner->sNaam(result, Text("Piet")).IsEmpty());
    EXPECT_EQ(result.kind, ValueKind::String);
    // With the flag set the inactive partner is reached: an undefined value reads, a text stores.
    EXPECT_TRUE(partner->sNaam(result, g_undefinedValue, true).IsEmpty());
    EXPECT_EQ(partner->sNaam(result, Text("Piet"), true).text, "Piet");
}

TEST(NodeTree, AccessMemberReportsDifferenceAndAnswersUndefinedOutsideTheTable) {
    TestTree t;
    CTestPerson* applicant = t.root->Applicant();
    CValue result;
    applicant->sNaam(result, Text("Jan"));

    bool differs = true;
    // differs tells whether the written value differs from the stored one, Jan against Jan here.
    applicant->AccessMember(result, 0, Text("Jan"), false, &differs);
    EXPECT_FALSE(differs);
    applicant->AccessMember(result, 0, Text("Piet"), false, &differs);
    EXPECT_TRUE(differs);
    EXPECT_EQ(result.text, "Piet");

    // The person's table has rows 0 to 3, so rows 4 and -1 answer undefined.
    EXPECT_TRUE(applicant->AccessMember(result, 4, Text("x"), false).IsUndefined());
    EXPECT_TRUE(applicant->AccessMember(result, -1, g_undefinedValue, false).IsUndefined());
}

TEST(NodeTree, CheckMemberTextValidatesWithoutStoring) {
    struct Case {
        const char* member;
        MemberKind kind;
        double amount;  // wBedrag before the check
        const char* text;
        bool accepted;
        std::vector<int> errors;
    };
    // Each case sets wBedrag, checks one text against one member, and lists the error numbers the
    // host must collect; the dates test a leap day, a day past the month's end and an empty text.
    const Case cases[] = {
        {"wBedrag", MemberKind::SavedField, 0, "12,5", true, {}},
        {"wBedrag", MemberKind::SavedField, 0, "99999999999999", false, {1013}},
        {"wBedrag", MemberKind::SavedField, 0, "-5", false, {9001}},  // the class's own check
        {"wBedrag", MemberKind::SavedField, -5, "-5", true, {}},      // unchanged text passes
        {"dGeboorte", MemberKind::SavedField, 0, "29-02-2008", true, {}},
        {"dGeboorte", MemberKind::SavedField, 0, "31-02-2008", false, {1001}},
        {"dGeboorte", MemberKind::SavedField, 0, "", true, {}},
        {"Groot", MemberKind::Rule, 1, "", false, {2410, 2411, 2412}},  // out of range
        {"Groot", MemberKind::Rule, 0, "", true, {}},
    };
    for (const Case& c : cases) {
        // A fresh tree per case keeps collected errors and stored values from carrying over
        // between cases.
        TestTree t;
        CTestChild* child = t.root->Applicant()->Child(0);
        CValue before;
        child->wBedrag(before, Number(c.amount));
        child->dGeboorte(before, CValue::FromDate(1, 1, 2000));
        const int member = child->FindMemberByName(c.member, c.kind);

        EXPECT_EQ(child->CheckMemberText(member, c.text, nullptr), c.accepted) << c.member << " " << c.text;
        EXPECT_EQ(t.host.errors, c.errors) << c.member << " " << c.text;
        CValue after;
        // Checking never stores: both fields still hold what was set before the check.
        EXPECT_TRUE(ValueEquals(child->wBedrag(after), Number(c.amount)));
        EXPECT_TRUE(ValueEquals(child->dGeboorte(after), CValue::FromDate(1, 1, 2000)));
    }
}
