/*
 * Runs the children list: a fixed number of child rows (CKind), one entry per row for an already
 * known child (CBestaand), and one count of new children (CNieuw). A row takes part either through
 * its known entry, when that entry is active and selected, or as one of the new children, who fill
 * the rows without a known entry from the top. Per-row rules check names, birth dates and citizen
 * numbers against the applicant, the partner and the other rows. The ACT rules write to a known
 * entry and to the new count and then clear all calculation caches, because the activity answers
 * of CKind and CKinderen are cached.
 */
#include "form/children.h"

#include <string>

#include "core/doc/citizen_number.h"
#include "core/node/cached_truth.h"
#include "core/node/calc_cache.h"
#include "core/node/change_journal.h"
#include "form/children_links.h"
#include "form/form_texts.h"
#include "form/question_helpers.h"

namespace {

// Windows-1252 letters folded to lower case: ASCII, the accented capitals
// 0xC0-0xDE (0xD7 is the multiplication sign) and the four capitals that
// sit in 0x8A-0x9F.
unsigned char FoldCase(unsigned char c) {
    // Capitals sit 32 below their lower-case letters, e.g. 'B' (66) becomes 'b' (98).
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // The same offset of 32 holds here, e.g. 0xC0 becomes 0xE0. 0xD7 is skipped because 0xF7 is
    // the division sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    // These four capitals have no fixed offset, so each is mapped explicitly. Every other byte,
    // lower case included, comes back unchanged.
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    // Folding never changes the length, so a length mismatch settles the answer before any byte is
    // read.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Compares one byte at a time after folding both sides, so "Anna" and "aNNA" are equal.
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Any non-empty value counts as filled, including text that is only spaces.
bool Filled(const CValue& value) {
    return !value.IsEmpty();
}

}  // namespace

// ---------------------------------------------------------------------------
// CToeslagStopzetten

QV_NO_MEMBERS(CToeslagStopzetten)

bool CToeslagStopzetten::IsActive() {
    // Needs both the node's own activity and a yes on either the change question for updating
    // everything or the one for stopping children.
    return CDataNode::IsActive() &&
           (ChangeQuestionIsYes(ChangeQuestion::UpdateEverything) || ChangeQuestionIsYes(ChangeQuestion::StopChildren));
}

// ---------------------------------------------------------------------------
// CKind

QV_BEGIN_MEMBERS(CKind)
    QV_MEMBER(sVoornaam, SavedField)
    QV_MEMBER(sVoorletters, SavedField)
    QV_MEMBER(sAchternaam, SavedField)
    QV_MEMBER(dGeboortedatum, SavedField)
    QV_MEMBER(txtVoornaam, Rule)
    QV_MEMBER(SofinrsZelfde, Rule)
    QV_MEMBER(txtNaamZelfdeSoFiNr, Rule)
    QV_MEMBER(VoornaamZelfdeEnSoFiNrLeeg, Rule)
    QV_MEMBER(TotaalBerekendeKosten, Rule)
    QV_MEMBER(EenZesdeDeel, Rule)
    QV_MEMBER(EenDerdeDeel, Rule)
    QV_MEMBER(Toeslag, Rule)
    QV_MEMBER(TotaalBijdrageVanWerkgeverGemeenteOfUWV, Rule)
    QV_MEMBER(HeeftExtraToeslagen, Rule)
    QV_MEMBER(KindOuderDanOuder, Rule)
    QV_MEMBER(GeboortedatumInDeToekomst, Rule)
    QV_MEMBER(GeboortedatumNaIngangsdatum, Rule)
    QV_MEMBER(KindOuderDanDertienJaar, Rule)
    QV_MEMBER(GeenKinderenAanwezig, Rule)
    QV_MEMBER(GeenSofiNr, Rule)
    QV_MEMBER(EDIVoorletters, Rule)
    QV_MEMBER(EDIGeenSofiNrJ, Rule)
    QV_MEMBER(TXTNaam, Rule)
    QV_MEMBER(TXTKind, Rule)
    QV_MEMBER(XMLToeslagKindStopzetten, Rule)
    QV_MEMBER(ACTSetBestaand, Rule)
    QV_MEMBER(ACTSetNieuw, Rule)
QV_END_MEMBERS

void CKind::CreateChildren() {
    // Each sub-part is created exactly once, under the name it is saved by.
    m_toeslagStopzetten.Create(1, "toeslagStopzetten", this);
    m_soFi.Create(1, "soFi", this);
    m_opvang.Create(1, "opvang", this);
    m_basis.Create(1, "basis", this);
    m_basisOntbrekendePartner.Create(1, "basisOntbrekendePartner", this);
    m_nietOntvangenBijdragen.Create(1, "nietOntvangenBijdragen", this);
}

void CKind::SetDefaults() {
    CRow::SetDefaults();
    // Stops here when the childcare block has not been created, so the defaults never touch a
    // missing node.
    if (Opvang() == nullptr) return;
    CValue ignored;
    // Each new row starts with "cared for abroad" answered 'N'.
    Opvang()->Opvanginstelling()->GevestigdInBuitenland()->cAntwoord(ignored, CValue::FromChar('N'), true, true);
}

CKinderen* CKind::List() const {
    return dynamic_cast<CKinderen*>(Parent());
}

CSoFi* CKind::SoFi() const {
    return m_soFi.At(0);
}

CValue CKind::SofiNumber() {
    CValue number;
    return SoFi()->sNr(number);
}

// The slot is static and shared by every row, and this row is passed with it. The cache must be
// cleared whenever a known entry's selection or the new count changes, which is why both ACT rules
// call CCalcCache::InvalidateAll.
bool CKind::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return ComputeIsActive(); });
}

