/*
 * Implements the rules of each person's work screen: which target-group situations are offered,
 * when the screen counts as answered, its letter on the answer path, and the letters sent out for
 * it. The predicates build on each other: Werkt and BehoortTotDoelgroep feed
 * WerktOfBehoortTotDoelgroep, which Value reads only once IsFilled holds. InTargetGroup splits
 * every EDI rule into a plain and a "Doelgroep" variant, so for each question at most one of the
 * pair carries a letter. Most methods cache their result per pass through their own static
 * CRuleSlot handed to CachedTruth or CachedValue together with the node.
 */
#include "form/work.h"

#include "core/doc/document_base.h"
#include "core/doc/person_base.h"
#include "core/node/cached_truth.h"
#include "form/person_containers.h"
#include "form/question_helpers.h"
#include "form/request.h"

namespace {

// Persons born on or after 1 January of this many years before the program
// year may choose the last target-group situation.
constexpr int kStudyBenefitYears = 17;

// The order is the order of Item's indices 0 to 7, and CreateChildren takes the names by index, so
// reordering this list renames the children; index 5 is the age-limited situation.
const char* const kSituationNames[CSituatie::kItemCount] = {
    "bijstandEnWerk", "bijstandOfUitkering", "arbeidsongeschikt", "geregistreerdCWI",
    "student",        "bijstandEnOpleiding", "kunstenaar",        "nieuwkomer",
};

// An active question must be answered yes or no.
bool AnsweredOrInactive(CPathQuestion* question) {
    // An inactive question never holds the screen back; an active one counts only when its yes/no
    // child exists and holds an answer.
    if (!question->IsActive()) return true;
    CYesNoQuestion* vraag = question->Vraag();
    return vraag && vraag->IsFilled();
}

// The field is either its one letter or the empty Char, never the opposite letter.
CValue& CharIf(CValue& result, bool condition, char letter) {
    return result = condition ? CValue::FromChar(letter) : EmptyChar();
}

}  // namespace

// ---- situations --------------------------------------------------------

bool CBijstandEnOpleiding::IsActive() {
    // Only under a CSituatie is there a birth date to test; under any other parent the situation
    // is never offered.
    CSituatie* situatie = dynamic_cast<CSituatie*>(Parent());
    if (!situatie) return false;
    const CValue birth = situatie->BirthDate();
    // An unknown birth date hides the situation. For program year Y the cut-off is 1 January of Y
    // − 17, and a birth on that very day qualifies because the comparison includes equality.
    return !birth.IsEmpty() &&
           ValueGreaterOrEqual(birth, CValue::FromDate(1, 1, GetProgramYear() - kStudyBenefitYears));
}

QV_BEGIN_MEMBERS(CSituatie)
    QV_MEMBER(ERRNietBeantwoord, Rule)
QV_END_MEMBERS

void CSituatie::CreateChildren() {
    // Index 5 is created as a CBijstandEnOpleiding, so that situation alone gets the age test in
    // IsActive.
    m_bijstandEnWerk.Create(1, kSituationNames[0], this);
    m_bijstandOfUitkering.Create(1, kSituationNames[1], this);
    m_arbeidsongeschikt.Create(1, kSituationNames[2], this);
    m_geregistreerdCWI.Create(1, kSituationNames[3], this);
    m_student.Create(1, kSituationNames[4], this);
    m_bijstandEnOpleiding.Create(1, kSituationNames[5], this);
    m_kunstenaar.Create(1, kSituationNames[6], this);
    m_nieuwkomer.Create(1, kSituationNames[7], this);
}

// Any index outside 0 to 7 gives nullptr.
CCheckItem* CSituatie::Item(int i) const {
    switch (i) {
        case 0:
            return m_bijstandEnWerk.At(0);
        case 1:
            return m_bijstandOfUitkering.At(0);
        case 2:
            return m_arbeidsongeschikt.At(0);
        case 3:
            return m_geregistreerdCWI.At(0);
        case 4:
            return m_student.At(0);
        case 5:
            return m_bijstandEnOpleiding.At(0);
        case 6:
            return m_kunstenaar.At(0);
        case 7:
            return m_nieuwkomer.At(0);
        default:
            return nullptr;
    }
}

