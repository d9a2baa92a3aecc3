/*
 * Implements the base program environment. The constructor describes the component files and makes
 * the object the singleton. It also registers the object as text services, as the document context
 * and, through a small adapter, as the node model's host, remembering the earlier services and
 * context. The destructor undoes each registration only while it is still in place. The virtual
 * operations give the base answers a product may override. Messages are read lazily on the first
 * request, and component items pass through to the component set.
 */
#include "core/env/environment.h"

#include "core/doc/build_date.h"
#include "core/node/node_host.h"
#include "core/text/message_queue.h"
#include "core/text/numbered_messages.h"
#include "core/value/value.h"

namespace {

// Set by each constructor and cleared only by the environment it points to, so the one constructed
// last wins.
CProgramEnvironment* g_environment = nullptr;

// Refreshing, error messages and the change question of the node model go
// through the environment.
class CEnvironmentNodeHost : public CNodeHost {
public:
    explicit CEnvironmentNodeHost(CProgramEnvironment& environment) : m_environment(environment) {}

    void RefreshField(int node, int member) override { m_environment.RefreshField(node, member); }
    void QueueError(int messageNumber, CScreenElement* subject) override;
    void QueueErrorTexts(const int* messageNumbers, CScreenElement* subject) override;
    bool CheckBeforeDiscard() override { return m_environment.CheckBeforeDiscard(); }

private:
    CProgramEnvironment& m_environment;
};

}  // namespace

CProgramEnvironment::CProgramEnvironment() : m_buildDate(BuildDateStamp()) {
    // The "EXE" extension of the program and the sender is empty on this
    // platform, and help is an HTML help book.
    m_programFile.Set("", "", "", "");
    m_resourceFile.Set("", "", "GUI", "Resource");
    m_helpFile.Set("", "", "HTB", "Hulp");
    m_programDataFile.Set("", "", "DAT", "Programmadata");
    m_explanationsFile.Set("", "", "TOP", "Toelichting");
    m_screensFile.Set("", "", "SCR", "Schermen");
    m_messagesFile.Set("", "", "MLD", "Meldingen");
    m_printFile.Set("", "", "PFR", "Print");
    m_edifactFile.Set("", "", "EFR", "Edifact");
    m_pemFile.Set("", "", "PEM", "");
    m_amountsFile.Set("", "", "BDR", "Bedragen");
    m_configFile.Set("", "D", "CFG", "");
    m_senderProgramFile.Set("", "D", "", "");
    m_nonFiscalDataFile.Set("", "", "PAS", "Niet-fiscale data");

    g_environment = this;
    m_previousTextServices = SetTextServices(this);
    // The adapter is owned here but registered by raw pointer; the destructor unregisters it in
    // its body, before the member is destroyed.
    m_nodeHost = std::make_unique<CEnvironmentNodeHost>(*this);
    SetNodeHost(m_nodeHost.get());
    m_previousDocumentContext = SetDocumentContext(this);
}

CProgramEnvironment::~CProgramEnvironment() {
    if (g_environment == this) g_environment = nullptr;
    // Each check restores only when this object's registration is still current, so one made later
    // by another object stays.
    if (&GetNodeHost() == m_nodeHost.get()) SetNodeHost(nullptr);
    // The earlier text services and document context come back instead of null.
    if (GetTextServices() == this) SetTextServices(m_previousTextServices);
    if (GetDocumentContext() == this) SetDocumentContext(m_previousDocumentContext);
    m_components.CloseArchives(true);
    m_messageList.reset();
    FreeAmountsRecord();
}

CProgramEnvironment* GetEnvironment() {
    return g_environment;
}

bool HasEnvironment() {
    return g_environment != nullptr;
}

// ---- Virtual operations: the base's answers.

void CProgramEnvironment::OnStarted() {}

const std::string& CProgramEnvironment::GetVariantCodeText() const {
    return m_variantCode;
}

const char* CProgramEnvironment::GetOpenModeLetter() const {
    return "W";
}

bool CProgramEnvironment::IsBrailleSupported() const {
    return false;
}

bool CProgramEnvironment::IsProfileFolderVariant() const {
    return false;
}

bool CProgramEnvironment::IsNoDigiDVariant() const {
    return false;
}

bool CProgramEnvironment::IsDigiDAvailable() const {
    return false;
}

