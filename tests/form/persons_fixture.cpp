/*
 * Implements the PersonsTest helpers, which drive the form by answering questions. SetUp and
 * Restart both install a fixed clock and a new amounts record holding the test-income bounds. The
 * Given overloads apply lists of character answers under a path prefix. The route builders
 * compose: ApplicationReadyToSend calls ApplicationUpToHousehold, which calls NewApplication,
 * Employed and TaxIncome, then adds a household alone and marks the screens done.
 */
#include "persons_fixture.h"

namespace personsfixture {

namespace {

// Every change question, each answered 'N' by ChangeRequest before its defaults and the caller's
// own answers.
const char* const kChangeQuestions[] = {
    "helemaalBijwerken",    "werkGewijzigd",           "inkomenWijzigen",      "heeftToeslagpartner",
    "hadToeslagpartner",    "toeslagpartnerOpgegeven", "werkPartnerGewijzigd", "inkomenPartnerWijzigen",
    "kinderenWijzigen",     "kinderenStopzetten",      "kinderenAanvragen",    "rekeningWijzigen",
    "intermediairWijzigen",
};

}  // namespace

void PersonsTest::SetUp() {
    // The base setup runs before the clock and amounts are installed.
    FormTest::SetUp();
    InstallClockAndAmounts();
}

// Today is 15 March 2008, noon.
void PersonsTest::InstallClock() {
    // Always fills the fixed time and returns true; a clock returning false makes the form use its
    // fallback time, as the creation-time test shows.
    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 15, 12, 0, 0};
        return true;
    });
}

void PersonsTest::TearDown() {
    // The record is released before the base teardown runs.
    m_amounts.reset();
    FormTest::TearDown();
}

// Drops the old record and reinstalls both after the base restart, so every restarted case sees
// the same clock and bounds.
void PersonsTest::Restart() {
    m_amounts.reset();
    FormTest::Restart();
    InstallClockAndAmounts();
}

// The newest record is the one the rules read; the clock is set with it.
void PersonsTest::InstallClockAndAmounts() {
    InstallClock();
    // A new record each time, so values a test changed in the old one are gone.
    m_amounts = std::make_unique<CAmountsRecord>();
    m_amounts->SetMinTestIncome(kMinTestIncome);
    m_amounts->SetMaxTestIncome(kMaxTestIncome);
    m_amounts->SetThresholdAmount(5000);
}

void PersonsTest::Given(Answers answers) {
    for (const auto& answer : answers) Given(answer.first, answer.second);
}

// The prefix is joined without a separator, so callers end it with '.', as in
// "aangever.huishouden.".
void PersonsTest::Given(const std::string& prefix, Answers answers) {
    for (const auto& answer : answers) Given(prefix + answer.first, answer.second);
}

void PersonsTest::NewApplication() {
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'N'}, {"gebruikKinderopvang", 'J'}, {"aanvragen", 'J'}});
    // Start date 1 January, the same call the change and stop routes use.
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 1, true);
}

// The caller's changes are given last, so they override the defaults. For example,
// {{"heeftToeslagpartner", 'N'}} turns off the partner set here.
void PersonsTest::ChangeRequest(Answers changes) {
    Given("aangever.gaatDoen.", {{"eerderAangevraagd", 'J'}, {"stopzetten", 'N'}});
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 1, true);
    for (const char* name : kChangeQuestions) Given(std::string("aangever.wijzig.") + name, 'N');
    Given("aangever.wijzig.", {{"heeftToeslagpartner", 'J'}, {"toeslagpartnerOpgegeven", 'J'}});
    Given("aangever.wijzig.", changes);
}

void PersonsTest::Employed(const std::string& person) {
    // Two answers are enough to be employed, while NotWorking needs all five work questions
    // answered 'N'.
    Given(person + ".werkInkomen.", {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'J'}});
}

void PersonsTest::NotWorking(const std::string& person) {
    Given(person + ".werkInkomen.", {{"uitkeringBetaald", 'N'},
                                     {"dienstbetrekking", 'N'},
                                     {"winst", 'N'},
                                     {"ondernemingPartner", 'N'},
                                     {"eigenrisicoDrager", 'N'}});
}

void PersonsTest::TaxIncome(const std::string& person, double amount) {
    Given(person + ".inkomen.jaarlijksAangifte", 'J');
    // The amount goes into the block, so any typed invoer amount drops out of the total.
    Amount(person + ".inkomen.inkomstenbelasting.blok.wVerzamelinkomen", amount);
}

// Adult co-residents that are close family but not only close family, which is what makes the
// partner take part.
void PersonsTest::HouseholdWithPartner() {
    Given("aangever.huishouden.", {{"heeftEchtgenoot", 'N'},
                                   {"andereBewoners", 'J'},
                                   {"fiscalePartner", 'N'},
                                   {"samenlevingscontract", 'N'},
                                   {"samenEenKind", 'N'},
                                   {"partnerGeweest", 'N'},
                                   {"partnerPensioenregeling", 'N'},
                                   {"medeEigenaarWoning", 'N'},
                                   {"meerderjarigeMedebewoners", 'J'},
                                   {"naasteFamilieleden", 'J'},
                                   {"alleenNaasteFamilieleden", 'N'}});
}

void PersonsTest::HouseholdAlone() {
    Given("aangever.huishouden.", {{"heeftEchtgenoot", 'N'}, {"andereBewoners", 'N'}});
}

void PersonsTest::ApplicationUpToHousehold() {
    NewApplication();
    Employed("aangever");
    TaxIncome("aangever", 30000);
}

void PersonsTest::ApplicationReadyToSend() {
    ApplicationUpToHousehold();
    HouseholdAlone();
    for (const char* screen :
         {"aangever.gaatDoen.bDone", "aangever.scherm.bDone", "aangever.huishouden.bDone", "aangever.kinderen.bDone",
          "aangever.rekening.bDone", "aangever.tussenpersoon.bDone", "aangever.overzicht.bDone"}) {
        // Marks each screen done with the third argument true, after the route and household have
        // activated them.
        SetBool(screen, true, true);
    }
}

}  // namespace personsfixture
