/*
 * Holds a signer's PIN and DigiD input and the checks over it. The signature type is kept in the
 * file-scope g_signatureType and read and written through cHandtekeningType by every node, so
 * setting it on one signer sets it for all. In the base, IsActive answers false, so every rule
 * gated on it gives its inactive answer: no error or warning, ViaDigiD false, ViaPin true.
 * AfterMemberChange reacts only to changes of the type member.
 */
#include "core/doc/signature.h"

#include "core/doc/document_base.h"
#include "core/doc/person_base.h"
#include "core/doc/send_node.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"

QV_BEGIN_MEMBERS(CHandtekening)
    QV_MEMBER(sPin1, UnsavedField)
    QV_MEMBER(sPin2, UnsavedField)
    QV_MEMBER(sDigiDUID, UnsavedField)
    QV_MEMBER(sDigiDPWD, UnsavedField)
    QV_MEMBER(cHandtekeningType, UnsavedField)
    QV_MEMBER(ResetPin, Rule)
    QV_MEMBER(ViaDigiD, Rule)
    QV_MEMBER(ViaPin, Rule)
    QV_MEMBER(ERRPinOngelijk, Rule)
    QV_MEMBER(ERRPinTeKort, Rule)
    QV_MEMBER(ERRPinTeKortPin2, Rule)
    QV_MEMBER(WRNDigiDUidNietOK, Rule)
    QV_MEMBER(WRNDigiDPwdNietOK, Rule)
    QV_MEMBER(ERRDigiDAccountsGelijk, Rule)
QV_END_MEMBERS

namespace {

// A PIN must have exactly this many characters, which is also the width of the sPin fields.
constexpr size_t kPinLength = 5;
// The user-name and password bounds below are inclusive. Each maximum equals its field's width.
constexpr size_t kMinUserName = 4;
constexpr size_t kMaxUserName = 38;
constexpr size_t kMinPassword = 8;
constexpr size_t kMaxPassword = 32;
constexpr int kPinChosenMessage = 5510;

// Storage behind cHandtekeningType for all signature nodes. Being file-scope, it keeps its value
// from one document to the next unless ResetSharedForTesting or a write clears it.
CValue g_signatureType = CharField();

// Plain ASCII tests: the toolkit's locale must not change what a letter is.
bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool IsUserNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigitChar(c) || c == '-' || c == '_';
}

// True at the first ASCII digit. An empty text gives false.
bool HasDigit(std::string_view text) {
    for (char c : text) {
        if (IsDigitChar(c)) return true;
    }
    return false;
}

// Follows the path from person to send node to signature. A null at any step gives null, which
// ERRDigiDAccountsGelijk treats as no duplicate.
CHandtekening* SignatureOf(CPersonBase* person) {
    CVerzend* send = person ? person->Verzend() : nullptr;
    return send ? send->Handtekening() : nullptr;
}

}  // namespace

void CHandtekening::ResetSharedForTesting() {
    g_signatureType = CharField();
}

void CHandtekening::CreateChildren() {}

bool CHandtekening::IsActive() {
    return false;
}

// Reads and writes the shared g_signatureType instead of storage of its own. The thunk it passes
// is the same one AfterMemberChange compares against.
CValue& CHandtekening::cHandtekeningType(CValue& result, const CValue& newValue, bool evenIfInactive, bool notify) {
    return AccessField(g_signatureType, &MemberThunk<CHandtekening, &CHandtekening::cHandtekeningType>, result,
                       newValue, evenIfInactive, notify);
}

// An empty type matches no letter. Otherwise the stored Char is compared case-sensitively, so "D"
// tested against 'P' is false.
bool CHandtekening::TypeIs(char letter) {
    CValue type;
    cHandtekeningType(type);
    return !type.IsEmpty() && type.character == letter;
}

