// The program environment: the process-wide object that knows where the
// program, its component files and the user's documents live, which product,
// year, version and build variant this is, and which document kinds the
// program reads. It owns the component file descriptors, the numbered
// message list, the open component archives and the amounts record.
//
// The product derives its own environment from it, fills the product
// constants in its constructor and answers the product questions among the
// virtual operations. The environment also carries the facade through which
// screens, windowing layer, submission and form reach the document, the
// journal and the messages. It is the document's context: the document
// reaches the environment only through that interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/component_file.h"
#include "core/archive/component_set.h"
#include "core/doc/document_context.h"
#include "core/doc/document_header_outputs.h"
#include "core/doc/document_kind.h"
#include "core/files/amounts_record.h"
#include "core/files/document_file_error.h"
#include "core/text/text_services.h"

class CDocumentBase;
class CNodeHost;
class MeldingenList;

class CProgramEnvironment : public CDocumentContext, public CTextServices {
public:
    // Makes itself the singleton and registers itself as the text services,
    // the node model's host and the document's context.
    CProgramEnvironment();
    // Closes every archive, frees the message list and the amounts record,
    // takes back its registrations and clears the singleton.
    ~CProgramEnvironment() override;
    CProgramEnvironment(const CProgramEnvironment&) = delete;
    CProgramEnvironment& operator=(const CProgramEnvironment&) = delete;

    // ---- Virtual operations; the product overrides what it answers itself.

