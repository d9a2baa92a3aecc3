/*
 * Gives each form test a headless, started form environment and path-based access to its fields.
 * Start makes a fresh scratch folder with home and program subfolders, clears process-wide state
 * left by earlier tests, builds the messages archive into the program folder, then starts the
 * environment through the form factory and initialises its document. m_started becomes true only
 * when every step succeeds. Stop clears the same state, restores variables and deletes the scratch
 * folder, so Restart yields a fresh document. The read and write helpers resolve a dotted path to
 * a node and member index, then go through the access facade.
 */
#include "form_fixture.h"

#include <filesystem>

#include "core/archive/archive_failure.h"
#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "form/answer_path.h"
#include "support/scratch_folder.h"
#include "tools/archive_builder/archive_build.h"
#include "tools/archive_builder/archive_sources.h"

namespace {

namespace fs = std::filesystem;

const char kMessagesArchive[] = "qv2008.mld";

// The messages of the program, beside this test folder.
fs::path MessagesFolder() {
    // Found from this source file's own path through __FILE__, so it does not depend on the
    // working directory, but it does need the source tree at run time.
    return fs::path(__FILE__).parent_path() / "../../data/messages";
}

// The messages archive, built from data/messages by the real builder.
bool ProvideMessagesArchive(const std::string& programFolder) {
    std::vector<ArchiveItemSource> items;
    std::string error;
    // On a read or build failure the error text becomes the test failure and Start returns before
    // starting the environment, so Started() stays false.
    if (!ReadArchiveSources(MessagesFolder().string(), items, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    const std::string target = (fs::path(programFolder) / kMessagesArchive).string();
    if (!BuildComponentArchive(target, ArchiveHeaderName("Meldingen QV2008"), items, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

// Everything process-wide that a document of an earlier test could leave.
void ResetProcessState() {
    // Closes a document left behind, which would stay the current one.
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    GetAnswerPath().ResetForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();
    ResetValueStateForTesting();
}

}  // namespace

std::string MakeFormScratchFolder() {
    return MakeTestScratchFolder("form");
}

void FormTest::SetUp() {
    Start();
}

void FormTest::TearDown() {
    Stop();
}

void FormTest::Restart() {
    Stop();
    Start();
}

void FormTest::Start() {
    m_scratch = MakeFormScratchFolder();
    m_home = m_scratch + "home";
    m_programFolder = m_scratch + "program/";
    fs::create_directories(m_home);
    fs::create_directories(m_programFolder);
    // Set through the test variables so that RestoreAll in Stop puts the previous value back.
    m_variables.SetHome(m_home);

    ResetProcessState();
    SetArchiveFailureHandler([](const std::string& path) { ADD_FAILURE() << "corrupt archive " << path; });
    m_presenter = std::make_unique<CRecordingMessagePresenter>();

    if (!ProvideMessagesArchive(m_programFolder)) return;
    SetEnvironmentFactory(&CreateFormEnvironment);
    if (!StartEnvironment(m_programFolder)) {
        ADD_FAILURE() << "the environment did not start";
        return;
    }
    // Both checks are needed because Document() dereferences GetFormDocument() without testing it
    // for null.
    if (!GetEnvironment()->InitialiseDocument() || !GetFormDocument()) {
        ADD_FAILURE() << "no document";
        return;
    }
    m_started = true;
}

void FormTest::Stop() {
    ResetProcessState();
    m_presenter.reset();
    SetArchiveFailureHandler(nullptr);
    m_started = false;
    m_variables.RestoreAll();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing. With m_scratch already
    // cleared, a second Stop skips the removal.
    if (!m_scratch.empty()) fs::remove_all(m_scratch, ignored);
    m_scratch.clear();
}

void FormTest::SetVariable(const char* name, const std::string& value) {
    m_variables.Set(name, value);
}

CFormEnvironment& FormTest::Environment() {
    return *static_cast<CFormEnvironment*>(GetEnvironment());
}

CFormDocument& FormTest::Document() {
    return *GetFormDocument();
}

const std::string& FormTest::DataFolder() {
    return Environment().GetDataFolder();
}

bool FormTest::Resolve(const std::string& path, int& node, int& member) {
    PathKind kind = PathKind::Nothing;
    node = -1;
    member = -1;
    LookUpPath(path, node, member, -1, kind);
    // Both outputs start at -1, so a failed lookup leaves -1 behind. A path counts only when
    // LookUpPath found a node index and a kind other than Nothing.
    return node >= 0 && kind != PathKind::Nothing;
}

bool FormTest::Set(const std::string& path, const CValue& value, bool evenIfInactive) {
    int node = -1;
    int member = -1;
    // A member of -1 means the path names a node, not a field, so it is rejected just like an
    // unknown path.
    if (!Resolve(path, node, member) || member < 0) {
        ADD_FAILURE() << "no field " << path;
        return false;
    }
    // The answer is decided before the write, and the result of AccessValue is discarded. For a
    // node that does not take part, with evenIfInactive false, Set returns false.
    const bool takesPart = evenIfInactive || IsNodeActive(node);
    CValue result;
    AccessValue(result, node, member, value, evenIfInactive);
    return takesPart;
}

bool FormTest::SetText(const std::string& path, const std::string& text, bool evenIfInactive) {
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = text;
    return Set(path, value, evenIfInactive);
}

bool FormTest::SetChar(const std::string& path, char c, bool evenIfInactive) {
    return Set(path, CValue::FromChar(c), evenIfInactive);
}

bool FormTest::SetBool(const std::string& path, bool b, bool evenIfInactive) {
    return Set(path, CValue::FromBool(b), evenIfInactive);
}

bool FormTest::SetNumber(const std::string& path, double number, bool evenIfInactive) {
    return Set(path, CValue::FromDouble(number), evenIfInactive);
}

bool FormTest::SetDate(const std::string& path, int day, int month, int year, bool evenIfInactive) {
    return Set(path, CValue::FromDate(day, month, year), evenIfInactive);
}

bool FormTest::SetDayMonth(const std::string& path, int day, int month, bool evenIfInactive) {
    CValue value = CValue::OfKind(ValueKind::DayMonth);
    value.day = day;
    value.month = month;
    return Set(path, value, evenIfInactive);
}

bool FormTest::Answer(const std::string& questionPath, char answer, bool evenIfInactive) {
    int node = -1;
    int member = -1;
    // For "x.q" the child path "x.q.vraag.cAntwoord" is tried first. Only when that names no field
    // is "x.q.cAntwoord" written.
    const std::string viaChild = questionPath + ".vraag.cAntwoord";
    if (Resolve(viaChild, node, member) && member >= 0) return SetChar(viaChild, answer, evenIfInactive);
    return SetChar(questionPath + ".cAntwoord", answer, evenIfInactive);
}

CValue FormTest::Get(const std::string& path, bool evenIfInactive) {
    int node = -1;
    int member = -1;
    if (!Resolve(path, node, member)) {
        ADD_FAILURE() << "nothing at " << path;
        return CValue();
    }
    CValue result;
    return GetValue(result, node, member, evenIfInactive);
}

bool FormTest::IsActive(const std::string& nodePath) {
    int node = -1;
    int member = -1;
    // Here the check is reversed: the path must name a node, so a field path (member 0 or more)
    // fails the test.
    if (!Resolve(nodePath, node, member) || member >= 0) {
        ADD_FAILURE() << "no node " << nodePath;
        return false;
    }
    return IsNodeActive(node);
}
