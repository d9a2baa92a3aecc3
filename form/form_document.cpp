/*
 * Acts as the form's root document. It builds the two persons, the printer choice, the texts and
 * the takeover data, then numbers the question nodes in a fixed order. The done rules form a
 * chain: VPersoonDone covers the person screens, VInvoerDone adds the children, bank and
 * intermediary, and VDone adds the overview. Each of these is computed through CachedTruth with
 * its own static slot, as is VISEinde. ACTDoAfdrukken prints a layout chosen from the printer
 * node. The file also builds names and ages, and chooses a default file name from the citizen
 * service number or the last document.
 */
#include "form/form_document.h"

#include "core/env/environment.h"
#include "core/node/cached_truth.h"
#include "core/text/text_services.h"
#include "core/value/value.h"
#include "form/answer_path.h"
#include "form/bank_address.h"
#include "form/children.h"
#include "form/form_printer_choice.h"
#include "form/form_texts.h"
#include "form/household.h"
#include "form/income.h"
#include "form/overview.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/request.h"
#include "form/signing.h"
#include "form/takeover_screen.h"
#include "form/work.h"

QV_BEGIN_MEMBERS(CFormDocument)
    QV_MEMBER(bToonOverTeNemenGegevens, SavedField)
    QV_MEMBER(HeeftFiscalePartner, Rule)
    QV_MEMBER(VInvoerDone, Rule)
    QV_MEMBER(VDone, Rule)
    QV_MEMBER(VISEinde, Rule)
    QV_MEMBER(ACTDoAfdrukken, Rule)
QV_END_MEMBERS

namespace {

// This is the message whose text PRTNaam puts before the applicant's name.
constexpr int kNameLabelMessage = 16153;
// What a print to file through the printer dialog is named after first.
constexpr char kPrintNameProduct[] = "Kroostvergoeding 2008";

bool IsTrue(const CValue& value) {
    return ValueIsTrue(value);
}

// A screen's done mark; a screen that does not take part counts as done.
template <class Node>
bool IsScreenDone(Node* node) {
    // A missing screen and an inactive screen both count as done, so a screen that does not take
    // part, such as the partner's when there is none, never holds back the rules below.
    if (!node) return true;
    if (!node->IsActive()) return true;
    CValue done;
    return IsTrue(node->bDone(done));
}

// The name a print is offered under as a file: the product, what is printed
// and, when the application's file is named after its citizen service number,
// that number ("Kroostvergoeding 2008 aanvraag 12345678").
std::string PrintName(const char* what, const std::string& documentPath) {
    // The path "/dir/12345678.ext" gives the number "12345678", which is all digits and is
    // appended. A base name such as "draft" is not all digits, so the name ends after what. A path
    // without a slash or a dot is taken whole.
    std::string name = std::string(kPrintNameProduct) + " " + what;
    const size_t slash = documentPath.rfind('/');
    std::string number = documentPath.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = number.rfind('.');
    if (dot != std::string::npos) number.resize(dot);
    if (IsAllDigits(number)) name += " " + number;
    return name;
}

// What the application print is named after: what the person sends, an
// application until a change or a stop is chosen.
const char* RequestName() {
    // A change is checked before a stop, so it wins when both hold.
    CGaatDoen* request = SharedGaatDoen();
    if (request && request->Wijziging()) return "wijziging";
    if (request && request->Stopzetting()) return "stopzetting";
    return "aanvraag";
}

}  // namespace

CFormDocument* GetFormDocument() {
    // Returns null when the current document is not a CFormDocument.
    return dynamic_cast<CFormDocument*>(GetCurrentDocument());
}

CFormDocument::CFormDocument() = default;

CFormDocument::~CFormDocument() = default;

CAangever* CFormDocument::Aangever() const {
    return static_cast<CAangever*>(Applicant());
}

CPartner* CFormDocument::PartnerPerson() const {
    return static_cast<CPartner*>(Partner());
}

CFormPrinterChoice* CFormDocument::PrinterChoice() const {
    return static_cast<CFormPrinterChoice*>(PrinterInst());
}

CFormTexts* CFormDocument::Texts() const {
    return static_cast<CFormTexts*>(Txt());
}

COverTeNemenGegevens* CFormDocument::OverTeNemenGegevens() const {
    return m_overTeNemenGegevens.At(0);
}

// ---- Tree.

