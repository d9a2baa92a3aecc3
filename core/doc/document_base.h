// The root node of a document. It holds the document's file and path, four
// document-level fields and rules, creates the children every product has
// (settings, beheer, txt, overnemenGeg) and offers what the rest of the
// program asks of a document: new, reset, open, load, save, the
// last-document record, and each person's send and signature state. The
// product's root derives from it, creates the persons and its own children,
// and answers the abstract rules.
//
// The first document constructed is the current document of the process.
#pragma once

#include <cstdint>
#include <string>

#include "core/doc/derivable_node_array.h"
#include "core/doc/management_node.h"
#include "core/doc/person_base.h"
#include "core/doc/printer_choice.h"
#include "core/doc/settings_node.h"
#include "core/doc/shared_texts.h"
#include "core/doc/takeover_search.h"
#include "core/files/document_file.h"
#include "core/files/document_file_owner.h"
#include "core/files/non_fiscal_data.h"
#include "core/node/data_node.h"
#include "core/node/node_array.h"

struct CDocumentHeaderOutputs;

class CDocumentBase : public CDataNode, public CDocumentFileOwner, public CNonFiscalDataOwner {
    QV_NODE_CLASS(CDocumentBase, CDataNode)
public:
    CDocumentBase();
    ~CDocumentBase() override;

    // ---- Fields.

    // Code part B of the environment, stamped at every reset and load.
    QV_FIELD(versieNummer, StringField(3))
    // The variant code (first four characters of message 1500), likewise.
    QV_FIELD(leveranciersCode, StringField(4))
    QV_FIELD(premiePerc, StringField(7))
    // Take-over done mark.
    QV_FIELD(bOvernemenDone, BooleanField())

    // ---- Rules.

    QV_RULE(VersieNummerApplicatie);
    QV_RULE(PRTBezigAangeverHeeftFiscalePartner);
    QV_RULE(PRTBezigPartner);
    QV_RULE(PRTVandaag);
    QV_RULE(PRTVoorblad);
    virtual QV_RULE(PRTNaam);
    virtual QV_RULE(PRTBurgerServiceNummer);
    virtual QV_RULE(PRTDoneWaarschuwing);
    // The applicant's done mark, and the partner's too while there is a
    // fiscal partner; cached for the pass.
    virtual QV_RULE(VPersoonDone);
    QV_RULE(FiscaleDagenInAangifteJaar);
    QV_RULE(VISDigiD);

    // The product's rules: whether the document has a fiscal partner, and
    // whether the whole document is done (the send nodes take part only then).
    virtual QV_RULE(HeeftFiscalePartner) = 0;
    virtual QV_RULE(VDone) = 0;
    // The product's: whether the partner node takes part.
    virtual bool IsPartnerTakingPart() = 0;

    bool HasFiscalPartner();
    bool IsDocumentDone();

    // ---- The persons: element 0 of "aangever" and "partner"; null until the
    // product created them.

    CPersonBase* Applicant() const { return m_aangever.At(0); }
    CPersonBase* Partner() const { return m_partner.At(0); }
    // The person chosen by the selector (SelectApplicant, SelectPartner).
    CPersonBase* CurrentPerson() const;
    CPrinterInst* PrinterInst() const { return m_printerInst.At(0); }
    CSettings* Settings() const { return m_settings.At(0); }
    CBeheer* Beheer() const { return m_beheer.At(0); }
    CTxt* Txt() const { return m_txt.At(0); }
    COvernemenGeg* OvernemenGeg() const { return m_overnemenGeg.At(0); }

    // ---- Document operations.

