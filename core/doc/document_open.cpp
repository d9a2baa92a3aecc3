// Opening documents: a document of this program, one of another year or
// product (converted and saved under this year's name), or a non-fiscal data
// file whose personal items are taken over.
#include <string>

#include "core/doc/citizen_number.h"
#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/doc/document_header_outputs.h"
#include "core/doc/document_names.h"
#include "core/files/file_io.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/text/warning_question.h"

namespace {

// Message numbers of the questions and notices below.
constexpr int kCreateMissingTexts[] = {2005, 2106};
constexpr int kOtherYear = 1900;
constexpr int kOtherProduct = 1901;
constexpr int kOtherYearAndProduct = 1902;
constexpr int kConvertQuestion = 1903;
constexpr int kConvertNote = 1904;
constexpr int kReplaceExisting = 2100;
constexpr int kReplaceExistingNote = 2107;
constexpr int kReplaceExistingQuestion = 2102;
constexpr int kExistingDocumentName = 2110;
constexpr int kSamePersonTakenOver = 1015;

const char kPartnerTakeOverQuestion[] = "Wilt u ook nog naam- en adresgegevens van uw fiscale partner overnemen?";
const char kPartnerTakeOverTitle[] = "Overnemen naam- en adresgegevens";

void RefreshMainPage() {
    if (CDocumentContext* context = GetDocumentContext()) context->RefreshMainPage(false);
}

void ReportFileError(DocumentFileError error, const std::string& path) {
    if (CDocumentContext* context = GetDocumentContext()) context->ReportFileError(error, path);
}

std::string DocumentExtension() {
    CDocumentContext* context = GetDocumentContext();
    return context ? context->GetDocumentFile().GetExtension() : "";
}

DocumentFileError LoadThroughContext(CDocumentBase& document, const std::string& path) {
    if (CDocumentContext* context = GetDocumentContext()) return context->LoadDocument(path);
    DocumentFileError error = DocumentFileError::None;
    document.Load(path, error);
    return error;
}

// A new document has no number yet: the data file's own number (record 1)
// becomes the current person's, so that the file can be read for them.
void TakeNumberFromDataFile(CDocumentBase& document, const std::string& path) {
    CPersonBase* person = document.CurrentPerson();
    CSoFi* sofi = person ? person->SoFi() : nullptr;
    if (!sofi) return;
    CValue current;
    if (!sofi->sNr(current, g_undefinedValue, true).IsEmpty()) return;
    std::string number;
    if (!ReadNonFiscalRecord(path, &number) || !IsValidSofiNumber(number)) return;
    // Through the access facade, so that no rule keeps an answer of before.
    CValue ignored;
    AccessNodeMember(ignored, sofi->Index(), sofi->MemberIndexOf(&MemberThunk<CSoFi, &CSoFi::sNr>),
                     CValue::FromText(number), true);
}

}  // namespace

bool CDocumentBase::ConfirmConversionTarget(const std::string& target, std::string& confirmed) {
    if (target.empty() || target == confirmed) return true;
    if (PathExists(target) && !AskWarning({kReplaceExisting, kReplaceExistingNote, kReplaceExistingQuestion})) {
        return false;
    }
    confirmed = target;
    return true;
}

bool CDocumentBase::OpenDocument(const std::string& requested, bool& created, bool ask) {
    // A copy: the caller may pass this document's own path, which the
    // reset below clears.
    const std::string path = requested;
    created = false;
    DocumentFileError error = DocumentFileError::None;
    if (!ProbeDocument(path, error)) {
        if (error != DocumentFileError::NotFound) {
            ReportFileError(error, path);
            return false;
        }
        if (!AskWarning({kCreateMissingTexts[0], kCreateMissingTexts[1]})) return false;
        created = true;
        return NewDocument();
    }

    std::string headerNumber;
    int32_t year = 0;
    int32_t productCodeWord = 0;
    CDocumentHeaderOutputs header;
    header.applicantNumber = &headerNumber;
    header.year = &year;
    header.productCodeWord = &productCodeWord;
    ReadDocumentHeader(path, header);
    m_foreign = false;

    const CDocumentContext* context = GetDocumentContext();
    const bool otherYear = context && year != context->ProgramYear();
    const bool otherProduct = context && productCodeWord != context->GetProductCodeWord();
    const bool foreign = otherYear || otherProduct;
    // The name a converted document will be saved under, once the user
    // agreed to replace a document of that name.
    std::string confirmedTarget;
    if (foreign) {
        m_foreign = true;
        if (ask) {
            const int difference = otherYear && otherProduct ? kOtherYearAndProduct
                                   : otherYear               ? kOtherYear
                                                             : kOtherProduct;
            if (!AskWarning({difference, kConvertQuestion, kConvertNote})) return true;
        }
        const std::string target = DocumentPathFor(DataFolder(), headerNumber, DocumentExtension());
        if (!ConfirmConversionTarget(target, confirmedTarget)) return true;
    }

    ResetCurrentDocument(foreign);
    SetDocumentPath(path);
    const DocumentFileError loadError = LoadThroughContext(*this, m_path);
    if (loadError != DocumentFileError::None) {
        ReportFileError(loadError, path);
        ResetCurrentDocument(true);
        RefreshMainPage();
        return false;
    }

    if (foreign) {
        // Saved at once under this year's name, never over the file it came
        // from. The loaded number decides when there is one; the file is
        // untrusted, so a name other than the one agreed to is asked again.
        const std::string loadedNumber = ApplicantNumberText();
        const std::string number = loadedNumber.empty() ? headerNumber : loadedNumber;
        const std::string target = DocumentPathFor(DataFolder(), number, DocumentExtension());
        if (!ConfirmConversionTarget(target, confirmedTarget)) {
            ResetCurrentDocument(true);
            RefreshMainPage();
            return true;
        }
        m_path = target;
        ReadNonFiscalData(*this, std::string());
        if (!m_path.empty()) Save();
    }
    m_takeOverFlag = 'J';
    CValue ignored;
    bOvernemenDone(ignored, CValue::FromBool(true), true, false);
    WriteLastDocument();
    RefreshMainPage();
    return true;
}