    // Full load of the current document from that path.
    DocumentFileError LoadDocument(const std::string& path) override;
    // Called once by StartEnvironment after the messages archive is open.
    virtual void OnStarted();
    const std::string& GetVariantCodeText() const override;
    virtual const char* GetOpenModeLetter() const;
    bool IsBrailleSupported() const override;
    // Data folder from the profile value, no non-fiscal data file, documents
    // opened for exclusive use.
    bool IsProfileFolderVariant() const override;
    virtual bool IsNoDigiDVariant() const;
    bool IsDigiDAvailable() const override;
    // Last step of CheckRequiredFiles; a product may name the missing file
    // in missingFile.
    virtual bool CheckComponentFiles(std::string& missingFile);
    bool IsSendPeriodOver() const override;
    bool TakeSendPeriodNotice() override;
    bool IsViaMode() const override;
    // Forwards to the current document's header hook.
    virtual bool ReadForeignDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out);
    virtual bool SendDocument() = 0;
    // Clears the send marks of the persons whose agreement holds, then the
    // applicant's send screen done mark.
    void ResetSendMarks() override;
    // Re-entry after a document change.
    virtual void ReloadScreens() = 0;
    // Creates the root document and the calculation cache; false when that
    // fails.
    virtual bool CreateDocument() = 0;

    // Product hooks reached through the environment.
    // The overview cells of a screen when it is loaded, and the done-reset
    // of the later screens when it is accepted.
    virtual void PrepareScreenTable(const std::string& screenName);
    virtual void StoreScreenTable(const std::string& screenName);
    // The product's question before the first change to a sent document.
    virtual bool CheckBeforeDiscard();
    // A screen action the engine does not perform itself; the base lets it
    // pass (true).
    virtual bool HandleProductAction(int actionCode);
    // The document's management choice ('M', 'V', 'Z', ...); a space when
    // the product keeps none.
    virtual char GetManagementChoice();
    // The amounts record, created and loaded on the first request (product);
    // the base answers what it holds.
    virtual CAmountsRecord* GetAmountsRecord();

    // ---- Accessors.

    const std::string& GetTitle() const { return m_title; }
    const std::string& GetProductCode() const override { return m_productCode; }
    int32_t GetProductCodeWord() const override { return m_productCodeWord; }
    int32_t ProgramYear() const override { return m_programYear; }
    const std::string& GetBuildDate() const override { return m_buildDate; }
    // Days, hours and seconds within the hour since 1 January of the year
    // before the program year; computed on first request.
    const std::string& GetBuildId();
    uint8_t GetVersionMajor() const override { return m_versionMajor; }
    uint8_t GetVersionMinor() const override { return m_versionMinor; }
    const std::string& GetCodePartA() const { return m_codePartA; }
    const std::string& GetCodePartB() const override { return m_codePartB; }
    const std::string& GetSecondProductCode() const { return m_secondProductCode; }
    int32_t GetValidityYears() const override { return m_validityYears; }
    int32_t GetSendDeadlineYear() const { return m_programYear + m_validityYears; }
    int32_t GetFileManagerHelpTopic() const { return m_fileManagerHelpTopic; }
    int32_t GetSendHelpTopic() const { return m_sendHelpTopic; }

    // Folders end with the path separator.
    const std::string& GetProgramFolder() const override { return m_programFolder; }
    const std::string& GetComponentFolder() const override { return m_componentFolder; }
    const std::string& GetDataFolder() const override { return m_dataFolder; }
    bool IsDataFolderReadable() const override { return m_dataFolderReadable; }

    void SetProductCodeWord(int32_t word) { m_productCodeWord = word; }
    void SetVersionMajor(uint8_t major) { m_versionMajor = major; }
    void SetVersionMinor(uint8_t minor) { m_versionMinor = minor; }
    // Also the program year of every date value.
    void SetProgramYear(int32_t year);
    void SetValidityYears(int32_t years) { m_validityYears = years; }
    void SetFileManagerHelpTopic(int32_t topic) { m_fileManagerHelpTopic = topic; }
    void SetSendHelpTopic(int32_t topic) { m_sendHelpTopic = topic; }
    // The text of message 1500, stored when the messages archive opens.
    void SetVariantCode(const std::string& code) { m_variantCode = code; }

    // Component file descriptors.
    CComponentFile& GetProgramFile() { return m_programFile; }
    CComponentFile& GetResourceFile() { return m_resourceFile; }
    CComponentFile& GetHelpFile() { return m_helpFile; }
    CComponentFile& GetDocumentFile() override { return m_documentFile; }
    CComponentFile& GetSecondDocumentFile() { return m_secondDocumentFile; }
    CComponentFile& GetThirdDocumentFile() { return m_thirdDocumentFile; }
    CComponentFile& GetProgramDataFile() override { return m_programDataFile; }
    CComponentFile& GetExplanationsFile() { return m_explanationsFile; }
    CComponentFile& GetScreensFile() { return m_screensFile; }
    CComponentFile& GetMessagesFile() { return m_messagesFile; }
    CComponentFile& GetPrintFile() { return m_printFile; }
    CComponentFile& GetEdifactFile() { return m_edifactFile; }
    CComponentFile& GetPemFile() { return m_pemFile; }
    CComponentFile& GetAmountsFile() { return m_amountsFile; }
    CComponentFile& GetConfigFile() { return m_configFile; }
    CComponentFile& GetSenderProgramFile() { return m_senderProgramFile; }
    CComponentFile& GetNonFiscalDataFile() { return m_nonFiscalDataFile; }

    CComponentSet& GetComponentSet() { return m_components; }

    // The current document (the product's root document), or null.
    CDocumentBase* GetRootDocument() const;

    // ---- Start-up steps.

    // Copies the folder and appends the path separator when it is missing.
    void SetProgramFolder(const std::string& folder);
    // The component folder becomes the program folder and goes to the
    // archive set.
    void SetComponentFolderFromProgram();
    // The messages file must exist and its archive open; the text of message
    // 1500 becomes the variant code.
    bool OpenMessageArchive();
    // The user's data folder (see environment_start.cpp); failures queue
    // their Error message. A folder that is there but cannot be read is no
    // failure: it is marked unreadable, and the start says so.
    bool SetUpDataFolder();
    // After the splash: the required component files, then every other
    // archive.
    bool OpenComponentArchives();
    // The product's amounts record, then InitialiseDocument.
    bool LoadAmountsAndInitialise();
    // The current document reset to a new one; whether it exists.
    bool InitialiseDocument();
    // The last document's path and take-over flag from the program-data file.
    bool LoadSessionState();
    // Removes what saves that were killed half-way left in the data folder
    // and in the document's folder.
    void RemoveStaleSaves(const std::string& documentPath);

    // ---- Messages.

    // The text of a numbered message; the message list is read on the first
    // request. found tells whether the number itself was found.
    const char* MessageText(int number, bool* found = nullptr) override;
    bool HasMessageList() const { return m_messageList != nullptr; }
    // The message for a failed document read, with the file name (or the
    // current document's) in place of its "%s".
    std::string FileErrorText(DocumentFileError kind, const std::string& fileName);
    void ReportFileError(DocumentFileError kind, const std::string& fileName) override;
    void ReportSaveError(DocumentFileError kind) override;
    // Title, version, product code, variant and build id on one line, cut at
    // length characters; the windowing layer's version text follows when at
    // least 128 characters remain.
    std::string VersionLine(size_t length);

    // ---- Document kinds.

    std::vector<CDocumentKind>& GetDocumentKinds() { return m_documentKinds; }
    const std::vector<CDocumentKind>& GetDocumentKinds() const override { return m_documentKinds; }
    // Each row is enabled when its kind bits share a bit with the mask.
    void EnableDocumentKinds(int32_t mask) override;
    void EnableAllDocumentKinds();
    // The row whose kind bits equal the value, else row 0; null for an
    // empty table.
    CDocumentKind* FindDocumentKind(int32_t kindBits);
    // The free DocumentKindFolder, for the document.
    bool DocumentKindFolder(int row, std::string& folder) override;

    // ---- Facade.

    // The item's text from the archive of that section (owned by the archive
    // until the next load or free there); size gets the text size + 1.
    const char* LoadComponentItem(const std::string& itemName, const std::string& sectionId, size_t* size);
    void FreeComponentItem(const std::string& sectionId);
    bool HasComponentItem(const std::string& itemName, const std::string& sectionId) const;
    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override;

    // Text templates.
    bool HasPlaceholders(const std::string& text) const;
    // Expands the markers in place; without the currency symbol the currency
    // shows as its three-letter code. True when the result fits maxLength.
    bool ExpandText(std::string& text, size_t maxLength, bool showCurrencySymbol);
    // The value text formatted by the letter and format text.
    std::string FormatAmountText(const std::string& value, char letter, const std::string& format) override;
    std::string GetCurrencySymbol();

    // Screens.
    // Kind 1 the Print button, 2 the Open button; other kinds do nothing.
    void EnableToolbarButton(int kind, bool enable) override;
    void RefreshMainPage(bool store) override;
    void RefreshField(int node, int member);
    // The free OpenDocumentManager, for the document.
    bool OpenDocumentManager(const std::string& folder) override;
    // Through the screens; true without them.
    bool ConfirmLeaveDocument() override;

    // Journal.
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    bool InTransaction() const;
    void SetForceChanged(bool changed);

    // Document.
    bool ReadDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out);
    bool OpenDocument(const std::string& path, bool ask);
    bool OpenDocumentVia(const std::string& path, bool ask);
    void AfterDocumentOpened();
    // A new document with the flag (AfterDocumentOpened), otherwise the
    // alternative route when a kind of documents opened that way is
    // enabled, else an ordinary open.
    bool OpenDocumentByKind(const std::string& path, bool newDocument) override;

    // Saves, sends through the product, saves again.
    bool PrepareSend() override;

