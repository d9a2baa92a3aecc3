/*
 * Carries out the environment's document operations on the current document. When there is no
 * current document it answers a neutral value: an empty name, false, NotFound or 0. It also does
 * the bookkeeping around opening: a successful open or a new document calls
 * CheckChangeAllowed(true, false) and clears the send-period notice flag.
 */
#include "core/env/environment.h"

#include "core/doc/document_base.h"
#include "core/node/field_access.h"

// The document operations of the environment forward to the current
// document, the product's root.

CDocumentBase* CProgramEnvironment::GetRootDocument() const {
    return GetCurrentDocument();
}

std::string CProgramEnvironment::CurrentDocumentFileName() {
    CDocumentBase* document = GetCurrentDocument();
    return document ? document->GetFileName() : std::string();
}

// NotFound comes only from having no current document. Otherwise the error starts as None and is
// whatever Load leaves in it.
DocumentFileError CProgramEnvironment::LoadDocument(const std::string& path) {
    CDocumentBase* document = GetCurrentDocument();
    if (!document) return DocumentFileError::NotFound;
    DocumentFileError error = DocumentFileError::None;
    document->Load(path, error);
    return error;
}

// Unlike ReadDocumentHeader below, this goes through the document's ReadHeaderHook.
bool CProgramEnvironment::ReadForeignDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out) {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->ReadHeaderHook(path, out);
}

// The amounts record must be available before the document is reset. Without it nothing is reset
// and the answer is false.
bool CProgramEnvironment::LoadAmountsAndInitialise() {
    if (!GetAmountsRecord()) return false;
    return InitialiseDocument();
}

// The notice flag is cleared before the reset. The answer says only whether a current document
// exists afterwards.
bool CProgramEnvironment::InitialiseDocument() {
    m_sendPeriodNoticeGiven = false;
    ResetCurrentDocument(true);
    return GetCurrentDocument() != nullptr;
}

bool CProgramEnvironment::LoadSessionState() {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->ReadLastDocument();
}

bool CProgramEnvironment::ReadDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out) {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->ReadDocumentHeader(path, out);
}

// The created flag is not used. A failed open leaves the notice flag and the change check
// untouched.
bool CProgramEnvironment::OpenDocument(const std::string& path, bool ask) {
    CDocumentBase* document = GetCurrentDocument();
    if (!document) return false;
    bool created = false;
    const bool opened = document->OpenDocument(path, created, ask);
    if (opened) {
        // A document just opened asks no confirmation before its first
        // change, and has not had the send-period notice.
        CheckChangeAllowed(true, false);
        m_sendPeriodNoticeGiven = false;
    }
    return opened;
}

// Fails outside via mode without touching the document. Unlike OpenDocument, it does no change
// check and leaves the notice flag alone.
bool CProgramEnvironment::OpenDocumentVia(const std::string& path, bool ask) {
    CDocumentBase* document = GetCurrentDocument();
    return IsViaMode() && document && document->OpenDocumentVia(path, ask);
}

// The change check and flag reset run even when there is no current document to renew.
void CProgramEnvironment::AfterDocumentOpened() {
    if (CDocumentBase* document = GetCurrentDocument()) document->NewDocument();
    CheckChangeAllowed(true, false);
    m_sendPeriodNoticeGiven = false;
}

// A new document always succeeds. Otherwise, if any enabled kind carries DocumentKindVia, the via
// path is taken and the plain open is never tried, so outside via mode such an open fails.
bool CProgramEnvironment::OpenDocumentByKind(const std::string& path, bool newDocument) {
    if (newDocument) {
        AfterDocumentOpened();
        return true;
    }
    for (const CDocumentKind& kind : m_documentKinds) {
        if (kind.enabled && (kind.kindBits & DocumentKindVia)) return OpenDocumentVia(path, true);
    }
    return OpenDocument(path, true);
}

// Answers 0 when there is no current document.
uint8_t GetDocumentStateByte() {
    CDocumentBase* document = GetCurrentDocument();
    return document ? document->GetDocumentStateByte() : 0;
}