bool CDocumentBase::OpenDocumentVia(const std::string&, bool) {
    return false;
}

void CDocumentBase::WarnExistingDocumentName() {
    CPersonBase* applicant = Applicant();
    CSoFi* sofi = applicant ? applicant->SoFi() : nullptr;
    if (!sofi) return;
    const int node = sofi->Index();
    const int member = sofi->MemberIndexOf(&MemberThunk<CSoFi, &CSoFi::sNr>);
    if (!CChangeJournal::HasChanged(node, member, false)) return;
    CValue number;
    sofi->sNr(number);
    if (!ValueDiffers(number, CChangeJournal::GetOldValue(node, member))) return;
    // The name a save of this document would write.
    const std::string target = DocumentPathFor(DataFolder(), number.ToText(), DocumentExtension());
    if (!target.empty() && PathExists(target)) {
        QueueMessage(MessageKindWarning, NumberedMessageText(kExistingDocumentName));
    }
}

bool CDocumentBase::ConfirmSentDocumentChange() {
    CPersonBase* applicant = Applicant();
    CVerzend* send = applicant ? applicant->Verzend() : nullptr;
    CValue done;
    if (!send || !ValueIsTrue(send->bDone(done))) return true;
    if (!CheckChangeAllowed(false, true)) return false;
    CValue ignored;
    send->ACTResetVerzendScherm(ignored);
    if (CDocumentContext* context = GetDocumentContext()) context->ResetSendMarks();
    return true;
}

// ---- Opening by the file manager.

bool CanLeaveDocument() {
    if (!CChangeJournal::InTransaction()) return true;
    CDocumentContext* context = GetDocumentContext();
    return !context || context->ConfirmLeaveDocument();
}

bool OpenDocumentByKind(const std::string& path, bool newDocument) {
    CDocumentContext* context = GetDocumentContext();
    return context && context->OpenDocumentByKind(path, newDocument);
}

bool OpenDocumentFile(const std::string& path, int& result, bool& takeOver) {
    CDocumentBase* document = GetCurrentDocument();
    result = 0;
    if (!document) return false;
    if (path == document->GetFileName()) return true;
    const bool newDocument = path.empty();
    if (!CanLeaveDocument()) return false;

    if (OpenDocumentByKind(path, newDocument)) {
        takeOver = false;
        result = newDocument ? 1 : 2;
        return true;
    }
    if (!ReadNonFiscalRecord(path)) {
        takeOver = false;
        return false;
    }

    if (takeOver) {
        // The second person's data must not be the first person's own.
        std::string number;
        if (!ReadNonFiscalRecord(path, &number)) return false;
        CValue applicantNumber;
        document->GetSofiNumber(false, applicantNumber);
        if (ValueEquals(applicantNumber, CValue::FromText(number))) {
            DiscardMessages();
            QueueMessage(MessageKindError, NumberedMessageText(kSamePersonTakenOver));
            return false;
        }
    } else {
        document->NewDocument();
        CheckChangeAllowed(true, false);
        SelectApplicant();
        takeOver = true;
        result = 1;
    }

    TakeNumberFromDataFile(*document, path);
    if (!ReadNonFiscalData(*document, path)) {
        result = 0;
        return false;
    }
    if (IsPartnerSelected()) {
        SelectApplicant();
        result = 1;
        DiscardMessages();
        return true;
    }
    document->MarkTakeOverDone();
    if (ShowMessageNow(MessageKindInfo, kPartnerTakeOverQuestion, nullptr, MessageButtonsYesNo,
                       kPartnerTakeOverTitle) == MessageResultYes) {
        SelectPartner();
        DiscardMessages();
        return false;
    }
    result = 1;
    DiscardMessages();
    return true;
}
