/*
 * Implements the environment test helpers. CTestEnvironment records each hook it runs in a shared
 * static list and answers from static settings. File helpers fail the test through gtest
 * assertions, and BuildMessagesArchive writes a messages archive with the real builder.
 * EnvironmentTest gives each test a scratch home and program folder. SetUp clears the environment
 * and message queue before it installs the test factory and an archive-failure collector, and
 * TearDown undoes both, restores the variables and removes the scratch folder.
 */
#include "env_test_support.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/archive/archive_failure.h"
#include "core/text/message_queue.h"
#include "support/scratch_folder.h"
#include "tools/archive_builder/archive_build.h"

// Only profileFolderVariant and sendResult are copied from next when an environment is
// constructed, so a test must set them before it creates one.
CTestEnvironment::Settings CTestEnvironment::next;
std::vector<std::string> CTestEnvironment::calls;

CTestEnvironment::CTestEnvironment() : profileFolderVariant(next.profileFolderVariant), sendResult(next.sendResult) {
    m_secondProductCode = "ZR";
    GetSecondDocumentFile().Set("", "", "QVB", "Aanvraag");
    SetFileManagerHelpTopic(815);
    SetSendHelpTopic(630);
}

bool CTestEnvironment::SendDocument() {
    calls.push_back("SendDocument");
    return sendResult;
}

// Unlike SendDocument, this reads next at call time, so a change made after construction still
// counts.
bool CTestEnvironment::CreateDocument() {
    calls.push_back("CreateDocument");
    return next.createDocumentResult;
}

// Records the variant code as known when the hook runs, for example "OnStarted:TEST".
void CTestEnvironment::OnStarted() {
    calls.push_back("OnStarted:" + GetVariantCodeText());
}

CProgramEnvironment* CreateTestEnvironment() {
    return new CTestEnvironment();
}

std::string MakeScratchFolder() {
    return MakeTestScratchFolder("env");
}

// A failed ASSERT in a void helper returns from the helper only; the calling test goes on.
void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

// mkdir fails when the folder exists or its parent is missing, so each level must be made in order
// and only once.
void MakeFolder(const std::string& path) {
    ASSERT_EQ(0, mkdir(path.c_str(), 0700)) << path;
}

void BuildMessagesArchive(const std::string& folder, const std::map<int, std::string>& messages,
                          const std::string& headerName) {
    std::string header = "#ifndef MELDING_H\n#define MELDING_H\n";
    // {1500, "TEST"} becomes the line: #define MSG_1500 1500 //"TEST"; the text sits in a comment
    // after the number.
    for (const auto& [number, text] : messages)
        header += "#define MSG_" + std::to_string(number) + " " + std::to_string(number) + " //\"" + text + "\"\n";
    header += "#endif\n";
    std::string error;
    // The archive name is appended directly to folder, so folder must end with "/".
    ASSERT_TRUE(
        BuildComponentArchive(folder + "qv2008.mld", ArchiveHeaderName(headerName), {{"MELDING.H", header}}, error))
        << error;
}

void EnvironmentTest::SetUp() {
    scratch = MakeScratchFolder();
    home = scratch + "home";
    MakeFolder(home);
    programFolder = scratch + "program/";
    MakeFolder(programFolder);
    m_variables.SetHome(home);

    // Cleared before the factory is set, so nothing left by an earlier test is reused.
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    CTestEnvironment::next = CTestEnvironment::Settings();
    CTestEnvironment::calls.clear();
    SetEnvironmentFactory(&CreateTestEnvironment);
    // The handler captures this, which is why TearDown removes it before the fixture is gone.
    SetArchiveFailureHandler([this](const std::string& path) { archiveFailures.push_back(path); });
}

void EnvironmentTest::TearDown() {
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    SetArchiveFailureHandler(nullptr);
    m_variables.RestoreAll();
    // The error_code overload is used so a removal that fails does not throw during teardown.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

void EnvironmentTest::SetVariable(const char* name, const std::string& value) {
    m_variables.Set(name, value);
}

void EnvironmentTest::UnsetVariable(const char* name) {
    m_variables.Unset(name);
}