void CFormDocument::CreateChildren() {
    // bToonOverTeNemenGegevens is set back to false on every build of the tree.
    SetFieldQuietly(m_bToonOverTeNemenGegevens, CValue::FromBool(false));
    m_aangever.CreateOnce<CAangever>("aangever", this);
    m_partner.CreateOnce<CPartner>("partner", this);
    m_printerInst.CreateOnce<CFormPrinterChoice>("printerInst", this);
    m_txt.CreateOnce<CFormTexts>("txt", this);
    // The takeover node is created only when the array is empty, so a repeated build does not add
    // a second one.
    if (!m_overTeNemenGegevens.HasElements()) m_overTeNemenGegevens.Create(1, "overTeNemenGegevens", this);
    CDocumentBase::CreateChildren();
    // The indices are assigned last, once every child exists.
    AssignPathIndices();
}

void CFormDocument::AssignPathIndices() {
    CAangever* applicant = Aangever();
    CPartner* partner = PartnerPerson();
    CGaatDoen* request = SharedGaatDoen();
    CWijzig* changes = SharedWijzig();
    CHuishouden* household = SharedHuishouden();
    // If any of the five nodes is missing, no index is assigned at all.
    if (!applicant || !partner || !request || !changes || !household) return;

    // Indices in order of registration; questions answer with their value.
    int index = 0;
    // The index advances even for a null node, so each node's index depends only on its position
    // in this list. For example, a missing partner benefit question does not shift the indices
    // after it.
    auto add = [&index](CPathNode* node, bool question) {
        if (node) node->SetPathIndex(index, question);
        ++index;
    };
    // Q marks nodes that answer with their value, and N marks the others.
    const bool Q = true;
    const bool N = false;
    add(request->EerderAangevraagd(), Q);
    add(request->Stopzetten(), Q);
    add(request->GebruikKinderopvang(), Q);
    add(request->Aanvragen(), Q);
    add(request->IngangsdatumNode(), N);
    add(changes, N);
    add(changes->HelemaalBijwerken(), Q);
    add(changes->WerkGewijzigd(), Q);
    add(changes->InkomenWijzigen(), Q);
    add(changes->HeeftToeslagpartner(), Q);
    add(changes->HadToeslagpartner(), N);
    add(changes->ToeslagpartnerOpgegeven(), Q);
    add(changes->WerkPartnerGewijzigd(), Q);
    add(changes->InkomenPartnerWijzigen(), Q);
    add(changes->KinderenWijzigen(), N);
    add(changes->KinderenStopzetten(), N);
    add(changes->KinderenAanvragen(), N);
    add(changes->RekeningWijzigen(), N);
    add(changes->IntermediairWijzigen(), N);
    add(applicant->Scherm(), N);
    add(applicant->WerkInkomen(), Q);
    add(applicant->Inkomen(), N);
    add(household, N);
    // The household questions take consecutive indices, one for each of the kQuestionCount
    // questions.
    for (int q = 0; q < CHuishouden::kQuestionCount; ++q) add(household->Question(q), Q);
    add(partner->Scherm(), N);
    add(partner->WerkInkomen(), Q);
    add(partner->Inkomen(), N);
    // The applicant comes before the partner, and each takes six indices in the same order. A
    // person without "werkInkomen" still uses up all six.
    for (CAangever* person : {static_cast<CAangever*>(applicant), static_cast<CAangever*>(partner)}) {
        CWerkInkomen* work = person->WerkInkomen();
        add(work ? work->UitkeringBetaald() : nullptr, Q);
        add(work ? work->Situatie() : nullptr, N);
        add(work ? work->Dienstbetrekking() : nullptr, Q);
        add(work ? work->Winst() : nullptr, Q);
        add(work ? work->OndernemingPartner() : nullptr, Q);
        add(work ? work->EigenrisicoDrager() : nullptr, N);
    }
}

