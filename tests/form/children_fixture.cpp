/*
 * Stub nodes answer the rules that the children screens read from elsewhere, with values the tests
 * set by rule name. ChildrenTest builds a whole document from these stubs. SetUp resets global
 * node and bracket state, fixes the clock, loads the built amounts, allocates the root and a
 * calculation cache, and empties every node. It then stubs an applicant with a right to the
 * allowance and an application starting 1 January 2008, with both persons working outside a target
 * group. Write, Rule and Field reach members by name through AccessNodeMember, and every stub
 * change invalidates the whole cache.
 */
#include "children_fixture.h"

#include "core/node/node_state.h"
#include "form/allowance.h"

namespace kidsfixture {

// ---------------------------------------------------------------------------
// Stand-ins

void CStubNode::Set(const std::string& rule, const CValue& value) {
    // Set replaces the value of a rule already stubbed and otherwise appends one, so each rule
    // name appears at most once.
    for (auto& answer : m_answers) {
        if (answer.first == rule) {
            answer.second = value;
            return;
        }
    }
    m_answers.emplace_back(rule, value);
}

// result is emptied first, so an inactive stub or an unstubbed rule answers with an empty value.
CValue& CStubNode::Answer(const char* rule, CValue& result) {
    result = CValue();
    if (!IsActive()) return result;
    for (const auto& answer : m_answers) {
        // The loop does not stop at a match; because Set keeps names unique, at most one entry
        // matches.
        if (answer.first == rule) result = answer.second;
    }
    return result;
}

// STUB_RULE defines a stub rule method that ignores its value and flag arguments and returns what
// Answer finds under the method's own name. So SetStub(work, "Werkt", ...) feeds CStubWork::Werkt.
#define STUB_RULE(Class, name)                                       \
    CValue& Class::name(CValue& result, const CValue&, bool, bool) { \
        return Answer(#name, result);                                \
    }

QV_NO_MEMBERS(CStubPathQuestion)
QV_NO_MEMBERS(CStubBenefit)

QV_BEGIN_MEMBERS(CStubWork)
    QV_MEMBER(Werkt, Rule)
    QV_MEMBER(BehoortTotDoelgroep, Rule)
QV_END_MEMBERS
STUB_RULE(CStubWork, Werkt)
STUB_RULE(CStubWork, BehoortTotDoelgroep)

QV_BEGIN_MEMBERS(CStubRequest)
    QV_MEMBER(Ingangsdatum, Rule)
    QV_MEMBER(IsAanvraag, Rule)
QV_END_MEMBERS
STUB_RULE(CStubRequest, Ingangsdatum)
STUB_RULE(CStubRequest, IsAanvraag)

QV_NO_MEMBERS(CStubChanges)

void CStubChanges::CreateChildren() {
    // Each change question lives in its own child, created once under this node; Question maps a
    // name to that child's yes/no question.
    m_helemaalBijwerken.Create(1, "helemaalBijwerken", this);
    m_kinderenWijzigen.Create(1, "kinderenWijzigen", this);
    m_kinderenStopzetten.Create(1, "kinderenStopzetten", this);
    m_kinderenAanvragen.Create(1, "kinderenAanvragen", this);
}

CYesNoQuestion* CStubChanges::Question(const std::string& name) const {
    if (name == "helemaalBijwerken") return m_helemaalBijwerken.At(0)->Vraag();
    if (name == "kinderenWijzigen") return m_kinderenWijzigen.At(0)->Vraag();
    if (name == "kinderenStopzetten") return m_kinderenStopzetten.At(0)->Vraag();
    // Any other name falls through to kinderenAanvragen.
    return m_kinderenAanvragen.At(0)->Vraag();
}

QV_BEGIN_MEMBERS(CStubOverview)
    QV_MEMBER(Toetsingsinkomen, Rule)
QV_END_MEMBERS
STUB_RULE(CStubOverview, Toetsingsinkomen)

QV_BEGIN_MEMBERS(CStubTexts)
    QV_MEMBER(NaamAang, Rule)
    QV_MEMBER(NaamFiPa, Rule)
QV_END_MEMBERS
STUB_RULE(CStubTexts, NaamAang)
STUB_RULE(CStubTexts, NaamFiPa)

QV_BEGIN_MEMBERS(CStubPerson)
    QV_MEMBER(HeeftRechtOpToeslagRvw, Rule)
QV_END_MEMBERS
STUB_RULE(CStubPerson, HeeftRechtOpToeslagRvw)

void CStubPerson::CreateChildren() {
    m_soFi.Create(1, "soFi", this);
    m_geboorte.Create(1, "geboorte", this);
    m_werkInkomen.Create(1, "werkInkomen", this);
}

QV_NO_MEMBERS(CStubApplicant)

void CStubApplicant::CreateChildren() {
    // The person's children are created first, so the applicant has soFi, geboorte and werkInkomen
    // as well as its own.
    CStubPerson::CreateChildren();
    m_gaatDoen.Create(1, "gaatDoen", this);
    m_wijzig.Create(1, "wijzig", this);
    m_overzicht.Create(1, "overzicht", this);
    m_kinderen.Create(1, "kinderen", this);
}

QV_NO_MEMBERS(CStubRoot)

void CStubRoot::CreateChildren() {
    m_aangever.Create(1, "aangever", this);
    m_partner.Create(1, "partner", this);
    m_txt.Create(1, "txt", this);
}

// ---------------------------------------------------------------------------
// Fixture

std::unique_ptr<CAmountsRecord> LoadBuiltAmounts() {
    // Reads the amounts the build writes under QV_BUILD_OUT_DIR, with the expected header string.
    // A failed load is reported, but the record is still returned.
    auto record = std::make_unique<CAmountsRecord>();
    const std::string path = std::string(QV_BUILD_OUT_DIR) + "/qv2008.bdr";
    EXPECT_TRUE(record->Load(path, "Bedragen QV2008\r\n\x1a")) << "the build makes " << path;
    return record;
}

void ChildrenTest::SetUp() {
    // Global state is reset before anything is built, so nodes from an earlier test cannot be
    // found by index.
    ResetNodeStateForTesting();
    ResetPercentageBracketsForTesting();
    // The clock is fixed at noon on 15 March 2008, and the callback returns true to report that it
    // set the time.
    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 15, 12, 0, 0};
        return true;
    });
    amounts = LoadBuiltAmounts();
    root = AllocateDocumentNode<CStubRoot>();
    CCalcCache::Create(625);
    ASSERT_EQ(root->MakeRoot(), 0);
    // A new document: every field emptied, children before their parents,
    // then the defaults.
    for (int i = GetNodeCount() - 1; i >= 0; --i) {
        // Some indices may hold no node, so the pointer is checked before resetting.
        if (CDataNode* node = GetNode(i)) node->ResetMembers(true);
    }

    // These are the defaults that tests override through SetStub, SetWork and SetPartnerTakesPart.
    SetStub(Applicant(), "HeeftRechtOpToeslagRvw", CValue::FromBool(true));
    SetStub(Applicant()->GaatDoen(), "IsAanvraag", CValue::FromBool(true));
    SetStub(Applicant()->GaatDoen(), "Ingangsdatum", CValue::FromDate(1, 1, 2008));
    SetWork(false, true, false);
    SetWork(true, true, false);
}

