// The root of the allowance application's document tree: it creates the two
// persons and the product's top-level nodes, gives the answer-path indices,
// answers the product's document operations (names, completion, file name,
// take-over from the previous year's document, printing) and carries the
// root's own field and rules.
#pragma once

#include <string>
#include <string_view>

#include "core/doc/document_base.h"
#include "core/node/node.h"

class CAangever;
class CFormPrinterChoice;
class CFormTexts;
class COverTeNemenGegevens;
class CPartner;

class CFormDocument : public CDocumentBase {
    QV_NODE_CLASS(CFormDocument, CDocumentBase)
public:
    // Longest person name the rules answer.
    static constexpr size_t kMaxNameLength = 35;

    CFormDocument();
    ~CFormDocument() override;

    // Show the take-over screen.
    QV_FIELD(bToonOverTeNemenGegevens, BooleanField())

    // The root takes part and so does the partner.
    CValue& HeeftFiscalePartner(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                                bool notify = false) override;
    // Every screen up to the children, and the children, account and
    // intermediary screens; cached for the pass.
    QV_RULE(VInvoerDone);
    // VInvoerDone and the overview; cached for the pass.
    CValue& VDone(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                  bool notify = false) override;
    // Whether the form has come to its end: sent, no entitlement to apply
    // for, or nothing to do; cached for the pass.
    virtual QV_RULE(VISEinde);
    // The print action of the "PRINT" screen.
    QV_RULE(ACTDoAfdrukken);

    // The choice, change, both persons' and household screens are done;
    // cached for the pass.
    CValue& VPersoonDone(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                         bool notify = false) override;
    // Message 16153 and the applicant's name.
    CValue& PRTNaam(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                    bool notify = false) override;

    bool IsPartnerTakingPart() override;
    bool IsViaInternet() override { return true; }
    // A new document is named after the applicant's citizen number, or takes
    // the last document's path; see the .cpp for when neither happens.
    const std::string& GetFileName() override;

    // This product keeps no non-fiscal items.
    void SetNonFiscalItem(int item, const std::string& value) override;
    std::string GetNonFiscalItem(int item) override;

    // The previous year's documents are read into the take-over screen.
    bool TakesForeignFile(int32_t year, int32_t productCodeWord) override;
    void ReadForeignRecord(const std::string& path, const std::string& value) override;
    void AfterForeignRecords() override;

    // Routes one value of the previous year's document to the take-over
    // screen; a path it does not know is ignored.
    void TakeOverValue(std::string_view path, const std::string& text);
    // Sets bToonOverTeNemenGegevens without journal entry or notification.
    void ShowTakeOverScreen();

    // Trimmed initials, one blank, trimmed surname: at most 35 characters;
    // cached for the pass.
    CValue ApplicantName();
    CValue PartnerName();

    // Whole years from a birth date to a reference date; an empty Number
    // when either is empty.
    static CValue AgeOn(const CValue& birthDate, const CValue& referenceDate);

    CAangever* Aangever() const;
    CPartner* PartnerPerson() const;
    CFormPrinterChoice* PrinterChoice() const;
    CFormTexts* Texts() const;
    COverTeNemenGegevens* OverTeNemenGegevens() const;

    // Truths of the root rules.
    bool IsPersonsDone();
    bool IsInputDone();

protected:
    void CreateChildren() override;
    // Lives with the family in the Netherlands, no intermediary, no PO box.
    void SetDefaults() override;

private:
    void AssignPathIndices();
    CValue PersonName(CAangever* person, CRuleSlot& slot);

    CNodeArrayOf<COverTeNemenGegevens> m_overTeNemenGegevens;
};

// The root document of the running program; nullptr when there is none.
CFormDocument* GetFormDocument();
