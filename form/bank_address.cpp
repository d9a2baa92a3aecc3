/*
 * These are the rules behind the household's shared bank-account, address and intermediary
 * screens. Each node decides whether it takes part through IsActive, cached per node in a static
 * CRuleSlot, and most rules give an empty or false value while their node is inactive. ERR rules
 * flag bad postcodes, EDI rules build the fixed-width texts of the message from saved fields, and
 * ValidateMember checks the account number as it is typed. Activity is passed down: a child asks
 * its parent whether a sibling yes/no question admits it.
 */
#include "form/bank_address.h"

#include "core/doc/citizen_number.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/request.h"

namespace {

// Number of the message text shown for a refused account number; its placeholder gets the typed
// text.
constexpr int kMsgAccountNumberInvalid = 15404;

CValue StringOf(std::string text) {
    // Starting from EmptyString keeps the String kind and its other attributes, so only the text
    // changes.
    CValue value = EmptyString();
    value.text = std::move(text);
    return value;
}

// Left-padded to ten digits; empty for an empty field.
CValue PaddedNumber(const CValue& field) {
    std::string padded;
    if (!PadNumberTo10Digits(field, padded)) return EmptyString();
    return StringOf(std::move(padded));
}

// The text of a String field as read through its accessor.
template <class Node, class Read>
std::string FieldText(Node& node, Read read) {
    // Called with g_undefinedValue and both flags false, the accessor reads the stored value
    // instead of setting one.
    CValue value;
    (node.*read)(value, g_undefinedValue, false, false);
    // An empty field becomes "", so callers can validate or measure its length without checking
    // its kind.
    return value.IsEmpty() ? std::string() : std::string(value.text);
}

// The household is entitled and the screen belongs to the request: an
// application, a full update, or a change that names this screen.
bool SharedScreenTakesPart(CPathQuestion* (CWijzig::*changeQuestion)() const) {
    // Entitlement comes first: an applicant who is missing or not entitled keeps the screen out
    // whatever the request says.
    CAangever* applicant = Applicant();
    if (applicant == nullptr || !applicant->IsEntitled()) return false;
    CGaatDoen* gaatDoen = SharedGaatDoen();
    // An application includes every shared screen without consulting the change request.
    if (gaatDoen != nullptr && gaatDoen->Aanvraag()) return true;
    CWijzig* wijzig = SharedWijzig();
    // The member pointer selects the screen's own change question, e.g. RekeningWijzigen for the
    // account and IntermediairWijzigen for the intermediary; a missing change node keeps the
    // screen out.
    return wijzig != nullptr && (IsJ(wijzig->HelemaalBijwerken()) || IsJ((wijzig->*changeQuestion)()));
}

// A question node that was never created counts as neither yes nor no, so an unanswered question
// fails both helpers.
bool IsYes(CYesNoQuestion* question) {
    return question != nullptr && question->IsYes();
}
bool IsNo(CYesNoQuestion* question) {
    return question != nullptr && question->IsNo();
}

}  // namespace

// ---------------------------------------------------------------- rekening

QV_BEGIN_MEMBERS(CRekening)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(sNr, SavedField)
    QV_MEMBER(EDIRekNr, Rule)
QV_END_MEMBERS

void CRekening::CreateChildren() {}

bool CRekening::IsActive() {
    static CRuleSlot slot;
    // The account screen takes part under the rule shared with the intermediary screen, keyed on
    // the account-change question.
    return CachedTruth(slot, this, [] { return SharedScreenTakesPart(&CWijzig::RekeningWijzigen); });
}

CValue& CRekening::EDIRekNr(CValue& result, const CValue&, bool, bool) {
    // An inactive screen sends an empty text instead of a padded number.
    if (!IsActive()) return result = EmptyString();
    CValue number;
    sNr(number);
    return result = PaddedNumber(number);
}

bool CRekening::ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) {
    // The field is recognised by comparing its member thunk; an empty entry is not checked here.
    if (member == &MemberThunk<CRekening, &CRekening::sNr> && !value.IsEmpty()) {
        // A non-String value is checked by its text form, so the same rule applies whatever kind
        // the entry arrives as.
        const std::string typed = value.kind == ValueKind::String ? std::string(value.text) : value.ToText();
        if (!IsValidAccountNumber(typed)) {
            // The message is attached to the screen element that made the entry.
            QueueMessage(MessageKindError, ReplacePlaceholder(NumberedMessageText(kMsgAccountNumberInvalid), typed),
                         subject);
            return false;
        }
    }
    // Other members, and account numbers that pass, still go through the base class validation.
    return CDataNode::ValidateMember(member, value, subject);
}

// ----------------------------------------------------------------- persoon

