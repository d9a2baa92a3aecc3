/*
 * Builds the signing and sending part of the form: a signature node below each person's send node,
 * a co-residents' block whose six signatures sit in one shared container, and the rules that the
 * send message and the screens read. Most rules first check the node's cached activity, which
 * follows the person or send node above it. The XML rules take a signer slot as their argument and
 * give that signer's citizen number or PIN digest under PIN signing. The consent and declaration
 * texts depend on whether the partner and the co-residents also sign. A separate node turns a sent
 * document into a new change request by resetting the shared request and change subtrees.
 */
#include "form/signing.h"

#include <string>

#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "core/node/cached_truth.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/value/wipe.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/request.h"
#include "submission/digest/md5_hex_digest.h"

namespace {

// The form's own number of send attempts.
constexpr int kSendAttempts = 10000;
constexpr int kSendNotPossibleMessage = 15345;

// Created once, below the applicant's co-residents' block, and found below
// both send nodes.
CNodeArrayOf<CMedebewonerHandtekening> g_coResidentSignatures{CNodeArray::DeferRegistration};

// Without an environment this returns a function-local empty string, so the returned reference
// stays valid after the call.
const std::string& VariantCode() {
    static const std::string none;
    return HasEnvironment() ? GetEnvironment()->GetVariantCodeText() : none;
}

// Compares by string equality, so with no environment only an empty code in the list would match.
bool VariantIsOneOf(std::initializer_list<const char*> codes) {
    const std::string& variant = VariantCode();
    for (const char* code : codes) {
        if (variant == code) return true;
    }
    return false;
}

// Goes from a person to its send node and then to that node's signature. It gives null when either
// is missing or the signature is not a CFormSignature.
CFormSignature* SignatureOf(CAangever* person) {
    CVerzend* send = person ? person->Verzend() : nullptr;
    return send ? dynamic_cast<CFormSignature*>(send->Handtekening()) : nullptr;
}

// Gives an empty value when there is no signature, so callers can treat "no signature" like "no
// user name".
CValue DigiDUserOf(CHandtekening* signature) {
    CValue user;
    if (signature) signature->sDigiDUID(user);
    return user;
}

// Whether any co-resident signature other than `self` has this user name.
bool CoResidentHasUser(const CValue& user, const CHandtekening* self) {
    // Walks the whole shared container, active or not, and skips empty user names so two blank
    // signatures never count as equal.
    for (int i = 0; i < g_coResidentSignatures.Count(); ++i) {
        CMedebewonerHandtekening* other = g_coResidentSignatures.At(i);
        if (other == self) continue;
        const CValue otherUser = DigiDUserOf(other);
        if (!otherUser.IsEmpty() && ValueEquals(otherUser, user)) return true;
    }
    return false;
}

}  // namespace

// ---- CFormSignature

QV_NO_MEMBERS(CFormSignature)

void CFormSignature::CreateChildren() {
    // The PIN-known question is created as a one-element array and read back through element 0.
    m_pincodeBekendVraag.Create(1, "pincodeBekendVraag", this);
}

bool CFormSignature::IsActive() {
    static CRuleSlot slot;
    // The parent is the send node. The self check keeps a node that is its own parent from being
    // counted as active.
    return CachedTruth(slot, this, [this] {
        CDataNode* send = Parent();
        return send && send != this && send->IsActive();
    });
}

// An empty own user name never raises the error. Otherwise the error holds when the applicant's
// and partner's user names are equal, or when any co-resident signature has the same name as this
// one; no co-resident is skipped here because this node is not in that container.
CValue& CFormSignature::ERRDigiDAccountsGelijk(CValue& result, const CValue&, bool, bool) {
    const CValue own = DigiDUserOf(this);
    if (own.IsEmpty()) return result = CValue::FromBool(false);
    const bool personsEqual = ValueEquals(DigiDUserOf(SignatureOf(Applicant())), DigiDUserOf(SignatureOf(Partner())));
    return result = CValue::FromBool(personsEqual || CoResidentHasUser(own, nullptr));
}

// ---- CMedebewonerHandtekening

QV_BEGIN_MEMBERS(CMedebewonerHandtekening)
    QV_MEMBER(TXTNaam, Rule)
    QV_MEMBER(Sofinummer, Rule)
