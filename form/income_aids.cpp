/*
 * Computes the totals of the three income aids: the income-tax assessment, the annual statements
 * and the payslips. Each aid holds a block and a single input. AidTotal adds the input to the
 * block total, and the input takes part only while the block total is empty. The statement and
 * payslip blocks sum their rows. A payslip row first turns its per-period amount into a yearly one
 * through a period code. Rows and the single input are active only while their parent is.
 */
#include "form/income_aids.h"

#include "core/node/cached_truth.h"
#include "form/question_helpers.h"

namespace {

// The aid's total: the single input (empty while the block holds a total)
// plus the block's total.
CValue& AidTotal(CIncomeAid& aid, CAidInput* input, CValue& result) {
    // An inactive aid answers an empty number without reading its input or its block.
    if (!aid.IsActive()) return result = EmptyNumber();
    CValue typed;
    CValue block;
    // A null input leaves typed at its default value, which is then folded into the sum.
    if (input) input->wBedrag(typed);
    // BlockTotal is virtual, so this one routine serves all three aids, each giving its own
    // block's Totaal.
    aid.BlockTotal(block);
    return result = AddValues(typed, block);
}

}  // namespace

// ---- single input ------------------------------------------------------

QV_BEGIN_MEMBERS(CAidInput)
    QV_MEMBER(wBedrag, SavedField)
QV_END_MEMBERS

bool CAidInput::IsActive() {
    static CRuleSlot slot;
    // The input is active only while its aid is active and the block total is empty. Once the
    // block yields a total, the single input stops taking part.
    return CachedTruth(slot, this, [this] {
        CIncomeAid* aid = dynamic_cast<CIncomeAid*>(Parent());
        // A parent that is not an income aid, or an inactive aid, makes the input inactive.
        if (!aid || !aid->IsActive()) return false;
        CValue total;
        return aid->BlockTotal(total).IsEmpty();
    });
}

// ---- income tax --------------------------------------------------------

QV_BEGIN_MEMBERS(CInkomstenbelastingBlok)
    QV_MEMBER(wVerzamelinkomen, SavedField)
    QV_MEMBER(wVerandering, SavedField)
    QV_MEMBER(wBuitenland, SavedField)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

CValue& CInkomstenbelastingBlok::Totaal(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue aggregate;
    CValue change;
    CValue foreign;
    wVerzamelinkomen(aggregate);
    wVerandering(change);
    wBuitenland(foreign);
    // The aggregate income, its change and the foreign part are added in that order.
    return result = AddValues(AddValues(aggregate, change), foreign);
}

QV_BEGIN_MEMBERS(CInkomstenbelasting)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

void CInkomstenbelasting::CreateChildren() {
    m_blok.Create(1, "blok", this);
    m_invoer.Create(1, "invoer", this);
}

CValue& CInkomstenbelasting::BlockTotal(CValue& result) {
    return Blok()->Totaal(result);
}

CValue& CInkomstenbelasting::Totaal(CValue& result, const CValue&, bool, bool) {
    return AidTotal(*this, Invoer(), result);
}

// ---- annual statements -------------------------------------------------

QV_BEGIN_MEMBERS(CJaaropgaveRegel)
    QV_MEMBER(wBedrag, SavedField)
QV_END_MEMBERS

bool CJaaropgaveRegel::IsComplete() {
    CValue amount;
    // A statement row has one field, so IsComplete and IsEmpty are exact opposites.
    return !wBedrag(amount).IsEmpty();
}

bool CJaaropgaveRegel::IsEmpty() {
    CValue amount;
    return wBedrag(amount).IsEmpty();
}

bool CJaaropgaveRegel::IsActive() {
    CDataNode* parent = Parent();
    // A row takes part only when the row-list base allows it and its block is active, so
    // deactivating the aid deactivates every row.
    return CRow::IsActive() && parent && parent->IsActive();
}

QV_BEGIN_MEMBERS(CJaaropgaveBlok)
    QV_MEMBER(wVerandering, SavedField)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

CJaaropgaveBlok::CJaaropgaveBlok() : CRowList(1, kRows) {}

void CJaaropgaveBlok::CreateChildren() {
    // Creates kRows rows of the statement row type under "regels", the same count passed to
    // CRowList in the constructor.
    m_regels.CreateAs<CJaaropgaveRegel>(kRows, "regels", this);
    CRowList::CreateChildren();
}

CValue& CJaaropgaveBlok::Totaal(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue sum;
    // Every row slot is visited; a missing row leaves amount at its default, and AddValues folds
    // it into the sum.
    for (int i = 0; i < kRows; ++i) {
        CValue amount;
        if (CJaaropgaveRegel* row = Regel(i)) row->wBedrag(amount);
        sum = AddValues(sum, amount);
    }
    CValue change;
    wVerandering(change);
    // The block-wide change is added once, after all rows.
    return result = AddValues(sum, change);
}

QV_BEGIN_MEMBERS(CJaaropgave)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

void CJaaropgave::CreateChildren() {
    m_blok.Create(1, "blok", this);
    m_invoer.Create(1, "invoer", this);
}

CValue& CJaaropgave::BlockTotal(CValue& result) {
    return Blok()->Totaal(result);
}