void ChildrenTest::TearDown() {
    // The document is freed before the global node and value state it lives in is reset.
    delete root;
    root = nullptr;
    amounts.reset();
    ResetPercentageBracketsForTesting();
    ResetNodeStateForTesting();
    ResetValueStateForTesting();
}

void ChildrenTest::Write(CDataNode* node, const char* field, const CValue& value) {
    // The test fails and returns when the saved field is missing. The write discards
    // AccessNodeMember's result.
    const int member = node->FindMemberByName(field, MemberKind::SavedField);
    ASSERT_GE(member, 0) << field;
    CValue ignored;
    AccessNodeMember(ignored, node->Index(), member, value, true);
}

CValue ChildrenTest::Rule(CDataNode* node, const char* rule) {
    // A missing rule name is recorded as a failure but does not stop the test; rules are read with
    // the undefined value and the write flag off.
    const int member = node->FindMemberByName(rule, MemberKind::Rule);
    EXPECT_GE(member, 0) << rule;
    CValue result;
    return AccessNodeMember(result, node->Index(), member, g_undefinedValue, false);
}

CValue ChildrenTest::Field(CDataNode* node, const char* field) {
    CValue result;
    return AccessNodeMember(result, node->Index(), node->FindMemberByName(field, MemberKind::SavedField),
                            g_undefinedValue, false);
}

void ChildrenTest::SetStub(CStubNode* node, const char* rule, const CValue& value) {
    // Every stub change invalidates the whole calculation cache, so rules reading the stub
    // recompute on their next access.
    node->Set(rule, value);
    CCalcCache::InvalidateAll();
}

void ChildrenTest::SetWork(bool partner, bool works, bool targetGroup) {
    CStubWork* work = partner ? Partner()->Work() : Applicant()->Work();
    SetStub(work, "Werkt", CValue::FromBool(works));
    SetStub(work, "BehoortTotDoelgroep", CValue::FromBool(targetGroup));
}

void ChildrenTest::SetPartnerTakesPart(bool takesPart) {
    Partner()->takesPart = takesPart;
    CCalcCache::InvalidateAll();
}

void ChildrenTest::Care(int row, bool childminder, double rate, double hours) {
    // Selects the chosen form's check box, then writes rate and hours. Hours go through Plain, so
    // they are a number with amount 0. The other form is never deselected.
    CCareCosts* form = childminder ? Opvang(row)->Gastouder() : Opvang(row)->Kindercentrum();
    Write(form->Check(), "bGeselecteerd", CValue::FromBool(true));
    Write(form->Details(), "wUurtarief", CValue::FromDouble(rate));
    Write(form->Details(), "aAantalUren", Plain(hours));
}

void ChildrenTest::FirstName(int row, const char* firstName) {
    // ACTSetBestaand is evaluated before the first name is written.
    Rule(Kind(row), "ACTSetBestaand");
    Write(Kind(row), "sVoornaam", CValue::FromText(firstName));
}

void ChildrenTest::Identity(int row, const char* firstName, const char* initials, const char* surname, CValue birth) {
    FirstName(row, firstName);
    Write(Kind(row), "sVoorletters", CValue::FromText(initials));
    Write(Kind(row), "sAchternaam", CValue::FromText(surname));
    Write(Kind(row), "dGeboortedatum", birth);
}

// Fails the test unless the value is a non-empty number, but returns the number field either way.
double Amount(const CValue& value) {
    EXPECT_EQ(value.kind, ValueKind::Number);
    EXPECT_FALSE(value.IsEmpty());
    return value.number;
}

// Makes a number with amount 0, the form used here for hours, which TotalHours also returns.
CValue Plain(double value) {
    CValue number = CValue::FromDouble(value);
    number.amount = 0;
    return number;
}

}  // namespace kidsfixture
