#include "core/files/document_file.h"
#include "core/files/file_io.h"

#include "file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace filetest;

namespace {

class ProgramDataTest : public ::testing::Test {
protected:
    void SetUp() override { SetFileKeyForTesting(0x9B); }
    void TearDown() override { SetFileKeyForTesting(0); }

    std::string Read(int number, size_t size = 260) {
        std::string out = "stale";
        EXPECT_TRUE(file.ReadNumberedRecord(path, kProgramDataHeader, number, out, size));
        return out;
    }

    TempFolder folder;
    std::string path = folder.File("qv2008.dat");
    CFakeOwner owner;
    CDocumentFile file{&owner};
};

TEST_F(ProgramDataTest, ReplacingARecordKeepsTheOthersAndMovesItToTheEnd) {
    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 2, "/data/111111111.QVD"));
    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 3, "J"));
    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 2, "/data/222222222.QVD"));

    const Records expected = {{"3", "J"}, {"2", "/data/222222222.QVD"}};
    EXPECT_EQ(EncodeTextFile(kProgramDataHeader, 0x9B, expected, true), ReadBytes(path));
    EXPECT_EQ(0600, ModeOf(path));
    EXPECT_EQ(-1, ModeOf(folder.File("qv2008.tmp")));

    EXPECT_EQ("/data/222222222.QVD", Read(2));
    EXPECT_EQ("J", Read(3));
    EXPECT_EQ("", Read(4));          // absent: still a valid file
    EXPECT_EQ("/data", Read(2, 5));  // cut to the caller's size
    EXPECT_EQ(DocumentFileError::None, file.LastError());
}

TEST_F(ProgramDataTest, FileWithKeyZeroHoldsNoRecords) {
    WriteBytes(path, std::string(kProgramDataHeader) + '\0');
    EXPECT_EQ("", Read(2));
    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 2, "x"));
    EXPECT_EQ("x", Read(2));
}

TEST_F(ProgramDataTest, UnreadableFilesAnswerFalseAndAreNotReplaced) {
    std::string out;
    EXPECT_FALSE(file.ReadNumberedRecord(path, kProgramDataHeader, 2, out, 260));
    EXPECT_EQ(DocumentFileError::InUse, file.LastError());

    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 2, "/data/111111111.QVD"));
    ASSERT_TRUE(file.WriteNumberedRecord(path, kProgramDataHeader, 3, "J"));
    EXPECT_FALSE(file.ReadNumberedRecord(path, "Iets anders\r\n\x1a", 2, out, 260));
    EXPECT_EQ(DocumentFileError::BadFormat, file.LastError());

    const std::string good = ReadBytes(path);
    const size_t endOfRecords = good.size() - 4;  // the raw CRC copy is not read
    for (size_t i = 0; i < endOfRecords; ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x04);
        WriteBytes(path, bad);
        EXPECT_FALSE(file.ReadNumberedRecord(path, kProgramDataHeader, 2, out, 260)) << "byte " << i;
        EXPECT_EQ("", out);
        // A file that cannot be read back is kept, not overwritten.
        EXPECT_FALSE(file.WriteNumberedRecord(path, kProgramDataHeader, 2, "nieuw")) << "byte " << i;
        EXPECT_EQ(bad, ReadBytes(path));
    }
}

TEST_F(ProgramDataTest, EndRecordNumberCannotBeWritten) {
    EXPECT_FALSE(file.WriteNumberedRecord(path, kProgramDataHeader, 32767, "x"));
    EXPECT_EQ(-1, ModeOf(path));
}

TEST(ReplaceFile, AFileWithoutANameIsNeverWritten) {
    // A file with no name (no data folder) must not turn into a ".tmp" in
    // whatever the working folder is.
    std::filesystem::remove(".tmp");
    EXPECT_EQ(ReplaceOutcome::CreateFailed, ReplaceFileWith("", "data"));
    EXPECT_FALSE(std::filesystem::exists(".tmp"));
}

TEST(TempPath, ReplacesTheExtensionOfTheLastNameOnly) {
    const struct {
        const char* path;
        const char* temp;
    } cases[] = {
        {"/d/123456782.QVD", "/d/123456782.tmp"}, {"/d/qv2008.dat", "/d/qv2008.tmp"},
        {"/d.x/zonder", "/d.x/zonder.tmp"},       {"/d/.verborgen", "/d/.verborgen.tmp"},
        {"/d/al.tmp", "/d/al.tmp.tmp"},  // never the file itself
    };
    for (const auto& c : cases) EXPECT_EQ(c.temp, TempPathFor(c.path)) << c.path;
}

}  // namespace
