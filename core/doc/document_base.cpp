/*
 * Implements the document root: the process-wide current document, creation of the shared
 * children, building and resetting the node tree, the document-level print and visibility rules,
 * and the bridges through which the environment resets, saves, closes and names the current
 * document. The constructor takes the current-document slot only when it is free, and the
 * destructor clears it only when it holds it.
 */
#include "core/doc/document_base.h"

#include <string>

#include "core/doc/document_context.h"
#include "core/node/cached_truth.h"
#include "core/node/calc_cache.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "core/text/text_services.h"

QV_BEGIN_MEMBERS(CDocumentBase)
    QV_MEMBER(versieNummer, SavedField)
    QV_MEMBER(leveranciersCode, SavedField)
    QV_MEMBER(premiePerc, SavedField)
    QV_MEMBER(bOvernemenDone, UnsavedField)
    QV_MEMBER(VersieNummerApplicatie, Rule)
    QV_MEMBER(PRTBezigAangeverHeeftFiscalePartner, Rule)
    QV_MEMBER(PRTBezigPartner, Rule)
    QV_MEMBER(PRTVandaag, Rule)
    QV_MEMBER(PRTVoorblad, Rule)
    QV_MEMBER(PRTNaam, Rule)
    QV_MEMBER(PRTBurgerServiceNummer, Rule)
    QV_MEMBER(PRTDoneWaarschuwing, Rule)
    QV_MEMBER(VPersoonDone, Rule)
    QV_MEMBER(FiscaleDagenInAangifteJaar, Rule)
    QV_MEMBER(VISDigiD, Rule)
QV_END_MEMBERS

namespace {

// The current document, set by the first constructor and cleared when that document is destroyed.
CDocumentBase* g_currentDocument = nullptr;

constexpr int kVariantCodeMessage = 1500;
constexpr size_t kSupplierCodeLength = 4;
constexpr int kDoneWarningMessage = 16152;
constexpr int kNameLabelMessage = 16153;
constexpr int kNumberLabelMessage = 16154;

// Supplier codes of the distributions that print a cover page.
const char* const kCoverPageSuppliers[] = {"QMOL", "QRAP", "QSET", "QDUW"};

CValue EmptyText() {
    return CValue::OfKind(ValueKind::String);
}

// False for a null person or a node that is not a CPersonBase, so a missing partner counts as not
// done.
bool IsDone(CDataNode* person) {
    CPersonBase* base = dynamic_cast<CPersonBase*>(person);
    CValue done;
    return base && ValueIsTrue(base->bDone(done));
}

}  // namespace

CDocumentBase* GetCurrentDocument() {
    return g_currentDocument;
}

CDocumentBase::CDocumentBase() : m_file(this) {
    if (!g_currentDocument) g_currentDocument = this;
    // The day count is fixed at construction from the program year and read back by
    // FiscaleDagenInAangifteJaar.
    m_daysInYear = DaysInYear(ProgramYear());
}

CDocumentBase::~CDocumentBase() {
    if (g_currentDocument == this) g_currentDocument = nullptr;
}

void CDocumentBase::CreateChildren() {
    // Each child is created only when the product has not created it first, so a derived product's
    // own version is kept.
    if (!m_settings.HasElements()) m_settings.Create(1, "settings", this);
    if (!m_beheer.HasElements()) m_beheer.Create(1, "beheer", this);
    m_txt.CreateOnce<CTxt>("txt", this);
    if (!m_overnemenGeg.HasElements()) m_overnemenGeg.Create(1, "overnemenGeg", this);
}

bool CDocumentBase::EnsureTree() {
    if (!m_treeBuilt) {
        // Set before MakeRoot, so the root is made only once; a failed indexing is not retried,
        // and later calls only report IsTreeIndexed.
        m_treeBuilt = true;
        MakeRoot();
    }
    return IsTreeIndexed();
}

CPersonBase* CDocumentBase::CurrentPerson() const {
    return IsPartnerSelected() ? Partner() : Applicant();
}

bool CDocumentBase::HasFiscalPartner() {
    CValue partner;
    return ValueIsTrue(HeeftFiscalePartner(partner));
}

bool CDocumentBase::IsDocumentDone() {
    CValue done;
    return ValueIsTrue(VDone(done));
}

void CDocumentBase::ResetAll(bool firstUse) {
    // Without an indexed tree there are no nodes to walk, so nothing is reset and nothing is
    // stamped.
    if (!IsTreeIndexed()) return;
    // Cached rule answers would describe the old contents, so the cache is emptied before any
    // field is.
    CCalcCache::InvalidateAll();
    m_path.clear();
    m_saveFailed = false;

    // Shared static nodes first, then the document's own, each from the
    // highest index down.
    const int root = GetRootIndex();
    for (int i = root - 1; i >= 0; --i) {
        if (CDataNode* node = GetNode(i)) node->ResetMembers(firstUse);
    }
    for (int i = GetNodeCount() - 1; i >= root; --i) {
        if (CDataNode* node = GetNode(i)) node->ResetMembers(firstUse);
    }
    // What the defaults filled must stay empty in a file once emptied.
    if (firstUse) m_file.NoteResetDefaults();
    // Stamping comes last, so the walk does not empty the version and the supplier code.
    AfterDocumentLoaded();
}

void CDocumentBase::AfterDocumentLoaded() {
    const std::string variant = NumberedMessageText(kVariantCodeMessage);
    CValue ignored;
    // Only the first four characters of message 1500 are stored; a shorter text is stored whole.
    leveranciersCode(ignored, CValue::FromText(variant.substr(0, kSupplierCodeLength)), true, false);
    if (const CDocumentContext* context = GetDocumentContext()) {
        // Without a context versieNummer keeps its value.
        versieNummer(ignored, CValue::FromText(context->GetCodePartB()), true, false);
    }
}