bool CSituatie::IsFilled() {
    for (int i = 0; i < kItemCount; ++i) {
        // Item(i) is used unchecked: the loop runs over the eight indices Item maps, so this
        // relies on CreateChildren having run.
        if (Item(i)->IsSelected()) return true;
    }
    return false;
}

// The situation's parent is the work screen and that screen's parent is the person, two levels up.
CValue CSituatie::BirthDate() {
    CDataNode* work = Parent();
    CPersonBase* person = work ? dynamic_cast<CPersonBase*>(work->Parent()) : nullptr;
    CValue birth = CValue::OfKind(ValueKind::Date);
    // The empty Date stays when the situation list takes no part, when the grandparent is no
    // person, or when the person has no birth node; because of this an inactive list also hides
    // the age-limited item.
    if (IsActive() && person && person->Geboorte()) person->Geboorte()->Geboorte(birth);
    return birth;
}

CValue& CSituatie::ERRNietBeantwoord(CValue& result, const CValue&, bool, bool) {
    // The error shows only while the list takes part and nothing in it is ticked.
    return BoolResult(result, IsActive() && !IsFilled());
}

// ---- werkInkomen -------------------------------------------------------

bool CUitkeringBetaald::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CDataNode* parent = Parent();
        // The benefit question takes part exactly when its parent does; the comparison with this
        // keeps a node that is its own parent from asking itself.
        return parent && parent != this && parent->IsActive();
    });
}

QV_BEGIN_MEMBERS(CWerkInkomen)
    QV_MEMBER(Werkt, Rule)
    QV_MEMBER(BehoortTotDoelgroep, Rule)
    QV_MEMBER(WerktOfBehoortTotDoelgroep, Rule)
    QV_MEMBER(EDIDienstbetrekkingJ, Rule)
    QV_MEMBER(EDIDoelgroepDienstbetrekkingJ, Rule)
    QV_MEMBER(EDIWinstOfRowJ, Rule)
    QV_MEMBER(EDIDoelgroepWinstOfRowJ, Rule)
    QV_MEMBER(EDIWerktMeeJ, Rule)
    QV_MEMBER(EDIWerktMeeN, Rule)
    QV_MEMBER(EDIDoelgroepWerktMeeJ, Rule)
    QV_MEMBER(EDIDoelgroepWerktMeeN, Rule)
    QV_MEMBER(TXTIndienVanToepassing, Rule)
    QV_MEMBER(ERRInconsistentieWerk, Rule)
QV_END_MEMBERS

void CWerkInkomen::CreateChildren() {
    m_uitkeringBetaald.Create(1, "uitkeringBetaald", this);
    m_situatie.Create(1, "situatie", this);
    m_dienstbetrekking.Create(1, "dienstbetrekking", this);
    m_winst.Create(1, "winst", this);
    m_ondernemingPartner.Create(1, "ondernemingPartner", this);
    m_eigenrisicoDrager.Create(1, "eigenrisicoDrager", this);
}

bool CWerkInkomen::IsFilled() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CSituatie* situatie = Situatie();
        // The situation list is required only while it takes part; each of the five questions must
        // be answered or inactive.
        return AnsweredOrInactive(UitkeringBetaald()) && (!situatie->IsActive() || situatie->IsFilled()) &&
               AnsweredOrInactive(Dienstbetrekking()) && AnsweredOrInactive(Winst()) &&
               AnsweredOrInactive(OndernemingPartner()) && AnsweredOrInactive(EigenrisicoDrager());
    });
}

// The answer path reads 'J' or 'N' only once every relevant question is
// answered.
CValue& CWerkInkomen::Value(CValue& result) {
    // The order matters: 'X' for an inactive screen first, then the empty Char until every active
    // question is answered, so a half-answered screen never reports 'N'.
    if (!IsActive()) return result = CValue::FromChar('X');
    if (!IsFilled()) return result = EmptyChar();
    return result = CValue::FromChar(WorksOrInTargetGroup() ? 'J' : 'N');
}

bool CWerkInkomen::WorkUnchanged() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        // Without a current document or shared change data the answer is false.
        CDocumentBase* document = GetCurrentDocument();
        CWijzig* wijzig = SharedWijzig();
        if (!document || !wijzig) return false;
        // The change screen's question for this person answered No means the work did not change;
        // a work screen under anyone but the applicant or partner gives false.
        if (Parent() == document->Applicant()) return wijzig->WerkGewijzigd()->IsNo();
        if (Parent() == document->Partner()) return wijzig->WerkPartnerGewijzigd()->IsNo();
        return false;
    });
}

