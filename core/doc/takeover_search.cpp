#include "core/doc/takeover_search.h"

#include <vector>

#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/doc/document_header_outputs.h"
#include "core/doc/document_kind.h"
#include "core/text/message_queue.h"
#include "platform/file_search.h"

QV_BEGIN_MEMBERS(COvernemenVraag)
    QV_MEMBER(cAntwoord, UnsavedField)
QV_END_MEMBERS

QV_NO_MEMBERS(CEnkeleAangifteOvernemenVraag)
QV_NO_MEMBERS(CMeerdereAangiftesOvernemenVraag)

QV_BEGIN_MEMBERS(COvernemenGeg)
    QV_MEMBER(sOverneemNaam, SavedField)
    QV_MEMBER(sOverneemSoFiNr, SavedField)
    QV_MEMBER(sOverneemJaar, SavedField)
    QV_MEMBER(sOverneemType, SavedField)
    QV_MEMBER(ACTDoOk, Rule)
QV_END_MEMBERS

namespace {

constexpr char kTakeOverDone = 'J';
constexpr char kYes = 'J';

// The display form of a citizen service number: a text of nine characters
// gets a dot after the fourth and the sixth ("1234.56.782"); any other text
// stays as it is.
std::string CitizenNumberForm(const std::string& number) {
    if (number.size() != 9) return number;
    return number.substr(0, 4) + "." + number.substr(4, 2) + "." + number.substr(6);
}

// The files (not folders) of the folder with that extension: how many, up
// to two, and the first one's full path.
int CountDocuments(const std::string& folder, const std::string& extension, std::string& firstPath) {
    int count = 0;
    CFileSearch search;
    for (bool more = search.FindFirst(folder + "*" + extension); more && count < 2; more = search.FindNext()) {
        if (search.IsFolder()) continue;
        if (count == 0) firstPath = search.FullPath();
        ++count;
    }
    search.Close();
    return count;
}

bool IsSearchableKind(const CDocumentKind& kind) {
    return kind.enabled && kind.productCodeWord != 0;
}

}  // namespace

// ---- The questions.

void COvernemenVraag::CreateChildren() {}

COvernemenGeg* COvernemenVraag::Owner() const {
    return dynamic_cast<COvernemenGeg*>(Parent());
}

bool COvernemenVraag::IsAnsweredYes() {
    // An inactive question reads as the empty Char.
    CValue answer;
    cAntwoord(answer);
    return !answer.IsEmpty() && answer.character == kYes;
}

bool CEnkeleAangifteOvernemenVraag::IsActive() {
    // The base asks the take-over node first, which searches anew.
    if (!CDataNode::IsActive()) return false;
    COvernemenGeg* owner = Owner();
    if (!owner || !owner->IsFound()) return false;
    CValue name;
    CValue number;
    return !owner->sOverneemNaam(name, g_undefinedValue, true).IsEmpty() &&
           !owner->sOverneemSoFiNr(number, g_undefinedValue, true).IsEmpty();
}

bool CMeerdereAangiftesOvernemenVraag::IsActive() {
    if (!CDataNode::IsActive()) return false;
    COvernemenGeg* owner = Owner();
    if (!owner || !owner->IsFound()) return false;
    CValue name;
    CValue number;
    return owner->sOverneemNaam(name, g_undefinedValue, true).IsEmpty() &&
           owner->sOverneemSoFiNr(number, g_undefinedValue, true).IsEmpty();
}

// ---- The take-over node.

void COvernemenGeg::CreateChildren() {
    m_enkeleAangifteOvernemenVraag.Create(1, "enkeleAangifteOvernemenVraag", this);
    m_meerdereAangiftesOvernemenVraag.Create(1, "meerdereAangiftesOvernemenVraag", this);
}

CDocumentBase* COvernemenGeg::Document() const {
    CDocumentBase* document = dynamic_cast<CDocumentBase*>(Parent());
    return document ? document : GetCurrentDocument();
}

bool COvernemenGeg::IsActive() {
    if (!CDataNode::IsActive()) return false;
    CDocumentBase* document = Document();
    if (document && document->GetTakeOverFlag() == kTakeOverDone) return false;
    if (SearchEarlierDocuments()) return true;
    // Nothing to take over: later calls stop at the flag without a search.
    if (document) document->MarkTakeOverDone();
    return false;
}

