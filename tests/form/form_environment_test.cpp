// The product's environment: its constants, document kinds, colours, the
// component files each variant needs, the send period and the amounts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/files/amounts_record.h"
#include "core/node/calc_cache.h"
#include "form/product_colours.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;

using FormEnvironmentTest = FormTest;

// Writes one byte, so the file exists with content whatever was there before.
void Touch(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "x";
}

TEST_F(FormEnvironmentTest, ProductConstantsAndDocumentKinds) {
    ASSERT_TRUE(Started());
    CFormEnvironment& environment = Environment();
    EXPECT_EQ(environment.GetTitle(), "Kroostvergoeding 2008 aanvragen of wijzigen");
    EXPECT_EQ(environment.ProgramYear(), 2008);
    EXPECT_EQ(environment.GetProductCodeWord(), 0x5156);
    EXPECT_EQ(environment.GetSendDeadlineYear(), 2009);
    EXPECT_EQ(environment.GetFileManagerHelpTopic(), 815);
    EXPECT_EQ(environment.GetSendHelpTopic(), 630);
    EXPECT_EQ(environment.GetVariantCodeText(), "QVQV");
    // The version line holds the version, the year, the "10" read below and the variant code.
    EXPECT_NE(environment.VersionLine(200).find("Versie 1.30 Productcode QV2008-13-10-QVQV-"), std::string::npos);
    EXPECT_EQ(Text("versieNummer"), "10");
    EXPECT_EQ(Text("leveranciersCode"), "QVQV");

    const std::vector<CDocumentKind>& kinds = environment.GetDocumentKinds();
    ASSERT_EQ(kinds.size(), 3u);
    // Each header line ends in a carriage return, a line feed and a 0x1a byte.
    EXPECT_EQ(kinds[0].headerLine, "Aanvraag QV2008\r\n\x1a");
    EXPECT_EQ(kinds[0].extension, ".QVD");
    EXPECT_EQ(kinds[0].folderName, "Kroostvergoeding");
    EXPECT_EQ(kinds[0].kindBits, 1);
    EXPECT_EQ(kinds[1].headerLine, "Aanvraag QV2007\r\n\x1a");
    EXPECT_EQ(kinds[1].year, 2007);
    EXPECT_EQ(kinds[1].productCodeWord, 0x5156);
    // The third kind has no product word and its own extension, unlike the two year kinds.
    EXPECT_EQ(kinds[2].headerLine, "Niet-fiscale data\r\n\x1a");
    EXPECT_EQ(kinds[2].extension, ".XXX");
    EXPECT_EQ(kinds[2].productCodeWord, 0);
    EXPECT_EQ(kinds[2].kindBits, 8);
    // The data folder lies below the documents folder, per product and year.
    EXPECT_NE(DataFolder().find("/Documenten/Tarvelonkantoor/Kroostvergoeding/2008/"), std::string::npos);

    // The calculation cache is sized from the environment's constant.
    EXPECT_EQ(CCalcCache::Capacity(), CFormEnvironment::kCalcCacheSlots);
    EXPECT_FALSE(environment.IsBrailleSupported());
    EXPECT_FALSE(environment.IsViaMode());
    EXPECT_TRUE(environment.SendDocument());
}

TEST_F(FormEnvironmentTest, ColoursAreSetInTheirOrderWhenTheEnvironmentIsMade) {
    // The setter takes a lambda without captures, so calls are gathered in a static vector that is
    // emptied first.
    static std::vector<std::pair<int, uint32_t>> set;
    set.clear();
    SetProductColourSetter([](int slot, uint32_t rgb) { set.emplace_back(slot, rgb); });
    // Restarting builds a new environment, which sets the colours; the setter is removed
    // afterwards so other cases are not affected.
    Restart();
    SetProductColourSetter(nullptr);
    // 23 colours are set, and slots go 28, then 9 at the ninth call, then 11 last, so the order is
    // checked rather than sorted.
    ASSERT_EQ(set.size(), 23u);
    EXPECT_EQ(set.front(), std::make_pair(28, 0xFFDD00u));
    EXPECT_EQ(set[8], std::make_pair(9, 0xFAE7E0u));
    EXPECT_EQ(set.back(), std::make_pair(11, 0xF2B99Cu));
}