bool CDocumentBase::HasSupplierCode(const std::string& text) {
    CValue code;
    return ValueEqualsText(leveranciersCode(code), text);
}

// ---- Rules.

CValue& CDocumentBase::VersieNummerApplicatie(CValue& result, const CValue&, bool, bool) {
    const CDocumentContext* context = GetDocumentContext();
    if (!IsActive() || !context) return result = EmptyText();
    // E.g. major 3 and minor 12 give "3.12"; the bytes are printed as numbers, not as characters.
    return result = CValue::FromText(std::to_string(context->GetVersionMajor()) + "." +
                                     std::to_string(context->GetVersionMinor()));
}

CValue& CDocumentBase::PRTBezigAangeverHeeftFiscalePartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && IsApplicantSelected() && HasFiscalPartner());
}

CValue& CDocumentBase::PRTBezigPartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && IsPartnerSelected());
}

CValue& CDocumentBase::PRTVandaag(CValue& result, const CValue&, bool, bool) {
    return result = IsActive() ? Today() : CValue::OfKind(ValueKind::Date);
}

CValue& CDocumentBase::PRTVoorblad(CValue& result, const CValue&, bool, bool) {
    bool cover = false;
    if (IsActive()) {
        // True when the supplier code matches any of the four; the short-circuit stops asking
        // after the first match.
        for (const char* code : kCoverPageSuppliers) cover = cover || HasSupplierCode(code);
    }
    return result = CValue::FromBool(cover);
}

CValue& CDocumentBase::PRTNaam(CValue& result, const CValue&, bool, bool) {
    CValue name;
    if (!IsActive() || GetPersonName(false, name).IsEmpty()) return result = EmptyText();
    return result = CValue::FromText(std::string(NumberedMessageText(kNameLabelMessage)) + name.ToText());
}

CValue& CDocumentBase::PRTBurgerServiceNummer(CValue& result, const CValue&, bool, bool) {
    CPersonBase* applicant = Applicant();
    if (!IsActive() || !applicant || !applicant->SoFi()) return result = EmptyText();
    CValue number;
    // TXTNr gives the formatted number, or an empty text when sNr is empty, and the label then
    // stands alone.
    applicant->SoFi()->TXTNr(number);
    return result = CValue::FromText(std::string(NumberedMessageText(kNumberLabelMessage)) + number.ToText());
}

CValue& CDocumentBase::PRTDoneWaarschuwing(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = CValue::FromText(NumberedMessageText(kDoneWarningMessage));
}

CValue& CDocumentBase::VPersoonDone(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // The partner is asked only while there is a fiscal partner; the answer is cached per pass
    // until the next write.
    return result = CValue::FromBool(CachedTruth(
               slot, this, [this] { return IsDone(Applicant()) && (!HasFiscalPartner() || IsDone(Partner())); }));
}

CValue& CDocumentBase::FiscaleDagenInAangifteJaar(CValue& result, const CValue&, bool, bool) {
    // Starts from an empty number value of the field's kind, then fills in the day count.
    result = NumberField(0, false);
    result.number = m_daysInYear;
    return result;
}

CValue& CDocumentBase::VISDigiD(CValue& result, const CValue&, bool, bool) {
    const CDocumentContext* context = GetDocumentContext();
    return result = CValue::FromBool(context && context->IsDigiDAvailable());
}

// ---- Bridges.

bool ResetCurrentDocument(bool firstUse) {
    CDocumentBase* document = g_currentDocument;
    // False with no current document, and also when the tree cannot be built.
    if (!document) return false;
    if (!IsTreeIndexed()) {
        if (!document->EnsureTree()) return false;
        // A tree built just now has never held data, so the reset counts as first use whatever the
        // caller passed.
        firstUse = true;
    }
    document->ResetAll(firstUse);
    return true;
}

bool SaveCurrentDocument() {
    // With no document there is nothing to lose, so saving counts as done.
    return g_currentDocument ? g_currentDocument->Save() : true;
}

void DeleteCurrentDocument() {
    // The destructor clears the current-document pointer, so a later call deletes null, which does
    // nothing.
    delete g_currentDocument;
}

bool SaveDocument() {
    return SaveCurrentDocument();
}

bool SaveDocumentChecked() {
    return SaveCurrentDocument();
}

void CloseDocument() {
    // The calculation cache is destroyed before the document and its nodes.
    CCalcCache::Destroy();
    DeleteCurrentDocument();
}

std::string GetSelectedPersonName() {
    CDocumentBase* document = g_currentDocument;
    if (!document) return std::string();
    CValue name;
    return document->GetPersonName(IsPartnerSelected(), name).ToText();
}

std::string GetBothNames() {
    constexpr size_t kShownApplicantName = 15;
    CDocumentBase* document = g_currentDocument;
    if (!document) return std::string();
    CValue applicant;
    CValue partner;
    std::string names = document->GetPersonName(false, applicant).ToText();
    // E.g. a 20-character applicant name becomes its first 15 characters plus "..."; the partner's
    // name is never cut.
    if (names.size() > kShownApplicantName) names = names.substr(0, kShownApplicantName) + "...";
    // A name not typed yet leaves no "en" standing alone.
    const std::string partnerName = document->GetPersonName(true, partner).ToText();
    if (partnerName.empty()) return names;
    if (names.empty()) return partnerName;
    return names + " en " + partnerName;
}
