// The whole application form, headless: the program environment started
// with the product's environment, its program folder holding the messages
// archive of data/messages, and home, configuration and documents folders
// in a fresh scratch folder (so the data folder is a temporary one too).
// Fields and rules are written and read by dotted path through the access
// facade, as the screens do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/value/value.h"
#include "form/form_document.h"
#include "form/form_environment.h"
#include "support/recording_message_presenter.h"
#include "support/test_variables.h"

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops and starts again with a fresh document: for tables of cases.
    void Restart();
    // Whether the environment and its document are ready.
    bool Started() const { return m_started; }

    CFormEnvironment& Environment();
    CFormDocument& Document();
    // Folders end with "/".
    const std::string& ProgramFolder() const { return m_programFolder; }
    const std::string& DataFolder();
    const std::string& HomeFolder() const { return m_home; }
    // Every message box shown; answers are scripted here.
    CRecordingMessagePresenter& Messages() { return *m_presenter; }

    // Node and member of a dotted path (member -1 for a node); false when
    // it names nothing.
    bool Resolve(const std::string& path, int& node, int& member);

    // Writes through the access facade, as a screen does (the calculation
    // cache is cleared). A path that names no field fails the test. Answers
    // whether the value was stored: a field of a node that does not take
    // part keeps its value unless evenIfInactive is given.
    bool Set(const std::string& path, const CValue& value, bool evenIfInactive = false);
    bool SetText(const std::string& path, const std::string& text, bool evenIfInactive = false);
    bool SetChar(const std::string& path, char c, bool evenIfInactive = false);
    bool SetBool(const std::string& path, bool b, bool evenIfInactive = false);
    bool SetNumber(const std::string& path, double number, bool evenIfInactive = false);
    bool SetDate(const std::string& path, int day, int month, int year, bool evenIfInactive = false);
    bool SetDayMonth(const std::string& path, int day, int month, bool evenIfInactive = false);
    // The yes/no answer ('J' or 'N') of a question: the cAntwoord of the
    // node, or of its child "vraag" for a path question.
    bool Answer(const std::string& questionPath, char answer, bool evenIfInactive = false);

    // Reads a field or a rule ("x()") through the access facade; a path that
    // names nothing fails the test and answers Undefined.
    CValue Get(const std::string& path, bool evenIfInactive = false);
    bool Truth(const std::string& path) { return ValueIsTrue(Get(path)); }
    std::string Text(const std::string& path) { return Get(path).ToText(); }
    // Whether the node at the path takes part.
    bool IsActive(const std::string& nodePath);

    // Sets an environment variable for this test only.
    void SetVariable(const char* name, const std::string& value);

private:
    void Start();
    void Stop();

    bool m_started = false;
    std::string m_scratch;
    std::string m_home;
    std::string m_programFolder;
    std::unique_ptr<CRecordingMessagePresenter> m_presenter;
    CTestVariables m_variables;
};

// A scratch folder under $QV_TEST_TMP (else /tmp), ending with "/".
std::string MakeFormScratchFolder();