TEST_F(FormEnvironmentTest, ComponentFilesDependOnTheVariant) {
    ASSERT_TRUE(Started());
    const std::string folder = ProgramFolder();
    // These six base files exist for every case; only the sending, certificate and PEM files
    // change.
    const char* const always[] = {"qv2008.bdr", "qv2008.pfr", "qv2008.scr", "qv2008.top", "qv2008.gui", "qv2008.htb"};
    for (const char* name : always) Touch(folder + name);
    const char* const sending[] = {"qv2008d.cfg", "qv2008.efr", "qv2008d"};

    struct Case {
        const char* variant;
        bool sender;
        bool certificate;
        bool pem;
        bool ok;
    } const cases[] = {
        // The normal consumer variant needs the sender and the certificate.
        {"QVQV", true, true, false, true},
        {"QVQV", true, false, true, false},
        {"QVQV", false, true, false, false},
        // The network variant needs only the six base files.
        {"QLAN", false, false, false, true},
        // PIN only: no certificate, but the PEM file.
        {"QXQV", true, false, true, true},
        {"QXQV", true, false, false, false},
        {"QEQV", true, true, false, false},
        {"QEQV", true, true, true, true},
        {"TEST", true, true, true, true},
        {"TEST", true, true, false, false},
    };
    for (const Case& c : cases) {
        // Every case first removes all optional files, so nothing is left over from the case
        // before.
        for (const char* name : sending) fs::remove(folder + name);
        fs::remove(folder + "qv2008d.cer");
        fs::remove(folder + "qv2008.pem");
        if (c.sender)
            for (const char* name : sending) Touch(folder + name);
        if (c.certificate) Touch(folder + "qv2008d.cer");
        if (c.pem) Touch(folder + "qv2008.pem");
        Environment().SetVariantCode(c.variant);
        std::string missing;
        EXPECT_EQ(Environment().CheckComponentFiles(missing), c.ok)
            << c.variant << " sender " << c.sender << " certificate " << c.certificate << " pem " << c.pem;
        // The text of missing files is empty exactly when the check passes.
        EXPECT_EQ(missing.empty(), c.ok) << c.variant;
    }
    fs::remove(folder + "qv2008.top");
    // The network variant needs only the six base files, yet losing one of them still fails the
    // check.
    Environment().SetVariantCode("QLAN");
    std::string missing;
    EXPECT_FALSE(Environment().CheckComponentFiles(missing));
    // Only the removed base file is named.
    EXPECT_EQ(missing, "qv2008.top");
}

TEST_F(FormEnvironmentTest, VariantsDecideDigiDAndTheProfileFolder) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* variant;
        bool profile;
        bool noDigiD;
    } const cases[] = {{"QVQV", false, false}, {"QEQV", true, false}, {"QXQV", false, true}, {"qxqv", false, false}};
    for (const Case& c : cases) {
        Environment().SetVariantCode(c.variant);
        EXPECT_EQ(Environment().IsProfileFolderVariant(), c.profile) << c.variant;
        EXPECT_EQ(Environment().IsNoDigiDVariant(), c.noDigiD) << c.variant;
        // DigiD is available exactly when the variant is not the no-DigiD one.
        EXPECT_EQ(Environment().IsDigiDAvailable(), !c.noDigiD) << c.variant;
    }
}

TEST_F(FormEnvironmentTest, SendPeriodEndsAfterTheLastOfMarchOfTheNextYear) {
    ASSERT_TRUE(Started());
    struct Case {
        int day, month, year;
        bool over;
    } const cases[] = {{31, 3, 2009, false}, {1, 4, 2009, true}, {31, 12, 2008, false}, {1, 1, 2010, true}};
    for (const Case& c : cases) {
        // The clock is fixed at noon on each case's date, so the result depends only on the day.
        SetClockForTesting([c](LocalDateTime& now) {
            now = LocalDateTime{c.year, c.month, c.day, 12, 0, 0};
            return true;
        });
        // 31-3-2009 is still within the period and 1-4-2009 is over, so the period runs up to and
        // including the last day of March after the program year.
        EXPECT_EQ(Environment().IsSendPeriodOver(), c.over) << c.day << "-" << c.month << "-" << c.year;
    }
    // Restores the real clock for later cases.
    SetClockForTesting(nullptr);
}

TEST_F(FormEnvironmentTest, AmountsAreLoadedOnceTheFileIsThere) {
    ASSERT_TRUE(Started());
    EXPECT_EQ(Environment().GetAmountsRecord(), nullptr);
    // With no amounts file, loading fails and no record is given.
    EXPECT_FALSE(Environment().LoadAmountsAndInitialise());

    // A later request tries again.
    CAmountsRecord written;
    written.SetMaxTestIncome(123456);
    CComponentFile& file = Environment().GetAmountsFile();
    // Writes a record in file form under the file's own description line, where the environment
    // looks for it.
    std::ofstream(file.GetFullPath(), std::ios::binary) << written.FileBytes(file.GetDescriptionLine());
    // The earlier failure is not remembered; this request finds the file and loads it.
    CAmountsRecord* record = Environment().GetAmountsRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MaxTestIncome(), 123456);
    // A second request returns the same loaded record.
    EXPECT_EQ(Environment().GetAmountsRecord(), record);
    Environment().FreeAmountsRecord();
    // After freeing, the next request loads the record again because the file is still there.
    EXPECT_NE(Environment().GetAmountsRecord(), nullptr);
}

}  // namespace
