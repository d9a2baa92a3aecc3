/*
 * Tests saving and reading a person's non-fiscal items through a record file named after the
 * person number. A fake owner supplies the data folder, the number, the items and whether the
 * variant uses the file at all. The expected file lies two folders above the data folder. The
 * tests cover the round trip, the cut to 35 characters, refusing files of another person or
 * numbers that are not all digits, the home-folder fallback, merging with records already stored,
 * keeping the old file when a save fails and never writing without a data folder.
 */
#include "core/files/non_fiscal_data.h"
#include "core/files/file_io.h"
#include "core/files/record_file.h"

#include "file_test_support.h"
#include "support/test_variables.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

using namespace filetest;

namespace {

class NonFiscalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder lies two levels below the folder of the file.
        ::mkdir((folder.Path() + "Tarvelonkantoor").c_str(), 0700);
        ::mkdir((folder.Path() + "Tarvelonkantoor/2008").c_str(), 0700);
        // With the data folder at Tarvelonkantoor/2008/, the file lands in the temp folder itself,
        // which is where the fixture's file points.
        owner.dataFolder = folder.Path() + "Tarvelonkantoor/2008/";
        owner.personNumber = "123456782";
        for (int item = 1; item <= kNonFiscalItemCount; ++item) owner.items[item] = "item " + std::to_string(item);
        // Item 1 holds the person number, which the readers compare with the owner's number. The
        // empty item 4 shows empty items are skipped, and item 7, at 40 characters, shows the cut.
        owner.items[1] = "123456782";
        owner.items[4] = "";
        owner.items[7] = std::string(40, 's');
    }

    TempFolder folder;
    CFakeOwner owner;
    const std::string file = folder.File("12345678.PAS");
};

TEST_F(NonFiscalDataTest, ItemsGoIntoTheNumbersFileAndComeBack) {
    ASSERT_TRUE(SaveNonFiscalData(owner));
    EXPECT_EQ(0600, ModeOf(file));
    std::string number;
    // Record 1 yields the number without any owner.
    EXPECT_TRUE(ReadNonFiscalRecord(file, &number));
    EXPECT_EQ("123456782", number);
    std::string item4 = "stale";
    ASSERT_TRUE(CRecordFile::ReadRecord(file, kNonFiscalHeader, 4, item4));
    EXPECT_EQ("", item4);  // empty items are not written

    const auto written = owner.items;
    owner.items.clear();
    // With an empty name, the reader finds the file from the owner, just as the save did.
    ASSERT_TRUE(ReadNonFiscalData(owner, ""));
    EXPECT_EQ(14u, owner.items.size());
    EXPECT_EQ(std::string(35, 's'), owner.items[7]);
    EXPECT_EQ(written.at(15), owner.items[15]);
    EXPECT_EQ(0u, owner.items.count(4));
}

TEST_F(NonFiscalDataTest, FileOfAnotherPersonIsNotUsed) {
    ASSERT_TRUE(SaveNonFiscalData(owner));
    owner.items.clear();
    owner.personNumber = "12345678";  // same name, another number
    EXPECT_FALSE(ReadNonFiscalData(owner, file));
    owner.personNumber = "";
    EXPECT_FALSE(ReadNonFiscalData(owner, file));
    EXPECT_TRUE(owner.items.empty());
    // Numbers are compared by value, so a leading zero still matches. By contrast, 12345678 gives
    // the same file name but is another number.
    owner.personNumber = "0123456782";  // the same number as a Number
    EXPECT_TRUE(ReadNonFiscalData(owner, file));
}

TEST_F(NonFiscalDataTest, ItemsLongerThanAnItemAreCutWhenRead) {
    ASSERT_TRUE(CRecordFile::WriteRecord(file, kNonFiscalHeader, 1, "123456782"));
    ASSERT_TRUE(CRecordFile::WriteRecord(file, kNonFiscalHeader, 2, std::string(300, 'a')));
    owner.items.clear();
    ASSERT_TRUE(ReadNonFiscalData(owner, file));
    // The reader accepts a 300-character record and cuts it to the 35 characters kept per item.
    EXPECT_EQ(std::string(35, 'a'), owner.items[2]);
}

TEST_F(NonFiscalDataTest, OnlyDigitsBecomeAFileName) {
    // Each of these numbers (path characters, an empty number, a letter) fails before any name is
    // made, and the out name loses its stale value.
    for (const char* number : {"../../etc", "1234/678", "", "12A45678"}) {
        owner.personNumber = number;
        std::string name = "stale";
        EXPECT_FALSE(NonFiscalFileName(owner, name)) << number;
        EXPECT_EQ("", name);
        EXPECT_FALSE(SaveNonFiscalData(owner)) << number;
        EXPECT_FALSE(ReadNonFiscalData(owner, "")) << number;
    }
    owner.personNumber = "123456782";
    std::string name;
    ASSERT_TRUE(NonFiscalFileName(owner, name));
    // The name takes the first eight digits of 123456782 and drops the last.
    EXPECT_EQ("12345678.PAS", name);
}

TEST_F(NonFiscalDataTest, VariantsWithoutTheFileNeitherWriteNorLookForIt) {
    owner.usesNonFiscal = false;
    EXPECT_TRUE(SaveNonFiscalData(owner));
    // ModeOf gives -1 for a missing file, so the save reported success without writing anything.
    EXPECT_EQ(-1, ModeOf(file));
    owner.usesNonFiscal = true;
    ASSERT_TRUE(SaveNonFiscalData(owner));
    owner.usesNonFiscal = false;
    EXPECT_FALSE(ReadNonFiscalData(owner, ""));
    EXPECT_TRUE(ReadNonFiscalData(owner, file));  // a named file is still read
}