QV_NO_MEMBERS(CIsRekeningGewijzigd)

bool CIsRekeningGewijzigd::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CWijzig* wijzig = SharedWijzig();
        // A missing change node does not exclude the question; only a change that touches nothing
        // but the account does.
        return CDataNode::IsActive() && !(wijzig != nullptr && wijzig->OnlyAccountChanged());
    });
}

QV_NO_MEMBERS(CWoontMetGezinInNederland)

bool CWoontMetGezinInNederland::IsActive() {
    static CRuleSlot slot;
    // Only the base activity is used, but it is cached per node like the other rules.
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}

QV_BEGIN_MEMBERS(CLandVraag)
    QV_MEMBER(cAntwoord, SavedField)
    QV_MEMBER(EDIland, Rule)
QV_END_MEMBERS

void CLandVraag::CreateChildren() {}

bool CLandVraag::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}

CValue& CLandVraag::EDIland(CValue& result, const CValue&, bool, bool) {
    // The result is a 35-character String even when the question is inactive or unanswered.
    result = StringField(35);
    if (!IsActive()) return result;
    CValue code;
    cAntwoord(code);
    // An unknown code leaves the text empty, because CountryName returns "" for it.
    if (!code.IsEmpty()) result.text = CountryName(code.character);
    return result;
}

QV_NO_MEMBERS(CLand)

bool CLand::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* persoon = dynamic_cast<CPersoon*>(Parent());
        // Only an explicit No admits the country; an unanswered residence question, or a parent
        // that is not a CPersoon, keeps it inactive.
        return CDataNode::IsActive() && persoon != nullptr && IsNo(persoon->WoontMetGezinInNederland());
    });
}

QV_BEGIN_MEMBERS(CPersoon)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(sStraat, SavedField)
    QV_MEMBER(sHuisnummer, SavedField)
    QV_MEMBER(sPostcode, SavedField)
    QV_MEMBER(sWoonplaats, SavedField)
    QV_MEMBER(sTelefoon, SavedField)
    QV_MEMBER(ERROngeldigePostcode, Rule)
    QV_MEMBER(ERRBuitenlandsePostcodeMaxZes, Rule)
    QV_MEMBER(EDIPostcode, Rule)
    QV_MEMBER(EDITelefoon, Rule)
QV_END_MEMBERS

void CPersoon::CreateChildren() {
    // Each child array holds one node, reached through the At(0) accessors.
    m_isRekeningGewijzigd.Create(1, "isRekeningGewijzigd", this);
    m_woontMetGezinInNederland.Create(1, "woontMetGezinInNederland", this);
    m_land.Create(1, "land", this);
}

bool CPersoon::IsActive() {
    static CRuleSlot slot;
    // The address follows the applicant's own activity, not the entitlement test used for the
    // shared screens.
    return CachedTruth(slot, this, [] {
        CAangever* applicant = Applicant();
        return applicant != nullptr && applicant->IsActive();
    });
}

CValue& CPersoon::ERROngeldigePostcode(CValue& result, const CValue&, bool, bool) {
    // Only a household that answered Yes to living in the Netherlands gets the Dutch check, e.g.
    // "12AB" is flagged but "1234AB" is not.
    const bool invalid =
        IsActive() && IsYes(WoontMetGezinInNederland()) && !IsValidPostcode(FieldText(*this, &CPersoon::sPostcode));
    return result = CValue::FromBool(invalid);
}

CValue& CPersoon::ERRBuitenlandsePostcodeMaxZes(CValue& result, const CValue&, bool, bool) {
    // No and an unanswered question both count as abroad here, where the only limit is six
    // characters, e.g. a seven-character "AB-1234" is flagged.
    const bool tooLong =
        IsActive() && !IsYes(WoontMetGezinInNederland()) && FieldText(*this, &CPersoon::sPostcode).size() > 6;
    return result = CValue::FromBool(tooLong);
}

CValue& CPersoon::EDIPostcode(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    const std::string postcode = FieldText(*this, &CPersoon::sPostcode);
    // An empty postcode stays empty rather than being padded with zeros by PostcodeForMessage.
    return result = postcode.empty() ? EmptyString() : StringOf(PostcodeForMessage(postcode));
}

CValue& CPersoon::EDITelefoon(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    CValue number;
    sTelefoon(number);
    // The phone number goes out left-padded to ten digits, like the account number.
    return result = PaddedNumber(number);
}

// ----------------------------------------------------------- tussenpersoon

QV_NO_MEMBERS(CMaaktGebruikVan)

QV_BEGIN_MEMBERS(CPostbusGegevens)
    QV_MEMBER(sPostbusnummer, SavedField)
QV_END_MEMBERS