// The defaults are: 'J' for living with the family in the Netherlands, 'N' for using an
// intermediary, and 'N' for the intermediary's PO box question. Any of these is skipped when its
// node is missing.
void CFormDocument::SetDefaults() {
    CValue ignored;
    if (CPersoon* person = SharedPersoon()) {
        if (CYesNoQuestion* home = person->WoontMetGezinInNederland())
            home->cAntwoord(ignored, CValue::FromChar('J'), true, true);
    }
    if (CTussenpersoon* intermediary = SharedTussenpersoon()) {
        if (CYesNoQuestion* uses = intermediary->MaaktGebruikVan())
            uses->cAntwoord(ignored, CValue::FromChar('N'), true, true);
        CTussenpersoonGegevens* details = intermediary->TussenpersoonGegevens();
        if (CYesNoQuestion* poBox = details ? details->PostbusnummerVraag() : nullptr)
            poBox->cAntwoord(ignored, CValue::FromChar('N'), true, true);
    }
}

// ---- Rules.

CValue& CFormDocument::HeeftFiscalePartner(CValue& result, const CValue&, bool, bool) {
    // False while the document itself is inactive.
    return result = CValue::FromBool(IsActive() && IsPartnerTakingPart());
}

bool CFormDocument::IsPartnerTakingPart() {
    CDataNode* partner = Partner();
    return partner && partner->IsActive();
}

CValue& CFormDocument::VPersoonDone(CValue& result, const CValue&, bool, bool) {
    // Each rule keeps its own static slot, which CachedTruth is passed along with this document.
    static CRuleSlot slot;
    return result = CValue::FromBool(CachedTruth(slot, this, [this] {
               CAangever* applicant = Aangever();
               CPartner* partner = PartnerPerson();
               // All five person screens must be done. A missing or inactive screen counts as
               // done.
               return IsScreenDone(SharedGaatDoen()) && IsScreenDone(SharedWijzig()) &&
                      IsScreenDone(applicant ? applicant->Scherm() : nullptr) && IsScreenDone(SharedHuishouden()) &&
                      IsScreenDone(partner ? partner->Scherm() : nullptr);
           }));
}

bool CFormDocument::IsPersonsDone() {
    CValue done;
    return IsTrue(VPersoonDone(done));
}

CValue& CFormDocument::VInvoerDone(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return result = CValue::FromBool(CachedTruth(slot, this, [this] {
               // The person screens are checked first, then the children list, then each of its
               // rows, then the bank and intermediary screens.
               if (!IsPersonsDone()) return false;
               CKinderen* children = SharedKinderen();
               if (!IsScreenDone(children)) return false;
               if (children) {
                   // A row that is inactive, such as an unselected existing child or one past the
                   // number of new children, counts as done.
                   for (int row = 0; row < children->RowCount(); ++row) {
                       if (!IsScreenDone(children->Row(row))) return false;
                   }
               }
               return IsScreenDone(SharedRekening()) && IsScreenDone(SharedTussenpersoon());
           }));
}

bool CFormDocument::IsInputDone() {
    CValue done;
    return IsTrue(VInvoerDone(done));
}

CValue& CFormDocument::VDone(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return result = CValue::FromBool(CachedTruth(
               slot, this, [this] { return IsPersonsDone() && IsInputDone() && IsScreenDone(SharedOverzicht()); }));
}

CValue& CFormDocument::VISEinde(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // The end is reached in one of three ways: the document is done and the send screen is marked
    // done, or the person screens are done for an application where the applicant has no right, or
    // the request rule IsNiets holds.
    return result = CValue::FromBool(CachedTruth(slot, this, [this] {
               if (!IsActive()) return false;
               CAangever* applicant = Aangever();
               CVerzend* send = applicant ? applicant->Verzend() : nullptr;
               CValue sent;
               if (IsDocumentDone() && send && IsTrue(send->bDone(sent))) return true;
               CGaatDoen* request = SharedGaatDoen();
               CValue noRight;
               if (IsPersonsDone() && applicant && IsTrue(applicant->HeeftGeenRechtOpToeslagRvw(noRight)) && request &&
                   request->Aanvraag())
                   return true;
               CValue nothing;
               return request && IsTrue(request->IsNiets(nothing));
           }));
}

