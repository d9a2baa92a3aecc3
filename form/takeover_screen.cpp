#include "form/takeover_screen.h"

#include "core/node/cached_truth.h"

namespace {

using FoundFlag = CValue& (COverTeNemenGegevens::*)(CValue&, const CValue&, bool, bool);

// The found flag of the screen node above `node`.
bool ParentFound(const CDataNode& node, FoundFlag flag) {
    auto* screen = dynamic_cast<COverTeNemenGegevens*>(node.Parent());
    return screen && screen->Found(flag);
}

}  // namespace

QV_BEGIN_MEMBERS(CGevondenAdres)
    QV_MEMBER(bOvernemen, SavedField)
    QV_MEMBER(sStraat, SavedField)
    QV_MEMBER(sHuisnummer, SavedField)
    QV_MEMBER(sPostcode, SavedField)
    QV_MEMBER(sPlaats, SavedField)
    QV_MEMBER(sTelefoon, SavedField)
    QV_MEMBER(cLand, SavedField)
    QV_MEMBER(TXTLand, Rule)
    QV_MEMBER(VISLand, Rule)
QV_END_MEMBERS

void CGevondenAdres::CreateChildren() {}

bool CGevondenAdres::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return ParentFound(*this, &COverTeNemenGegevens::bAdresGevonden); });
}

CValue& CGevondenAdres::TXTLand(CValue& result, const CValue&, bool, bool) {
    CValue land;
    cLand(land);
    if (land.IsEmpty()) return result = CValue::OfKind(ValueKind::String);
    return result = CValue::FromText(CountryName(ValueToChar(land)));
}

CValue& CGevondenAdres::VISLand(CValue& result, const CValue&, bool, bool) {
    CValue land;
    return result = CValue::FromBool(!cLand(land).IsEmpty());
}

QV_BEGIN_MEMBERS(CGevondenPersoon)
    QV_MEMBER(bOvernemen, SavedField)
    QV_MEMBER(sVoorletters, SavedField)
    QV_MEMBER(sAchternaam, SavedField)
    QV_MEMBER(soFiNr, SavedField)
    QV_MEMBER(dGeboorte, SavedField)
QV_END_MEMBERS

void CGevondenPersoon::CreateChildren() {}

bool CGevondenPersoon::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return ParentFound(*this, &COverTeNemenGegevens::bPartnerGevonden); });
}

QV_BEGIN_MEMBERS(CGevondenOpvang)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(sPostcode, SavedField)
    QV_MEMBER(sHuisnummer, SavedField)
    QV_MEMBER(sHuisnummerToevoeging, SavedField)
    QV_MEMBER(bInBuitenland, SavedField)
    QV_MEMBER(cSoortOpvang, SavedField)
    QV_MEMBER(TXTSoortOpvang, Rule)
    QV_MEMBER(TXTInBuitenland, Rule)
QV_END_MEMBERS

void CGevondenOpvang::CreateChildren() {}

bool CGevondenOpvang::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return Parent() && Parent() != this && Parent()->IsActive(); });
}

CValue& CGevondenOpvang::TXTSoortOpvang(CValue& result, const CValue&, bool, bool) {
    CValue kind;
    cSoortOpvang(kind);
    const char letter = kind.IsEmpty() ? ' ' : ValueToChar(kind);
    if (letter == 'B') return result = CValue::FromText("Buitenschoolse opvang");
    if (letter == 'D') return result = CValue::FromText("Dagopvang");
    return result = CValue::OfKind(ValueKind::String);
}

CValue& CGevondenOpvang::TXTInBuitenland(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::OfKind(ValueKind::String);
    CValue abroad;
    return result = CValue::FromText(ValueIsTrue(bInBuitenland(abroad)) ? "Ja" : "Nee");
}

QV_BEGIN_MEMBERS(CGevondenKind)
    QV_MEMBER(sVoornaam, SavedField)
QV_END_MEMBERS

void CGevondenKind::CreateChildren() {
    m_opvang.Create(1, "opvang", this);
}

bool CGevondenKind::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* screen = dynamic_cast<COverTeNemenGegevens*>(Parent());
        CCheckItem* ticked = screen ? screen->KindGevonden(m_elementIndex) : nullptr;
        return ticked && ticked->IsSelected();
    });
}

QV_BEGIN_MEMBERS(CGevondenRekeningnummer)
    QV_MEMBER(bOvernemen, SavedField)
    QV_MEMBER(sNr, SavedField)
QV_END_MEMBERS

void CGevondenRekeningnummer::CreateChildren() {}

bool CGevondenRekeningnummer::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this,
                       [this] { return ParentFound(*this, &COverTeNemenGegevens::bRekeningnummerGevonden); });
}

QV_BEGIN_MEMBERS(CGevondenTussenpersoon)
    QV_MEMBER(bOvernemen, SavedField)
QV_END_MEMBERS

bool CGevondenTussenpersoon::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this,
                       [this] { return ParentFound(*this, &COverTeNemenGegevens::bTussenpersoonGevonden); });
}

QV_BEGIN_MEMBERS(COverTeNemenGegevens)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(sVoorlettersAangever, SavedField)
    QV_MEMBER(sAchternaamAangever, SavedField)
    QV_MEMBER(soFiNrAangever, SavedField)
    QV_MEMBER(dGeboorteAangever, SavedField)
    QV_MEMBER(bAdresGevonden, SavedField)
    QV_MEMBER(bPartnerGevonden, SavedField)
    QV_MEMBER(bRekeningnummerGevonden, SavedField)
    QV_MEMBER(bTussenpersoonGevonden, SavedField)
    QV_MEMBER(ACTDoOk, Rule)
QV_END_MEMBERS

void COverTeNemenGegevens::CreateChildren() {
    m_adres.Create(1, "adres", this);
    m_partner.Create(1, "partner", this);
    m_kindGevonden.Create(kChildren, "kindGevonden", this);
    m_kind.Create(kChildren, "kind", this);
    for (int i = 0; i < kChildren; ++i) m_kind.At(i)->SetElementIndex(i);
    m_rekeningnummer.Create(1, "rekeningnummer", this);
    m_tussenpersoon.Create(1, "tussenpersoon", this);
}

CCheckItem* COverTeNemenGegevens::KindGevonden(int i) const {
    return i >= 0 && i < m_kindGevonden.Count() ? m_kindGevonden.At(i) : nullptr;
}

CGevondenKind* COverTeNemenGegevens::Kind(int i) const {
    return i >= 0 && i < m_kind.Count() ? m_kind.At(i) : nullptr;
}

bool COverTeNemenGegevens::Found(FoundFlag flag) {
    CValue found;
    return ValueIsTrue((this->*flag)(found, g_undefinedValue, false, false));
}

// Copying the ticked data into the application comes with the take-over
// screen's own rules; until then nothing is copied.
CValue& COverTeNemenGegevens::ACTDoOk(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(false);
}
