/*
 * Implements the engine's product hooks over the current form document. Each hook looks up the
 * document, applicant or send node afresh and answers a quiet default when one is missing (true,
 * false, an empty value, or nothing written). The question and check hooks first make sure a
 * calculation pass is open, then read done marks and send attempts through cached rules, and build
 * their message boxes from numbered texts with the environment's placeholder expansion.
 */
#include "form/product_functions.h"

#include "core/env/environment.h"
#include "core/node/calc_cache.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "form/form_document.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/request.h"
#include "form/signing.h"

namespace {

// Numbered message texts joined into the exit and change boxes below.
constexpr int kStopQuestion = 15343;
constexpr int kStopSure = 15344;
constexpr int kStopNotComplete = 15353;
constexpr int kStopUnsaved = 15354;
constexpr int kStopSent = 15365;
constexpr int kAlreadySent = 15397;
constexpr int kAlreadySigned = 15403;
// The one action code HandleProductAction acts on; every other code is let through.
constexpr int kResetSendScreenAction = 406;
// The longest box text, placeholders filled in.
constexpr size_t kBoxTextRoom = 1024;

// Rules read here keep their results for the pass; without a pass the
// answer path would be evaluated again for every question it asks.
void EnsureCalculationPass() {
    // An open pass is reused rather than restarted, so results already cached by the caller stay
    // valid.
    if (!CCalcCache::IsActive()) CCalcCache::BeginPass();
}

CFormSend* ApplicantSend() {
    CAangever* applicant = Applicant();
    // dynamic_cast gives nullptr when the applicant's send node is not a CFormSend, and callers
    // then treat the send as absent.
    return applicant ? dynamic_cast<CFormSend*>(applicant->Verzend()) : nullptr;
}

// The send node's done mark, one value for both persons.
CValue ApplicantSendDone() {
    // Stays a default value when there is no applicant send node.
    CValue done;
    if (CFormSend* send = ApplicantSend()) send->bDone(done);
    return done;
}

// The numbered texts joined, with what is sent named in them (an
// application, a change or a stop).
std::string RequestTexts(std::initializer_list<int> numbers) {
    std::string text = JoinMessageTexts(numbers);
    // Without an environment the joined text comes back with its placeholders unfilled.
    if (HasEnvironment()) GetEnvironment()->ExpandText(text, kBoxTextRoom, false);
    return text;
}

MessageResult AskRequestTexts(std::initializer_list<int> numbers) {
    return ShowMessageNow(MessageKindWarning, RequestTexts(numbers), nullptr, MessageButtonsYesNo);
}

}  // namespace

bool ConfirmExit() {
    EnsureCalculationPass();
    // After a failed save the document is not in its file: say so, and let
    // No (the default) keep the program open.
    CFormDocument* form = GetFormDocument();
    if (form && form->HasUnsavedData()) {
        // The document's path fills the text's placeholder, so the box names the file.
        const std::string text = ReplacePlaceholder(NumberedMessageText(kStopUnsaved), TextFromPath(form->GetPath()));
        return ShowMessageNow(MessageKindWarning, text, nullptr, MessageButtonsYesNo) == MessageResultYes;
    }
    CValue requestDone;
    // Each mark is read only when its node exists; otherwise it keeps its default value.
    if (CGaatDoen* request = SharedGaatDoen()) request->bDone(requestDone);
    const CValue sent = ApplicantSendDone();
    CValue documentDone;
    if (CFormDocument* document = GetFormDocument()) document->VDone(documentDone);

    const bool g = ValueIsTrue(requestDone);
    const bool sNo = ValueIsFalse(sent);
    const bool dNo = ValueIsFalse(documentDone);
    MessageResult answer;
    // Example: request done, send mark false and document not done give the not-complete text and
    // then the stop question; a request not done with both marks false falls through to kStopSure.
    if (g && sNo && dNo) {
        answer = AskRequestTexts({kStopNotComplete, kStopQuestion});
    } else if (sNo && ValueIsTrue(documentDone)) {
        answer = AskRequestTexts({kStopQuestion});
    } else if (ValueIsTrue(sent)) {
        answer = AskRequestTexts({kStopSent, kStopQuestion});
    } else {
        answer = AskRequestTexts({kStopSure});
    }
    return answer == MessageResultYes;
}

bool CheckBeforeDiscard() {
    EnsureCalculationPass();
    CFormSend* send = ApplicantSend();
    // No send node, or a send mark that is not true, lets the change go ahead.
    if (!send || !ValueIsTrue(ApplicantSendDone())) return true;
    CValue attempts;
    send->aEdiPoging(attempts);
    // With at least one send attempt, the change is refused only when the agreement mark is true;
    // with no attempts, the done mark alone refuses with kAlreadySigned.
    if (ValueGreater(attempts, CValue::FromInt(0))) {
        CValue agreed;
        if (!ValueIsTrue(send->VISAkkoord(agreed))) return true;
        ShowMessageNow(MessageKindError, RequestTexts({kAlreadySent}));
        return false;
    }
    ShowMessageNow(MessageKindError, RequestTexts({kAlreadySigned}));
    return false;
}

bool HasFiscalPartner() {
    EnsureCalculationPass();
    CFormDocument* document = GetFormDocument();
    // No document counts as no fiscal partner.
    return document && document->HasFiscalPartner();
}

void SetSupplierCode(const CValue& value) {
    CValue ignored;
    // The rule's result is discarded; the call only writes the value.
    if (CFormDocument* document = GetFormDocument()) document->leveranciersCode(ignored, value, false, false);
}

void SetDocumentVersion(const CValue& value) {
    CValue ignored;
    if (CFormDocument* document = GetFormDocument()) document->versieNummer(ignored, value, false, false);
}

CValue GetManagementChoice() {
    // Starts as an empty Char field, so a missing document or beheer node still answers a value of
    // that kind.
    CValue choice = CharField();
    CFormDocument* document = GetFormDocument();
    if (CBeheer* management = document ? document->Beheer() : nullptr) management->keuze(choice);
    return choice;
}

CValue GetApplicantSofiNumber() {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    CValue number;
    // A failed lookup, or a path without a member index, returns the empty value.
    if (LookUpPath("aangever.soFi.sNr", node, member, -1, kind) < 0 || member < 0) return number;
    return GetValue(number, node, member, false);
}

bool HandleProductAction(int actionCode) {
    if (actionCode != kResetSendScreenAction) return true;
    CFormDocument* document = GetFormDocument();
    // Without a document the action is refused.
    return document && document->ConfirmSentDocumentChange();
}