QV_END_MEMBERS

// The applicant knows no co-residents in this product.
bool CMedebewonerHandtekening::IsActive() {
    // Because this always returns false, CMedebewoners::CountSigners always gives 0 here, and so
    // VISOndertekenen and CoResidentsSign are always false.
    return false;
}

CValue& CMedebewonerHandtekening::TXTNaam(CValue& result, const CValue&, bool, bool) {
    return result = EmptyString();
}

CValue& CMedebewonerHandtekening::Sofinummer(CValue& result, const CValue&, bool, bool) {
    // Gives an empty String field of width 9 rather than a real number, so SignerValue turns it
    // into "NIL".
    return result = StringField(9);
}

// Passes itself as `self` so that its own entry in the shared container is not matched against
// itself.
CValue& CMedebewonerHandtekening::ERRDigiDAccountsGelijk(CValue& result, const CValue&, bool, bool) {
    const CValue own = DigiDUserOf(this);
    return result = CValue::FromBool(!own.IsEmpty() && CoResidentHasUser(own, this));
}

// ---- CMedebewoners

QV_BEGIN_MEMBERS(CMedebewoners)
    QV_MEMBER(VISOndertekenen, Rule)
QV_END_MEMBERS

void CMedebewoners::RegisterSharedContainer() {
    // Called from RegisterFormStaticContainers so the container gets its fixed place in the
    // registration order.
    g_coResidentSignatures.Register();
}

void CMedebewoners::CreateChildren() {
    // Without the product's registration the container is this node's own.
    if (!g_coResidentSignatures.IsRegistered()) g_coResidentSignatures.Register();
    // Both send nodes run this. The second finds the container already filled and returns, so the
    // six signatures are created once, below the first block.
    if (g_coResidentSignatures.HasElements()) return;
    g_coResidentSignatures.Create(kSigners, "handtekening", this);
    // Each signature stores its 0-based index, which matches its position in the container.
    for (int i = 0; i < kSigners; ++i) g_coResidentSignatures.At(i)->SetSlot(i);
}

CMedebewonerHandtekening* CMedebewoners::Signer(int slot) const {
    // Out-of-range slots, including negative ones, give null rather than reading past the
    // container.
    return slot >= 0 && slot < g_coResidentSignatures.Count() ? g_coResidentSignatures.At(slot) : nullptr;
}

int CMedebewoners::CountSigners() {
    int count = 0;
    for (int i = 0; i < g_coResidentSignatures.Count(); ++i) {
        if (g_coResidentSignatures.At(i)->IsActive()) ++count;
    }
    return count;
}

CValue& CMedebewoners::VISOndertekenen(CValue& result, const CValue&, bool, bool) {
    // Visible only when this block takes part and at least one co-resident signature is active.
    return result = CValue::FromBool(IsActive() && CountSigners() > 0);
}

// ---- CFormSend

QV_BEGIN_MEMBERS(CFormSend)
    QV_MEMBER(bVerzondenEnGewijzigd, SavedField)
    QV_MEMBER(ACTDoVerzend, Rule)
    QV_MEMBER(XMLSofiNummer, Rule)
    QV_MEMBER(XMLPinCode, Rule)
    QV_MEMBER(XMLCustIdType, Rule)
    QV_MEMBER(XMLPinProvider, Rule)
    QV_MEMBER(XMLPinType, Rule)
    QV_MEMBER(TXTAnderenStemmenIn, Rule)
    QV_MEMBER(TXTHeeftAlEerder, Rule)
    QV_MEMBER(TXTVerklaring, Rule)
    QV_MEMBER(TXTTekenen, Rule)
    QV_MEMBER(VISPin, Rule)
    QV_MEMBER(ERRTeVroegVerzenden, Rule)
    QV_MEMBER(LaatstVerzondenMinderDan1DagGeleden, Rule)
    QV_MEMBER(ERRVerzendenNaAprilJaarPlus2, Rule)
QV_END_MEMBERS

void CFormSend::CreateChildren() {
    // CreateOnce creates the signature only when none exists yet. The base children are created
    // after this node's own.
    m_handtekening.CreateOnce<CFormSignature>("handtekening", this);
    m_medebewoners.Create(1, "medebewoners", this);
    CVerzend::CreateChildren();
}