    // Asked before the first change of a document marked as sent: refused by
    // the product → false; allowed → the send screen's PINs and the send
    // marks are reset. True when nothing was sent.
    virtual bool ConfirmSentDocumentChange();
    // When the applicant's citizen number changed in the open transaction
    // and a document of the new number exists, queues warning 2110.
    virtual void WarnExistingDocumentName();
    // Full load of the file at path, which becomes the document's path.
    virtual bool Load(const std::string& path, DocumentFileError& error);
    // Opens a document: asks to create a missing one, converts one of another
    // year or product (asking first), loads, remembers it as the last
    // document. False when it could not be opened; true also when the user
    // declined (nothing opened then).
    virtual bool OpenDocument(const std::string& path, bool& created, bool ask);
    // The alternative open route of documents of kind 4; not offered here.
    virtual bool OpenDocumentVia(const std::string& path, bool ask);
    // A product may read a foreign header itself; true when it did.
    virtual bool ReadHeaderHook(const std::string& path, const CDocumentHeaderOutputs& out);
    // The last document's path (record 2) and take-over flag (record 3) from
    // the program-data file; whether that file could be read.
    virtual bool ReadLastDocument();
    // The path; a new document without one gets its default name (when the
    // applicant is done) or the last document's path.
    virtual const std::string& GetFileName();
    // Where the document manager opens when it is given no folder; empty
    // here, so that the data folder serves.
    virtual std::string GetDocumentFolder();

    // Empties every field of every node and stamps the version and the
    // supplier code; the tree stays. Only on an indexed tree.
    void ResetAll(bool firstUse);
    bool HasSupplierCode(const std::string& text);
    // The header and person block of a file; false when it cannot be read.
    bool ReadDocumentHeader(const std::string& path, const CDocumentHeaderOutputs& out);
    // Reads the whole file without storing anything.
    bool ProbeDocument(const std::string& path, DocumentFileError& error);
    // Whether the current path is set and its file reads; error says what
    // was wrong when it could not be read.
    bool ProbeCurrentPath(DocumentFileError& error);
    // Writes the document to its file; an error is queued as its message.
    bool Save();
    // The last save failed: what the document holds is not in its file.
    bool HasUnsavedData() const { return m_saveFailed; }
    // For the profile-folder variants a bare file name gets the data folder
    // in front.
    void SetDocumentPath(const std::string& path);
    // Take-over flag "J", take-over done, remembered as the last document.
    void MarkTakeOverDone();
    // A fresh empty document, remembered as the last one (without a path).
    bool NewDocument();
    // Record 2 := the path; record 3 := "J" once the take-over is done.
    bool WriteLastDocument();
    // The path from the applicant's citizen number; false (path unchanged)
    // when the number cannot name a file.
    bool MakeDefaultDocumentFileName();
    void SetDocumentTakenOver(bool takenOver) { m_takenOver = takenOver; }
    bool IsDocumentTakenOver() const { return m_takenOver; }

    const std::string& GetPath() const { return m_path; }
    // "J" once a document was opened or taken over; ' ' before.
    char GetTakeOverFlag() const { return m_takeOverFlag; }
    // 1 when the open document came from a file of another year or product.
    uint8_t GetDocumentStateByte() const { return m_foreign ? 1 : 0; }
    CDocumentFile& File() { return m_file; }

    // ---- Each person's send and signature state. Reads are not forced and
    // notify nothing; writes likewise.

    // The shared outside-line number and central-line answer.
    virtual CValue& GetOutsideLineNumber(CValue& result);
    virtual CValue& GetCentralLineAnswer(CValue& result);
    // The person's send node: cEdiMedium := "M".
    virtual void SetModemMedium(bool partner);
    virtual bool IsPerModem();
    virtual void SetModemMessage(const CValue& value);
    virtual CValue& GetEdiSendTime(bool partner, CValue& result);
    virtual CValue& GetEdiMedium(CValue& result);
    virtual void SetEdiDone(bool partner, const CValue& value);
    virtual void SetEdiSendTime(bool partner, const CValue& value);
    // One attempt less (an empty count stays empty); only while active.
    virtual void DecrementSendAttempts(bool partner);
    // The current person's send type, result and time.
    virtual void SetSendType(char type);
    virtual CValue& GetSendType(CValue& result);
    virtual void SetSendResult(bool ok);
    virtual CValue& GetSendResult(CValue& result);
    virtual void SetSendTime(const std::string& text);
    virtual CValue& GetSendTime(CValue& result);
    virtual CValue& GetBirthDate(bool partner, CValue& result);
    virtual CValue& GetMediumChoice(CValue& result);
    virtual bool IsViaInternet();
    virtual bool IsViaDigiD();
    virtual CValue& GetSofiNumber(bool partner, CValue& result);
    virtual CValue& GetPersonName(bool partner, CValue& result);
    virtual CValue& GetFirstPin(bool partner, CValue& result);
    virtual void SetSendDone(const CValue& value);
    virtual bool IsAgreed(bool partner);
    // The age limit of 27 instead of 18 for the texts; false here.
    virtual bool UsesAgeLimit27();
    // Whether the document goes by the first of the send kinds the texts
    // know (the one before modem and internet); false here.
    virtual bool UsesFirstSendKind();