TEST_F(NonFiscalDataTest, LegacyFolderOfTheUserIsTheFallback) {
    CTestVariables variables;
    variables.Set("HOME", folder.Path() + "thuis");
    ::mkdir((folder.Path() + "thuis").c_str(), 0700);
    ::mkdir((folder.Path() + "thuis/Tarvkan").c_str(), 0700);

    // The legacy file lies under HOME/Tarvkan and is used only while no file exists beside the
    // data folders.
    ASSERT_TRUE(CRecordFile::WriteRecord(folder.File("thuis/Tarvkan/12345678.PAS"), kNonFiscalHeader, 1, "123456782"));
    ASSERT_TRUE(CRecordFile::WriteRecord(folder.File("thuis/Tarvkan/12345678.PAS"), kNonFiscalHeader, 2, "Oud"));
    owner.items.clear();
    const bool fromLegacy = ReadNonFiscalData(owner, "");
    const std::string legacyItem = owner.items[2];

    ASSERT_TRUE(CRecordFile::WriteRecord(file, kNonFiscalHeader, 1, "123456782"));
    ASSERT_TRUE(CRecordFile::WriteRecord(file, kNonFiscalHeader, 2, "Nieuw"));
    const bool fromData = ReadNonFiscalData(owner, "");
    const std::string dataItem = owner.items[2];

    // Results are captured first so that HOME is restored before any check reports.
    variables.RestoreAll();
    EXPECT_TRUE(fromLegacy);
    EXPECT_EQ("Oud", legacyItem);
    EXPECT_TRUE(fromData);
    EXPECT_EQ("Nieuw", dataItem);  // the file beside the data folders comes first
}

TEST_F(NonFiscalDataTest, ItemsGoBehindTheRecordsTheyDoNotReplace) {
    ASSERT_TRUE(CRecordFile::WriteRecords(file, kNonFiscalHeader,
                                          {{20, "ander"}, {4, "oud vier"}, {2, "oud twee"}, {1, "123456782"}}));
    owner.items = {{1, "123456782"}, {2, "twee"}, {3, "drie"}};
    ASSERT_TRUE(SaveNonFiscalData(owner));
    CRecordFile::Records records;
    ASSERT_TRUE(CRecordFile::ReadRecords(file, kNonFiscalHeader, records));
    // An empty item leaves the stored one: the file keeps what it knew.
    const CRecordFile::Records expected = {{20, "ander"}, {4, "oud vier"}, {1, "123456782"}, {2, "twee"}, {3, "drie"}};
    // Records whose numbers are written move to the end in item order. Record 20 and the untouched
    // record 4 keep their places.
    EXPECT_EQ(expected, records);
}

// The file is replaced once with all items: a write that fails part-way
// leaves the old file exactly as it was and nothing else behind.
TEST_F(NonFiscalDataTest, FailedSaveKeepsTheOldFile) {
    ASSERT_TRUE(CRecordFile::WriteRecords(file, kNonFiscalHeader, {{1, "123456782"}, {2, "Oud"}}));
    const std::string old = ReadBytes(file);
    bool saved;
    {
        // Room for a file as large as the old one, not for all items.
        FileSizeLimit limit(old.size());
        // The limit allows only as many bytes as the old file holds, so writing all the items
        // fails.
        saved = SaveNonFiscalData(owner);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(old, ReadBytes(file));
    // Only the old file and the data tree remain, with no partial file left beside them.
    EXPECT_EQ((std::vector<std::string>{"12345678.PAS", "Tarvelonkantoor"}), NamesIn(folder.Path()));
}

// Without a data folder the file has no place: "../../" alone would point
// above whatever the working folder is.
TEST_F(NonFiscalDataTest, NoDataFolderNoFile) {
    ::mkdir((folder.Path() + "a").c_str(), 0700);
    ::mkdir((folder.Path() + "a/b").c_str(), 0700);
    ASSERT_TRUE(SaveNonFiscalData(owner));
    const std::string saved = ReadBytes(file);
    char* workingFolder = ::getcwd(nullptr, 0);
    // From a/b, a relative ../../12345678.PAS is exactly the saved file, so any write that
    // resolved from the empty data folder would show up in it.
    ASSERT_EQ(0, ::chdir((folder.Path() + "a/b").c_str()));
    owner.dataFolder.clear();
    const bool savedAgain = SaveNonFiscalData(owner);
    const bool read = ReadNonFiscalData(owner, "");
    EXPECT_EQ(0, ::chdir(workingFolder));
    std::free(workingFolder);

    EXPECT_FALSE(savedAgain);
    EXPECT_FALSE(read);
    EXPECT_EQ(saved, ReadBytes(file));
    EXPECT_EQ((std::vector<std::string>{"12345678.PAS", "Tarvelonkantoor", "a"}), NamesIn(folder.Path()));
    EXPECT_EQ(std::vector<std::string>{}, NamesIn(folder.Path() + "a/b"));
}

TEST_F(NonFiscalDataTest, OtherFilesAreNoNonFiscalData) {
    // These bytes start with another header, not the non-fiscal one.
    WriteBytes(file, "Aanvraag QV2008\r\n\x1a\x01");
    EXPECT_FALSE(ReadNonFiscalRecord(file));
    EXPECT_FALSE(ReadNonFiscalData(owner, file));
    EXPECT_FALSE(ReadNonFiscalData(owner, folder.File("weg.PAS")));
}

}  // namespace