bool CKind::ComputeIsActive() {
    if (!CDataNode::IsActive()) return false;
    CKinderen* list = List();
    if (list == nullptr) return false;
    const int index = StoredRowIndex();
    CBestaand* existing = list->Bestaand(index);
    // A row with an active known entry belongs to that child alone: it is active exactly when the
    // entry is selected, and the new count plays no part.
    if (existing->IsActive()) return existing->IsSelected();

    // The new children take the rows without an existing child, from the top.
    CValue count;
    list->Nieuw()->aAantal(count);
    // An empty or non-positive count gives no new children, so no row without a known entry is
    // active.
    int64_t remaining = ValueGreater(count, CValue::FromInt(0)) ? ValueToInteger(count) : 0;
    // Example: the count is 2 and only rows 0 and 2 have known entries. Row 3 passes only row 1
    // without an entry, so one new child remains and row 3 is active. Row 4 passes rows 1 and 3,
    // so nothing remains and row 4 is inactive.
    for (int j = 0; j < index && remaining > 0; ++j) {
        if (!list->Bestaand(j)->IsActive()) --remaining;
    }
    return remaining >= 1;
}

// The citizen number is not needed for completeness. An inactive row is never complete.
bool CKind::IsComplete() {
    if (!IsActive()) return false;
    CValue value;
    return Filled(sVoornaam(value)) && Filled(sVoorletters(value)) && Filled(sAchternaam(value)) &&
           Filled(dGeboortedatum(value));
}

bool CKind::IsEmpty() {
    // An inactive row is reported as not empty, so it is neither complete nor empty.
    if (!IsActive()) return false;
    CValue value;
    return !Filled(sVoornaam(value)) && !Filled(sVoorletters(value)) && !Filled(sAchternaam(value)) &&
           !Filled(dGeboortedatum(value)) && !Filled(SofiNumber());
}

std::string CKind::FirstNameText() {
    CValue name;
    std::string trimmed = TrimBothText(sVoornaam(name).text);
    // A blank or all-space first name becomes "het kind", so messages always have a name to show.
    return trimmed.empty() ? std::string("het kind") : trimmed;
}

CValue& CKind::txtVoornaam(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    return result = CValue::FromText(FirstNameText());
}

CValue& CKind::SofinrsZelfde(CValue& result, const CValue&, bool, bool) {
    const CValue number = SofiNumber();
    // An empty number never counts as a duplicate. Otherwise it is compared with the applicant's
    // and the partner's numbers, then with each row that IsOtherRow accepts.
    if (!IsActive() || number.IsEmpty()) return BoolResult(result, false);
    if (ValueEquals(number, PersonSofiNumber(false)) || ValueEquals(number, PersonSofiNumber(true)))
        return BoolResult(result, true);
    CKinderen* list = List();
    for (int row = 0; list != nullptr && row < CKinderen::kRowCount; ++row) {
        if (IsOtherRow(row) && ValueEquals(number, list->Kind(row)->SofiNumber())) return BoolResult(result, true);
    }
    return BoolResult(result, false);
}

