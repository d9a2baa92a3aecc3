/*
 * Computes each child's allowance as three parts: a basic part (the child's counted costs times a
 * factor from the income bracket table), a one-sixth supplement when IsPartnerNodeActive is false,
 * and a supplement for contributions the parents should have received but did not. The bracket
 * table is built lazily from the current amounts record and kept in one static. CKind adds the
 * parts, and each part reaches the child's costs and shares through its CKind parent, found by
 * KindAbove. The first child is picked once, by comparing every row of the child list.
 */
#include "form/allowance.h"

#include <array>

#include "core/doc/citizen_number.h"
#include "core/files/amounts_record.h"
#include "core/node/cached_truth.h"
#include "core/node/calc_cache.h"
#include "form/childcare.h"
#include "form/children.h"
#include "form/children_links.h"
#include "form/question_helpers.h"

namespace {

// Limit of the last row: above every test income.
constexpr double kTopLimit = 9999999999999.0;

// Each row holds {limit, first-child factor, other-child factor} in PercentageColumn order. built
// stays false until a build succeeds, so lookups made before an amounts record exists keep
// retrying.
struct PercentageBrackets {
    bool built = false;
    std::array<std::array<double, 3>, kPercentageRows> rows{};
};

PercentageBrackets& Brackets() {
    static PercentageBrackets brackets;
    return brackets;
}

// Copies the record's rows 0 to kBracketCount - 1 and writes the last row with kTopLimit and the
// top factors, so an income above every record limit still matches a row. Without a record it
// returns false and leaves built unset.
bool BuildBrackets(PercentageBrackets& brackets) {
    const CAmountsRecord* amounts = CAmountsRecord::Current();
    if (amounts == nullptr) return false;
    for (int i = 0; i < CAmountsRecord::kBracketCount; ++i) {
        brackets.rows[static_cast<size_t>(i)] = {static_cast<double>(amounts->BracketLimit(i)),
                                                 amounts->BracketFirstChild(i), amounts->BracketOtherChild(i)};
    }
    brackets.rows[kPercentageRows - 1] = {kTopLimit, amounts->TopPercentageFirstChild(),
                                          amounts->TopPercentageOtherChild()};
    brackets.built = true;
    return true;
}

// Clearing the amount member makes the factor take part as a plain Number, not as an amount.
CValue PlainNumber(double value) {
    CValue number = CValue::FromDouble(value);
    number.amount = 0;
    return number;
}

// Works, and belongs to a target group.
bool WorksInTargetGroup(bool partner) {
    return PersonWorks(partner) && PersonInTargetGroup(partner);
}

// Null when the node is null or its parent is not a CKind.
CKind* KindAbove(const CDataNode* node) {
    return node != nullptr ? dynamic_cast<CKind*>(node->Parent()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Amount arithmetic

void RoundAmountTo(CValue& value, int decimals) {
    // In the 8-decimal step 2.344999999997 becomes 2.345, which the second step then rounds half
    // away from zero to 2.35.
    RoundNumber(value, 3, 8);
    RoundNumber(value, 3, decimals);
}

void RoundAmount(CValue& value) {
    RoundAmountTo(value, 2);
}

void FloorAtZero(CValue& value) {
    const CValue zero = CValue::FromInt(0);
    if (ValueLess(value, zero)) value = zero;
}

CValue MultiplyByNumber(const CValue& value, double factor) {
    return MultiplyValues(value, PlainNumber(factor));
}

CValue DivideByNumber(const CValue& value, double divisor) {
    return DivideValues(value, PlainNumber(divisor));
}

// When no amounts record exists yet, this answers 0 and the next call tries the build again. Row
// and column are checked only after the build; a column other than 0, 1 or 2 also answers 0.
double GetPercentageCell(int row, int column) {
    PercentageBrackets& brackets = Brackets();
    if (!brackets.built && !BuildBrackets(brackets)) return 0.0;
    if (row < 0 || row >= kPercentageRows || column < 0 || column > 2) return 0.0;
    return brackets.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void ResetPercentageBracketsForTesting() {
    Brackets() = PercentageBrackets();
}

// ---------------------------------------------------------------------------
// CBasis

QV_BEGIN_MEMBERS(CBasis)
    QV_MEMBER(Percentage, Rule)
    QV_MEMBER(Toeslag, Rule)
QV_END_MEMBERS

void CBasis::CreateChildren() {}

CKind* CBasis::Kind() const {
    return KindAbove(this);
}

// Needs the base activity, a parent CKind, non-empty actual costs on its care node, and the
// applicant's right to the allowance. The other two blocks require this block through
// Basis()->IsActive().
bool CBasis::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CKind* kind = Kind();
        if (!CDataNode::IsActive() || kind == nullptr) return false;
        CValue costs;
        return !kind->Opvang()->WerkelijkeKosten(costs).IsEmpty() && ApplicantHasRightToAllowance();
    });
}

CValue& CBasis::Percentage(CValue& result, const CValue&, bool, bool) {
    // Asked by the child's allowance and its parts; the brackets are searched once.
    static CRuleSlot slot;
    // Stays EmptyNumber when inactive, without an amounts record, or when no limit reaches the
    // income. Otherwise the first row whose limit is at least the household test income gives the
    // factor. The first child uses the first-child column. With limits 20000 and 35000 in rows 0
    // and 1, an income of 30000 takes row 1.
    return CachedValue(slot, this, result, [this](CValue& out) {
        out = EmptyNumber();
        if (!IsActive() || CAmountsRecord::Current() == nullptr) return;
        const CValue income = HouseholdTestIncome();
        const int column = Kind()->IsFirstChild() ? kFirstChildFactor : kOtherChildFactor;
        // One Number value is reused; only its number member changes per row.
        CValue limit = CValue::FromDouble(0);
        for (int row = 0; row < kPercentageRows; ++row) {
            limit.number = GetPercentageCell(row, kBracketLimit);
            if (ValueLessOrEqual(income, limit)) {
                out = CValue::FromDouble(GetPercentageCell(row, column));
                return;
            }
        }
    });
}

// Counted costs of 1000.00 with a factor of 0.5 give 500.00. The product is rounded to cents, and
// a negative product becomes 0.
CValue& CBasis::Toeslag(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue costs, factor;
    result = MultiplyValues(Kind()->TotaalBerekendeKosten(costs), Percentage(factor));
    RoundAmount(result);
    FloorAtZero(result);
    return result;
}

// ---------------------------------------------------------------------------
// CBasisOntbrekendePartner

QV_BEGIN_MEMBERS(CBasisOntbrekendePartner)
    QV_MEMBER(Toeslag, Rule)
QV_END_MEMBERS

void CBasisOntbrekendePartner::CreateChildren() {}

CKind* CBasisOntbrekendePartner::Kind() const {
    return KindAbove(this);
}

bool CBasisOntbrekendePartner::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CKind* kind = Kind();
        return CDataNode::IsActive() && kind != nullptr && kind->Basis()->IsActive() && !IsPartnerNodeActive();
    });
}

