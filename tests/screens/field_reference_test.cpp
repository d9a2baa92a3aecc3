/*
 * Tests how screen elements bind names to field references. References are held in the page's
 * registry, one per kind and field, and shared by every element bound to that field. A Probe
 * exposes refreshes through its label view's stale caption mark: the tests clear the marks,
 * trigger a write or a recalculation pass, then read which probes were marked. The Fixture makes
 * the page's registry current before any binding, so names resolve against its record. Further
 * cases cover negation, dot-relative names, unresolved names, removal order, refused changes
 * inside a journal transaction, the shared text buffer, text checks, field watches and record
 * selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/node/node.h"
#include "screen_test_tree.h"
#include "screens/elements/element.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_kinds.h"
#include "test_page.h"

using namespace screentest;

namespace {

// An element whose refreshes can be counted through its view's stale mark.
class Probe : public CScreenElement {
public:
    // The label view is the probe's own, so GetOwnView always reaches it.
    Probe() { SetView(std::make_unique<CLabelView>(this, 2)); }
    // The mark is set by a refresh and stays until the next Show.
    bool IsStale() const { return GetOwnView()->IsCaptionStale(); }
    void ClearStale() {
        // Show clears the mark.
        GetOwnView()->Show();
    }
};

// A page with its registry current and a record, plus probes made on it.
struct Fixture {
    ScreenTestTree tree;
    TestPage page{false};
    std::vector<Probe*> probes;

    // Binding depends on a current registry, so this must run before any probe is bound.
    Fixture() { page.MakeCurrent(); }

    // Adds under the given parent, or under the page content when none is given. Each probe is
    // also recorded so a test can clear every mark in one loop.
    Probe* Add(CScreenElement* parent = nullptr) {
        auto* probe = new Probe();
        (parent ? parent : page.GetContent())->AddChild(probe, true);
        probes.push_back(probe);
        return probe;
    }
};

}  // namespace

TEST(FieldReferences, ElementsOfOneFieldShareAReferenceAndTheWriterIsNotRefreshed) {
    Fixture f;
    Probe* writer = f.Add();
    Probe* other = f.Add();
    Probe* elsewhere = f.Add();
    // A leading '/' makes no difference here: both names reach the same reference. The wBedrag
    // binding makes the second of the two value references.
    writer->BindValue("aangever.sNaam");
    other->BindValue("/aangever.sNaam");
    elsewhere->BindValue("aangever.wBedrag");

    ASSERT_EQ(writer->GetValueReference(), other->GetValueReference());
    EXPECT_EQ(writer->GetValueReference()->GetSubscriberCount(), 2);
    EXPECT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindValue), 2);

    // Clearing first means only the write below can set a mark.
    for (Probe* p : f.probes) p->ClearStale();
    // The writer passes itself as the source, so the other subscriber is refreshed and the writer
    // is not.
    EXPECT_TRUE(writer->GetValueReference()->SetText("Jansen", writer));
    EXPECT_EQ(ReadText("aangever.sNaam"), "Jansen");
    EXPECT_FALSE(writer->IsStale());
    EXPECT_TRUE(other->IsStale());
    EXPECT_FALSE(elsewhere->IsStale());
}

TEST(FieldReferences, TruthOfTheKindsAndNegation) {
    Fixture f;
    // Zero and false are stored explicitly, so these fields are not empty.
    Write("aangever.iAantal", CValue::FromDouble(0));
    Write("aangever.bKeuze", CValue::FromBool(false));
    struct Case {
        const char* name;
        int kind;
        bool expected;
    };
    const Case cases[] = {
        // A number that is not empty is visible, zero included; as a value
        // zero is false.
        {"aangever.iAantal", ReferenceKindVisibility, true},
        {"aangever.iAantal", ReferenceKindValue, false},
        {"aangever.iAantal", ReferenceKindEnabled, false},
        {"!aangever.iAantal", ReferenceKindVisibility, false},
        // An empty number is not visible.
        {"aangever.wBedrag", ReferenceKindVisibility, false},
        {"aangever.bKeuze", ReferenceKindVisibility, false},
        {"!aangever.bKeuze", ReferenceKindVisibility, true},
        {"aangever.VISBedrag()", ReferenceKindVisibility, false},
        {"!aangever.VISBedrag()", ReferenceKindEnabled, true},
        // A node answers its activity: the partner takes no part.
        {"partner", ReferenceKindVisibility, false},
        {"aangever", ReferenceKindVisibility, true},
    };
    for (const Case& c : cases) {
        Probe* probe = f.Add();
        // Value and enabled cases pick their own adder; every other kind gets a visibility
        // reference.
        CFieldReference* reference = c.kind == ReferenceKindValue     ? AddValueReference(probe, c.name)
                                     : c.kind == ReferenceKindEnabled ? AddEnabledReference(probe, c.name)
                                                                      : AddVisibilityReference(probe, c.name);
        ASSERT_NE(reference, nullptr) << c.name;
        EXPECT_EQ(reference->IsTrue(), c.expected) << c.name << " kind " << c.kind;
        // Unsubscribing each reference is what leaves the visibility count at 0 at the end.
        reference->Unsubscribe(probe);
    }
    Probe* probe = f.Add();
    // A lone "!" and an empty name give no reference and register nothing.
    EXPECT_EQ(AddVisibilityReference(probe, "!"), nullptr);
    EXPECT_EQ(AddVisibilityReference(probe, ""), nullptr);
    EXPECT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindVisibility), 0);
}

TEST(FieldReferences, NegatedWritesInvertAndReleaseThroughTheTwin) {
    Fixture f;
    Probe* probe = f.Add();
    probe->BindValue("!aangever.bKeuze");
    ASSERT_NE(probe->GetValueReference(), nullptr);
    // Setting true through the negated binding stores false in the field.
    EXPECT_TRUE(probe->SetBoolean(true, false));
    EXPECT_EQ(ReadText("aangever.bKeuze"), CValue::FromBool(false).ToText());
    // The reference's path omits the '!'.
    EXPECT_EQ(probe->GetValueReference()->GetPath(), "aangever.bKeuze");
    probe->ReleaseBindings();
    // Releasing the binding leaves no value reference behind, the negated one included.
    EXPECT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindValue), 0);
}

TEST(FieldReferences, DotNamesResolveAgainstTheNearestBoundAncestor) {
    Fixture f;
    // The page's record is switched to "partner" before binding. This lets the test tell a dot
    // name (resolved through the ancestor) from a plain name (resolved through the record).
    f.page.SelectRecord("partner");
    f.page.MakeCurrent();
    Probe* record = f.Add();
    record->BindValue("/aangever.kind(1)");
    Probe* middle = f.Add(record);  // unbound: the search goes past it
    Probe* leaf = f.Add(middle);
    leaf->BindValue(".sNaam");
    Probe* plain = f.Add(middle);
    plain->BindValue("sNaam");

    int node = -1;
    // MemberOf fills node through its out parameter; -1 is only its starting value.
    EXPECT_EQ(leaf->GetValueReference()->GetMember(), MemberOf("aangever.kind(1).sNaam", &node));
    EXPECT_EQ(leaf->GetValueReference()->GetNode(), node);
    // Without the dot the page's record counts.
    EXPECT_EQ(plain->GetValueReference()->GetNode(), NodeOf("partner"));
}

TEST(FieldReferences, AnUnresolvedNameGetsAReferenceOfItsOwnThatReadsEmptyAndWritesNothing) {
    Fixture f;
    Probe* recalc = f.Add();
    // This text makes the probe subscribe to the registry's RECALC node, its only subscriber.
    recalc->SetText("Totaal @@05");
    Probe* first = f.Add();
    Probe* second = f.Add();
    first->BindValue("aangever.bestaatNiet");
    second->BindValue("aangever.bestaatNiet");

    CFieldReference* recalcNode = f.page.GetRegistry().FindRecalcNode();
    ASSERT_NE(recalcNode, nullptr);
    EXPECT_EQ(recalc->GetRecalcReference(), recalcNode);
    // Each unresolved binding gets a separate reference, even for the same name, and none of them
    // is the RECALC node.
    EXPECT_NE(first->GetValueReference(), recalcNode);
    EXPECT_NE(first->GetValueReference(), second->GetValueReference());
    EXPECT_EQ(recalcNode->GetSubscriberCount(), 1);

    EXPECT_EQ(first->GetValueReference()->GetText(), "");
    // The store fails, and the field neither gains a value nor counts as changed.
    EXPECT_FALSE(first->StoreThroughReference("x", false));
    EXPECT_FALSE(first->HasValue());
    EXPECT_FALSE(first->IsChanged());

    // A pass refreshes the RECALC subscriber, not the unresolved ones.
    for (Probe* p : f.probes) p->ClearStale();
    f.page.Recalc();
    EXPECT_TRUE(recalc->IsStale());
    EXPECT_FALSE(first->IsStale());

    // Releasing the unresolved ones leaves the RECALC node in place.
    first->ReleaseBindings();
    second->ReleaseBindings();
    EXPECT_EQ(f.page.GetRegistry().FindRecalcNode(), recalcNode);
    // The one value reference left is the RECALC node itself.
    EXPECT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindValue), 1);
}

TEST(FieldReferences, TheRecalculationPassMarksOnlyRuleBoundElements) {
    Fixture f;
    Probe* field = f.Add();
    field->BindValue("aangever.wBedrag");
    Probe* rule = f.Add();
    rule->BindValue("aangever.Dubbel()");
    Probe* visibility = f.Add();
    visibility->BindVisibility("aangever.VISBedrag()");
    // Binding to a name ending in "()" marks the element as bound to a rule.
    EXPECT_TRUE(rule->IsBoundToRule());

    for (Probe* p : f.probes) p->ClearStale();
    f.page.Recalc();
    EXPECT_FALSE(field->IsStale());
    EXPECT_TRUE(rule->IsStale());
    // The pass covers the value tree only.
    EXPECT_FALSE(visibility->IsStale());
}

TEST(FieldReferences, RemovingReferencesKeepsTheRestOfTheTreeReachable) {
    const char* names[] = {"aangever.sNaam",
                           "aangever.wBedrag",
                           "aangever.bKeuze",
                           "aangever.iAantal",
                           "aangever.kind(0).sNaam",
                           "aangever.kind(1).sNaam",
                           "aangever.Dubbel()",
                           "partner.sNaam",
                           "partner.wBedrag",
                           "aangever.kind(0).iLeeftijd",
                           "sTitel",
                           "bMetPartner"};
    // Each order releases all twelve bindings. After every release, each remaining name must still
    // be found at its node and member, and the count must equal what remains.
    const int count = static_cast<int>(std::size(names));
    // Several removal orders: roots with two children, leaves, inner nodes.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {5, 0, 8, 3, 11, 1, 6, 10, 2, 7, 4, 9},
    };
    for (const std::vector<int>& order : orders) {
        Fixture f;
        std::vector<Probe*> probes;
        for (const char* name : names) {
            Probe* probe = f.Add();
            probe->BindValue(name);
            probes.push_back(probe);
        }
        ASSERT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindValue), count);
        std::vector<bool> gone(count, false);
        for (int index : order) {
            probes[index]->ReleaseBindings();
            gone[index] = true;
            int remaining = 0;
            for (int i = 0; i < count; ++i) {
                if (gone[i]) continue;
                ++remaining;
                int node = -1;
                const int member = MemberOf(names[i], &node);
                // Find must return the same reference the probe holds, not merely some reference.
                EXPECT_EQ(f.page.GetRegistry().Find(ReferenceKindValue, node, member), probes[i]->GetValueReference())
                    << names[i] << " after removing " << names[index];
            }
            EXPECT_EQ(f.page.GetRegistry().CountReferences(ReferenceKindValue), remaining);
        }
    }
}

TEST(FieldReferences, ARefusedChangeWritesNothing) {
    Fixture f;
    Probe* saved = f.Add();
    saved->BindValue("aangever.sNaam");
    Probe* unsaved = f.Add();
    unsaved->BindValue("aangever.sPin");
    Write("aangever.sNaam", CValue::FromText("Oud"));

    // Everything stored after this is undone by EndTransaction(false), which is why the field
    // reads "Oud" at the end.
    CChangeJournal::BeginTransaction();
    CheckChangeAllowed(true, true);
    // The host refuses the change: the store fails, the text stays "Oud", and the host is asked
    // once.
    f.tree.host.allowChange = false;
    EXPECT_FALSE(saved->StoreThroughReference("Nieuw", false));
    EXPECT_EQ(ReadText("aangever.sNaam"), "Oud");
    EXPECT_EQ(f.tree.host.questions, 1);
    // An unsaved field is not the document's: no question.
    EXPECT_TRUE(unsaved->StoreThroughReference("12345", false));
    EXPECT_EQ(f.tree.host.questions, 1);
    // A refused store that would change nothing counts as done.
    EXPECT_TRUE(saved->StoreThroughReference("Oud", false));

    f.tree.host.allowChange = true;
    // With the change allowed, the store succeeds and the field counts as changed until the
    // rollback below.
    EXPECT_TRUE(saved->StoreThroughReference("Nieuw", false));
    EXPECT_TRUE(saved->IsChanged());
    CChangeJournal::EndTransaction(false);
    EXPECT_EQ(ReadText("aangever.sNaam"), "Oud");
}

TEST(FieldReferences, TextTypeLettersAndTheSharedBuffer) {
    Fixture f;
    Write("aangever.wBedrag", CValue::FromDouble(12.5));
    Write("aangever.sNaam", CValue::FromText("Piet"));
    Probe* amount = f.Add();
    amount->BindValue("aangever.wBedrag");
    Probe* name = f.Add();
    name->BindValue("aangever.sNaam");
    Probe* choice = f.Add();
    choice->BindValue("aangever.bKeuze");

    char letter = 0;
    // The amount's text is copied into a std::string because later GetText calls reuse the same
    // buffer.
    const std::string amountText(amount->GetValueReference()->GetText(&letter));
    EXPECT_EQ(letter, 'w');
    // 12.5 comes back as "12,5000".
    EXPECT_EQ(amountText, "12,5000");
    // Held by reference on purpose: the check at the end shows the later call overwrote it.
    const CSecretText& shared = name->GetValueReference()->GetText(&letter);
    EXPECT_EQ(letter, 's');
    EXPECT_EQ(shared, "Piet");
    choice->GetValueReference()->GetText(&letter);
    EXPECT_EQ(letter, 'b');
    // The buffer is shared: the earlier answer now holds the later text.
    EXPECT_NE(shared, "Piet");
}

TEST(FieldReferences, TextChecks) {
    struct Case {
        const char* text;
        bool number;
        bool inRange;
        bool digits;
    };
    // An empty text passes all three checks. "9999999999999" is a number but out of range,
    // "-999999999999" is out of range, and "-999999999998" is within it.
    const Case cases[] = {
        {"", true, true, true},
        {"1234", true, true, true},
        {"-1.234,5", true, true, false},
        {"+12", true, true, false},
        {"1-2", false, true, false},
        {"--1", false, true, false},
        {"12a", false, true, false},
        {"999999999999,99", true, true, false},
        {"9999999999999", true, false, true},
        {"-999999999999", true, false, false},
        {"-999999999998", true, true, false},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(IsNumberText(&text), c.number) << c.text;
        EXPECT_EQ(IsAmountInRange(&text), c.inRange) << c.text;
        EXPECT_EQ(IsDigitsOnly(&text), c.digits) << c.text;
    }
    // A null text passes every check.
    EXPECT_TRUE(IsNumberText(nullptr));
    EXPECT_TRUE(IsAmountInRange(nullptr));
    EXPECT_TRUE(IsDigitsOnly(nullptr));
}

TEST(FieldReferences, AWatchedFieldReportsEachChangeOnceAndAnInactiveNodeOnce) {
    ScreenTestTree tree;
    // No watch is made for an empty name, an unknown field, or aangever.sPin.
    EXPECT_EQ(NewFieldWatch(""), nullptr);
    EXPECT_EQ(NewFieldWatch("aangever.bestaatNiet"), nullptr);
    EXPECT_EQ(NewFieldWatch("aangever.sPin"), nullptr);

    std::unique_ptr<CFieldWatch> watch = NewFieldWatch("partner.sNaam");
    ASSERT_NE(watch, nullptr);
    // Makes the partner take part before the first reading.
    Write("bMetPartner", CValue::FromBool(true));
    EXPECT_TRUE(watch->HasChanged());  // first reading
    EXPECT_FALSE(watch->HasChanged());
    Write("partner.sNaam", CValue::FromText("An"));
    EXPECT_TRUE(watch->HasChanged());
    EXPECT_FALSE(watch->HasChanged());
    // The partner stops taking part: one change to empty, then quiet.
    Write("bMetPartner", CValue::FromBool(false));
    // Switching the partner off reports one change, then stays quiet until the partner takes part
    // again.
    EXPECT_TRUE(watch->HasChanged());
    EXPECT_FALSE(watch->HasChanged());
    EXPECT_FALSE(watch->HasChanged());
    Write("bMetPartner", CValue::FromBool(true));
    EXPECT_TRUE(watch->HasChanged());
}

TEST(FieldReferences, RecordSelectionAndDayMonthComparison) {
    Fixture f;
    // Answers false for this node, yet the path is still taken as the current record and counts as
    // active.
    EXPECT_FALSE(SelectCurrentRecord("aangever.kind(1)"));  // not a static node
    EXPECT_EQ(CurrentRecordPath(), "aangever.kind(1)");
    EXPECT_TRUE(IsCurrentRecordActive());
    SelectCurrentRecord("partner");
    EXPECT_FALSE(IsCurrentRecordActive());
    SelectCurrentRecord("bestaatNiet");
    // An unknown name leaves the record at -1, and that record counts as active.
    EXPECT_EQ(f.page.GetRegistry().GetCurrentRecord(), -1);
    EXPECT_TRUE(IsCurrentRecordActive());

    Probe* from = f.Add();
    Probe* to = f.Add();
    const struct {
        const char* from;
        const char* to;
        bool expected;
    } cases[] = {{"0103", "0104", true}, {"0104", "0103", false}, {"0104", "0104", true}, {"", "0103", true}};
    for (const auto& c : cases) {
        from->GetOwnView()->SetCaption(c.from);
        to->GetOwnView()->SetCaption(c.to);
        EXPECT_EQ(CompareElementValues(from, to), c.expected) << c.from << " " << c.to;
    }
    // A null first element also answers true.
    EXPECT_TRUE(CompareElementValues(nullptr, to));
}
