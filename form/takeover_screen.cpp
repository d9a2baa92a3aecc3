/*
 * Holds the data found for the applicant and offers it on a take-over screen: the applicant's own
 * fields, an address, a partner, up to kChildren children each with a childcare node, an account
 * number and an intermediary, most with an own take-over tick. Each found sub-node takes part only
 * when the screen's matching found flag is set; a child follows its found check item instead, and
 * the childcare node follows its child. ACTDoOk copies the applicant fields and each ticked part
 * into the shared application nodes through WriteTakenOver, in a fixed order. It then writes false
 * to the document's show flag so the screen closes.
 */
#include "form/takeover_screen.h"

#include "core/node/cached_truth.h"
#include "form/childcare.h"
#include "form/children.h"
#include "form/form_document.h"
#include "form/form_texts.h"
#include "form/person_containers.h"
#include "form/persons.h"

namespace {

using FoundFlag = CValue& (COverTeNemenGegevens::*)(CValue&, const CValue&, bool, bool);

// The found flag of the screen node above `node`.
bool ParentFound(const CDataNode& node, FoundFlag flag) {
    // A parent that is not the take-over screen counts as not found.
    auto* screen = dynamic_cast<COverTeNemenGegevens*>(node.Parent());
    return screen && screen->Found(flag);
}

// A tick as the screen shows it: a node that takes no part (a child that
// was not found) reads as not ticked.
template <class Node, class Member>
bool IsTicked(Node* node, Member member) {
    CValue ticked;
    // Read with evenIfInactive false; as the comment above says, an inactive node reads as not
    // ticked.
    return ValueIsTrue((node->*member)(ticked, g_undefinedValue, false, false));
}

// One found value into one field of the application. The found node takes
// part whenever its tick is read as set.
template <class Source, class SourceMember, class Target, class TargetMember>
void CopyMember(Source* source, SourceMember from, Target* target, TargetMember to) {
    // A missing source or target skips the copy without an error, so callers can pass optional
    // nodes straight in.
    if (!source || !target) return;
    CValue value;
    // The source is read with evenIfInactive true, so values of nodes that do not take part are
    // still copied.
    WriteTakenOver(target, to, (source->*from)(value, g_undefinedValue, true, false));
}

// The initials as written, one blank when there are any, and the surname:
// at most the length of a person's name.
CValue NameOf(const CValue& initials, const CValue& surname) {
    // For example, initials "A.B." and surname "Jansen" give "A.B. Jansen". Empty initials give
    // the surname alone, with no leading blank.
    std::string name = initials.IsEmpty() ? std::string() : initials.ToText() + " ";
    if (!surname.IsEmpty()) name += surname.ToText();
    // The name is cut at kMaxNameLength characters, which may cut the surname.
    if (name.size() > CFormDocument::kMaxNameLength) name.resize(CFormDocument::kMaxNameLength);
    // Both parts empty still give a String-kind value, with empty text.
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = name;
    return value;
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
    // Active exactly while the screen's address-found flag is set.
    return CachedTruth(slot, this, [this] { return ParentFound(*this, &COverTeNemenGegevens::bAdresGevonden); });
}

CValue& CGevondenAdres::TXTLand(CValue& result, const CValue&, bool, bool) {
    CValue land;
    cLand(land);
    // No country code gives an empty String-kind value rather than a looked-up name.
    if (land.IsEmpty()) return result = CValue::OfKind(ValueKind::String);
    // The country code is read as one character and turned into its name.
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
    // Active exactly while the screen's partner-found flag is set.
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
    // Follows the found child above it. The self check keeps a node that is its own parent from
    // counting as active.
    return CachedTruth(slot, this, [this] { return Parent() && Parent() != this && Parent()->IsActive(); });
}

CValue& CGevondenOpvang::TXTSoortOpvang(CValue& result, const CValue&, bool, bool) {
    CValue kind;
    cSoortOpvang(kind);
    const char letter = kind.IsEmpty() ? ' ' : ValueToChar(kind);
    // Only 'B' and 'D' have a text; any other letter, or none, gives an empty String.
    if (letter == 'B') return result = CValue::FromText("Buitenschoolse opvang");
    if (letter == 'D') return result = CValue::FromText("Dagopvang");
    return result = CValue::OfKind(ValueKind::String);
}

CValue& CGevondenOpvang::TXTInBuitenland(CValue& result, const CValue&, bool, bool) {
    // An inactive node gives an empty String rather than "Nee", so a child that was not found
    // shows nothing.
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
        // Uses the element index set in CreateChildren to find this child's own found check item.
        // Without that index every child would read item 0.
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
    // Gives each child its position, which IsActive uses to find the matching found check item.
    for (int i = 0; i < kChildren; ++i) m_kind.At(i)->SetElementIndex(i);
    m_rekeningnummer.Create(1, "rekeningnummer", this);
    m_tussenpersoon.Create(1, "tussenpersoon", this);
}

CCheckItem* COverTeNemenGegevens::KindGevonden(int i) const {
    // Out-of-range indexes give null, which IsActive reads as not found.
    return i >= 0 && i < m_kindGevonden.Count() ? m_kindGevonden.At(i) : nullptr;
}

CGevondenKind* COverTeNemenGegevens::Kind(int i) const {
    return i >= 0 && i < m_kind.Count() ? m_kind.At(i) : nullptr;
}

bool COverTeNemenGegevens::Found(FoundFlag flag) {
    CValue found;
    // The flag is read with evenIfInactive false.
    return ValueIsTrue((this->*flag)(found, g_undefinedValue, false, false));
}

CValue& COverTeNemenGegevens::ACTDoOk(CValue& result, const CValue&, bool, bool) {
    auto* document = dynamic_cast<CFormDocument*>(Parent());
    // Falls back to the global form document when the screen's parent is not one. With neither,
    // only the copies that do not need the document run.
    if (!document) document = GetFormDocument();
    // The applicant is copied without a tick. The address, partner, children, account and
    // intermediary each need their own tick.
    CopyApplicant(document ? document->Aangever() : nullptr);
    CopyAddress();
    CopyPartner(document ? document->PartnerPerson() : nullptr);
    CopyChildren();
    CopyAccount();
    CopyIntermediary();
    // Hiding the screen comes last, after all copies.
    if (document) WriteTakenOver(document, &CFormDocument::bToonOverTeNemenGegevens, CValue::FromBool(false));
    // Always reports success; missing or unticked parts are simply skipped.
    return result = CValue::FromBool(true);
}

void COverTeNemenGegevens::CopyApplicant(CAangever* applicant) {
    if (!applicant) return;
    CValue initials;
    CValue surname;
    CValue birth;
    // Read with evenIfInactive true, so the applicant fields are copied whatever the screen's
    // state.
    sVoorlettersAangever(initials, g_undefinedValue, true);
    sAchternaamAangever(surname, g_undefinedValue, true);
    dGeboorteAangever(birth, g_undefinedValue, true);
    // The initials field stores the letters only, while NameOf below keeps the initials as they
    // were written.
    WriteTakenOver(applicant, &CAangever::sVoorletters, LettersOnly(initials));
    WriteTakenOver(applicant, &CAangever::sAchternaam, surname);
    // The name keeps the initials as they were written, dots and all.
    WriteTakenOver(applicant, &CAangever::sNaam, NameOf(initials, surname));
    WriteTakenOver(applicant->Geboorte(), &CGeboorte::dGeboorte, birth);
}

void COverTeNemenGegevens::CopyAddress() {
    CGevondenAdres* found = Adres();
    CPersoon* target = SharedPersoon();
    if (!found || !target || !IsTicked(found, &CGevondenAdres::bOvernemen)) return;
    CopyMember(found, &CGevondenAdres::sStraat, target, &CPersoon::sStraat);
    CopyMember(found, &CGevondenAdres::sHuisnummer, target, &CPersoon::sHuisnummer);
    CopyMember(found, &CGevondenAdres::sPostcode, target, &CPersoon::sPostcode);
    CopyMember(found, &CGevondenAdres::sPlaats, target, &CPersoon::sWoonplaats);
    CopyMember(found, &CGevondenAdres::sTelefoon, target, &CPersoon::sTelefoon);
    CValue land;
    found->cLand(land, g_undefinedValue, true);
    // No found country means the family lives in the Netherlands. The answer 'J' is written and
    // the country field is left untouched.
    if (land.IsEmpty()) {
        WriteTakenOver(target->WoontMetGezinInNederland(), &CYesNoQuestion::cAntwoord, CValue::FromChar('J'));
        return;
    }
    // A found country answers 'N' and then stores the country code in the country question.
    WriteTakenOver(target->WoontMetGezinInNederland(), &CYesNoQuestion::cAntwoord, CValue::FromChar('N'));
    WriteTakenOver(target->Land(), &CLandVraag::cAntwoord, land);
}

void COverTeNemenGegevens::CopyPartner(CAangever* partner) {
    CGevondenPersoon* found = Partner();
    // Needs both a found partner that is ticked and a partner person in the document.
    if (!found || !partner || !IsTicked(found, &CGevondenPersoon::bOvernemen)) return;
    CValue initials;
    found->sVoorletters(initials, g_undefinedValue, true);
    WriteTakenOver(partner, &CAangever::sVoorletters, LettersOnly(initials));
    CopyMember(found, &CGevondenPersoon::sAchternaam, partner, &CAangever::sAchternaam);
    CopyMember(found, &CGevondenPersoon::dGeboorte, partner->Geboorte(), &CGeboorte::dGeboorte);
    CopyMember(found, &CGevondenPersoon::soFiNr, partner->SoFi(), &CSoFi::sNr);
}

void COverTeNemenGegevens::CopyChildren() {
    CKinderen* rows = SharedKinderen();
    if (!rows) return;
    // Ticked children fill the rows from the top, without gaps.
    int row = 0;
    // Stops once every available row is used, so surplus ticked children are dropped. For example,
    // with children 0 and 2 ticked, they fill rows 0 and 1.
    for (int i = 0; i < kChildren && row < rows->RowCount(); ++i) {
        CGevondenKind* found = Kind(i);
        if (!found || !IsTicked(found, &CGevondenKind::bOvernemen)) continue;
        CKind* target = rows->Kind(row);
        // A missing row ends the loop, because later rows would leave a gap.
        if (!target) break;
        CopyChild(*found, *target);
        // Written after each copy, so the visible row count always equals the number of rows
        // filled so far (2 in the example above).
        WriteTakenOver(rows, &CKinderen::iAantalZichtbareRegels, CValue::FromDouble(row + 1));
        ++row;
    }
}

void COverTeNemenGegevens::CopyChild(CGevondenKind& found, CKind& target) {
    CopyMember(&found, &CGevondenKind::sVoornaam, &target, &CKind::sVoornaam);
    CValue initials;
    found.sVoorletters(initials, g_undefinedValue, true);
    WriteTakenOver(&target, &CKind::sVoorletters, LettersOnly(initials));
    CopyMember(&found, &CGevondenKind::sAchternaam, &target, &CKind::sAchternaam);
    CopyMember(&found, &CGevondenKind::dGeboorte, &target, &CKind::dGeboortedatum);
    CopyMember(&found, &CGevondenKind::soFiNr, target.SoFi(), &CSoFi::sNr);

    CGevondenOpvang* care = found.Opvang();
    COpvang* targetCare = target.Opvang();
    // A child without childcare on either side keeps only the personal fields.
    if (!care || !targetCare) return;
    COpvanginstelling* centre = targetCare->Opvanginstelling();
    CopyMember(care, &CGevondenOpvang::sNaam, centre, &COpvanginstelling::sNaam);
    CopyMember(care, &CGevondenOpvang::sHuisnummer, centre, &COpvanginstelling::sHuisnummer);
    CopyMember(care, &CGevondenOpvang::sHuisnummerToevoeging, centre, &COpvanginstelling::sHuisnummertoevoeging);
    CopyMember(care, &CGevondenOpvang::sPostcode, centre, &COpvanginstelling::sPostcode);
    CValue abroad;
    care->bInBuitenland(abroad, g_undefinedValue, true);
    // An abroad flag that is not true, including empty, is written as 'N'.
    WriteTakenOver(centre ? centre->GevestigdInBuitenland() : nullptr, &CYesNoQuestion::cAntwoord,
                   CValue::FromChar(ValueIsTrue(abroad) ? 'J' : 'N'));
    CopyMember(care, &CGevondenOpvang::cSoortOpvang, targetCare->SoortKinderopvang(), &CSoortKinderopvang::cAntwoord);
}

void COverTeNemenGegevens::CopyAccount() {
    CGevondenRekeningnummer* found = Rekeningnummer();
    // Copies the account number only when the found account is ticked.
    if (!found || !IsTicked(found, &CGevondenRekeningnummer::bOvernemen)) return;
    CopyMember(found, &CGevondenRekeningnummer::sNr, SharedRekening(), &CRekening::sNr);
}

void COverTeNemenGegevens::CopyIntermediary() {
    CGevondenTussenpersoon* found = Tussenpersoon();
    CTussenpersoon* target = SharedTussenpersoon();
    if (!found || !target || !IsTicked(found, &CGevondenTussenpersoon::bOvernemen)) return;
    // The use-of-an-intermediary answer 'J' is written before the details node is checked, so it
    // is set even when no details node exists.
    WriteTakenOver(target->MaaktGebruikVan(), &CYesNoQuestion::cAntwoord, CValue::FromChar('J'));
    CTussenpersoonGegevens* data = target->TussenpersoonGegevens();
    if (!data) return;
    CopyMember(found, &CTussenpersoonGegevens::sNaam, data, &CTussenpersoonGegevens::sNaam);
    // The found and target sub-nodes may be null; CopyMember then skips that field.
    CopyMember(found->PostbusnummerVraag(), &CYesNoQuestion::cAntwoord, data->PostbusnummerVraag(),
               &CYesNoQuestion::cAntwoord);
    CopyMember(found->PostbusGegevens(), &CPostbusGegevens::sPostbusnummer, data->PostbusGegevens(),
               &CPostbusGegevens::sPostbusnummer);
    CopyMember(found->AdresGegevens(), &CAdresGegevens::sStraat, data->AdresGegevens(), &CAdresGegevens::sStraat);
    CopyMember(found->AdresGegevens(), &CAdresGegevens::sHuisnummer, data->AdresGegevens(),
               &CAdresGegevens::sHuisnummer);
    CopyMember(found, &CTussenpersoonGegevens::sPostcode, data, &CTussenpersoonGegevens::sPostcode);
    CopyMember(found, &CTussenpersoonGegevens::sWoonplaats, data, &CTussenpersoonGegevens::sWoonplaats);
    CopyMember(found, &CTussenpersoonGegevens::sTel, data, &CTussenpersoonGegevens::sTel);
}
