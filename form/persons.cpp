/*
 * Finds the document's applicant and partner and implements the person rules shared by both: child
 * creation, activity, keeping the display name in step with the name fields, entitlement,
 * readiness to send and the duplicate-number checks. Entitlement is a chain of cached rules:
 * HeeftToeslagpartner follows the partner's screen, HeeftRechtZonderPartner and
 * HeeftRechtMetPartner build on it and on WorksOrInTargetGroup, HeeftRechtOpToeslagRvw joins them,
 * and IsEntitled and HeeftGeenRechtOpToeslagRvw read that result. Most rules first require the
 * person to be active, so an inactive person answers false or empty.
 */
#include "form/persons.h"

#include "core/doc/document_base.h"
#include "core/doc/shared_texts.h"
#include "core/node/cached_truth.h"
#include "form/answer_path.h"
#include "form/children.h"
#include "form/form_document.h"
#include "form/form_texts.h"
#include "form/income.h"
#include "form/person_containers.h"
#include "form/question_helpers.h"
#include "form/request.h"
#include "form/signing.h"
#include "form/work.h"

namespace {

CValue SofiNumberOf(CPersonBase* person) {
    // A missing person or SoFi node yields an empty string-kind value, which the callers treat as
    // no number.
    CValue number = CValue::OfKind(ValueKind::String);
    if (person && person->SoFi()) person->SoFi()->sNr(number);
    return number;
}

// The first child row (whether shown or not) holding the number; -1.
int ChildRowWithNumber(const CValue& number) {
    CKinderen* children = SharedKinderen();
    if (!children) return -1;
    for (int i = 0; i < CKinderen::kRowCount; ++i) {
        CKind* child = children->Kind(i);
        // Missing rows are skipped rather than ending the scan.
        if (child && ValueEquals(number, child->SofiNumber())) return i;
    }
    return -1;
}

// "Een aanvraag, wijziging of stopzetting over 2008 kunt u ... niet meer
// verzenden ..."
constexpr int kSendingClosedMessage = 15239;

}  // namespace

CAangever* Applicant() {
    CDocumentBase* document = GetCurrentDocument();
    // A missing document, or an applicant that is not a CAangever, yields nullptr.
    return document ? dynamic_cast<CAangever*>(document->Applicant()) : nullptr;
}

CPartner* Partner() {
    CDocumentBase* document = GetCurrentDocument();
    // CPartner converts to CAangever, which OtherPerson relies on when it returns this.
    return document ? dynamic_cast<CPartner*>(document->Partner()) : nullptr;
}

QV_BEGIN_MEMBERS(CAangever)
    QV_MEMBER(sVoorletters, SavedField)
    QV_MEMBER(sAchternaam, SavedField)
    QV_MEMBER(IsOuderVolgensDeRvw, Rule)
    QV_MEMBER(HeeftToeslagpartner, Rule)
    QV_MEMBER(HeeftRechtZonderPartner, Rule)
    QV_MEMBER(HeeftRechtMetPartner, Rule)
    QV_MEMBER(HeeftGeenRechtOpToeslagRvw, Rule)
    QV_MEMBER(HeeftRechtOpToeslagRvw, Rule)
    QV_MEMBER(txtNaamZelfdeSoFiNr, Rule)
    QV_MEMBER(ERRTeJong, Rule)
    QV_MEMBER(GeboortedatumInDeToekomst, Rule)
    QV_MEMBER(WRNZeerJong, Rule)
    QV_MEMBER(WRNZeerOud, Rule)
    QV_MEMBER(WRNGeenPartner, Rule)
    QV_MEMBER(EDIVoorletters, Rule)
    QV_MEMBER(EDIStoppen, Rule)
    QV_MEMBER(EDIHeeftToeslagpartnerJ, Rule)
    QV_MEMBER(EDIHeeftToeslagpartnerN, Rule)
    QV_MEMBER(XMLIngangsdatumAanvraag, Rule)
    QV_MEMBER(XMLIngangsdatumWijziging, Rule)
    QV_MEMBER(XMLOperatingSystem, Rule)
    QV_MEMBER(XMLDatumTijdAanmaak, Rule)
    QV_MEMBER(XMLLeveranciersCode, Rule)
    QV_MEMBER(XMLBerichtmodel, Rule)
    QV_MEMBER(XMLGDLnummer, Rule)
    QV_MEMBER(XMLNIAD, Rule)
    QV_MEMBER(XMLProgramExeVer, Rule)
    QV_MEMBER(GeenRechtOpRVWVerzenden, Rule)
    QV_MEMBER(GeenRechtOpRVWStoppen, Rule)
    QV_MEMBER(VISMagNietVerzenden, Rule)
    QV_MEMBER(ACTAccepteerDNMWijzigingen, Rule)