void CHandtekening::AfterMemberChange(MemberOperation member) {
    // Other members and inactive nodes are ignored. The notice appears only for 'P'; choosing 'D'
    // shows nothing.
    if (member != &MemberThunk<CHandtekening, &CHandtekening::cHandtekeningType> || !IsActive()) return;
    if (TypeIs('P')) {
        ShowMessageNow(MessageKindInfo, NumberedMessageText(kPinChosenMessage), nullptr, MessageButtonsOk);
    }
}

// Writes with evenIfInactive true so both PINs are emptied even on an inactive node, and with
// notify false. The written values are discarded.
CValue& CHandtekening::ResetPin(CValue& result, const CValue&, bool, bool) {
    const CValue empty = CValue::OfKind(ValueKind::String);
    CValue ignored;
    sPin1(ignored, empty, true, false);
    sPin2(ignored, empty, true, false);
    return result = CValue::FromBool(true);
}

CValue& CHandtekening::ViaDigiD(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && TypeIs('D'));
}

// An unset type counts as PIN, so only a type of 'D' or any letter other than 'P' makes this
// false.
CValue& CHandtekening::ViaPin(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(true);
    CValue type;
    cHandtekeningType(type);
    return result = CValue::FromBool(type.IsEmpty() || type.character == 'P');
}

// Tests for exactly 5 characters, so an empty PIN on an active node also counts as too short.
CValue& CHandtekening::ERRPinTeKort(CValue& result, const CValue&, bool, bool) {
    CValue pin;
    return result = CValue::FromBool(IsActive() && sPin1(pin).text.size() != kPinLength);
}

CValue& CHandtekening::ERRPinTeKortPin2(CValue& result, const CValue&, bool, bool) {
    CValue pin;
    return result = CValue::FromBool(IsActive() && sPin2(pin).text.size() != kPinLength);
}

// A mismatch is reported only once the second PIN has all 5 characters. A shorter or empty second
// PIN gives false, whatever the first PIN holds.
CValue& CHandtekening::ERRPinOngelijk(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(false);
    CValue first;
    CValue second;
    sPin1(first);
    sPin2(second);
    return result = CValue::FromBool(second.text.size() == kPinLength && first.text != second.text);
}

// Warns when the length falls outside 4..38 or any character is not an ASCII letter, digit, '-' or
// '_'. For example, "ab_1" passes, "abc" fails on length and "ab.cd" fails on the dot.
CValue& CHandtekening::WRNDigiDUidNietOK(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(false);
    CValue user;
    const CSecretText& name = sDigiDUID(user).text;
    bool wrong = name.size() < kMinUserName || name.size() > kMaxUserName;
    for (char c : name) wrong = wrong || !IsUserNameChar(c);
    return result = CValue::FromBool(wrong);
}

// Needs 8 to 32 characters with at least one digit. For example, "abcdefg1" passes and "abcdefgh"
// fails for lack of a digit.
CValue& CHandtekening::WRNDigiDPwdNietOK(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(false);
    CValue password;
    const CSecretText& text = sDigiDPWD(password).text;
    return result = CValue::FromBool(text.size() < kMinPassword || text.size() > kMaxPassword || !HasDigit(text));
}

// Compares the applicant's and partner's signatures found through the document, not this node. It
// answers true only when both nodes exist and are active and both user names are non-empty and
// equal.
CValue& CHandtekening::ERRDigiDAccountsGelijk(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    CHandtekening* applicant = document ? SignatureOf(document->Applicant()) : nullptr;
    CHandtekening* partner = document ? SignatureOf(document->Partner()) : nullptr;
    if (!applicant || !partner || !applicant->IsActive() || !partner->IsActive()) {
        return result = CValue::FromBool(false);
    }
    CValue first;
    CValue second;
    applicant->sDigiDUID(first);
    partner->sDigiDUID(second);
    return result = CValue::FromBool(!first.IsEmpty() && !second.IsEmpty() && first.text == second.text);
}
