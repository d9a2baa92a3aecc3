/*
 * Fixture helpers for message tests built on FormTest. Each test starts with a fixed clock and the
 * year data file copied from the build output into the program folder. It then fills form fields
 * through path strings and builds messages from a template. StartAgain repeats that setup after
 * Restart within one test. Most helpers report a failure through gtest and carry on, so one bad
 * path does not hide later ones. ShippedTemplate reads the template from the built archive once
 * per test program and keeps it.
 */
#include "message_fixture.h"

#include <filesystem>
#include <memory>

#include "core/archive/component_archive.h"
#include "core/value/value.h"
#include "form/allowance.h"
#include "full_application.h"
#include "submission/message_text.h"
#include "tools/archive_builder/archive_build.h"

namespace fs = std::filesystem;

void MessageTest::SetUp() {
    FormTest::SetUp();
    InstallYear();
}

void MessageTest::TearDown() {
    ResetPercentageBracketsForTesting();
    FormTest::TearDown();
    // The clock stays fixed through FormTest::TearDown and goes back to the system clock only
    // after it.
    SetClockForTesting(nullptr);
}

void MessageTest::StartAgain() {
    ResetPercentageBracketsForTesting();
    Restart();
    InstallYear();
}

void MessageTest::InstallYear() {
    // After the start, which puts the system clock back.
    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 15, 12, 0, 0};
        return true;
    });
    ResetPercentageBracketsForTesting();
    const fs::path built = fs::path(QV_BUILD_OUT_DIR) / "qv2008.bdr";
    std::error_code error;
    // overwrite_existing lets StartAgain copy over the file from the first install. The error_code
    // form reports a failed copy through the assertion instead of throwing.
    fs::copy_file(built, fs::path(ProgramFolder()) / "qv2008.bdr", fs::copy_options::overwrite_existing, error);
    ASSERT_FALSE(error) << "the build makes " << built;
    // ASSERT in a void helper returns only from this helper, not from the test that called it.
    ASSERT_NE(Environment().GetAmountsRecord(), nullptr);
}

void MessageTest::FillApplication() {
    const std::vector<std::string> failed = FillFullApplication();
    for (const std::string& path : failed) ADD_FAILURE() << "not written: " << path;
}

void MessageTest::Fill(const std::string& path, const CValue& value) {
    EXPECT_TRUE(Set(path, value)) << "not written: " << path;
}

void MessageTest::Yes(const std::string& question) {
    EXPECT_TRUE(Answer(question, 'J')) << "not answered: " << question;
}

void MessageTest::No(const std::string& question) {
    EXPECT_TRUE(Answer(question, 'N')) << "not answered: " << question;
}

// Day and month go in as one DayMonth value; setting bDone afterwards marks the screen finished.
void MessageTest::LeaveChoiceScreenFrom(int day, int month) {
    CValue start = CValue::OfKind(ValueKind::DayMonth);
    start.day = day;
    start.month = month;
    Fill("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", start);
    Fill("aangever.gaatDoen.bDone", CValue::FromBool(true));
}

// Starts a new change that does not stop the allowance, from day 1 of month 5. It answers every
// change question no except the partner questions and the bank account, then enters and confirms
// the new account number.
void MessageTest::ChangeBankAccount() {
    Fill("aangever.verzondenOpnieuwWijzigen.cWijzigen", CValue::FromChar('J'));
    Get("aangever.verzondenOpnieuwWijzigen.ACTNieuweWijziging()");
    No("aangever.gaatDoen.stopzetten");
    LeaveChoiceScreenFrom(1, 5);
    const std::string changes = "aangever.wijzig.";
    for (const char* question : {"helemaalBijwerken", "werkGewijzigd", "inkomenWijzigen"}) No(changes + question);
    Yes(changes + "heeftToeslagpartner");
    Yes(changes + "toeslagpartnerOpgegeven");
    for (const char* question : {"werkPartnerGewijzigd", "inkomenPartnerWijzigen", "kinderenWijzigen",
                                 "kinderenStopzetten", "kinderenAanvragen"}) {
        No(changes + question);
    }
    Yes(changes + "rekeningWijzigen");
    No(changes + "intermediairWijzigen");
    Fill(changes + "bDone", CValue::FromBool(true));
    ASSERT_TRUE(SetText("aangever.rekening.sNr", "987654306"));
    Fill("aangever.rekening.bDone", CValue::FromBool(true));
}

void MessageTest::StopAllowance() {
    Fill("aangever.verzondenOpnieuwWijzigen.cWijzigen", CValue::FromChar('J'));
    Get("aangever.verzondenOpnieuwWijzigen.ACTNieuweWijziging()");
    Yes("aangever.gaatDoen.stopzetten");
    LeaveChoiceScreenFrom(1, 7);
}

const std::string& MessageTest::ShippedTemplate() {
    static const std::string text = [] {
        const std::string path = std::string(QV_BUILD_OUT_DIR) + "/qv2008.efr";
        CComponentArchive archive(path, ArchiveHeaderName("Edifact QV2008"), 'R');
        size_t size = 0;
        // Yields null when the archive does not open or the item is missing, which gives an empty
        // template after a non-fatal failure.
        const char* item = archive.IsOpen() ? archive.LoadItem("ediframe.txt", &size) : nullptr;
        EXPECT_NE(item, nullptr) << "the build archives data/templates into " << path;
        // The last byte of the item is left out of the copy; the copy is made before FreeItem
        // releases the item.
        std::string copy = item ? std::string(item, size - 1) : std::string();
        if (item) archive.FreeItem();
        return copy;
    }();
    return text;
}

// The message is returned even when the error differs from expected, so callers can still inspect
// it.
CBuiltMessage MessageTest::Build(const std::string& templateText, MessageBuildError expected) {
    CBuiltMessage message;
    const MessageBuildError error = BuildMessageFromTemplate(templateText.c_str(), message);
    EXPECT_EQ(error, expected) << MessageBuildErrorText(error);
    return message;
}

std::string MessageTest::MessageValue(const std::string& path) {
    CSecretText text;
    // Empty both for a value that formats as empty and for one FormatValueForMessage refuses.
    return FormatValueForMessage(Get(path), text) ? std::string(text) : std::string();
}