QV_END_MEMBERS

int CAangever::SendPeriodNoticeMessage() {
    // Once sending is closed, the closed-period message replaces whatever notice the base would
    // choose.
    return IsSendingClosed() ? kSendingClosedMessage : CPersonBase::SendPeriodNoticeMessage();
}

// The shared screens are filled only once: the applicant, created first,
// becomes their parent and the partner skips them.
void CAangever::CreateChildren() {
    // Shared screens are interleaved with the person's own arrays (work income, income, send,
    // screen); for the partner every CreateSharedContainer call finds its array filled and adds
    // nothing, and the base's children come last.
    CreateSharedContainer(SharedContainer::GaatDoen, this);
    CreateSharedContainer(SharedContainer::Persoon, this);
    CreateSharedContainer(SharedContainer::Wijzig, this);
    m_werkInkomen.Create(1, "werkInkomen", this);
    m_inkomen.Create(1, "inkomen", this);
    CreateSharedContainer(SharedContainer::Huishouden, this);
    CreateSharedContainer(SharedContainer::Kinderen, this);
    CreateSharedContainer(SharedContainer::Rekening, this);
    CreateSharedContainer(SharedContainer::Tussenpersoon, this);
    CreateSharedContainer(SharedContainer::Overzicht, this);
    m_verzend.CreateOnce<CFormSend>("verzend", this);
    m_scherm.Create(1, "scherm", this);
    CreateSharedContainer(SharedContainer::VerzondenOpnieuwWijzigen, this);
    CPersonBase::CreateChildren();
}

// The default activity (the parent takes part), not the person base's
// "always".
bool CAangever::IsActive() {
    static CRuleSlot slot;
    // The result is kept through CachedTruth with this function's static slot.
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}

// The base's sNaam is what the context pane, the saved file's person block
// and the document manager show; nothing else fills it. Loads and the
// journal's write-backs store it with the other fields, so only a change
// made through the change protocol (a screen's store) writes it here.
void CAangever::AfterMemberChange(MemberOperation member) {
    CPersonBase::AfterMemberChange(member);
    // Every other member returns here, so only the two name fields rebuild sNaam.
    if (member != &MemberThunk<CAangever, &CAangever::sVoorletters> &&
        member != &MemberThunk<CAangever, &CAangever::sAchternaam>)
        return;
    // An inactive person keeps its old sNaam.
    if (!IsActive()) return;
    CValue initials;
    CValue surname;
    std::string text = PersonNameText(sVoorletters(initials, g_undefinedValue, true).ToText(),
                                      sAchternaam(surname, g_undefinedValue, true).ToText());
    // The text is cut to kMaxNameLength bytes; a name one byte longer loses only its last
    // character.
    if (text.size() > CFormDocument::kMaxNameLength) text.resize(CFormDocument::kMaxNameLength);
    CValue name = CValue::OfKind(ValueKind::String);
    name.text = text;
    CValue ignored;
    sNaam(ignored, name, true, false);
}

CAangever* CAangever::OtherPerson() {
    // The applicant gets the partner and the partner gets the applicant; without a partner the
    // applicant gets nullptr.
    if (IsApplicant()) return Partner();
    return Applicant();
}

CWerkInkomen* CAangever::WerkInkomen() const {
    return m_werkInkomen.At(0);
}
CInkomen* CAangever::Inkomen() const {
    return m_inkomen.At(0);
}
CScherm* CAangever::Scherm() const {
    return m_scherm.At(0);
}

// ---- entitlement ---------------------------------------------------------

CValue& CAangever::IsOuderVolgensDeRvw(CValue& result, const CValue&, bool, bool) {
    // Always true, so the entitlement rules below depend only on the partner and work answers.
    return BoolResult(result, true);
}

// Having an allowance partner is exactly the relevance of the partner's
// screen in the answer path.
CValue& CAangever::HeeftToeslagpartner(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          CPartner* partner = Partner();
                          // A missing partner or partner screen means no allowance partner.
                          return IsActive() && partner && partner->Scherm() && partner->Scherm()->IsActive();
                      }));
}

