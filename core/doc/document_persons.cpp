// Each person's send and signature state as the send, print and file code
// asks for it. Reads are not forced and notify nothing; so are writes. A
// person or node that does not exist reads as Undefined.
#include "core/doc/document_base.h"
#include "core/node/node_path.h"

namespace {

// Each accessor walks person, then send node, then signature; a missing link at any step gives
// null, which callers turn into Undefined or a no-op.
CVerzend* SendOf(CPersonBase* person) {
    return person ? person->Verzend() : nullptr;
}

CHandtekening* SignatureOf(CPersonBase* person) {
    CVerzend* send = SendOf(person);
    return send ? send->Handtekening() : nullptr;
}

// Resets the caller's value to a default CValue and returns it, so a missing node reads as
// Undefined.
CValue& Missing(CValue& result) {
    return result = CValue();
}

bool Truth(const CValue& value) {
    return ValueIsTrue(value);
}

}  // namespace

CValue& CDocumentBase::GetOutsideLineNumber(CValue& result) {
    CVerzend* send = SendOf(Applicant());
    CBuitenlijn* line = send ? send->OutsideLine() : nullptr;
    return line ? line->sNummer(result) : Missing(result);
}

CValue& CDocumentBase::GetCentralLineAnswer(CValue& result) {
    CVerzend* send = SendOf(Applicant());
    CVerzCentraleVraag* question = send ? send->CentralQuestion() : nullptr;
    return question ? question->cAntwoord(result) : Missing(result);
}

void CDocumentBase::SetModemMedium(bool partner) {
    CValue ignored;
    // Only the chosen person's send node is written; without one nothing happens.
    if (CVerzend* send = SendOf(partner ? Partner() : Applicant())) send->cEdiMedium(ignored, CValue::FromChar('M'));
}

bool CDocumentBase::IsPerModem() {
    CVerzend* send = SendOf(Applicant());
    CValue modem;
    // False when there is no send node as well as when PerModem is not true.
    return send && Truth(send->PerModem(modem));
}

void CDocumentBase::SetModemMessage(const CValue& value) {
    CValue ignored;
    if (CVerzend* send = SendOf(Applicant())) send->bMsgModem(ignored, value);
}

// The partner flag picks whose EDI send time is read; the medium below is always the applicant's.
CValue& CDocumentBase::GetEdiSendTime(bool partner, CValue& result) {
    CVerzend* send = SendOf(partner ? Partner() : Applicant());
    return send ? send->sEdiTijdstip(result) : Missing(result);
}

CValue& CDocumentBase::GetEdiMedium(CValue& result) {
    CVerzend* send = SendOf(Applicant());
    return send ? send->cEdiMedium(result) : Missing(result);
}

void CDocumentBase::SetEdiDone(bool partner, const CValue& value) {
    CValue ignored;
    if (CVerzend* send = SendOf(partner ? Partner() : Applicant())) send->bEdiDone(ignored, value);
}

void CDocumentBase::SetEdiSendTime(bool partner, const CValue& value) {
    CValue ignored;
    if (CVerzend* send = SendOf(partner ? Partner() : Applicant())) send->sEdiTijdstip(ignored, value);
}

void CDocumentBase::DecrementSendAttempts(bool partner) {
    CVerzend* send = SendOf(partner ? Partner() : Applicant());
    // Attempts change only while IsActive holds: the count is read, lowered by one and written
    // back, so 3 becomes 2.
    if (!send || !IsActive()) return;
    CValue attempts;
    send->aEdiPoging(attempts);
    attempts.Decrement();
    CValue ignored;
    send->aEdiPoging(ignored, attempts);
}

void CDocumentBase::SetSendType(char type) {
    CValue ignored;
    // Send type, result and time go to the currently selected person, not a fixed applicant or
    // partner.
    if (CVerzend* send = SendOf(CurrentPerson())) send->cVerzendType(ignored, CValue::FromChar(type));
}