void CPostbusGegevens::CreateChildren() {}

bool CPostbusGegevens::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* gegevens = dynamic_cast<CTussenpersoonGegevens*>(Parent());
        // The PO box block is shown only when the parent's PO box question is answered Yes.
        return CDataNode::IsActive() && gegevens != nullptr && gegevens->UsesPostbus();
    });
}

QV_BEGIN_MEMBERS(CAdresGegevens)
    QV_MEMBER(sStraat, SavedField)
    QV_MEMBER(sHuisnummer, SavedField)
QV_END_MEMBERS

void CAdresGegevens::CreateChildren() {}

bool CAdresGegevens::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* gegevens = dynamic_cast<CTussenpersoonGegevens*>(Parent());
        // This mirrors the PO box condition: a missing parent or an unanswered question shows the
        // street address.
        return CDataNode::IsActive() && !(gegevens != nullptr && gegevens->UsesPostbus());
    });
}

QV_BEGIN_MEMBERS(CTussenpersoonGegevens)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(sPostcode, SavedField)
    QV_MEMBER(sWoonplaats, SavedField)
    QV_MEMBER(sTel, SavedField)
    QV_MEMBER(ERROngeldigePostcode, Rule)
    QV_MEMBER(EDIpostbusOfHuisNummer, Rule)
    QV_MEMBER(EDIPostcode, Rule)
    QV_MEMBER(EDITel, Rule)
    QV_MEMBER(EDIStraat, Rule)
QV_END_MEMBERS

void CTussenpersoonGegevens::CreateChildren() {
    m_postbusnummerVraag.Create(1, "postbusnummerVraag", this);
    m_postbusGegevens.Create(1, "postbusGegevens", this);
    m_adresGegevens.Create(1, "adresGegevens", this);
}

bool CTussenpersoonGegevens::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* tussenpersoon = dynamic_cast<CTussenpersoon*>(Parent());
        // The intermediary's data is asked only when the question whether an intermediary is used
        // is answered Yes.
        return CDataNode::IsActive() && tussenpersoon != nullptr && IsYes(tussenpersoon->MaaktGebruikVan());
    });
}

bool CTussenpersoonGegevens::UsesPostbus() {
    return IsYes(PostbusnummerVraag());
}

CValue& CTussenpersoonGegevens::ERROngeldigePostcode(CValue& result, const CValue&, bool, bool) {
    // Unlike the household address, the intermediary's postcode is always checked as a Dutch one
    // while the node is active.
    const bool invalid = IsActive() && !IsValidPostcode(FieldText(*this, &CTussenpersoonGegevens::sPostcode));
    return result = CValue::FromBool(invalid);
}

CValue& CTussenpersoonGegevens::EDIpostbusOfHuisNummer(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    // The same message field holds either the PO box number or the house number, matching the
    // street text below.
    if (UsesPostbus()) {
        CPostbusGegevens* postbus = PostbusGegevens();
        if (postbus == nullptr) return result = EmptyString();
        // The PO box number is read straight into the result.
        return postbus->sPostbusnummer(result);
    }
    CAdresGegevens* adres = AdresGegevens();
    if (adres == nullptr) return result = EmptyString();
    return adres->sHuisnummer(result);
}

CValue& CTussenpersoonGegevens::EDIPostcode(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    const std::string postcode = FieldText(*this, &CTussenpersoonGegevens::sPostcode);
    return result = postcode.empty() ? EmptyString() : StringOf(PostcodeForMessage(postcode));
}

CValue& CTussenpersoonGegevens::EDITel(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    CValue number;
    sTel(number);
    return result = PaddedNumber(number);
}

CValue& CTussenpersoonGegevens::EDIStraat(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    // With a PO box the street position carries a fixed text, and the box number goes out through
    // EDIpostbusOfHuisNummer.
    if (UsesPostbus()) return result = StringOf("Postbusnummer");
    CAdresGegevens* adres = AdresGegevens();
    if (adres == nullptr) return result = EmptyString();
    return adres->sStraat(result);
}

QV_BEGIN_MEMBERS(CTussenpersoon)
    QV_MEMBER(bDone, SavedField)
QV_END_MEMBERS

void CTussenpersoon::CreateChildren() {
    m_maaktGebruikVan.Create(1, "maaktGebruikVan", this);
    m_tussenpersoonGegevens.Create(1, "tussenpersoonGegevens", this);
}

bool CTussenpersoon::IsActive() {
    static CRuleSlot slot;
    // The intermediary screen takes part under the rule shared with the account screen, keyed on
    // the intermediary-change question.
    return CachedTruth(slot, this, [] { return SharedScreenTakesPart(&CWijzig::IntermediairWijzigen); });
}
