// The document's file, its path and the last-document record of the
// program-data file.
#include <string>

#include "core/doc/build_date.h"
#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/doc/document_header_outputs.h"
#include "core/doc/document_names.h"
#include "core/files/file_io.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/util/path_text.h"

namespace {

// Record numbers in the program-data file: the last document's path and its take-over flag.
constexpr int kLastDocumentRecord = 2;
constexpr int kTakeOverRecord = 3;
constexpr size_t kMaxRecordedPath = 260;
constexpr int kPrintButton = 1;

// The network variant and the profile-folder variants keep their documents
// in a folder from the profile.
bool UsesProfileFolder() {
    // Without a context neither variant holds, so paths are taken as given.
    const CDocumentContext* context = GetDocumentContext();
    if (!context) return false;
    return context->GetVariantCodeText() == "QLAN" || context->IsProfileFolderVariant();
}

std::string DocumentExtension() {
    CDocumentContext* context = GetDocumentContext();
    return context ? context->GetDocumentFile().GetExtension() : "";
}

void EnablePrintButton(bool enable) {
    if (CDocumentContext* context = GetDocumentContext()) context->EnableToolbarButton(kPrintButton, enable);
}

// The current person as the person block of a file asks for it; the
// selection is restored afterwards.
class CPersonSelection {
public:
    // Remembers the selection before switching; the destructor puts that selection back when the
    // object leaves scope.
    explicit CPersonSelection(bool partner) : m_wasPartner(IsPartnerSelected()) {
        partner ? SelectPartner() : SelectApplicant();
    }
    ~CPersonSelection() { m_wasPartner ? SelectPartner() : SelectApplicant(); }

private:
    bool m_wasPartner;
};

}  // namespace

// ---- Path and name.

std::string CDocumentBase::DataFolder() {
    const CDocumentContext* context = GetDocumentContext();
    return context ? context->GetDataFolder() : "";
}