CValue& CFormDocument::ACTDoAfdrukken(CValue& result, const CValue&, bool, bool) {
    CPrinterInst* choice = PrinterInst();
    if (!choice) return result = CValue::FromBool(false);
    CValue what;
    choice->aangifte(what);
    // An empty choice becomes a blank, which is neither 'A' nor 'Y', so nothing is printed.
    const char letter = what.IsEmpty() ? ' ' : ValueToChar(what);
    if (letter != 'A' && letter != 'Y') return result = CValue::FromBool(false);
    // 'A' prints the application layout and 'Y' prints the calculation.
    const bool application = letter == 'A';
    const char* layout = application ? "aangifte.PRT" : "bereken.PRT";

    SelectApplicant();
    CValue wait;
    choice->pagWait(wait);
    // Only 'J' turns on waiting between pages, and an empty value counts as no.
    const bool waitBetweenPages = !wait.IsEmpty() && ValueToChar(wait) == 'J';
    CValue toFile;
    std::string fileName;
    // A file name is read only when VISBestand holds. Otherwise it stays empty.
    if (IsTrue(choice->VISBestand(toFile))) {
        CValue name;
        fileName = choice->filename(name).ToText();
    }
    CValue preview;
    // The file the document has; a document not saved yet has none (asking
    // GetFileName would name it, and record it as the last document).
    const std::string printName = PrintName(application ? RequestName() : "berekening", GetPath());
    // A print that failed (its messages were shown) keeps the pop-up open
    // with its choices, so that the person can correct them.
    return result = CValue::FromBool(
               PrintLayout(layout, waitBetweenPages, fileName, IsTrue(choice->preview(preview)), printName));
}

CValue& CFormDocument::PRTNaam(CValue& result, const CValue&, bool, bool) {
    // An inactive document gives an empty String.
    if (!IsActive()) return result = CValue::OfKind(ValueKind::String);
    return result = CValue::FromText(std::string(NumberedMessageText(kNameLabelMessage)) + ApplicantName().ToText());
}

// ---- Names and ages.

CValue CFormDocument::PersonName(CAangever* person, CRuleSlot& slot) {
    CValue name;
    CCachedRule cached(slot, this);
    // When the slot holds a stored name, it is returned without being built again.
    if (cached.Lookup(name)) return name;
    std::string text;
    if (person) {
        CValue initials;
        CValue surname;
        text = ::PersonNameText(person->sVoorletters(initials).ToText(), person->sAchternaam(surname).ToText());
    }
    // The text is cut to kMaxNameLength, and the value is typed as a string field of that same
    // length.
    if (text.size() > kMaxNameLength) text.resize(kMaxNameLength);
    name = StringField(static_cast<int>(kMaxNameLength));
    name.text = text;
    return cached.Store(name);
}

CValue CFormDocument::ApplicantName() {
    static CRuleSlot slot;
    return PersonName(Aangever(), slot);
}

CValue CFormDocument::PartnerName() {
    static CRuleSlot slot;
    return PersonName(PartnerPerson(), slot);
}

CValue CFormDocument::AgeOn(const CValue& birthDate, const CValue& referenceDate) {
    // A value that is not a date, or an empty date, returns this number value unchanged.
    CValue age = NumberField(0, false);
    if (birthDate.kind != ValueKind::Date || referenceDate.kind != ValueKind::Date || birthDate.IsEmpty() ||
        referenceDate.IsEmpty())
        return age;
    // For a birth date of 20 May 2001, a reference date of 19 May 2008 gives 7 - 1 = 6, because
    // the birthday is still to come. A reference date of 20 May 2008 gives 7.
    int years = referenceDate.year - birthDate.year;
    const bool laterInYear = birthDate.month > referenceDate.month ||
                             (birthDate.month == referenceDate.month && birthDate.day > referenceDate.day);
    if (laterInYear) --years;
    age.number = years;
    return age;
}

// ---- File name.

const std::string& CFormDocument::GetFileName() {
    // Once the document has a path, that path is its name.
    if (!GetPath().empty()) return GetPath();
    CValue number;
    GetSofiNumber(false, number);
    // With a citizen service number, a default name is made from it.
    if (!number.IsEmpty()) {
        // Only a number of digits names a file; any other leaves the
        // document without a name.
        MakeDefaultDocumentFileName();
        return GetPath();
    }
    // Without a number, the last document is read, which may set the path.
    ReadLastDocument();
    // An existing file that is not this document was recorded as the last
    // document but could not be reopened; saving under its name would
    // overwrite it.
    if (!GetPath().empty() && FileExists(GetPath())) SetDocumentPath(std::string());
    return GetPath();
}

// ---- Non-fiscal items: none in this product.

void CFormDocument::SetNonFiscalItem(int, const std::string&) {}

// Every item reads as an empty string.
std::string CFormDocument::GetNonFiscalItem(int) {
    return std::string();
}