CValue& CJaaropgave::Totaal(CValue& result, const CValue&, bool, bool) {
    return AidTotal(*this, Invoer(), result);
}

// ---- payslips ----------------------------------------------------------

QV_BEGIN_MEMBERS(CLoonstrookRegel)
    QV_MEMBER(wLoon, SavedField)
    QV_MEMBER(wVerandering, SavedField)
    QV_MEMBER(cMaanden, SavedField)
    QV_MEMBER(wVakantiegeld, SavedField)
    QV_MEMBER(wOverig, SavedField)
    QV_MEMBER(MaandInkomen, Rule)
    QV_MEMBER(MaandInkomens, Rule)
    QV_MEMBER(Totaal, Rule)
    QV_MEMBER(ERRMaandenNietGevuld, Rule)
QV_END_MEMBERS

int CLoonstrookRegel::PeriodsOf(char code) {
    // Codes "1" to "9" give 1 to 9 periods and "A" to "D" give 10 to 13, so "C" is 12. Any other
    // code, lower case included, gives 0.
    if (code >= '1' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'D') return 10 + (code - 'A');
    return 0;
}

// Twelve monthly payslips unless the user says otherwise.
void CLoonstrookRegel::SetDefaults() {
    // The base defaults are set first, so the period code "C" (12 periods) written after them is
    // the one that stays.
    CRow::SetDefaults();
    CValue ignored;
    cMaanden(ignored, CValue::FromChar('C'), true, true);
}

// The change per period alone does not make a row.
bool CLoonstrookRegel::IsComplete() {
    CValue wage;
    CValue holiday;
    CValue other;
    return !wLoon(wage).IsEmpty() || !wVakantiegeld(holiday).IsEmpty() || !wOverig(other).IsEmpty();
}

bool CLoonstrookRegel::IsEmpty() {
    CValue wage;
    CValue holiday;
    CValue other;
    // Uses the same three fields as IsComplete, so a row holding only a change per period counts
    // as empty.
    return wLoon(wage).IsEmpty() && wVakantiegeld(holiday).IsEmpty() && wOverig(other).IsEmpty();
}

bool CLoonstrookRegel::IsActive() {
    CDataNode* parent = Parent();
    return CRow::IsActive() && parent && parent->IsActive();
}

CValue& CLoonstrookRegel::MaandInkomen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue wage;
    CValue change;
    wLoon(wage);
    wVerandering(change);
    // The amount per period is the wage plus its change.
    return result = AddValues(wage, change);
}

CValue& CLoonstrookRegel::MaandInkomens(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue perPeriod;
    CValue code;
    MaandInkomen(perPeriod);
    cMaanden(code);
    // An empty or unknown code gives 0 periods. 2000 per period with code "C" gives 2000 times 12
    // = 24000.
    const int periods = code.IsEmpty() ? 0 : PeriodsOf(ValueToChar(code));
    return result = MultiplyValues(perPeriod, CValue::FromInt(periods));
}

CValue& CLoonstrookRegel::Totaal(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue periods;
    CValue holiday;
    CValue other;
    MaandInkomens(periods);
    wVakantiegeld(holiday);
    wOverig(other);
    // 24000 from the periods, 1900 holiday pay and 100 other income give a row total of 26000.
    return result = AddValues(AddValues(periods, holiday), other);
}

CValue& CLoonstrookRegel::ERRMaandenNietGevuld(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue code;
    CValue wage;
    CValue change;
    // An error only when no period code is set while a wage or a change is typed; holiday pay and
    // other income need no code.
    return BoolResult(result, cMaanden(code).IsEmpty() && (!wLoon(wage).IsEmpty() || !wVerandering(change).IsEmpty()));
}

QV_BEGIN_MEMBERS(CLoonstrookBlok)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

CLoonstrookBlok::CLoonstrookBlok() : CRowList(1, kRows) {}

void CLoonstrookBlok::CreateChildren() {
    m_regels.CreateAs<CLoonstrookRegel>(kRows, "regels", this);
    CRowList::CreateChildren();
}

CValue& CLoonstrookBlok::Totaal(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyNumber();
    CValue sum;
    for (int i = 0; i < kRows; ++i) {
        CValue rowTotal;
        // Row totals are summed over all slots; an inactive or missing row contributes its empty
        // or default value.
        if (CLoonstrookRegel* row = Regel(i)) row->Totaal(rowTotal);
        sum = AddValues(sum, rowTotal);
    }
    // A sum still Undefined after folding is replaced by EmptyNumber, so callers see an empty
    // number rather than Undefined.
    return result = sum.IsUndefined() ? EmptyNumber() : sum;
}

QV_BEGIN_MEMBERS(CLoonstrook)
    QV_MEMBER(Totaal, Rule)
QV_END_MEMBERS

void CLoonstrook::CreateChildren() {
    m_blok.Create(1, "blok", this);
    m_invoer.Create(1, "invoer", this);
}

CValue& CLoonstrook::BlockTotal(CValue& result) {
    return Blok()->Totaal(result);
}

CValue& CLoonstrook::Totaal(CValue& result, const CValue&, bool, bool) {
    return AidTotal(*this, Invoer(), result);
}