CValue& CWerkInkomen::Werkt(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          // Self-insurance counts as work here. Example: employment no, profit no,
                          // partner's business no, self-insurer yes gives true.
                          return IsActive() && (Dienstbetrekking()->IsYes() || Winst()->IsYes() ||
                                                OndernemingPartner()->IsYes() || EigenrisicoDrager()->IsYes());
                      }));
}

bool CWerkInkomen::InTargetGroup() {
    // Reads the rule's result, so it shares that rule's cache.
    return RuleTruth(this, &CWerkInkomen::BehoortTotDoelgroep);
}

CValue& CWerkInkomen::BehoortTotDoelgroep(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] { return IsActive() && UitkeringBetaald()->IsYes(); }));
}

CValue& CWerkInkomen::WerktOfBehoortTotDoelgroep(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          // An unchanged work in a change request makes the answer 'J' once the
                          // screen is filled, even when every work question is answered no.
                          return RuleTruth(this, &CWerkInkomen::Werkt) || InTargetGroup() || WorkUnchanged();
                      }));
}

bool CWerkInkomen::WorksOrInTargetGroup() {
    return RuleTruth(this, &CWerkInkomen::WerktOfBehoortTotDoelgroep);
}

// A self-insurer without a target group is reported as employed.
CValue& CWerkInkomen::EDIDienstbetrekkingJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // Example: target group no, employment no, self-insurer yes gives 'J'; the same answers
        // with target group yes leave both this field and the Doelgroep one empty.
        CharIf(out, !InTargetGroup() && (Dienstbetrekking()->IsYes() || EigenrisicoDrager()->IsYes()), 'J');
    });
}

CValue& CWerkInkomen::EDIDoelgroepDienstbetrekkingJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, InTargetGroup() && Dienstbetrekking()->IsYes(), 'J'); });
}

CValue& CWerkInkomen::EDIWinstOfRowJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, !InTargetGroup() && Winst()->IsYes(), 'J'); });
}

CValue& CWerkInkomen::EDIDoelgroepWinstOfRowJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, InTargetGroup() && Winst()->IsYes(), 'J'); });
}

CValue& CWerkInkomen::EDIWerktMeeJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, !InTargetGroup() && OndernemingPartner()->IsYes(), 'J'); });
}

// No "N" for the partner's business once the person is reported as employed
// through self-insurance.
CValue& CWerkInkomen::EDIWerktMeeN(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // Example: target group no, partner's business no, self-insurer no gives 'N'; with
        // self-insurer yes the field stays empty.
        CharIf(out, !InTargetGroup() && !EigenrisicoDrager()->IsYes() && OndernemingPartner()->IsNo(), 'N');
    });
}

CValue& CWerkInkomen::EDIDoelgroepWerktMeeJ(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, InTargetGroup() && OndernemingPartner()->IsYes(), 'J'); });
}

CValue& CWerkInkomen::EDIDoelgroepWerktMeeN(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // Unlike the plain variant, self-insurance does not hold back the 'N' here.
    return CachedValue(slot, this, result,
                       [this](CValue& out) { CharIf(out, InTargetGroup() && OndernemingPartner()->IsNo(), 'N'); });
}

CValue& CWerkInkomen::TXTIndienVanToepassing(CValue& result, const CValue&, bool, bool) {
    // Because the benefit question follows the screen's own activity, the parenthetical note
    // appears only while the screen takes no part.
    return result = UitkeringBetaald()->IsActive() ? CValue::OfKind(ValueKind::String)
                                                   : CValue::FromText("(indien van toepassing)");
}

// Social assistance while working needs some work; self-insurance does not
// count.
CValue& CWerkInkomen::ERRInconsistentieWerk(CValue& result, const CValue&, bool, bool) {
    // Example: first situation ticked, employment no, profit no, partner's business no,
    // self-insurer yes still raises the error.
    return BoolResult(result, Situatie()->BijstandEnWerk()->IsSelected() && !Dienstbetrekking()->IsYes() &&
                                  !Winst()->IsYes() && !OndernemingPartner()->IsYes());
}