CFormSignature* CFormSend::Signature() const {
    return dynamic_cast<CFormSignature*>(Handtekening());
}

bool CFormSend::IsActive() {
    static CRuleSlot slot;
    // Active only below an active person who is also ready to send. Any other parent, or none,
    // makes it inactive.
    return CachedTruth(slot, this, [this] {
        auto* person = dynamic_cast<CAangever*>(Parent());
        return person && person->IsActive() && person->IsReadyToSend();
    });
}

void CFormSend::SetDefaults() {
    CValue ignored;
    // The medium is written before the base defaults run.
    cMedium(ignored, CValue::FromChar('I'), true, false);
    CVerzend::SetDefaults();
    // The attempt count is written after CVerzend::SetDefaults, so this value is what remains even
    // if the base writes that field as well.
    aEdiPoging(ignored, CValue::FromInt(kSendAttempts), true, false);
}

CValue& CFormSend::VISAkkoord(CValue& result, const CValue&, bool, bool) {
    auto* person = dynamic_cast<CPersonBase*>(Parent());
    CValue viaInternet;
    // The parent must be a CPersonBase that is the applicant, so the partner's send node never
    // shows the agreement.
    return result =
               CValue::FromBool(IsActive() && person && person->IsApplicant() && ValueIsTrue(ViaInternet(viaInternet)));
}

bool CFormSend::PartnerSigns() {
    // Looks at the partner's own send node, not this one, so the applicant's texts reflect whether
    // the partner signs.
    CFormSignature* signature = SignatureOf(Partner());
    return signature && signature->IsActive();
}

bool CFormSend::CoResidentsSign() {
    CMedebewoners* coResidents = Medebewoners();
    CValue signs;
    return coResidents && ValueIsTrue(coResidents->VISOndertekenen(signs));
}

int CFormSend::CountSigners() {
    if (!IsActive()) return 0;
    int count = 0;
    // Counts at most two person signatures, the applicant's and the partner's, each only when it
    // is active.
    for (CAangever* person : {static_cast<CAangever*>(Applicant()), static_cast<CAangever*>(Partner())}) {
        CFormSignature* signature = SignatureOf(person);
        if (signature && signature->IsActive()) ++count;
    }
    if (CMedebewoners* coResidents = Medebewoners()) count += coResidents->CountSigners();
    return count;
}

CValue& CFormSend::PartyText(CValue& result, const char* both, const char* partner, const char* coResidents,
                             const char* none) {
    // An inactive send node gives an empty text, whatever the parties.
    if (!IsActive()) return result = EmptyString();
    const bool p = PartnerSigns();
    const bool m = CoResidentsSign();
    // Picks the text by who signs besides the applicant. Partner and co-residents together give
    // `both`; only the partner gives `partner`; for example, partner signing and co-residents not
    // gives the partner text.
    return result = CValue::FromText(p && m ? both : p ? partner : m ? coResidents : none);
}

CValue& CFormSend::TextWhenPin(CValue& result, const char* text) {
    CFormSignature* signature = Signature();
    CValue viaPin;
    // Only the own signature's ViaPin counts. Without a signature, or without PIN signing, the
    // result is empty.
    if (signature && ValueIsTrue(signature->ViaPin(viaPin))) return result = CValue::FromText(text);
    return result = EmptyString();
}

CValue& CFormSend::ACTDoVerzend(CValue& result, const CValue&, bool, bool) {
    // In the QLAN variant the queued error message is shown and nothing is sent; the rule gives
    // false.
    if (IsVariantQLAN()) {
        QueueMessage(MessageKindError, NumberedMessageText(kSendNotPossibleMessage));
        return result = CValue::FromBool(false);
    }
    CValue done;
    bDone(done);
    // An inactive node, or one already done (bDone set and not false), reports success without
    // sending again.
    if (!IsActive() || !(done.IsEmpty() || ValueIsFalse(done))) return result = CValue::FromBool(true);
    return result = CValue::FromBool(SendElectronicMessage());
}