// True only when the data folder is marked unreadable and the path starts with that folder's text:
// with folder "/d/", "/d/1.QVD" matches and "/e/1.QVD" does not. An empty folder matches nothing.
bool CDocumentBase::IsInUnreadableDataFolder(const std::string& path) {
    const CDocumentContext* context = GetDocumentContext();
    if (!context || context->IsDataFolderReadable()) return false;
    const std::string& folder = context->GetDataFolder();
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

std::string CDocumentBase::ApplicantNumberText() {
    CValue number;
    return GetSofiNumber(false, number).ToText();
}

void CDocumentBase::SetDocumentPath(const std::string& path) {
    // A bare name is put after DataFolder() as that text stands: "12345678.QVD" becomes the folder
    // followed by it. A path holding '/' is kept.
    if (UsesProfileFolder() && !path.empty() && !HasFolderPart(path)) {
        m_path = DataFolder() + path;
    } else {
        m_path = path;
    }
}

const std::string& CDocumentBase::GetFileName() {
    // Filled lazily. An applicant whose bDone is true gets the default name from their number;
    // otherwise the recorded last document is read. If neither yields a path it stays empty, and
    // the next call tries again.
    if (m_path.empty()) {
        CPersonBase* applicant = Applicant();
        CValue done;
        if (applicant && ValueIsTrue(applicant->bDone(done))) {
            MakeDefaultDocumentFileName();
        } else {
            ReadLastDocument();
        }
    }
    return m_path;
}

std::string CDocumentBase::GetDocumentFolder() {
    return std::string();
}

bool CDocumentBase::MakeDefaultDocumentFileName() {
    // Empty when the number is not all digits or there is no data folder; the current path then
    // stays and nothing is recorded.
    const std::string path = DocumentPathFor(DataFolder(), ApplicantNumberText(), DocumentExtension());
    if (path.empty()) return false;
    m_path = path;
    WriteLastDocument();
    return true;
}

// ---- Loading and saving.

bool CDocumentBase::Load(const std::string& path, DocumentFileError& error) {
    // Set before loading because m_file.Load is given no path of its own.
    m_path = path;
    error = m_file.Load(false);
    return error == DocumentFileError::None;
}

bool CDocumentBase::Save() {
    // A document without a name has nowhere to go yet: that is a refusal,
    // not a file error to report.
    if (GetFileName().empty()) return false;
    // The start said that nothing is saved in a data folder it could not
    // read; the exit still warns that the changes are not in the file.
    if (IsInUnreadableDataFolder(m_path)) {
        m_saveFailed = true;
        return false;
    }
    const DocumentFileError error = m_file.Save();
    // Set on every real attempt, so a success clears an earlier failure; only file errors reach
    // ReportSaveError.
    m_saveFailed = error != DocumentFileError::None;
    if (!m_saveFailed) return true;
    if (CDocumentContext* context = GetDocumentContext()) context->ReportSaveError(error);
    return false;
}

bool CDocumentBase::ProbeDocument(const std::string& path, DocumentFileError& error) {
    // For the length of Load, DocumentFilePath answers this path instead of m_path, so a file is
    // checked without changing the document's path. The pointer refers to the caller's string and
    // is cleared right after.
    m_probePath = &path;
    error = m_file.Load(true);
    m_probePath = nullptr;
    return error == DocumentFileError::None;
}

bool CDocumentBase::ProbeCurrentPath(DocumentFileError& error) {
    const std::string path = GetFileName();
    return ProbeDocument(path, error);
}

// The base hook handles nothing, so ReadDocumentHeader reads the file itself.
bool CDocumentBase::ReadHeaderHook(const std::string&, const CDocumentHeaderOutputs&) {
    return false;
}

bool CDocumentBase::ReadDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out) {
    if (ReadHeaderHook(path, out)) return true;
    // Reached only when the hook did not answer. A missing file or unreadable header returns false
    // with every output untouched; otherwise only outputs given a pointer are filled.
    DiscardMessages();
    if (!PathExists(path)) return false;
    if (m_file.ReadHeader(path) != DocumentFileError::None) return false;
    if (out.applicantName) *out.applicantName = m_file.ApplicantName();
    if (out.applicantNumber) *out.applicantNumber = m_file.ApplicantNumber();
    if (out.partnerName) *out.partnerName = m_file.PartnerName();
    if (out.partnerNumber) *out.partnerNumber = m_file.PartnerNumber();
    if (out.year) *out.year = m_file.Year();
    if (out.productCodeWord) *out.productCodeWord = m_file.ProductCodeWord();
    if (out.applicantSendTime) *out.applicantSendTime = m_file.ApplicantSendTime();
    if (out.partnerSendTime) *out.partnerSendTime = m_file.PartnerSendTime();
    if (out.applicantSendType) *out.applicantSendType = m_file.ApplicantSendType();
    return true;
}

// ---- The last document.

bool CDocumentBase::WriteLastDocument() {
    CDocumentContext* context = GetDocumentContext();
    if (!context) return false;
    CComponentFile& data = context->GetProgramDataFile();
    const std::string file = data.GetFullPath();
    const std::string header = data.GetDescriptionLine();
    // Nothing is written when the program-data file lies in the unreadable data folder, but the
    // print button still follows whether a path is known.
    if (IsInUnreadableDataFolder(file)) {
        EnablePrintButton(!m_path.empty());
        return false;
    }
    const bool written = m_file.WriteNumberedRecord(file, header, kLastDocumentRecord, m_path);
    CValue takenOver;
    // The take-over record is written once per set bOvernemenDone: after a successful write the
    // flag is cleared, so the next call skips it. The result still reports only the path record.
    if (ValueIsTrue(bOvernemenDone(takenOver)) && m_file.WriteNumberedRecord(file, header, kTakeOverRecord, "J")) {
        bOvernemenDone(takenOver, CValue::FromBool(false), true, false);
    }
    EnablePrintButton(!m_path.empty());
    return written;
}