protected:
    // Texts the product assigns directly.
    std::string m_title;
    std::string m_productCode;
    std::string m_codePartA;
    std::string m_codePartB;
    std::string m_variantCode;
    std::string m_secondProductCode;

    // The amounts record the product loaded; freed with the environment.
    void HoldAmountsRecord(std::unique_ptr<CAmountsRecord> record) { m_amountsRecord = std::move(record); }
    CAmountsRecord* HeldAmountsRecord() const { return m_amountsRecord.get(); }
    void FreeAmountsRecord() { m_amountsRecord.reset(); }

private:
    bool CheckRequiredFiles();
    bool UseProfileDataFolder(std::string& folder);
    bool UseDocumentsDataFolder(std::string& folder);
    // The data folder's place below a documents folder, with its separator.
    std::string DataFolderBelow(const std::string& documents) const;
    // Whether the folder holds the program-data file or a document.
    bool HoldsProgramFiles(const std::string& folder);
    // The current document's file name; empty without a document.
    std::string CurrentDocumentFileName();

    std::string m_buildDate;
    std::string m_programFolder;
    std::string m_componentFolder;
    std::string m_dataFolder;
    bool m_dataFolderReadable = true;
    // For the document open now; a document opened or started anew has
    // not had it.
    bool m_sendPeriodNoticeGiven = false;
    int32_t m_productCodeWord = 0;
    int32_t m_programYear = 0;
    uint8_t m_versionMajor = 0;
    uint8_t m_versionMinor = 0;
    std::string m_buildId;

    CProgramFolderFile m_programFile{*this};
    CComponentFolderFile m_resourceFile{*this};
    CComponentFolderFile m_helpFile{*this};
    CDataFolderFile m_documentFile{*this};
    CDataFolderFile m_secondDocumentFile{*this};
    CDataFolderFile m_thirdDocumentFile{*this};
    CDataFolderFile m_programDataFile{*this};
    CComponentFolderFile m_explanationsFile{*this};
    CComponentFolderFile m_screensFile{*this};
    CComponentFolderFile m_messagesFile{*this};
    CComponentFolderFile m_printFile{*this};
    CComponentFolderFile m_edifactFile{*this};
    CComponentFolderFile m_pemFile{*this};
    CComponentFolderFile m_amountsFile{*this};
    CComponentFolderFile m_configFile{*this};
    CProgramFolderFile m_senderProgramFile{*this};
    CParentDataFile m_nonFiscalDataFile{*this};

    int32_t m_validityYears = 0;
    int32_t m_fileManagerHelpTopic = 0;
    int32_t m_sendHelpTopic = 0;
    std::unique_ptr<MeldingenList> m_messageList;
    bool m_readingMessages = false;  // guards MessageText against re-entry
    std::unique_ptr<CAmountsRecord> m_amountsRecord;
    std::vector<CDocumentKind> m_documentKinds;
    CComponentSet m_components;

    std::unique_ptr<CNodeHost> m_nodeHost;
    CTextServices* m_previousTextServices = nullptr;
    CDocumentContext* m_previousDocumentContext = nullptr;
};

