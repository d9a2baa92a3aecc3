/*
 * Computes each person's income total from whichever income aids take part and decides which parts
 * of the income screen are active. The yearly-return answer chooses the branch. Yes activates the
 * income-tax aid; no activates the annual statements, payslips and foreign income.
 * CInkomen::Totaal adds the four part totals, and CToetsingsinkomen takes that total over and
 * checks it against the bounds of the current amounts record. The threshold never takes part.
 */
#include "form/income.h"

#include "core/files/amounts_record.h"
#include "core/node/cached_truth.h"
#include "form/question_helpers.h"

namespace {

// The aids, the test income and the foreign income hang directly under the income screen; a node
// under any other parent gets null.
CInkomen* IncomeOf(const CDataNode* node) {
    return node ? dynamic_cast<CInkomen*>(node->Parent()) : nullptr;
}

// The statement and payslip aids and the foreign income take part when no
// tax return is filed every year.
bool NoYearlyReturn(CInkomen* income) {
    // IsNo is tested rather than the absence of yes, so these parts follow only an explicit no
    // answer.
    return income && income->IsActive() && income->JaarlijksAangifte()->IsNo();
}

}  // namespace

// ---- inkomen -----------------------------------------------------------

QV_BEGIN_MEMBERS(CInkomen)
    QV_MEMBER(Totaal, Rule)
    QV_MEMBER(WRNMeerDan1RekenhulpGevuld, Rule)
    QV_MEMBER(TXTVoorAftrek, Rule)
QV_END_MEMBERS

void CInkomen::CreateChildren() {
    m_jaarlijksAangifte.Create(1, "jaarlijksAangifte", this);
    m_inkomstenbelasting.Create(1, "inkomstenbelasting", this);
    m_jaaropgave.Create(1, "jaaropgave", this);
    m_loonstrook.Create(1, "loonstrook", this);
    m_buitenland.Create(1, "buitenland", this);
    m_toetsingsinkomen.Create(1, "toetsingsinkomen", this);
    m_drempel.Create(1, "drempel", this);
}

CValue& CInkomen::Totaal(CValue& result, const CValue&, bool, bool) {
    // An inactive screen answers an empty number without asking its parts.
    if (!IsActive()) return result = EmptyNumber();
    CValue tax;
    CValue statements;
    CValue payslips;
    CValue foreign;
    // The three aid totals come from AidTotal, which answers an empty number for an inactive aid.
    // Asking every part is therefore enough to sum only the active branch.
    Inkomstenbelasting()->Totaal(tax);
    Jaaropgave()->Totaal(statements);
    Loonstrook()->Totaal(payslips);
    Buitenland()->wBedrag(foreign);
    return result = AddValues(AddValues(AddValues(tax, statements), payslips), foreign);
}

// Both the annual statements and the payslips were used for one income.
CValue& CInkomen::WRNMeerDan1RekenhulpGevuld(CValue& result, const CValue&, bool, bool) {
    CValue statements;
    CValue payslips;
    // Both totals can hold a value only when both aids are active, which happens with a no to the
    // yearly question.
    return BoolResult(result,
                      ValueIsTrue(Jaaropgave()->Totaal(statements)) && ValueIsTrue(Loonstrook()->Totaal(payslips)));
}

CValue& CInkomen::TXTVoorAftrek(CValue& result, const CValue&, bool, bool) {
    // CDrempel::IsActive answers false, so this rule gives the empty String here.
    return result = Drempel()->IsActive() ? CValue::FromText("voor aftrek ") : CValue::OfKind(ValueKind::String);
}

bool CInkomen::IsFilled() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        // Filled needs two things. The yearly question, when active, must be answered. When the
        // tax aid or the statement aid takes part, the income total must not be empty.
        CYesNoQuestion* yearly = JaarlijksAangifte();
        if (yearly->IsActive() && !yearly->IsFilled()) return false;
        if (Inkomstenbelasting()->IsActive() || Jaaropgave()->IsActive()) {
            CValue total;
            if (Totaal(total).IsEmpty()) return false;
        }
        return true;
    });
}

// ---- foreign income, test income, threshold ---------------------------

bool CBuitenland::IsActive() {
    static CRuleSlot slot;
    // Same condition as the statement and payslip aids, so foreign income appears together with
    // them.
    return CachedTruth(slot, this, [this] { return NoYearlyReturn(IncomeOf(this)); });
}

QV_BEGIN_MEMBERS(CToetsingsinkomen)
    QV_MEMBER(Totaal, Rule)
    QV_MEMBER(ERRToetsingsinkomenNietGevuld, Rule)
    QV_MEMBER(ERRTeVeelOfTeWeinig, Rule)
QV_END_MEMBERS

bool CToetsingsinkomen::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CInkomen* income = IncomeOf(this);
        // Active while any of the four parts is. With an unanswered yearly question none is, so
        // the test income stays inactive.
        return income && (income->Inkomstenbelasting()->IsActive() || income->Jaaropgave()->IsActive() ||
                          income->Loonstrook()->IsActive() || income->Buitenland()->IsActive());
    });
}

// No threshold takes part, so the test income is the income total.
CValue& CToetsingsinkomen::Totaal(CValue& result, const CValue&, bool, bool) {
    CInkomen* income = IncomeOf(this);
    // This rule does not test its own activity; it answers whatever the income screen's Totaal
    // gives.
    if (!income) return result = EmptyNumber();
    return income->Totaal(result);
}

CValue& CToetsingsinkomen::ERRToetsingsinkomenNietGevuld(CValue& result, const CValue&, bool, bool) {
    // Reports an empty total only while the test income takes part.
    if (!IsActive()) return BoolResult(result, false);
    CValue total;
    return BoolResult(result, Totaal(total).IsEmpty());
}

// Both bounds themselves are accepted; an empty total is reported by the
// rule above instead.
CValue& CToetsingsinkomen::ERRTeVeelOfTeWeinig(CValue& result, const CValue&, bool, bool) {
    CInkomen* income = IncomeOf(this);
    const CAmountsRecord* amounts = CAmountsRecord::Current();
    // Without a current amounts record there are no bounds to check, so no error is raised.
    if (!income || !amounts) return BoolResult(result, false);
    CValue total;
    income->Totaal(total);
    if (total.IsEmpty()) return BoolResult(result, false);
    // With a minimum of 10000 and a maximum of 50000, totals of 10000 and 50000 pass, while 9999
    // and 50001 give the error.
    return BoolResult(result, ValueLess(total, CValue::FromInt(amounts->MinTestIncome())) ||
                                  ValueGreater(total, CValue::FromInt(amounts->MaxTestIncome())));
}

QV_BEGIN_MEMBERS(CDrempel)
    QV_MEMBER(Bedrag, Rule)
QV_END_MEMBERS

CValue& CDrempel::Bedrag(CValue& result, const CValue&, bool, bool) {
    const CAmountsRecord* amounts = CAmountsRecord::Current();
    // CDrempel::IsActive answers false, so the amount is the empty number whatever the amounts
    // record holds.
    if (!IsActive() || !amounts) return result = EmptyNumber();
    return result = CValue::FromInt(amounts->ThresholdAmount());
}

// ---- the aids' activity ------------------------------------------------

bool CInkomstenbelasting::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CInkomen* income = IncomeOf(this);
        // Only an explicit yes to the yearly question activates the tax aid.
        return income && income->JaarlijksAangifte()->IsYes();
    });
}

bool CJaaropgave::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return NoYearlyReturn(IncomeOf(this)); });
}

bool CLoonstrook::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return NoYearlyReturn(IncomeOf(this)); });
}
