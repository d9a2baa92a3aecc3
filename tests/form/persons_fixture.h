// The whole application form (the shared form fixture) with helpers that
// answer the choice, change, household, work and income screens along valid
// routes of the answer path, an amounts record with known test-income
// bounds and a clock that reads 15 March 2008.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/files/amounts_record.h"
#include "form_fixture.h"

namespace personsfixture {

// Test-income bounds of the amounts record the fixture installs.
constexpr int kMinTestIncome = 1000;
constexpr int kMaxTestIncome = 250000;

using Answers = std::initializer_list<std::pair<const char*, char>>;

class PersonsTest : public FormTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh document, for tables of cases that each need one.
    void Restart();

    // Answers given even where a question does not take part (yet): an
    // answer left behind by an earlier route stays in the document too.
    void Given(const std::string& question, char answer) { Answer(question, answer, true); }
    void Given(Answers answers);
    // Each answer below `prefix`.
    void Given(const std::string& prefix, Answers answers);
    void Amount(const std::string& path, double amount) { SetNumber(path, amount, true); }

    // A new application from 1 January: no earlier request, childcare used.
    void NewApplication();
    // A change after an earlier application. The thirteen change questions
    // are answered along one route (no change; a partner, given before,
    // whose work and income did not change); `changes` are answered after.
    void ChangeRequest(Answers changes = {});
    // The person's work screen: employed, no benefit.
    void Employed(const std::string& person);
    // The person's work screen: no benefit and no work of any kind.
    void NotWorking(const std::string& person);
    // The person's income screen: a tax return with an aggregate income.
    void TaxIncome(const std::string& person, double amount);
    // Household answers that give an allowance partner while adult
    // co-residents live in the house ("meerderjarigeMedebewoners" J).
    void HouseholdWithPartner();
    // Household answers that leave no allowance partner.
    void HouseholdAlone();
    // A new application of a working applicant with an income, so that the
    // household screen takes part; the household is not answered.
    void ApplicationUpToHousehold();
    // An entitled application without a partner whose screens are all done,
    // so that the applicant's send node takes part.
    void ApplicationReadyToSend();

private:
    void InstallClockAndAmounts();
    void InstallClock();

    std::unique_ptr<CAmountsRecord> m_amounts;
};

}  // namespace personsfixture