CValue& CKind::txtNaamZelfdeSoFiNr(CValue& result, const CValue&, bool, bool) {
    const CValue number = SofiNumber();
    if (!IsActive() || number.IsEmpty()) return result = EmptyString();
    // Uses the same order as SofinrsZelfde and names the first match: the applicant, then the
    // partner, then the first other row.
    if (ValueEquals(number, PersonSofiNumber(false))) return result = PersonNameText(false);
    if (ValueEquals(number, PersonSofiNumber(true))) return result = PersonNameText(true);
    CKinderen* list = List();
    for (int row = 0; list != nullptr && row < CKinderen::kRowCount; ++row) {
        CKind* other = list->Kind(row);
        if (IsOtherRow(row) && ValueEquals(number, other->SofiNumber())) {
            return other->txtVoornaam(result);
        }
    }
    return result = EmptyString();
}

CValue& CKind::VoornaamZelfdeEnSoFiNrLeeg(CValue& result, const CValue&, bool, bool) {
    CKinderen* list = List();
    if (!IsActive() || list == nullptr || Filled(SofiNumber())) return BoolResult(result, false);
    // A blank name here compares as "het kind". The other row must be complete and also have no
    // number before names are compared, ignoring case.
    const std::string name = FirstNameText();
    for (int row = 0; row < CKinderen::kRowCount; ++row) {
        CKind* other = list->Kind(row);
        if (IsOtherRow(row) && other->IsComplete() && !Filled(other->SofiNumber()) &&
            EqualIgnoringCase(name, other->FirstNameText()))
            return BoolResult(result, true);
    }
    return BoolResult(result, false);
}

CValue& CKind::KindOuderDanOuder(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue birth;
    dGeboortedatum(birth);
    // True when the child is born before the applicant or before the partner.
    return BoolResult(result, ValueLess(birth, PersonBirthDate(false)) || ValueLess(birth, PersonBirthDate(true)));
}

CValue& CKind::GeboortedatumInDeToekomst(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue birth;
    return BoolResult(result, ValueGreater(dGeboortedatum(birth), Today()));
}

CValue& CKind::GeboortedatumNaIngangsdatum(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue birth;
    return BoolResult(result, ValueGreater(dGeboortedatum(birth), RequestStartDate()));
}

CValue& CKind::KindOuderDanDertienJaar(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue birth;
    // The age is taken on 1 January of the program year. Only an age above 13 triggers the rule,
    // so exactly 13 does not.
    const CValue age = AgeInYears(dGeboortedatum(birth), CValue::FromDate(1, 1, ProgramYear()));
    return BoolResult(result, ValueGreater(age, CValue::FromInt(13)));
}

CValue& CKind::GeenKinderenAanwezig(CValue& result, const CValue&, bool, bool) {
    CKinderen* list = List();
    return BoolResult(result, IsActive() && list != nullptr && list->IsEmpty());
}

CValue& CKind::GeenSofiNr(CValue& result, const CValue&, bool, bool) {
    // A row with nothing filled in raises no missing-number message; only a row that has been
    // started does.
    return BoolResult(result, IsActive() && !IsEmpty() && !Filled(SofiNumber()));
}

CValue& CKind::EDIVoorletters(CValue& result, const CValue&, bool, bool) {
    CValue initials;
    sVoorletters(initials);
    // Gives the result the kind of a four-character text field before the text is set, and keeps
    // only the letters of the initials.
    result = StringField(4);
    result.SetText(LettersOnlyText(initials.text));
    return result;
}

CValue& CKind::EDIGeenSofiNrJ(CValue& result, const CValue&, bool, bool) {
    CValue missing;
    // Missing number gives 'J'. Otherwise the result is an empty char value, not 'N'.
    return result = ValueIsTrue(GeenSofiNr(missing)) ? CValue::FromChar('J') : CValue::OfKind(ValueKind::Char);
}