// Equals the child's already rounded one sixth: costs of 1200.00 give 200.00.
CValue& CBasisOntbrekendePartner::Toeslag(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    Kind()->EenZesdeDeel(result);
    FloorAtZero(result);
    return result;
}

// ---------------------------------------------------------------------------
// CBijdragenVan and its two persons

QV_BEGIN_MEMBERS(CBijdragenVan)
    QV_MEMBER(VanGemeenteOfUWV, Rule)
QV_END_MEMBERS

QV_NO_MEMBERS(CBijdragenVanAangever)
QV_NO_MEMBERS(CBijdragenVanPartner)

void CBijdragenVan::CreateChildren() {}

// This node sits inside CNietOntvangenBijdragen, one level below the child, so the CKind is looked
// for above its parent.
CKind* CBijdragenVan::Kind() const {
    return KindAbove(Parent());
}

bool CBijdragenVan::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive() && WorksInTargetGroup(IsPartner()); });
}

// Caps the chosen person's municipal contribution at the child's one sixth. With costs of 1200.00,
// a contribution of 300.00 counts as 200.00 and one of 150.00 counts fully.
CValue& CBijdragenVan::VanGemeenteOfUWV(CValue& result, const CValue&, bool, bool) {
    CKind* kind = Kind();
    if (!IsActive() || kind == nullptr) return result = EmptyNumber();
    COpvang* opvang = kind->Opvang();
    CBijdrageGemeente* contribution =
        IsPartner() ? opvang->BijdragePartnerGemeente() : opvang->BijdrageAangeverGemeente();
    contribution->Bedrag(result);
    // Only what covers the child's sixth counts.
    CValue sixth;
    if (ValueGreater(result, kind->EenZesdeDeel(sixth))) result = sixth;
    return result;
}

// ---------------------------------------------------------------------------
// CNietOntvangenBijdragen