bool CDocumentBase::ReadLastDocument() {
    CDocumentContext* context = GetDocumentContext();
    if (!context) return false;
    CComponentFile& data = context->GetProgramDataFile();
    const std::string file = data.GetFullPath();
    const std::string header = data.GetDescriptionLine();
    std::string recorded;
    const bool readable = m_file.ReadNumberedRecord(file, header, kLastDocumentRecord, recorded, kMaxRecordedPath);
    // Emptied first, so an unreadable or empty record leaves no path. A bare name such as
    // "12345678.QVD" is placed after DataFolder(); one holding '/' is used as stored.
    m_path.clear();
    if (readable && !recorded.empty()) m_path = HasFolderPart(recorded) ? recorded : DataFolder() + recorded;
    std::string flag;
    // Only the first character is kept; an unreadable or empty record leaves m_takeOverFlag as it
    // was. The result reflects the path record alone.
    if (m_file.ReadNumberedRecord(file, header, kTakeOverRecord, flag, 1) && !flag.empty()) m_takeOverFlag = flag[0];
    EnablePrintButton(!m_path.empty());
    return readable;
}

void CDocumentBase::MarkTakeOverDone() {
    // Setting bOvernemenDone makes WriteLastDocument write the take-over record and clear the flag
    // again.
    m_takeOverFlag = 'J';
    CValue ignored;
    bOvernemenDone(ignored, CValue::FromBool(true), true, false);
    WriteLastDocument();
}

bool CDocumentBase::NewDocument() {
    ResetCurrentDocument(true);
    if (CDocumentContext* context = GetDocumentContext()) context->RefreshMainPage(false);
    WriteLastDocument();
    return true;
}

// ---- What the document file asks.

std::string CDocumentBase::DocumentFilePath() {
    // The probed path while ProbeDocument runs; otherwise GetFileName, which may fill the path
    // lazily.
    return m_probePath ? *m_probePath : GetFileName();
}

std::string CDocumentBase::DocumentHeaderLine() {
    CDocumentContext* context = GetDocumentContext();
    return context ? context->GetDocumentFile().GetDescriptionLine() : std::string();
}

bool CDocumentBase::HasFiscalPartnerForFile() {
    return HasFiscalPartner();
}

std::string CDocumentBase::PersonNameText(bool partner) {
    CValue name;
    return GetPersonName(partner, name).ToText();
}

std::string CDocumentBase::PersonNumberText(bool partner) {
    CValue number;
    return GetSofiNumber(partner, number).ToText();
}

std::string CDocumentBase::PersonSendTimeText(bool partner) {
    // GetSendTime reads the current person, so the asked person is selected for this call, and the
    // earlier selection returns when selection is destroyed.
    CPersonSelection selection(partner);
    CValue time;
    return GetSendTime(time).ToText();
}

std::string CDocumentBase::PersonSendTypeText(bool partner) {
    CPersonSelection selection(partner);
    CValue type;
    return GetSendType(type).ToText();
}

std::string CDocumentBase::BuildDateText() {
    const CDocumentContext* context = GetDocumentContext();
    return context ? context->GetBuildDate() : std::string(BuildDateStamp());
}

bool CDocumentBase::MatchDocumentKind(const std::string& header, int32_t& year, int32_t& productCodeWord) {
    const CDocumentContext* context = GetDocumentContext();
    if (!context) return false;
    for (const CDocumentKind& kind : context->GetDocumentKinds()) {
        // The first row with an exactly equal header and a product code word other than 0 decides;
        // rows for non-document files hold 0 and never match. Without a match, year and
        // productCodeWord keep their values.
        if (kind.productCodeWord != 0 && kind.headerLine == header) {
            year = kind.year;
            productCodeWord = kind.productCodeWord;
            return true;
        }
    }
    return false;
}

bool CDocumentBase::OpensDocumentsExclusively() {
    // Profile-folder variants open documents exclusively and, through UsesNonFiscalDataFile, read
    // no non-fiscal data file.
    return UsesProfileFolder();
}

void CDocumentBase::ShowDocumentInUse(const std::string& path) {
    ShowMessageNow(MessageKindError, ReplacePlaceholder(kDocumentInUseText, TextFromPath(path)));
}

// ---- What the non-fiscal data file asks.

bool CDocumentBase::UsesNonFiscalDataFile() {
    return !UsesProfileFolder();
}

std::string CDocumentBase::CurrentPersonNumberText() {
    CValue number;
    // Follows the current selection, unlike ApplicantNumberText, which always asks for the
    // applicant.
    return GetSofiNumber(IsPartnerSelected(), number).ToText();
}