CHandtekening* CFormSend::SignerSignature(int slot) const {
    if (slot == 0) return SignatureOf(Applicant());
    if (slot == 1) return SignatureOf(Partner());
    CMedebewoners* coResidents = Medebewoners();
    // Slots from 2 upward map to co-resident slot minus 2; for example, slot 3 gives co-resident
    // 1. Slots beyond 7 fall out of range in Signer and give null.
    return coResidents ? coResidents->Signer(slot - 2) : nullptr;
}

CValue& CFormSend::SignerValue(CValue& result, const CValue& slotArgument, bool digest) {
    CFormSignature* own = Signature();
    CValue viaPin;
    // Without PIN signing on this node's own signature, the result is the empty String, not "NIL".
    if (!own || !ValueIsTrue(own->ViaPin(viaPin))) return result = EmptyString();
    CValue value;
    // Only a filled Number argument selects a slot. Anything else becomes -1, which selects no
    // signer and ends in "NIL".
    const bool slotGiven = slotArgument.kind == ValueKind::Number && !slotArgument.IsEmpty();
    const int64_t slot = slotGiven ? ValueToInteger(slotArgument) : -1;
    if (IsActive() && slot >= 0 && slot < kSignerSlots) {
        if (digest) {
            CHandtekening* signature = SignerSignature(static_cast<int>(slot));
            if (signature) {
                CValue pin;
                // The digest is the MD5 hex text of the signer's first PIN field. The plain PIN
                // copy is wiped right after it is hashed.
                value = Md5HexDigest(signature->sPin1(pin));
                WipeValue(pin);
            }
        } else if (slot < 2) {
            // Slots 0 and 1 read the citizen number from the person's SoFi node rather than from
            // the signature.
            CAangever* person = slot == 0 ? Applicant() : static_cast<CAangever*>(Partner());
            if (person && person->SoFi()) person->SoFi()->sNr(value);
        } else if (auto* coResident =
                       dynamic_cast<CMedebewonerHandtekening*>(SignerSignature(static_cast<int>(slot)))) {
            coResident->Sofinummer(value);
        }
    }
    // An empty value from any route (bad slot, missing signer, empty number) is sent as the
    // literal "NIL".
    if (value.IsEmpty()) return result = CValue::FromText("NIL");
    result = std::move(value);
    return result;
}

CValue& CFormSend::XMLSofiNummer(CValue& result, const CValue& newValue, bool, bool) {
    return SignerValue(result, newValue, false);
}

CValue& CFormSend::XMLPinCode(CValue& result, const CValue& newValue, bool, bool) {
    return SignerValue(result, newValue, true);
}

CValue& CFormSend::XMLCustIdType(CValue& result, const CValue&, bool, bool) {
    return TextWhenPin(result, "SOFINR");
}

CValue& CFormSend::XMLPinProvider(CValue& result, const CValue&, bool, bool) {
    return TextWhenPin(result, "Tarvelonkantoor");
}

CValue& CFormSend::XMLPinType(CValue& result, const CValue&, bool, bool) {
    return TextWhenPin(result, "MD5hashed");
}

CValue& CFormSend::TXTAnderenStemmenIn(CValue& result, const CValue&, bool, bool) {
    return PartyText(result,
                     " Ook stemmen uw toeslagpartner en medebewoner(s) ermee in dat informatie over hun inkomen en "
                     "vermogen bij u wordt opgevraagd of aan u wordt verstrekt.",
                     " Ook stemt uw toeslagpartner ermee in dat de Tarvelonkantoor informatie over zijn of haar "
                     "toetsingsinkomen bij u opvraagt of aan u verstrekt.",
                     " Ook stemmen uw medebewoner(s) ermee in dat informatie over hun inkomen en vermogen bij u "
                     "wordt opgevraagd of aan u wordt verstrekt.",
                     "");
}

CValue& CFormSend::TXTHeeftAlEerder(CValue& result, const CValue&, bool, bool) {
    return PartyText(result, "Hebben u, uw toeslagpartner en uw medebewoner(s)", "Hebben u en uw toeslagpartner",
                     "Hebben u en uw medebewoner(s)", "Hebt u");
}

CValue& CFormSend::TXTVerklaring(CValue& result, const CValue&, bool, bool) {
    return PartyText(result, "verklaren u, uw toeslagpartner en uw medebewoner(s)", "verklaren u en uw toeslagpartner",
                     "verklaren u en uw medebewoner(s)", "verklaart u");
}

