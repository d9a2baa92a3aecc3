/*
 * Defines the member tables, rules and construction of the test document tree. TestTree resets the
 * node state, installs the recording host and registers the two deferred static containers before
 * it allocates the root, so they take indexes 0 to 4 and the root takes 5; MakeRoot then builds
 * the children through each class's CreateChildren. The cached rules keep a function-static
 * CRuleSlot and a CCachedRule bound to the node: Lookup returns a stored value, otherwise the rule
 * computes a value and Store keeps it. Each evaluation counter grows only on an uncached
 * computation.
 */
#include "test_tree.h"

#include "core/node/node_state.h"

namespace testtree {

// Registration is deferred to the TestTree constructor, so the index order is set there and is
// rebuilt for every test.
CNodeArrayOf<CTestLine> g_buitenlijn{CNodeArray::DeferRegistration};
CNodeArrayOf<CTestQuestion> g_verzVraag{CNodeArray::DeferRegistration};

// Reset to 0 in each TestTree constructor.
long CTestStep::evaluations = 0;

QV_BEGIN_MEMBERS(CTestDevice)
    QV_MEMBER(sType, SavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CTestLine)
    QV_MEMBER(sNummer, SavedField)
QV_END_MEMBERS

void CTestLine::CreateChildren() {
    m_toestel.Create(1, "toestel", this);
}

QV_BEGIN_MEMBERS(CTestQuestion)
    QV_MEMBER(cAntwoord, UnsavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CTestChild)
    QV_MEMBER(wBedrag, SavedField)
    QV_MEMBER(dGeboorte, SavedField)
    QV_MEMBER(bGeselecteerd, SavedField)
    QV_MEMBER(Groot, Rule)
QV_END_MEMBERS

CValue& CTestChild::Groot(CValue& result, const CValue&, bool, bool) {
    CValue amount;
    // When wBedrag is 1 this gives 1e14.
    result = CValue::FromDouble(ValueToDouble(wBedrag(amount)) * 1e14);
    return result;
}

bool CTestChild::ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) {
    // A negative wBedrag is refused with error 9001 queued for the subject; every other member and
    // value goes to the base check.
    if (member == &MemberThunk<CTestChild, &CTestChild::wBedrag> && ValueToDouble(value) < 0) {
        GetNodeHost().QueueError(9001, subject);
        return false;
    }
    return CDataNode::ValidateMember(member, value, subject);
}

QV_BEGIN_MEMBERS(CTestSend)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(sPin, UnsavedField)
QV_END_MEMBERS

void CTestSend::CreateChildren() {
    // Shared by both persons: the first send node to be built fills them.
    if (!g_buitenlijn.HasElements()) g_buitenlijn.Create(2, "buitenlijn", this);
    // The partner's send node finds both containers already filled and skips them, so they hang
    // below the applicant's send node in the index order.
    if (!g_verzVraag.HasElements()) g_verzVraag.Create(1, "verzVraag", this);
}

QV_BEGIN_MEMBERS(CTestPerson)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(wInkomen, SavedField)
    QV_MEMBER(Inkomen, Rule)
    QV_MEMBER_AS(wInkomen, InkomenRegel, Rule)
QV_END_MEMBERS

CValue& CTestPerson::Inkomen(CValue& result, const CValue&, bool, bool) {
    // One slot serves every person; CCachedRule ties each entry to this node.
    static CRuleSlot slot;
    CCachedRule cached(slot, this);
    if (cached.Lookup(result)) return result;
    ++incomeEvaluations;
    // An inactive person answers 0 without storing it, so the value is computed again on the next
    // call.
    if (!IsActive()) return result = CValue::FromDouble(0);
    CValue part;
    result = wInkomen(part);
    // Each person has exactly two children, created in CreateChildren.
    for (int i = 0; i < 2; ++i) result = AddValues(result, Child(i)->wBedrag(part));
    return cached.Store(result);
}

CValue& CTestPerson::InkomenRegel(CValue& result, const CValue&, bool, bool) {
    // Listed in the table as "wInkomen", it only forwards to Inkomen and shares its cache.
    return Inkomen(result);
}