CValue& CKind::TXTNaam(CValue& result, const CValue&, bool, bool) {
    // Reads the first name the same way CBestaand::IsActive does, so the answer does not depend on
    // the row being active.
    return sVoornaam(result, g_undefinedValue, true);
}

CValue& CKind::TXTKind(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    CValue name;
    if (Filled(sVoornaam(name))) return result = name;
    CValue number;
    // Without a first name the label is "Kind n", where n is the row's 1-based number.
    TXTIndexPlus1(number);
    return result = CValue::FromText("Kind " + std::string(number.text));
}

CValue& CKind::XMLToeslagKindStopzetten(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    // "N" means the child's allowance is kept. That holds when the stop question is answered no,
    // or when the change question for stopping children is answered no. Any other answer gives
    // empty text.
    const bool keep = ToeslagStopzetten()->IsNo() || ChangeQuestionIsNo(ChangeQuestion::StopChildren);
    return result = keep ? CValue::FromText("N") : EmptyString();
}

CValue& CKind::ACTSetBestaand(CValue& result, const CValue&, bool, bool) {
    result = CValue::FromBool(true);
    CKinderen* list = List();
    if (list == nullptr) return result;
    // Records whether this row was filled as a new child. Such a row then gets its known entry
    // marked as selected, and the caches are cleared because row activity depends on that
    // selection.
    CBestaand* existing = list->Bestaand(StoredRowIndex());
    if (IsActive() && existing->IsActive()) {
        m_takenAsNew = false;
    } else {
        m_takenAsNew = true;
        CValue ignored;
        existing->bGeselecteerd(ignored, CValue::FromBool(true), true, true);
        CCalcCache::InvalidateAll();
    }
    return result;
}

CValue& CKind::ACTSetNieuw(CValue& result, const CValue&, bool, bool) {
    result = CValue::FromBool(true);
    CKinderen* list = List();
    // Acts only on rows that ACTSetBestaand marked as new, so ACTSetBestaand must run first.
    if (!IsActive() || !m_takenAsNew || list == nullptr) return result;
    CNieuw* added = list->Nieuw();
    CValue count;
    added->aAantal(count);
    count.Decrement();
    // A count that drops to zero is stored as an empty number, e.g. 1 becomes 0 and then empty.
    // That way no new children are counted.
    if (ValueEquals(count, CValue::FromInt(0))) count = CValue::OfKind(ValueKind::Number);
    CValue ignored;
    added->aAantal(ignored, count, false, true);
    CCalcCache::InvalidateAll();
    return result;
}

// ---------------------------------------------------------------------------
// CBestaand

QV_NO_MEMBERS(CBestaand)

bool CBestaand::IsActive() {
    if (!CDataNode::IsActive()) return false;
    auto* list = dynamic_cast<CKinderen*>(Parent());
    CKind* kind = list != nullptr ? list->Kind(m_entryIndex) : nullptr;
    if (kind == nullptr) return false;
    // Read even if the row is inactive: the row's own activity asks this
    // entry, so an ordinary read would come back here without end.
    CValue name;
    if (Filled(kind->sVoornaam(name, g_undefinedValue, true))) return true;
    // When the name is blank now, the name from before the current change is used instead. An
    // entry whose name was just cleared stays active, and no recorded change (undefined) means
    // inactive.
    const int member = kind->MemberIndexOf(&MemberThunk<CKind, &CKind::sVoornaam>);
    const CValue& before = CChangeJournal::GetOldValue(kind->Index(), member);
    return !before.IsUndefined() && Filled(before);
}

// ---------------------------------------------------------------------------
// CNieuw

QV_BEGIN_MEMBERS(CNieuw)
    QV_MEMBER(aAantal, SavedField)
    QV_MEMBER(MaxAantal, Rule)
    QV_MEMBER(ERRTeVeel, Rule)
QV_END_MEMBERS

void CNieuw::CreateChildren() {}

CKinderen* CNieuw::List() const {
    return dynamic_cast<CKinderen*>(Parent());
}

bool CNieuw::IsActive() {
    CKinderen* list = List();
    // New children can be added only while fewer rows hold known entries than there are rows.
    return CDataNode::IsActive() && list != nullptr && list->CountExistingEntries() < CKinderen::kRowCount;
}

