/*
 * Registers a person's saved fields and rules, builds the person's number, birth-date and send
 * children, and answers the rules the screens query. The rules reach the current document or the
 * document context, and every action rule answers true whether or not either one exists. Only
 * SofinrsZelfde depends on the data: it compares the partner's and the applicant's numbers. The
 * send-period notice goes through the message queue, and a derived person can change its body text
 * through a virtual hook.
 */
#include "core/doc/person_base.h"

#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/files/non_fiscal_data.h"
#include "core/node/cached_truth.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"

QV_BEGIN_MEMBERS(CPersonBase)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(SofinrsZelfde, Rule)
    QV_MEMBER(VISIsWindowsVersie, Rule)
    QV_MEMBER(ACTAangifteBestaat, Rule)
    QV_MEMBER(ACTWritePaspoort, Rule)
    QV_MEMBER(ACTCheckVerzendtermijn, Rule)
QV_END_MEMBERS

namespace {

// Message and title numbers used by the send-period notice; the title is turned into text, while
// the body goes to the queue as a number.
constexpr int kSendPeriodOverMessage = 15238;
constexpr int kSendPeriodOverTitle = 1810;

// An absent person or number node leaves the value empty, so two missing numbers compare equal
// through ValueEquals.
CValue NumberOf(CPersonBase* person) {
    CValue number;
    if (person && person->SoFi()) person->SoFi()->sNr(number);
    return number;
}

}  // namespace

// CreateOnce leaves any child that a derived person's CreateChildren has already made.
void CPersonBase::CreateChildren() {
    m_soFi.CreateOnce<CSoFi>("soFi", this);
    m_geboorte.CreateOnce<CGeboorte>("geboorte", this);
    m_verzend.CreateOnce<CVerzend>("verzend", this);
}

bool CPersonBase::IsApplicant() {
    return true;
}

bool CPersonBase::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [] { return true; });
}

CValue& CPersonBase::SofinrsZelfde(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    // An inactive person, no document or no fiscal partner answers false before any number is
    // read.
    if (!IsActive() || !document || !document->HasFiscalPartner()) return result = CValue::FromBool(false);
    return result = CValue::FromBool(ValueEquals(NumberOf(document->Partner()), NumberOf(document->Applicant())));
}

CValue& CPersonBase::VISIsWindowsVersie(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(true);
}

CValue& CPersonBase::ACTAangifteBestaat(CValue& result, const CValue&, bool, bool) {
    if (CDocumentBase* document = GetCurrentDocument()) document->WarnExistingDocumentName();
    return result = CValue::FromBool(true);
}

CValue& CPersonBase::ACTWritePaspoort(CValue& result, const CValue&, bool, bool) {
    if (CDocumentBase* document = GetCurrentDocument()) SaveNonFiscalData(*document);
    return result = CValue::FromBool(true);
}

CValue& CPersonBase::ACTCheckVerzendtermijn(CValue& result, const CValue&, bool, bool) {
    CDocumentContext* context = GetDocumentContext();
    // The notice is queued only when the context hands it out; without a context nothing is queued
    // and the rule still answers true.
    if (context && context->TakeSendPeriodNotice()) {
        // The body goes through the virtual SendPeriodNoticeMessage, so a derived person can show
        // another message under the same title.
        QueueMessageTexts(MessageKindInfo, MessageButtonsOk, NumberedMessageText(kSendPeriodOverTitle),
                          {SendPeriodNoticeMessage()});
    }
    return result = CValue::FromBool(true);
}

// The default body number; derived persons override this to show another message.
int CPersonBase::SendPeriodNoticeMessage() {
    return kSendPeriodOverMessage;
}