QV_BEGIN_MEMBERS(CNietOntvangenBijdragen)
    QV_MEMBER(VISSpecificatie, Rule)
    QV_MEMBER(VISTeWeinig, Rule)
    QV_MEMBER(TotaalBijdragen, Rule)
    QV_MEMBER(BijdragenVerschil, Rule)
    QV_MEMBER(MinimaalBijdrageTekort, Rule)
    QV_MEMBER(Toeslag, Rule)
    QV_MEMBER(EvenredigDeelTotaalkostenKinderopvang, Rule)
    QV_MEMBER(txtDeel, Rule)
QV_END_MEMBERS

void CNietOntvangenBijdragen::CreateChildren() {
    // Each array holds one node, read back through At(0) by the header's accessors.
    m_bijdragenVanAangever.Create(1, "bijdragenVanAangever", this);
    m_bijdragenVanPartner.Create(1, "bijdragenVanPartner", this);
}

CKind* CNietOntvangenBijdragen::Kind() const {
    return KindAbove(this);
}

bool CNietOntvangenBijdragen::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CKind* kind = Kind();
        return CDataNode::IsActive() && kind != nullptr && kind->Basis()->IsActive() &&
               (PersonWorks(false) || PersonWorks(true));
    });
}

CValue& CNietOntvangenBijdragen::VISSpecificatie(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        BoolResult(out, IsActive() && (BijdragenVanAangever()->IsActive() || BijdragenVanPartner()->IsActive()));
    });
}

CValue& CNietOntvangenBijdragen::TotaalBijdragen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue applicant, partner;
    BijdragenVanAangever()->VanGemeenteOfUWV(applicant);
    BijdragenVanPartner()->VanGemeenteOfUWV(partner);
    return result = AddValues(applicant, partner);
}

// The share the contributions should have covered is one third of the costs when both persons work
// and one sixth when one works. With costs of 1200.00 that is 400.00 or 200.00; txtDeel names the
// same fraction.
CValue& CNietOntvangenBijdragen::EvenredigDeelTotaalkostenKinderopvang(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    const bool applicantWorks = PersonWorks(false);
    const bool partnerWorks = PersonWorks(true);
    if (applicantWorks && partnerWorks)
        Kind()->EenDerdeDeel(result);
    else if (applicantWorks || partnerWorks)
        Kind()->EenZesdeDeel(result);
    else
        result = CValue::FromInt(0);
    RoundAmount(result);
    return result;
}

// A share of 400.00 against 150.00 and 200.00 received leaves 50.00. Any negative result becomes
// 0.
CValue& CNietOntvangenBijdragen::BijdragenVerschil(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue share, received;
    result = SubtractValues(EvenredigDeelTotaalkostenKinderopvang(share), TotaalBijdragen(received));
    FloorAtZero(result);
    return result;
}

CValue& CNietOntvangenBijdragen::MinimaalBijdrageTekort(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    return result = CValue::FromInt(1);
}

// True only for a shortfall strictly between 0 and the minimum, where Toeslag pays 0 although
// something was missing. A difference of 0.50 gives true; 0 or 1 gives false.
CValue& CNietOntvangenBijdragen::VISTeWeinig(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue difference, minimum;
    BijdragenVerschil(difference);
    MinimaalBijdrageTekort(minimum);
    return BoolResult(result, ValueLess(difference, minimum) && ValueGreater(difference, CValue::FromInt(0)));
}

// A difference at or above the minimum is multiplied by the record's uncovered-contribution factor
// and rounded to cents; below it the result is 0. Without an amounts record it is empty, not 0.
CValue& CNietOntvangenBijdragen::Toeslag(CValue& result, const CValue&, bool, bool) {
    const CAmountsRecord* amounts = CAmountsRecord::Current();
    if (!IsActive() || amounts == nullptr) return result = EmptyNumber();
    CValue difference, minimum;
    BijdragenVerschil(difference);
    MinimaalBijdrageTekort(minimum);
    if (ValueGreaterOrEqual(difference, minimum))
        result = MultiplyByNumber(difference, amounts->UncoveredContributionFactor());
    else
        result = CValue::FromInt(0);
    RoundAmount(result);
    return result;
}

CValue& CNietOntvangenBijdragen::txtDeel(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::OfKind(ValueKind::String);
    return result = CValue::FromText(PersonWorks(false) && PersonWorks(true) ? "1/3" : "1/6");
}

// ---------------------------------------------------------------------------
// The child row's allowance rules

CValue& CKind::TotaalBerekendeKosten(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive())
            out = EmptyNumber();
        else
            Opvang()->BerekendeKosten(out);
    });
}