bool CProgramEnvironment::CheckComponentFiles(std::string& /*missingFile*/) {
    return true;
}

bool CProgramEnvironment::IsSendPeriodOver() const {
    const CValue today = Today();
    // Without a date value from Today the period is never over. With program year Y and one
    // validity year it is over from year Y + 2.
    return today.kind == ValueKind::Date && today.year > m_programYear + m_validityYears;
}

bool CProgramEnvironment::TakeSendPeriodNotice() {
    // Once per document: it would otherwise come back at every visit of the
    // screen that gives it.
    if (m_sendPeriodNoticeGiven || !IsSendPeriodOver()) return false;
    m_sendPeriodNoticeGiven = true;
    return true;
}

bool CProgramEnvironment::IsViaMode() const {
    return false;
}

void CProgramEnvironment::PrepareScreenTable(const std::string& /*screenName*/) {}

void CProgramEnvironment::StoreScreenTable(const std::string& /*screenName*/) {}

bool CProgramEnvironment::CheckBeforeDiscard() {
    return true;
}

bool CProgramEnvironment::HandleProductAction(int /*actionCode*/) {
    return true;
}

char CProgramEnvironment::GetManagementChoice() {
    return ' ';
}

CAmountsRecord* CProgramEnvironment::GetAmountsRecord() {
    return m_amountsRecord.get();
}

// ---- Accessors.

const std::string& CProgramEnvironment::GetBuildId() {
    // Computed once, so a later SetProgramYear leaves the id as it was.
    if (m_buildId.empty()) m_buildId = ComputeBuildId(m_buildDate, m_programYear);
    return m_buildId;
}

void CProgramEnvironment::SetProgramYear(int32_t year) {
    m_programYear = year;
    ::SetProgramYear(year);
}

// ---- Messages.

const char* CProgramEnvironment::MessageText(int number, bool* found) {
    if (!m_messageList) {
        // The parser may ask for a message while the list is being built.
        if (m_readingMessages) {
            if (found) *found = false;
            // The list stays null here, so once the outer build returns, calls go to the built
            // list.
            return "Kon meldingen niet laden.";
        }
        m_readingMessages = true;
        m_messageList = std::make_unique<MeldingenList>();
        m_readingMessages = false;
    }
    return m_messageList->Lookup(number, found);
}

// ---- Component items.

const char* CProgramEnvironment::LoadComponentItem(const std::string& itemName, const std::string& sectionId,
                                                   size_t* size) {
    return m_components.LoadItem(itemName, sectionId, size);
}

void CProgramEnvironment::FreeComponentItem(const std::string& sectionId) {
    m_components.FreeItem(sectionId);
}

bool CProgramEnvironment::HasComponentItem(const std::string& itemName, const std::string& sectionId) const {
    return m_components.HasItem(itemName, sectionId);
}

bool CProgramEnvironment::LoadItemText(const char* itemName, const char* sectionId, std::string& text) {
    size_t size = 0;
    const char* item = LoadComponentItem(itemName, sectionId, &size);
    if (!item) {
        text.clear();
        return false;
    }
    // The size counts one extra byte (see LoadComponentItem), so size - 1 characters are copied;
    // size 0 gives an empty text.
    text.assign(item, size > 0 ? size - 1 : 0);
    // Freed only after copying, since item points into the archive's own storage.
    FreeComponentItem(sectionId);
    return true;
}

namespace {

void CEnvironmentNodeHost::QueueError(int messageNumber, CScreenElement* subject) {
    // The text is looked up without asking whether the number exists.
    QueueMessage(MessageKindError, m_environment.MessageText(messageNumber), subject);
}

void CEnvironmentNodeHost::QueueErrorTexts(const int* messageNumbers, CScreenElement* subject) {
    // Joined as the message queue joins numbered texts: at most six numbers.
    std::string text;
    int numbers[6] = {0, 0, 0, 0, 0, 0};
    // Copying stops at -1 or after six numbers; a null list leaves all six at 0. For example, {12,
    // 34, -1} is passed on as {12, 34, 0, 0, 0, 0, -1}.
    for (int i = 0; i < 6 && messageNumbers && messageNumbers[i] != -1; ++i) numbers[i] = messageNumbers[i];
    text = JoinMessageTexts({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], -1});
    QueueMessage(MessageKindError, text, subject);
}

}  // namespace