CValue& CNieuw::MaxAantal(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::OfKind(ValueKind::Number);
    // The maximum is the number of rows without an active known entry.
    result = CValue::FromInt(CKinderen::kRowCount - List()->CountExistingEntries());
    result.amount = 0;
    return result;
}

CValue& CNieuw::ERRTeVeel(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CValue count, maximum;
    // Flags an entered count above the number of free rows.
    return BoolResult(result, ValueGreater(aAantal(count), MaxAantal(maximum)));
}

// ---------------------------------------------------------------------------
// CKinderen

QV_BEGIN_MEMBERS(CKinderen)
    QV_MEMBER(bTaskDone, UnsavedField)
    QV_MEMBER(MeerDan1Kind, Rule)
    QV_MEMBER(ERRGeenKinderen, Rule)
    QV_MEMBER(TXTWijzigen, Rule)
    QV_MEMBER(TXTandere, Rule)
    QV_MEMBER(TXTKiesOfVul, Rule)
QV_END_MEMBERS

CKinderen::CKinderen() : CRowList(1, kRowCount) {}

void CKinderen::CreateChildren() {
    m_regels.CreateAs<CKind>(kRowCount, "regels", this);
    m_bestaand.Create(kRowCount, "bestaand", this);
    // Each known entry is told its row index, which its IsActive uses to find its row.
    for (int i = 0; i < kRowCount; ++i) m_bestaand.At(i)->SetEntryIndex(i);
    m_nieuw.Create(1, "nieuw", this);
    CRowList::CreateChildren();
}

bool CKinderen::IsActive() {
    static CRuleSlot slot;
    // The lambda captures nothing and reads only form-wide questions, so one cached answer serves
    // the whole list.
    return CachedTruth(slot, this, [] {
        if (!ApplicantHasRightToAllowance()) return false;
        return IsNewRequest() || ChangeQuestionIsYes(ChangeQuestion::UpdateEverything) ||
               ChangeQuestionIsYes(ChangeQuestion::RequestChildren) ||
               ChangeQuestionIsYes(ChangeQuestion::ChangeChildren) || ChangeQuestionIsYes(ChangeQuestion::StopChildren);
    });
}

int CKinderen::CountExistingEntries() {
    // An inactive list reports no known entries.
    if (!IsActive()) return 0;
    int count = 0;
    for (int i = 0; i < kRowCount; ++i) {
        if (m_bestaand.At(i)->IsActive()) ++count;
    }
    return count;
}

CValue& CKinderen::MeerDan1Kind(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && CountFilledRows() > 1);
}

CValue& CKinderen::ERRGeenKinderen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    int selected = 0;
    for (int i = 0; i < kRowCount; ++i) {
        if (m_bestaand.At(i)->IsSelected()) ++selected;
    }
    // Adds the selected known entries to the new count. The error shows when that total is zero or
    // less.
    CValue total = CValue::FromInt(selected);
    CValue count;
    total.AddAssign(Nieuw()->aAantal(count));
    return BoolResult(result, ValueLessOrEqual(total, CValue::FromInt(0)));
}

CValue& CKinderen::TXTWijzigen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive() || !WasRequestedBefore()) return result = EmptyString();
    return result = CValue::FromText(", wijzigen en/of stopzetten");
}

CValue& CKinderen::TXTandere(CValue& result, const CValue&, bool, bool) {
    // Needs no separate activity check: CountExistingEntries already returns 0 for an inactive
    // list, giving empty text.
    if (CountExistingEntries() == 0) return result = EmptyString();
    return result = CValue::FromText(", andere dan hierboven vermeld,");
}

CValue& CKinderen::TXTKiesOfVul(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    const bool existing = CountExistingEntries() > 0;
    const bool added = Nieuw()->IsActive();
    // Picks the instruction from whether known entries exist and whether new children can be
    // added; when neither holds the text is empty.
    if (existing && added)
        return result = CValue::FromText("Kies eerst de kinderen of vul eerst het aantal kinderen in ");
    if (existing) return result = CValue::FromText("Kies eerst de kinderen ");
    if (added) return result = CValue::FromText("Vul eerst het aantal kinderen in ");
    return result = EmptyString();
}