bool CTestPerson::IsActive() {
    if (!CDataNode::IsActive()) return false;
    // Only the node named "partner" depends on the root's bMetPartner.
    if (Name() != "partner") return true;
    CValue with;
    return ValueIsTrue(static_cast<CTestDocument*>(Parent())->bMetPartner(with));
}

void CTestPerson::SetDefaults() {
    CValue ignored;
    // Starts every person's income at 0.
    wInkomen(ignored, CValue::FromDouble(0), true);
}

void CTestPerson::CreateChildren() {
    m_kind.Create(2, "kind", this);
    m_verzend.Create(1, "verzend", this);
}

QV_BEGIN_MEMBERS(CTestBase)
    QV_MEMBER(sBasis, SavedField)
    QV_MEMBER(BasisRegel, Rule)
QV_END_MEMBERS

CValue& CTestBase::BasisRegel(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromText("basis");
}

QV_BEGIN_MEMBERS(CTestBeheer)
    QV_MEMBER(sEigen, SavedField)
    QV_MEMBER(EigenRegel, Rule)
QV_END_MEMBERS

CValue& CTestBeheer::EigenRegel(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromText("eigen");
}

CValue& CTestBeheer::BasisRegel(CValue& result, const CValue&, bool, bool) {
    // Overrides the base rule, so a Beheer node answers "beheer" instead of "basis".
    return result = CValue::FromText("beheer");
}

QV_BEGIN_MEMBERS(CTestStep)
    QV_MEMBER(Waarde, Rule)
QV_END_MEMBERS

CValue& CTestStep::Waarde(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    CCachedRule cached(slot, this);
    if (cached.Lookup(result)) return result;
    ++evaluations;
    // The first step is 1 and each later step doubles it, so stap(19) is 2^19 = 524288. With the
    // cache that takes 20 evaluations; without it, it would take 2^20 - 1.
    if (!previous) return cached.Store(result = CValue::FromDouble(1));
    CValue a, b;
    result = AddValues(previous->Waarde(a), previous->Waarde(b));
    return cached.Store(result);
}

QV_BEGIN_MEMBERS(CTestDocument)
    QV_MEMBER(sTitel, SavedField)
    QV_MEMBER(bMetPartner, SavedField)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

CValue& CTestDocument::Totaal(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    CCachedRule cached(slot, this);
    if (cached.Lookup(result)) return result;
    ++totalEvaluations;
    CValue a, b;
    Applicant()->Inkomen(a);
    Partner()->Inkomen(b);
    result = AddValues(a, b);
    return cached.Store(result);
}

int CTestDocument::FindChildIndex(std::string_view name) const {
    // Any name starting with "alias" maps to the applicant; substr keeps shorter names safe.
    return name.substr(0, 5) == "alias" ? Applicant()->Index() : -1;
}

void CTestDocument::CreateChildren() {
    m_aangever.Create(1, "aangever", this);
    m_partner.Create(1, "partner", this);
    m_beheer.Create(1, "beheer", this);
    m_stap.Create(kStepCount, "stap", this);
    // Links each step to the one before, so step 0 keeps previous as null and ends the chain.
    for (int i = 1; i < kStepCount; ++i) Step(i)->previous = Step(i - 1);
}

TestTree::TestTree() {
    // Cleared first, so a failed earlier test cannot leave nodes or registrations behind.
    ResetNodeStateForTesting();
    SetNodeHost(&host);
    // The question container first, although the send node fills it last.
    g_verzVraag.Register();
    g_buitenlijn.Register();
    root = AllocateDocumentNode<CTestDocument>();
    CCalcCache::Create(625);
    CTestStep::evaluations = 0;
    // The result is kept for tests that inspect how the root was built.
    makeRootResult = root->MakeRoot();
}

TestTree::~TestTree() {
    // The root is deleted before the reset, while the node state it relies on still exists.
    delete root;
    ResetNodeStateForTesting();
}

int MemberOf(int node, const char* name, MemberKind kind) {
    const CDataNode* n = GetNode(node);
    // An unknown node index gives -1, like an unknown name.
    return n ? n->FindMemberByName(name, kind) : -1;
}

CValue Text(const char* text) {
    return CValue::FromText(text);
}

CValue Number(double value) {
    return CValue::FromDouble(value);
}

}  // namespace testtree