void COvernemenGeg::StoreFound(const std::string& name, const std::string& number, const std::string& year,
                               const std::string& type) {
    CValue ignored;
    sOverneemNaam(ignored, CValue::FromText(name), true, false);
    sOverneemSoFiNr(ignored, CValue::FromText(number), true, false);
    sOverneemJaar(ignored, CValue::FromText(year), true, false);
    sOverneemType(ignored, CValue::FromText(type), true, false);
}

bool COvernemenGeg::SearchEarlierDocuments() {
    m_found = false;
    m_foundPath.clear();
    std::string name;
    std::string number;
    std::string year;
    std::string type;

    if (CDocumentContext* context = GetDocumentContext()) {
        const std::vector<CDocumentKind>& kinds = context->GetDocumentKinds();
        for (size_t row = 1; row < kinds.size() && !kinds[row].extension.empty(); ++row) {
            const CDocumentKind& kind = kinds[row];
            if (!IsSearchableKind(kind)) continue;
            std::string folder;
            if (!context->DocumentKindFolder(static_cast<int>(row), folder)) continue;

            std::string path;
            const int count = CountDocuments(folder, kind.extension, path);
            if (count >= 2) {
                m_found = true;
                break;
            }
            if (count == 0) continue;

            // The header's own year and code are not needed: the row says
            // which kind of document this folder holds.
            int32_t headerYear = 0;
            int32_t headerCodeWord = 0;
            CDocumentHeaderOutputs header;
            header.applicantName = &name;
            header.applicantNumber = &number;
            header.year = &headerYear;
            header.productCodeWord = &headerCodeWord;
            CDocumentBase* current = GetCurrentDocument();
            // Reading a header empties the message queue; the search runs
            // whenever activity is asked, so what waits there stays.
            bool read = false;
            if (current) {
                CKeptMessages kept;
                read = current->ReadDocumentHeader(path, header);
            }
            if (!read) {
                name.clear();
                number.clear();
                continue;
            }
            m_found = true;
            m_foundPath = path;
            year = std::to_string(kind.year);
            type = DocumentTypeWord(kind.productCodeWord);
            break;
        }
    }

    if (!number.empty()) number = CitizenNumberForm(number);
    StoreFound(name, number, year, type);
    return m_found;
}

std::string COvernemenGeg::DocumentTypeWord(int32_t codeWord) {
    // Documents of this product are applications; the program knows no
    // other product's documents.
    const CDocumentContext* context = GetDocumentContext();
    if (codeWord != 0 && context && codeWord == context->GetProductCodeWord()) return "aanvraag";
    return std::string();
}

bool COvernemenGeg::TakeOver() {
    std::string folder;
    CDocumentContext* context = GetDocumentContext();
    if (context) {
        context->EnableDocumentKinds(DocumentKindPreviousYear);
        const std::vector<CDocumentKind>& kinds = context->GetDocumentKinds();
        for (size_t row = 1; row < kinds.size() && !kinds[row].extension.empty(); ++row) {
            if (IsSearchableKind(kinds[row]) && context->DocumentKindFolder(static_cast<int>(row), folder)) break;
            folder.clear();
        }
    }
    // Without a folder the document manager opens where it opens by default.
    if (context) context->OpenDocumentManager(folder);
    return true;
}

CValue& COvernemenGeg::ACTDoOk(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = Document();
    if (document) document->SetDocumentTakenOver(true);

    CEnkeleAangifteOvernemenVraag* single = SingleQuestion();
    CMeerdereAangiftesOvernemenVraag* several = SeveralQuestion();
    if (single && single->IsAnsweredYes()) {
        // The user just agreed to take this document over: no second
        // question about converting it.
        const std::string path = m_foundPath;
        if (document) {
            bool created = false;
            document->OpenDocument(path, created, false);
            document->MarkTakeOverDone();
        }
        return result = CValue::FromBool(true);
    }
    if (several && several->IsAnsweredYes()) return result = CValue::FromBool(TakeOver());
    if (document) document->MarkTakeOverDone();
    return result = CValue::FromBool(true);
}