CValue& CDocumentBase::GetSendType(CValue& result) {
    CVerzend* send = SendOf(CurrentPerson());
    if (!send) return Missing(result);
    // When cVerzendType is empty, result is overwritten with the cEdiMedium value instead.
    if (send->cVerzendType(result).IsEmpty()) send->cEdiMedium(result);
    return result;
}

void CDocumentBase::SetSendResult(bool ok) {
    CValue ignored;
    if (CVerzend* send = SendOf(CurrentPerson())) send->bVerzendOk(ignored, CValue::FromBool(ok));
}

// Reads the current person's bVerzendOk as stored, with no fallback.
CValue& CDocumentBase::GetSendResult(CValue& result) {
    CVerzend* send = SendOf(CurrentPerson());
    return send ? send->bVerzendOk(result) : Missing(result);
}

void CDocumentBase::SetSendTime(const std::string& text) {
    CValue ignored;
    if (CVerzend* send = SendOf(CurrentPerson())) send->sVerzendTijdstip(ignored, CValue::FromText(text));
}

CValue& CDocumentBase::GetSendTime(CValue& result) {
    CVerzend* send = SendOf(CurrentPerson());
    if (!send) return Missing(result);
    // Same fallback: an empty send time is replaced by the EDI send time.
    if (send->sVerzendTijdstip(result).IsEmpty()) send->sEdiTijdstip(result);
    return result;
}

CValue& CDocumentBase::GetBirthDate(bool partner, CValue& result) {
    CPersonBase* person = partner ? Partner() : Applicant();
    CGeboorte* birth = person ? person->Geboorte() : nullptr;
    return birth ? birth->Geboorte(result) : Missing(result);
}

CValue& CDocumentBase::GetMediumChoice(CValue& result) {
    CVerzend* send = SendOf(Applicant());
    return send ? send->cMedium(result) : Missing(result);
}

bool CDocumentBase::IsViaInternet() {
    CVerzend* send = SendOf(Applicant());
    CValue internet;
    return send && Truth(send->ViaInternet(internet));
}

// False if the person, send or signature node is missing, or the DigiD flag is not true.
bool CDocumentBase::IsViaDigiD() {
    CHandtekening* signature = SignatureOf(Applicant());
    CValue digiD;
    return signature && Truth(signature->ViaDigiD(digiD));
}

// Number and name read applicant or partner by flag, not by the current selection; the file code
// and document names depend on this.
CValue& CDocumentBase::GetSofiNumber(bool partner, CValue& result) {
    CPersonBase* person = partner ? Partner() : Applicant();
    CSoFi* sofi = person ? person->SoFi() : nullptr;
    return sofi ? sofi->sNr(result) : Missing(result);
}

CValue& CDocumentBase::GetPersonName(bool partner, CValue& result) {
    CPersonBase* person = partner ? Partner() : Applicant();
    return person ? person->sNaam(result) : Missing(result);
}

CValue& CDocumentBase::GetFirstPin(bool partner, CValue& result) {
    // Reads through the signature node under the send node; either one missing gives Undefined.
    CHandtekening* signature = SignatureOf(partner ? Partner() : Applicant());
    return signature ? signature->sPin1(result) : Missing(result);
}

void CDocumentBase::SetSendDone(const CValue& value) {
    CValue ignored;
    // Only the applicant's send node takes the done mark.
    if (CVerzend* send = SendOf(Applicant())) send->bDone(ignored, value);
}

bool CDocumentBase::IsAgreed(bool partner) {
    CVerzend* send = SendOf(partner ? Partner() : Applicant());
    CValue agreed;
    return send && Truth(send->VISAkkoord(agreed));
}

// Returns false whatever the document holds.
bool CDocumentBase::UsesAgeLimit27() {
    return false;
}

bool CDocumentBase::UsesFirstSendKind() {
    return false;
}
