/*
 * Sets up the product's environment and answers the generic environment's product questions. The
 * constructor fills the constants in a fixed order, because the document kinds read the document
 * file, product code word and program year that are set before them. CreateDocument builds the
 * root document and then the calculation cache. ReloadScreens empties that cache, and the
 * screen-table hooks pass screen names to the done-reset table. The amounts record is loaded on
 * first request and kept only after a load that succeeds.
 */
#include "form/form_environment.h"

#include <memory>

#include "core/env/screen_link.h"
#include "core/node/calc_cache.h"
#include "core/node/node_tree.h"
#include "form/done_reset.h"
#include "form/form_document.h"
#include "form/product_colours.h"
#include "form/product_functions.h"
#include "form/static_containers.h"

namespace {

constexpr char kCRLF26[] = "\r\n\x1a";

// Packs the first two characters into one number, with the first in the high byte: "QV" gives 81 ×
// 256 + 86 = 20822. The code needs at least two characters.
int32_t CodeWord(const std::string& code) {
    return (static_cast<unsigned char>(code[0]) << 8) | static_cast<unsigned char>(code[1]);
}

}  // namespace

CProgramEnvironment* CreateFormEnvironment() {
    return new CFormEnvironment();
}

CFormEnvironment::CFormEnvironment() {
    ApplyProductColours();
    ResetDoneResetTable();

    m_title = "Kroostvergoeding 2008 aanvragen of wijzigen";
    SetProgramYear(2008);
    SetVersionMajor(1);
    SetVersionMinor(30);
    m_codePartA = "13";
    m_codePartB = "10";
    m_secondProductCode = "ZR";
    m_productCode = "QV";
    SetProductCodeWord(CodeWord(m_productCode));
    GetDocumentFile().Set("", "", "QVD", "Aanvraag");
    GetSecondDocumentFile().Set("", "", "QVB", "Aanvraag");
    SetValidityYears(1);
    SetFileManagerHelpTopic(815);
    SetSendHelpTopic(630);

    // The table's end is the end of the list; no row of zeros is needed.
    std::vector<CDocumentKind>& kinds = GetDocumentKinds();
    // Starts from an empty list, so the three kinds pushed here are the only ones: the current
    // kind, the previous year's documents that TakesForeignFile accepts, and non-fiscal data.
    kinds.clear();
    kinds.push_back({GetDocumentFile().GetDescriptionLine(), GetDocumentFile().GetExtension(), "Kroostvergoeding",
                     GetProductCodeWord(), ProgramYear(), true, DocumentKindCurrent});
    kinds.push_back({std::string("Aanvraag QV2007") + kCRLF26, ".QVD", "", GetProductCodeWord(), 2007, true,
                     DocumentKindPreviousYear});
    kinds.push_back({std::string("Niet-fiscale data") + kCRLF26, ".XXX", "", 0, 0, true, DocumentKindNonFiscal});
}

CFormEnvironment::~CFormEnvironment() = default;

bool CFormEnvironment::IsBrailleSupported() const {
    return false;
}

bool CFormEnvironment::IsProfileFolderVariant() const {
    return GetVariantCodeText() == "QEQV";
}

bool CFormEnvironment::IsNoDigiDVariant() const {
    return GetVariantCodeText() == "QXQV";
}

bool CFormEnvironment::IsDigiDAvailable() const {
    return !IsNoDigiDVariant();
}

bool CFormEnvironment::CheckComponentFiles(std::string& missingFile) {
    auto present = [&missingFile](CComponentFile& file) {
        if (file.Exists()) return true;
        missingFile = file.GetFileName();
        return false;
    };

    // The && chain stops at the first missing file, so missingFile keeps that file's name and no
    // later check overwrites it.
    bool ok = present(GetAmountsFile()) && present(GetPrintFile()) && present(GetScreensFile()) &&
              present(GetExplanationsFile()) && present(GetResourceFile()) && present(GetHelpFile());
    const std::string& variant = GetVariantCodeText();
    // Variant "QLAN" needs only the six general files. The other variants also need the send
    // files, a certificate unless signing is by PIN only, and a PEM file in three of the variants.
    if (variant == "QLAN") return ok;

    ok = ok && present(GetConfigFile()) && present(GetEdifactFile()) && present(GetSenderProgramFile());
    if (!IsNoDigiDVariant()) {
        CComponentFolderFile certificate(*this);
        certificate.Set("", "D", "CER", "");
        ok = ok && present(certificate);
    }
    if (IsProfileFolderVariant() || IsNoDigiDVariant() || variant == "TEST") ok = ok && present(GetPemFile());
    return ok;
}

bool CFormEnvironment::IsSendPeriodOver() const {
    const CValue today = Today();
    // Without a usable date the period counts as open. Example: program year 2008 with one
    // validity year gives 31 March 2009; that day is still open, and 1 April 2009 is over.
    if (today.kind != ValueKind::Date || today.IsEmpty()) return false;
    return ValueGreater(today, CValue::FromDate(31, 3, ProgramYear() + GetValidityYears()));
}

bool CFormEnvironment::IsViaMode() const {
    return false;
}

// The send itself follows in the send screen's next action, ACTDoVerzend,
// inside the same accept; answering false here would stop the accept first.
bool CFormEnvironment::SendDocument() {
    return true;
}

void CFormEnvironment::ReloadScreens() {
    // The cache is emptied before the task list refreshes, so the refresh reads freshly computed
    // rules.
    CCalcCache::InvalidateAll();
    if (CScreenLink* screens = GetScreenLink()) screens->RefreshTaskList(true);
}

void CFormEnvironment::PrepareScreenTable(const std::string& screenName) {
    ResolveDoneResetGroup(screenName);
}

void CFormEnvironment::StoreScreenTable(const std::string& screenName) {
    ResetLaterScreensDone(screenName);
}

bool CFormEnvironment::CreateDocument() {
    RegisterFormStaticContainers();
    // Static containers are registered before the root is allocated. The result reports only the
    // allocation, not the cache.
    CFormDocument* document = AllocateDocumentNode<CFormDocument>();
    CCalcCache::Create(kCalcCacheSlots);
    return document != nullptr;
}

bool CFormEnvironment::CheckBeforeDiscard() {
    return ::CheckBeforeDiscard();
}

bool CFormEnvironment::HandleProductAction(int actionCode) {
    return ::HandleProductAction(actionCode);
}

char CFormEnvironment::GetManagementChoice() {
    return ValueToChar(::GetManagementChoice());
}

CAmountsRecord* CFormEnvironment::GetAmountsRecord() {
    if (!HeldAmountsRecord()) {
        auto record = std::make_unique<CAmountsRecord>();
        CComponentFile& file = GetAmountsFile();
        // A failed load discards the record, so nothing is held and the next call tries again.
        if (record->Load(file.GetFullPath(), file.GetDescriptionLine())) HoldAmountsRecord(std::move(record));
    }
    return HeldAmountsRecord();
}