CValue& CFormSend::TXTTekenen(CValue& result, const CValue&, bool, bool) {
    return PartyText(result, "uw toeslagpartner en medebewoner(s) van 18 jaar of ouder moeten",
                     "uw toeslagpartner moet", "uw medebewoner(s) van 18 jaar of ouder moeten", "");
}

CValue& CFormSend::VISPin(CValue& result, const CValue&, bool, bool) {
    // PIN fields show only for an active node in one of these four variant codes.
    return result = CValue::FromBool(IsActive() && VariantIsOneOf({"XXXX", "QEQV", "QXQV", "TEST"}));
}

CValue& CFormSend::ERRTeVroegVerzenden(CValue& result, const CValue&, bool, bool) {
    // The check applies only to product code "QZ" outside the TEST variant. Without an environment
    // it never raises.
    if (IsVariantTEST() || !HasEnvironment() || GetEnvironment()->GetProductCode() != "QZ")
        return result = CValue::FromBool(false);
    CGaatDoen* request = SharedGaatDoen();
    const CValue today = Today();
    // Raised when a request exists with its application set and today is before 1 January of the
    // program year. An empty date for today never raises.
    return result = CValue::FromBool(request && request->Aanvraag() && !today.IsEmpty() &&
                                     ValueLess(today, CValue::FromDate(1, 1, ProgramYear())));
}

CValue& CFormSend::LaatstVerzondenMinderDan1DagGeleden(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(false);
    CValue done;
    bDone(done);
    // A node already done never counts as recently sent.
    if (!done.IsEmpty() && !ValueIsFalse(done)) return result = CValue::FromBool(false);
    CValue sent;
    sEdiTijdstip(sent);
    if (sent.IsEmpty()) return result = CValue::FromBool(false);
    // The send time begins with its date, "DD-MM-JJJJ".
    const CValue sentDate = CValue::FromTextAs(ValueKind::Date, std::string_view(sent.text).substr(0, 10));
    const CValue today = Today();
    if (sentDate.IsEmpty() || today.IsEmpty()) return result = CValue::FromBool(false);
    // Compares whole days: a send on today's day number gives 0, which is less than 1, so true; a
    // send on the day before gives 1, so false.
    return result = CValue::FromBool(today.DayNumber() - sentDate.DayNumber() < 1);
}

CValue& CFormSend::ERRVerzendenNaAprilJaarPlus2(CValue& result, const CValue&, bool, bool) {
    // Returns the same test that the free function IsSendingClosed gives, so the screen error and
    // other callers agree.
    return result = CValue::FromBool(IsSendingClosed());
}

bool IsSendingClosed() {
    const CValue today = Today();
    // Strictly after the date, so 31 March of program year plus 2 still passes and the next day is
    // closed. An empty date for today never closes sending.
    return !today.IsEmpty() && ValueGreater(today, CValue::FromDate(31, 3, ProgramYear() + 2));
}

// ---- CVerzondenOpnieuwWijzigen

QV_BEGIN_MEMBERS(CVerzondenOpnieuwWijzigen)
    QV_MEMBER(cWijzigen, UnsavedField)
    QV_MEMBER(ACTNieuweWijziging, Rule)
QV_END_MEMBERS

CValue& CVerzondenOpnieuwWijzigen::ACTNieuweWijziging(CValue& result, const CValue&, bool, bool) {
    CValue answer;
    cWijzigen(answer);
    // Acts only on an active node with the answer 'J'. Any other answer leaves everything as it
    // is.
    if (IsActive() && !answer.IsEmpty() && answer.character == 'J') {
        // CheckChangeAllowed runs before the resets.
        CheckChangeAllowed(true, false);
        CGaatDoen* request = SharedGaatDoen();
        if (request) request->ResetSubtree();
        if (CWijzig* changes = SharedWijzig()) changes->ResetSubtree();
        // Marked as previously requested after the reset, so the reset does not clear the mark.
        if (request) request->SetEerderAangevraagd();
    }
    // Always gives true, whether or not anything was changed.
    return result = CValue::FromBool(true);
}
