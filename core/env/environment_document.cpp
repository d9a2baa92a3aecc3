/*
 * Handles the program environment's document chores. It clears leftover replacement files after a
 * save, clears the send marks, and turns a document file error kind into a queued error message.
 * It also runs the save, send, save sequence used before sending.
 */
#include "core/env/environment.h"

#include "core/doc/document_base.h"
#include "core/files/replacement_file.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/util/path_text.h"

namespace {

// Writes FALSE into the field at the path, even when its node is inactive,
// without notification.
void ClearFieldAt(const char* path) {
    // Both indices start at -1, so the early return also fires when the lookup leaves either one
    // unset; a path that does not resolve writes nothing.
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    if (LookUpPath(path, node, member, -1, kind) < 0 || node < 0 || member < 0) return;
    CValue result;
    AccessNodeMember(result, node, member, CValue::FromBool(false), true);
}

const char kCannotSendText[] = "Met deze versie van het programma kan niet worden verzonden.";

}  // namespace

// The data folder is cleaned for both the document and program-data extensions, and the document's
// own folder, when it differs, only for the document extension. Example: documentPath /home/a/x
// with data folder /data/ also cleans /home/a/; a path without a slash gets only the first call.
void CProgramEnvironment::RemoveStaleSaves(const std::string& documentPath) {
    const std::string document = m_documentFile.GetExtension();
    const std::string programData = m_programDataFile.GetExtension();
    RemoveStaleReplacements(m_dataFolder, {document, programData});
    const size_t slash = documentPath.rfind('/');
    if (slash != std::string::npos && documentPath.compare(0, slash + 1, m_dataFolder) != 0)
        RemoveStaleReplacements(documentPath.substr(0, slash + 1), {document});
}

void CProgramEnvironment::ResetSendMarks() {
    CDocumentBase* document = GetCurrentDocument();
    if (!document) return;
    // Through the member operations, even while the send nodes are inactive.
    if (document->IsAgreed(false)) ClearFieldAt("aangever.verzend.bEdiDone");
    if (document->IsAgreed(true)) ClearFieldAt("partner.verzend.bEdiDone");
    // This mark is cleared whatever IsAgreed answers.
    ClearFieldAt("aangever.verzend.bDone");
}

// Unlisted kinds keep 2004, except kind 8, which gets 2010, and InUse and NotFound share 2000. An
// empty fileName takes the current document's file name; for example, BadHeader with an empty name
// gives message 2003 with that name.
std::string CProgramEnvironment::FileErrorText(DocumentFileError kind, const std::string& fileName) {
    int number = 2004;
    switch (kind) {
        case DocumentFileError::InUse:
        case DocumentFileError::NotFound:
            number = 2000;
            break;
        case DocumentFileError::BadHeader:
            number = 2003;
            break;
        case DocumentFileError::BadChecksum:
            number = 2030;
            break;
        default:
            // Kind 8 has no DocumentFileError name of its own.
            number = static_cast<int>(kind) == 8 ? 2010 : 2004;
            break;
    }
    return ReplacePlaceholder(MessageText(number),
                              TextFromPath(fileName.empty() ? CurrentDocumentFileName() : fileName));
}

void CProgramEnvironment::ReportFileError(DocumentFileError kind, const std::string& fileName) {
    QueueMessage(MessageKindError, FileErrorText(kind, fileName));
}

// Unlisted kinds keep 2042; unlike FileErrorText, this always uses the current document's file
// name.
void CProgramEnvironment::ReportSaveError(DocumentFileError kind) {
    int number = 2042;
    switch (kind) {
        case DocumentFileError::CreateFailed:
            number = 2001;
            break;
        case DocumentFileError::NotWritable:
            number = 2040;
            break;
        case DocumentFileError::NotAFile:
            number = 2043;
            break;
        case DocumentFileError::NoRoom:
            number = 2002;
            break;
        case DocumentFileError::ReplaceRefused:
            number = 2041;
            break;
        default:
            break;
    }
    QueueMessage(MessageKindError, ReplacePlaceholder(MessageText(number), TextFromPath(CurrentDocumentFileName())));
}

// A failed first save stops before sending. The second save is evaluated before sent is tested, so
// it runs even after a failed send, and the result is true only when both the send and that save
// succeed.
bool CProgramEnvironment::PrepareSend() {
    if (GetVariantCodeText() == "QLAN") {
        QueueMessage(MessageKindError, kCannotSendText);
        return false;
    }
    if (!SaveDocument()) return false;
    const bool sent = SendDocument();
    return SaveDocument() && sent;
}