// ---- Lifecycle.

using EnvironmentFactory = CProgramEnvironment* (*)();

// The product's constructor of its environment (its CreateFormEnvironment);
// the program registers it before StartEnvironment.
void SetEnvironmentFactory(EnvironmentFactory factory);

// Creates the product environment and its document, opens the messages
// archive, reads the variant code, sets up the data folder and the text
// templates. False at the first failing step (its message queued); the
// environment then still exists and StopEnvironment ends it.
bool StartEnvironment(const std::string& programFolder);
// Deletes the template context, clears the message queue and the
// environment.
void StopEnvironment();
// The singleton; only while it exists.
CProgramEnvironment* GetEnvironment();
bool HasEnvironment();

// Closes the current document, stops any environment, forgets the factory
// and resets the node state: the state of a fresh process.
void ResetEnvironmentForTesting();

// ---- Variant tests: false while no variant code is known.

bool IsVariantQLAN();
bool IsVariantTEST();
bool IsVariantXXXX();
// "QMOL", "QRAP", "QSET" or "QDUW".
bool IsDistributionVariant();

// ---- Document kinds and their folders.

// The folder of that row of the document-kind table, with its trailing
// separator; answers whether it exists.
bool DocumentKindFolder(int row, std::string& folder);
// Whether an earlier document lies in the folder of any enabled document row
// after the first.
bool HasDocumentsInFolder();

// ---- Free facade functions.

char GetPathSeparator();
bool FileExists(const std::string& path);
// Key 1 Shift, 2 Control, 3 Alt: held now, or part of the key-modifier word
// of the function key being handled.
bool AreKeysHeld(int key);
// Screens: the document manager dialog on a folder, the screen "BESTAND" as
// a dialog, the progress container, a print layout in the top container
// (printName as CScreenLink::PrintLayout takes it).
bool OpenDocumentManager(const std::string& folder);
bool OpenFileScreen();
bool CreateProgressDialog();
bool ShowProgressDialog();
bool CloseProgressDialog();
bool PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                 const std::string& printName);
// The root document's foreign-document flag.
uint8_t GetDocumentStateByte();
bool IsChanged(int node, int member, bool savedFieldsOnly);

// Build id from a build date ("Nov 27 2007 20:38:49") and a program year:
// "days.hours.seconds-within-the-hour" since 1 January of the year before;
// empty for a date that cannot be read.
std::string ComputeBuildId(const std::string& buildDate, int32_t programYear);
