// The household of the end-to-end runs and what the form computes for it
// without any window: the window run types these answers, the headless
// fill writes the same answers by dotted path into a fresh document, and
// the overview screen must show what the headless document computes.
#pragma once

#include <string>

struct CValue;

// Jan Jansen applies from 1 January 2008. He and his wife Kim both work in
// paid employment. His income comes from two annual statements through the
// calculation aid, hers is the income of her tax assessment, typed straight
// in. Anna (2) goes to a day-care centre, Bram (6) to out-of-school care at
// a centre. The allowance goes to account 123456789; no intermediary.
struct Household {
    struct Person {
        const char* initials;
        const char* surname;
        const char* number;
        int day, month, year;
    };
    struct Child {
        const char* firstName;
        const char* initials;
        const char* number;
        int day, month, year;
        char care;  // 'D' day care, 'B' out-of-school care
        double rate;
        int hours;
    };
    Person applicant{"J.P.", "Jansen", "123456782", 12, 5, 1975};
    Person partner{"K.", "Jansen-de Vries", "111222333", 3, 9, 1977};
    const char* street = "Dorpsstraat";
    const char* houseNumber = "14";
    const char* postcode = "6721AB";
    const char* town = "Bennekom";
    const char* phone = "0318412345";
    // The applicant's annual statements and the expected change.
    double statements[2] = {28415, 3250};
    double change = -215;
    // The partner's assessed income.
    double partnerIncome = 24380;
    Child children[2] = {{"Anna", "A.M.", "234567892", 14, 8, 2005, 'D', 6.35, 150},
                         {"Bram", "B.", "345678916", 3, 2, 2001, 'B', 5.50, 60}};
    const char* careName = "Kinderopvang De Vlinder";
    const char* careNumber = "3";
    const char* carePostcode = "6721 CD";
    const char* account = "123456789";
};

// A date as a person types it into a date entry: "DDMMJJJJ".
std::string TypedDate(int day, int month, int year);
// An amount as a person types it: decimal comma, no thousands dots.
std::string TypedAmount(double amount);
// The number an amount display shows ("€ 1.234,56", "1.234", "-215");
// NaN when it shows none.
double ShownAmount(const std::string& text);

// What the form computes for the household.
struct Figures {
    double applicantIncome = 0;
    double partnerIncome = 0;
    double testIncome = 0;
    double allowance = 0;
    double childAllowance[2] = {0, 0};
};

// Writes the household's answers by dotted path into the open document,
// with every screen marked done. Failures are recorded in the running test.
void FillHousehold(const Household& household);

// One write by dotted path into the open document, as a screen writes;
// a write that does not take fails the running test.
void WritePath(const std::string& path, const CValue& value);
// The answer of a yes/no question node ("aangever.huishouden.heeftEchtgenoot").
void WriteAnswer(const std::string& question, char answer);

// Starts the product's environment on the program folder with a fresh home
// (no window), fills a new application by dotted path with the household's
// answers and reads the figures; the process state is reset afterwards.
// Failures are recorded in the running test.
Figures ComputeHeadless(const Household& household, const std::string& programFolder, const std::string& home);
