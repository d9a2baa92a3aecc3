// The form's document on 15 March 2008 with the year's amounts, for the
// message tests: the full application, the shipped message template as the
// build archives it, and a message built from a template.
#pragma once

#include <string>

#include "form_fixture.h"
#include "submission/message_builder.h"

class MessageTest : public FormTest {
public:
    // After the application was sent: a new request on the same document
    // that changes only the bank account, or stops the allowance.
    void ChangeBankAccount();
    void StopAllowance();

protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh start with a new empty document: for tables of cases.
    void StartAgain();

    // The full application of the form tests; fails the test when a field
    // could not be written.
    void FillApplication();
    // "ediframe.txt" from the built template archive (Windows-1252).
    static const std::string& ShippedTemplate();

    // Builds from a template text; fails the test unless the build answers
    // `expected`.
    CBuiltMessage Build(const std::string& templateText, MessageBuildError expected = MessageBuildError::None);
    // A value of the document as the message formats it ("" when empty).
    std::string MessageValue(const std::string& path);

private:
    // Today is 15 March 2008 and the year's amounts lie beside the program.
    void InstallYear();
    void Fill(const std::string& path, const CValue& value);
    void Yes(const std::string& question);
    void No(const std::string& question);
    void LeaveChoiceScreenFrom(int day, int month);
};