bool CAangever::HasAllowancePartner() {
    return RuleTruth(this, &CAangever::HeeftToeslagpartner);
}

CValue& CAangever::HeeftRechtZonderPartner(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          CAangever* applicant = Applicant();
                          // Only the applicant's work answers count here, also when the rule runs
                          // on the partner node.
                          return IsActive() && RuleTruth(this, &CAangever::IsOuderVolgensDeRvw) &&
                                 !HasAllowancePartner() && applicant &&
                                 applicant->WerkInkomen()->WorksOrInTargetGroup();
                      }));
}

CValue& CAangever::HeeftRechtMetPartner(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          CAangever* applicant = Applicant();
                          CAangever* partner = Partner();
                          // With a partner, both persons' work answers must pass; if either fails,
                          // this rule does not grant entitlement.
                          return IsActive() && RuleTruth(this, &CAangever::IsOuderVolgensDeRvw) &&
                                 HasAllowancePartner() && applicant && partner &&
                                 applicant->WerkInkomen()->WorksOrInTargetGroup() &&
                                 partner->WerkInkomen()->WorksOrInTargetGroup();
                      }));
}

CValue& CAangever::HeeftRechtOpToeslagRvw(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          return IsActive() && (RuleTruth(this, &CAangever::HeeftRechtZonderPartner) ||
                                                RuleTruth(this, &CAangever::HeeftRechtMetPartner));
                      }));
}

bool CAangever::IsEntitled() {
    return RuleTruth(this, &CAangever::HeeftRechtOpToeslagRvw);
}

CValue& CAangever::HeeftGeenRechtOpToeslagRvw(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // An inactive person is neither entitled nor flagged as not entitled.
    return BoolResult(result, CachedTruth(slot, this, [this] { return IsActive() && !IsEntitled(); }));
}

bool CAangever::IsReadyToSend() {
    if (!IsActive()) return false;
    CDocumentBase* document = GetCurrentDocument();
    CValue done;
    // The person screen must be marked done before anything else counts.
    if (!document || !ValueIsTrue(document->VPersoonDone(done))) return false;
    CWijzig* wijzig = SharedWijzig();
    CGaatDoen* gaatDoen = SharedGaatDoen();
    // Entitlement is enough; otherwise an account-only change, another change or a stop still
    // makes the document ready to send.
    return IsEntitled() || (wijzig && (wijzig->OnlyAccountChanged() || wijzig->OtherThanAccountChanged())) ||
           (gaatDoen && gaatDoen->Stopzetting());
}

// ---- the same number elsewhere -------------------------------------------

// Another person or a child with the same citizen service number; an empty
// number on the other side never matches a filled one.
CValue& CAangever::SofinrsZelfde(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    const CValue own = SofiNumberOf(this);
    // An empty own number never matches, not even an empty number elsewhere.
    if (own.IsEmpty()) return BoolResult(result, false);
    // Example: own number filled, no partner so the other side is empty, and no child row holds
    // the number: the result is false.
    return BoolResult(result, ValueEquals(own, SofiNumberOf(OtherPerson())) || ChildRowWithNumber(own) >= 0);
}

CValue& CAangever::txtNaamZelfdeSoFiNr(CValue& result, const CValue&, bool, bool) {
    result = CValue::OfKind(ValueKind::String);
    if (!IsActive()) return result;
    const CValue own = SofiNumberOf(this);
    if (own.IsEmpty()) return result;
    // A match with the other person wins over a child match; the applicant then shows NaamFiPa and
    // the partner NaamAang.
    if (ValueEquals(own, SofiNumberOf(OtherPerson()))) {
        CDocumentBase* document = GetCurrentDocument();
        CTxt* texts = document ? document->Txt() : nullptr;
        // Without the text set, the result stays empty even though a match exists.
        if (!texts) return result;
        return IsApplicant() ? texts->NaamFiPa(result) : texts->NaamAang(result);
    }
    const int row = ChildRowWithNumber(own);
    // A child match shows that child's first name; no match leaves the empty string.
    if (row >= 0) SharedKinderen()->Kind(row)->txtVoornaam(result);
    return result;
}

// ---- the partner -----------------------------------------------------------

bool CPartner::IsActive() {
    static CRuleSlot slot;
    // The partner's activity follows the same screen that HeeftToeslagpartner reads.
    return CachedTruth(slot, this, [this] { return Scherm() && Scherm()->IsActive(); });
}
