/*
 * Implements the document-test fixture and its helpers. SetUp resets the shared node, message,
 * value, send and signature state before it builds anything. It then loads every message into
 * in-memory text services and also writes them out as a generated header item. After that it
 * prepares the data folder, registers shared containers and allocates and resets the test
 * document. TearDown closes the document first and then frees the services and restores the
 * environment variables. The test document answers its rules from plain public fields, so a test
 * steers them by assigning those fields.
 */
#include "doc_test_support.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/node/calc_cache.h"
#include "core/node/field_access.h"
#include "core/node/node_state.h"
#include "core/node/node_tree.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "support/queued_messages.h"
#include "support/scratch_folder.h"

QV_NO_MEMBERS(CTestPerson)
QV_NO_MEMBERS(CTestPartner)
QV_NO_MEMBERS(CTestDocument)

namespace {

// Every message the document code may use; the text names its number, and
// the file messages carry their "%s".
const int kMessages[] = {1000, 1015, 1810, 1900, 1901, 1902,  1903,  1904,  2000, 2001, 2002,
                         2003, 2004, 2005, 2010, 2030, 2040,  2041,  2042,  2043, 2100, 2102,
                         2106, 2107, 2110, 4100, 5510, 15238, 16152, 16153, 16154};

// For example, 2040 gives "M2040 %s"; once the path is filled in, that becomes the "M2040 <path>"
// text the tests compare against. 1000 gives just "M1000".
std::string MessageTextFor(int number) {
    std::string text = "M" + std::to_string(number);
    const bool namesAFile =
        (number >= 2000 && number <= 2004) || number == 2010 || number == 2030 || (number >= 2040 && number <= 2043);
    if (namesAFile) text += " %s";
    return text;
}

}  // namespace

// The three children are created first, and then the base class creates its own.
void CTestDocument::CreateChildren() {
    m_aangever.CreateAs<CTestPerson>(1, "aangever", this);
    m_partner.CreateAs<CTestPartner>(1, "partner", this);
    m_printerInst.CreateAs<CPrinterInst>(1, "printerInst", this);
    CDocumentBase::CreateChildren();
}

// The arguments are ignored; the answer is always the hasPartner field.
CValue& CTestDocument::HeeftFiscalePartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(hasPartner);
}

CValue& CTestDocument::VDone(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(done);
}

// Uses find rather than operator[], so asking for a missing item returns an empty string and adds
// nothing to the map.
std::string CTestDocument::GetNonFiscalItem(int item) {
    auto found = nonFiscalItems.find(item);
    return found == nonFiscalItems.end() ? std::string() : found->second;
}

// Keeps only the text of each request, in the order TakeQueuedMessages returns them.
std::vector<std::string> TakeQueuedTexts() {
    std::vector<std::string> result;
    for (const MessageRequest& request : TakeQueuedMessages()) result.push_back(request.text);
    return result;
}

// This is a substring match, so "M2001" matches a queued "M2001 /some/path".
bool ContainsText(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts) {
        if (t.find(text) != std::string::npos) return true;
    }
    return false;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool PathIsThere(const std::string& path) {
    struct stat info;
    // Any successful stat counts, so a folder or other non-file also counts as there.
    return stat(path.c_str(), &info) == 0;
}

// Returns 0 when stat fails. The mask keeps only the permission bits, so a regular file with mode
// 0100600 gives 0600.
unsigned PermissionsOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return 0;
    return static_cast<unsigned>(info.st_mode & 0777);
}

// The order matters. The scratch folder must exist before XDG_DOCUMENTS_DIR points into it, and
// the shared state is reset before the new environment and document are built.
void DocumentTest::SetUp() {
    scratch = MakeTestScratchFolder("doc");
    ASSERT_FALSE(scratch.empty());
    // Set through m_variables, which restores the old value in TearDown.
    m_variables.Set("XDG_DOCUMENTS_DIR", scratch + "Documents");

    ResetNodeStateForTesting();
    ResetMessageQueue();
    ResetValueStateForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();

    environment = new CDocTestEnvironment();
    texts = new CInMemoryTextServices();
    std::string header = "#ifndef MELDING_H\n#define MELDING_H\n";
    // Each message goes into the text services and also becomes a "#define MSG_<n> <n> \"<text>\""
    // line of the header item.
    for (int number : kMessages) {
        texts->SetMessage(number, MessageTextFor(number));
        header += "#define MSG_" + std::to_string(number) + " " + std::to_string(number) + " \"" +
                  MessageTextFor(number) + "\"\n";
    }
    // Message 1500 is outside kMessages and gets a fixed text instead of "M1500".
    texts->SetMessage(1500, "QVQV");
    header += "#define MSG_VARIANT 1500 \"QVQV\"\n#endif\n";
    texts->SetItem("MLD", "MELDING.H", header);
    presenter = new CRecordingMessagePresenter();
    ASSERT_TRUE(environment->SetUpDataFolder());
    dataFolder = environment->GetDataFolder();

    CVerzend::RegisterSharedContainers();
    // The shared containers are registered just before this, ahead of allocating the document.
    document = AllocateDocumentNode<CTestDocument>();
    CCalcCache::Create(625);
    // The reset must succeed and leave the node tree indexed; otherwise no test runs on it.
    ASSERT_TRUE(ResetCurrentDocument(true));
    ASSERT_TRUE(IsTreeIndexed());
}

void DocumentTest::TearDown() {
    // The document is closed while the presenter, texts and environment it may use still exist;
    // they are deleted only afterwards.
    CloseDocument();
    delete presenter;
    delete texts;
    delete environment;
    ResetMessageQueue();
    ResetNodeStateForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();
    m_variables.RestoreAll();
}

// A missing node or member ends only this helper through ASSERT. The result of the write is
// discarded.
void DocumentTest::Set(CDataNode* node, const char* member, const CValue& value) {
    ASSERT_NE(node, nullptr);
    const int index = node->FindMemberByName(member, MemberKind::SavedField);
    ASSERT_GE(index, 0) << member;
    CValue ignored;
    AccessNodeMember(ignored, node->Index(), index, value, true);
}

// A null node gives an empty value. A saved field is looked up first and then a rule of the same
// name, so computed members can be read too.
CValue DocumentTest::Get(CDataNode* node, const char* member) {
    CValue result;
    if (!node) return result;
    int index = node->FindMemberByName(member, MemberKind::SavedField);
    if (index < 0) index = node->FindMemberByName(member, MemberKind::Rule);
    GetValue(result, node->Index(), index, false);
    return result;
}

void DocumentTest::SetNumber(CPersonBase* person, const std::string& number) {
    Set(person->SoFi(), "sNr", CValue::FromText(number));
}

// The document is reset both before and after saving, so the fixture's document comes back empty.
void DocumentTest::SaveDocumentAs(const std::string& path, const std::string& number, const std::string& name) {
    ResetCurrentDocument(false);
    SetNumber(document->Applicant(), number);
    Set(document->Applicant(), "sNaam", CValue::FromText(name));
    document->SetDocumentPath(path);
    ASSERT_TRUE(document->Save()) << path;
    ResetCurrentDocument(false);
}

void DocumentTest::MakePreviousYear(const std::string& path) {
    // The CRC starts behind the header, so a changed year in the header
    // keeps the file valid.
    std::string bytes = ReadBytes(path);
    // Only the first "QV2008" is changed. The replacement has the same six characters, so every
    // later offset in the file stays where it was.
    const size_t year = bytes.find("QV2008");
    ASSERT_NE(year, std::string::npos);
    bytes.replace(year, 6, "QV2007");
    WriteBytes(path, bytes);
}
