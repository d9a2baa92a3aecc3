// What a person does on the product's screens, step by step, with the
// household's answers: shared by the whole walkthrough, the shorter runs
// and the wrong-input runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "household.h"
#include "program_session.h"

constexpr int kAkkoord = 16;
constexpr int kJa = 5103;   // wxID_YES
constexpr int kNee = 5104;  // wxID_NO

class ApplicationSteps {
public:
    ApplicationSteps(ProgramSession& session, const Household& household) : s(session), h(household) {}

    // The choice screen: whether applied before, stop, childcare, apply,
    // and the start date ("0101").
    void AnswerRequest(char appliedBefore, char stop, const std::string& startDate);
    // Identity and address of the applicant.
    void FillApplicant();
    // Identity of a person ("aangever", "partner").
    void FillPerson(const std::string& person, const Household::Person& p);
    // Paid employment only.
    void FillWork(const std::string& person);
    // Paid work and an assessed income for an applicant who lives alone:
    // "Uw werk en inkomen" and "Uw huishouden" accepted, on to the children.
    void WorkAndHouseholdAlone();
    // One child and its care at a centre; hours as typed.
    void FillChild(int row, const std::string& hours);
    // Accepts the screen: no message may come up, its task gets its tick
    // and the next screen shows.
    void Accept(const std::string& screen, int row, const std::string& next);

    static std::string Row(int child) { return "aangever.kinderen.regels(" + std::to_string(child) + ")."; }

private:
    ProgramSession& s;
    const Household& h;
};

// The dialogs' texts, one a line, for a failure message.
std::string Listed(const std::vector<SeenDialog>& dialogs);

// A running program in a scratch home with a first application answered up
// to the personal data; a picture of the window on failure.
class FirstApplicationTest : public ::testing::Test {
protected:
    // Starts the program in the scratch folder `folder` and answers the
    // choice screen: a first application from 1 January.
    void StartFirstApplication(const std::string& folder, const std::string& name);
    // Fills in and accepts the applicant's personal data, which gives the
    // application its file.
    void SaveApplicant();
    void TearDown() override;

    Household m_household;
    std::unique_ptr<ProgramSession> m_session;
};
