// What the document asks of the program around it: the product's
// constants and answers, its files and document kinds, the reports of a
// failed read or save, the main page and tool bar, and the routes by which
// a document is opened and sent. The program environment implements it and
// registers itself while it exists; tests register their own. Without a
// context the document stands alone: no folders, no kinds, nothing shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/component_file.h"
#include "core/doc/document_kind.h"
#include "core/files/document_file_error.h"

// Folders, product code and program year come from the component-file
// context.
class CDocumentContext : public CComponentFileContext {
public:
    // ---- Product and build.

    // Code part B, stamped into every document.
    virtual const std::string& GetCodePartB() const = 0;
    virtual uint8_t GetVersionMajor() const = 0;
    virtual uint8_t GetVersionMinor() const = 0;
    // Years after the program year in which a document may still be sent.
    virtual int32_t GetValidityYears() const = 0;
    // "Mmm dd yyyy hh:mm:ss" of the running build.
    virtual const std::string& GetBuildDate() const = 0;
    // The variant code (text of message 1500); empty while unknown.
    virtual const std::string& GetVariantCodeText() const = 0;

    // ---- The product's answers.

    // Data folder from the profile value, documents opened for exclusive
    // use.
    virtual bool IsProfileFolderVariant() const = 0;
    virtual bool IsViaMode() const = 0;
    virtual bool IsDigiDAvailable() const = 0;
    virtual bool IsBrailleSupported() const = 0;
    virtual bool IsSendPeriodOver() const = 0;
    // Whether the notice that the send period is over is due: the period is
    // over and the notice was not given before for the document open now.
    // Answering true counts as giving it.
    virtual bool TakeSendPeriodNotice() = 0;

    // ---- Files and document kinds.

    // False when the data folder could not be read at the start: nothing is
    // written into it then, so that nothing in it is written over unseen.
    virtual bool IsDataFolderReadable() const = 0;
    // The descriptors of the document file and the program-data file.
    virtual CComponentFile& GetDocumentFile() = 0;
    virtual CComponentFile& GetProgramDataFile() = 0;
    virtual const std::vector<CDocumentKind>& GetDocumentKinds() const = 0;
    // Each row is enabled when its kind bits share a bit with the mask.
    virtual void EnableDocumentKinds(int32_t mask) = 0;
    // The folder of that row, with its trailing separator; answers whether
    // it exists.
    virtual bool DocumentKindFolder(int row, std::string& folder) = 0;

    // ---- Reports and screens.

    // Queues the message of a failed read (with the file name, or the
    // current document's) or of a failed save.
    virtual void ReportFileError(DocumentFileError kind, const std::string& fileName) = 0;
    virtual void ReportSaveError(DocumentFileError kind) = 0;
    // Kind 1 the Print button, 2 the Open button.
    virtual void EnableToolbarButton(int kind, bool enable) = 0;
    virtual void RefreshMainPage(bool store) = 0;
    // The document manager dialog on a folder.
    virtual bool OpenDocumentManager(const std::string& folder) = 0;
    // The main container's question before the open document is left
    // during a transaction; true when it may be left.
    virtual bool ConfirmLeaveDocument() = 0;

    // ---- Routes of the document.

    // Full load of the current document from that path (the product may
    // load more than the document file).
    virtual DocumentFileError LoadDocument(const std::string& path) = 0;
    // A new document with the flag, otherwise the alternative route or an
    // ordinary open.
    virtual bool OpenDocumentByKind(const std::string& path, bool newDocument) = 0;
    // Clears the send marks of the persons whose agreement holds, then the
    // applicant's send screen done mark.
    virtual void ResetSendMarks() = 0;
    // Saves, sends through the product, saves again.
    virtual bool PrepareSend() = 0;
    // The value text formatted by the letter and format text.
    virtual std::string FormatAmountText(const std::string& value, char letter, const std::string& format) = 0;

protected:
    ~CDocumentContext() = default;
};

// Registers the context (null to remove it); answers the previous one.
CDocumentContext* SetDocumentContext(CDocumentContext* context);
// The registered context, or null.
CDocumentContext* GetDocumentContext();
