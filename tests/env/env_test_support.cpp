#include "env_test_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/archive/archive_failure.h"
#include "core/text/message_queue.h"
#include "core/text/text_message.h"
#include "tools/archive_builder/archive_build.h"

CTestEnvironment::Settings CTestEnvironment::next;
std::vector<std::string> CTestEnvironment::calls;

CTestEnvironment::CTestEnvironment()
    : profileFolderVariant(next.profileFolderVariant), sendResult(next.sendResult)
{
    m_title = "Kroostvergoeding 2008 aanvragen of wijzigen";
    SetProgramYear(2008);
    SetVersionMajor(1);
    SetVersionMinor(30);
    m_codePartA = "13";
    m_codePartB = "10";
    m_secondProductCode = "ZR";
    m_productCode = "QV";
    SetProductCodeWord(('Q' << 8) | 'V');
    GetDocumentFile().Set("", "", "QVD", "Aanvraag");
    GetSecondDocumentFile().Set("", "", "QVB", "Aanvraag");
    SetValidityYears(1);
    SetFileManagerHelpTopic(815);
    SetSendHelpTopic(630);

    GetDocumentKinds() = {
        {GetDocumentFile().GetDescriptionLine(), ".QVD", "Kroostvergoeding", GetProductCodeWord(), 2008, true, 1},
        {"Aanvraag QV2007\r\n\x1a", ".QVD", "", GetProductCodeWord(), 2007, true, 2},
        {"Niet-fiscale data\r\n\x1a", ".XXX", "", 0, 0, true, 8},
    };
}

bool CTestEnvironment::SendDocument()
{
    calls.push_back("SendDocument");
    return sendResult;
}

bool CTestEnvironment::CreateDocument()
{
    calls.push_back("CreateDocument");
    return next.createDocumentResult;
}

void CTestEnvironment::OnStarted()
{
    calls.push_back("OnStarted:" + GetVariantCodeText());
}

CProgramEnvironment* CreateTestEnvironment()
{
    return new CTestEnvironment();
}

std::string MakeScratchFolder()
{
    const char* base = std::getenv("QV_TEST_TMP");
    std::string root = base && *base ? base : "/tmp";
    mkdir(root.c_str(), 0700);
    std::string pattern = root + "/env-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        ADD_FAILURE() << "cannot create a scratch folder under " << root;
    return pattern + "/";
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

void MakeFolder(const std::string& path)
{
    ASSERT_EQ(0, mkdir(path.c_str(), 0700)) << path;
}

void BuildMessagesArchive(const std::string& folder, const std::map<int, std::string>& messages,
                          const std::string& headerName)
{
    std::string header = "#ifndef MELDING_H\n#define MELDING_H\n";
    for (const auto& [number, text] : messages)
        header += "#define MSG_" + std::to_string(number) + " " + std::to_string(number) + " //\"" + text + "\"\n";
    header += "#endif\n";
    std::string error;
    ASSERT_TRUE(BuildComponentArchive(folder + "qv2008.mld", ArchiveHeaderName(headerName),
                                      {{"MELDING.H", header}}, error))
        << error;
}

std::vector<MessageRequest> TakeQueuedMessages()
{
    std::vector<MessageRequest> requests;
    while (CQueuedMessage* message = PopMessage()) {
        if (auto* text = dynamic_cast<CTextMessage*>(message))
            requests.push_back(text->GetRequest());
    }
    return requests;
}

void EnvironmentTest::SetUp()
{
    scratch = MakeScratchFolder();
    home = scratch + "home";
    MakeFolder(home);
    programFolder = scratch + "program/";
    MakeFolder(programFolder);
    SetVariable("HOME", home);
    SetVariable("XDG_CONFIG_HOME", home + "/.config");
    SetVariable("XDG_DOCUMENTS_DIR", home + "/Documenten");

    ResetEnvironmentForTesting();
    ResetMessageQueue();
    CTestEnvironment::next = CTestEnvironment::Settings();
    CTestEnvironment::calls.clear();
    SetEnvironmentFactory(&CreateTestEnvironment);
    SetArchiveFailureHandler([this](const std::string& path) { archiveFailures.push_back(path); });
}

void EnvironmentTest::TearDown()
{
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    SetArchiveFailureHandler(nullptr);
    for (const auto& [name, value] : m_savedVariables) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    m_savedVariables.clear();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

void EnvironmentTest::SetVariable(const char* name, const std::string& value)
{
    if (!m_savedVariables.count(name)) {
        const char* old = std::getenv(name);
        m_savedVariables[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name, value.c_str(), 1);
}

void EnvironmentTest::UnsetVariable(const char* name)
{
    if (!m_savedVariables.count(name)) {
        const char* old = std::getenv(name);
        m_savedVariables[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    unsetenv(name);
}
