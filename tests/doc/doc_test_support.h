// A small product for the document tests: an environment with the product's
// constants and a data folder of its own, a root document with an applicant,
// a partner and a printer choice, numbered messages whose texts name their
// numbers ("M2100"), and a presenter that answers questions from a script.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "support/test_product_environment.h"
#include "support/test_variables.h"

class CDocTestEnvironment : public CTestProductEnvironment {
public:
    bool SendDocument() override { return true; }
    void ReloadScreens() override {}
    bool CreateDocument() override { return true; }
};

class CTestPerson : public CPersonBase {
    QV_NODE_CLASS(CTestPerson, CPersonBase)
};

class CTestPartner : public CPersonBase {
    QV_NODE_CLASS(CTestPartner, CPersonBase)
public:
    bool IsApplicant() override { return false; }
};

class CTestDocument : public CDocumentBase {
    QV_NODE_CLASS(CTestDocument, CDocumentBase)
public:
    QV_RULE(HeeftFiscalePartner) override;
    QV_RULE(VDone) override;
    bool IsPartnerTakingPart() override { return hasPartner; }
    void SetNonFiscalItem(int item, const std::string& value) override { nonFiscalItems[item] = value; }
    std::string GetNonFiscalItem(int item) override;

    bool hasPartner = false;
    bool done = false;
    std::map<int, std::string> nonFiscalItems;

protected:
    void CreateChildren() override;
};

// Pops every queued message and answers their texts, newest first.
std::vector<std::string> TakeQueuedTexts();
bool ContainsText(const std::vector<std::string>& texts, const std::string& text);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool PathIsThere(const std::string& path);
// Permission bits of a file or folder.
unsigned PermissionsOf(const std::string& path);

// Every test runs in a documents folder of its own, with the test product's
// environment and a freshly built, reset document.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes through the access facade, as the screens do.
    void Set(CDataNode* node, const char* member, const CValue& value);
    CValue Get(CDataNode* node, const char* member);
    void SetNumber(CPersonBase* person, const std::string& number);

    // A saved document of the person with that number and name, at path.
    void SaveDocumentAs(const std::string& path, const std::string& number, const std::string& name);
    // The same file as a document of the previous year's program.
    void MakePreviousYear(const std::string& path);

    std::string dataFolder;  // ends with "/"
    std::string scratch;     // ends with "/"
    CDocTestEnvironment* environment = nullptr;
    CTestDocument* document = nullptr;
    CInMemoryTextServices* texts = nullptr;
    CRecordingMessagePresenter* presenter = nullptr;

private:
    CTestVariables m_variables;
};