    // ---- What the document file and the non-fiscal data file ask.

    std::string DocumentFilePath() override;
    std::string DocumentHeaderLine() override;
    bool HasFiscalPartnerForFile() override;
    std::string PersonNameText(bool partner) override;
    std::string PersonNumberText(bool partner) override;
    std::string PersonSendTimeText(bool partner) override;
    std::string PersonSendTypeText(bool partner) override;
    void AfterDocumentLoaded() override;
    std::string BuildDateText() override;
    bool MatchDocumentKind(const std::string& header, int32_t& year, int32_t& productCodeWord) override;
    bool OpensDocumentsExclusively() override;
    void ShowDocumentInUse(const std::string& path) override;

    bool UsesNonFiscalDataFile() override;
    std::string CurrentPersonNumberText() override;
    std::string DataFolder() override;

    // Builds and indexes the tree on first use; false when that failed.
    bool EnsureTree();

protected:
    // settings, beheer, txt and overnemenGeg, each unless the product
    // created it already.
    // The product creates its persons and printerInst first, then runs this.
    void CreateChildren() override;

    CDerivableNodeArray<CPersonBase> m_aangever;
    CDerivableNodeArray<CPersonBase> m_partner;
    CDerivableNodeArray<CPrinterInst> m_printerInst;
    CNodeArrayOf<CSettings> m_settings;
    CNodeArrayOf<CBeheer> m_beheer;
    CDerivableNodeArray<CTxt> m_txt;
    CNodeArrayOf<COvernemenGeg> m_overnemenGeg;

private:
    // The name a converted foreign document is saved under; asks before an
    // existing document of that name is replaced. False when declined.
    bool ConfirmConversionTarget(const std::string& target, std::string& confirmed);
    std::string ApplicantNumberText();
    // Whether the path lies in a data folder the start could not read.
    static bool IsInUnreadableDataFolder(const std::string& path);

    CDocumentFile m_file;
    std::string m_path;
    // Set while a file other than the document's own is probed.
    const std::string* m_probePath = nullptr;
    char m_takeOverFlag = ' ';
    bool m_takenOver = false;
    bool m_foreign = false;
    bool m_saveFailed = false;
    bool m_treeBuilt = false;
    int m_daysInYear = 0;
};

// The current document, or null.
CDocumentBase* GetCurrentDocument();

// ---- Bridges of the environment.

// Builds the tree on the first call, then resets the current document.
bool ResetCurrentDocument(bool firstUse);
// True when there is no current document.
bool SaveCurrentDocument();
void DeleteCurrentDocument();
bool SaveDocument();
bool SaveDocumentChecked();
// Frees the calculation cache, then deletes the current document.
void CloseDocument();
// Whether the open document may be left (the main container asks while a
// transaction is open).
bool CanLeaveDocument();
// Opens a document of the kind its path has: a new document with the flag,
// otherwise the alternative route or an ordinary open.
bool OpenDocumentByKind(const std::string& path, bool newDocument);
// The file manager's open: a document, a new document (empty path) or a
// non-fiscal data file to take over. result: 0 nothing, 1 new, 2 opened.
bool OpenDocumentFile(const std::string& path, int& result, bool& takeOver);
// The current person's name.
std::string GetSelectedPersonName();
// "applicant en partner", the applicant's name cut to 15 characters and
// "..." when longer; only the one name when the other is empty.
std::string GetBothNames();
