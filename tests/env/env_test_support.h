// Helpers of the environment tests: a product environment for tests, scratch
// folders, environment variables set for one test, fixture archives made by
// the real archive builder, and the queued messages as requests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/env/environment.h"
#include "core/text/message_presenter.h"
#include "support/queued_messages.h"
#include "support/test_product_environment.h"
#include "support/test_variables.h"

// Stands in for the product: its constants, document kinds and hooks, with
// a record of the hooks called.
class CTestEnvironment : public CTestProductEnvironment {
public:
    CTestEnvironment();

    bool SendDocument() override;
    void ReloadScreens() override {}
    bool CreateDocument() override;
    void OnStarted() override;
    bool IsProfileFolderVariant() const override { return profileFolderVariant; }

    // What the next test environment is set to; reset by ResetTestEnvironmentSettings.
    struct Settings {
        bool createDocumentResult = true;
        bool profileFolderVariant = false;
        bool sendResult = true;
    };
    static Settings next;

    // Hooks in the order they ran, with the variant code known at the time.
    static std::vector<std::string> calls;

    bool profileFolderVariant = false;
    bool sendResult = true;
};

CProgramEnvironment* CreateTestEnvironment();

// A fresh empty folder, ending with "/".
std::string MakeScratchFolder();
void WriteTextFile(const std::string& path, const std::string& text);
void MakeFolder(const std::string& path);

// The messages archive qv2008.mld in the folder, built by the archive
// builder from one MELDING.H that defines the numbered texts.
void BuildMessagesArchive(const std::string& folder, const std::map<int, std::string>& messages,
                          const std::string& headerName = "Meldingen QV2008");

// Each test gets its own home, configuration and documents folders (through
// HOME, XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR), the test environment as the
// product, and a clean message queue; everything is undone afterwards.
class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void SetVariable(const char* name, const std::string& value);
    void UnsetVariable(const char* name);

    std::string scratch;        // ends with "/"
    std::string home;           // no trailing "/"
    std::string programFolder;  // ends with "/"
    std::vector<std::string> archiveFailures;

private:
    CTestVariables m_variables;
};