// Costs of 1000.00 give 166.67 after rounding. This rounded value is what the contribution cap and
// the one-sixth supplement use.
CValue& CKind::EenZesdeDeel(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CValue costs;
        out = IsActive() ? DivideByNumber(TotaalBerekendeKosten(costs), 6.0) : EmptyNumber();
        RoundAmount(out);
    });
}

CValue& CKind::EenDerdeDeel(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CValue costs;
        out = IsActive() ? DivideByNumber(TotaalBerekendeKosten(costs), 3.0) : EmptyNumber();
        RoundAmount(out);
    });
}

CValue& CKind::Toeslag(CValue& result, const CValue&, bool, bool) {
    // Add-assign skips empty terms: a child without any active block has no
    // allowance at all, not 0.
    result = EmptyNumber();
    if (!IsActive()) return result;
    CValue term;
    result.AddAssign(Basis()->Toeslag(term));
    result.AddAssign(BasisOntbrekendePartner()->Toeslag(term));
    result.AddAssign(NietOntvangenBijdragen()->Toeslag(term));
    return result;
}

// Unlike VanGemeenteOfUWV, the two municipal contributions are added here without the one-sixth
// cap.
CValue& CKind::TotaalBijdrageVanWerkgeverGemeenteOfUWV(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    // The employer's part is not asked in this product.
    const CValue employer = CValue::FromInt(0);
    CValue applicant, partner;
    Opvang()->BijdrageAangeverGemeente()->Bedrag(applicant);
    Opvang()->BijdragePartnerGemeente()->Bedrag(partner);
    return result = AddValues(AddValues(employer, applicant), partner);
}

CValue& CKind::HeeftExtraToeslagen(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result,
                      IsActive() && (BasisOntbrekendePartner()->IsActive() || NietOntvangenBijdragen()->IsActive()));
}

// An inactive child, or one without a list, is never first.
bool CKind::IsFirstChild() {
    CKinderen* list = List();
    return IsActive() && list != nullptr && StoredRowIndex() == list->FirstChildIndex();
}

// ---------------------------------------------------------------------------
// The first child: most hours of care, then the lowest costs, then the
// lowest citizen service number (a child with a number before one without).

namespace {

// An inactive list gives row 0. The start is the first row whose care node is active, or row 0
// when none is. Later rows replace it only when strictly better, so ties keep the earlier row. For
// example, hours 10, 12 and 12 with costs 300, 500 and 400 make row 2 first.
int PickFirstChild(CKinderen& list) {
    if (!list.IsActive()) return 0;
    int best = 0;
    for (int i = 0; i < CKinderen::kRowCount; ++i) {
        if (list.Kind(i)->Opvang()->IsActive()) {
            best = i;
            break;
        }
    }
    CValue bestHours = list.Kind(best)->Opvang()->TotalHours();
    CValue bestCosts;
    list.Kind(best)->Opvang()->BerekendeKosten(bestCosts);
    CValue bestNumber = list.Kind(best)->SofiNumber();

    for (int i = best + 1; i < CKinderen::kRowCount; ++i) {
        COpvang* opvang = list.Kind(i)->Opvang();
        const CValue hours = opvang->TotalHours();
        CValue costs;
        opvang->BerekendeKosten(costs);
        const CValue number = list.Kind(i)->SofiNumber();

        bool better = false;
        if (ValueGreater(hours, bestHours)) {
            better = true;
        } else if (ValueEquals(hours, bestHours)) {
            if (ValueLess(costs, bestCosts)) {
                better = true;
            } else if (ValueEquals(costs, bestCosts)) {
                // When both numbers are present, the lower integer wins. When they are equal, or
                // both are missing, the current best stays.
                if (!number.IsEmpty() && !bestNumber.IsEmpty() && ValueToInteger(number) < ValueToInteger(bestNumber))
                    better = true;
                if (!number.IsEmpty() && bestNumber.IsEmpty()) better = true;
            }
        }
        if (better) {
            best = i;
            bestHours = hours;
            bestCosts = costs;
            bestNumber = number;
        }
    }
    return best;
}

}  // namespace

// The picked row is kept in the cache as an integer value and converted back on every call.
int CKinderen::FirstChildIndex() {
    // Every child's percentage asks for it; it compares all rows.
    static CRuleSlot slot;
    CValue index;
    CachedValue(slot, this, index, [this](CValue& out) { out = CValue::FromInt(PickFirstChild(*this)); });
    return static_cast<int>(ValueToInteger(index));
}
