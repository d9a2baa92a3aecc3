#include "core/files/document_file.h"
#include "core/files/file_io.h"
#include "core/files/replacement_file.h"

#include "file_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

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
    EXPECT_EQ(std::vector<std::string>{"qv2008.dat"}, NamesIn(folder.Path()));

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
    // A file with no name (no data folder) must not turn into a new file in
    // whatever the working folder is.
    TempFolder folder;
    char* workingFolder = ::getcwd(nullptr, 0);
    ASSERT_EQ(0, ::chdir(folder.Path().c_str()));
    const ReplaceOutcome outcome = ReplaceFileWith("", "data");
    EXPECT_EQ(0, ::chdir(workingFolder));
    std::free(workingFolder);
    EXPECT_EQ(ReplaceOutcome::CreateFailed, outcome);
    EXPECT_EQ(std::vector<std::string>{}, NamesIn(folder.Path()));
}

// A replace writes a new file and renames it over the target: whatever
// else the folder holds, under whatever name, stays as it was, and a link
// to the old file still sees the old content.
TEST(ReplaceFile, OnlyTheTargetChanges) {
    TempFolder folder;
    const std::string target = folder.File("qv2008.dat");
    WriteBytes(target, "oud");
    ASSERT_EQ(0, ::link(target.c_str(), folder.File("koppeling").c_str()));
    for (const char* name : {"qv2008.tmp", ".qv2008.dat.tmp", "qv2008.dat.tmp"})
        WriteBytes(folder.File(name), std::string("van de gebruiker: ") + name);

    ASSERT_EQ(ReplaceOutcome::Done, ReplaceFileWith(target, "nieuw"));
    EXPECT_EQ("nieuw", ReadBytes(target));
    EXPECT_EQ(0600, ModeOf(target));
    EXPECT_EQ("oud", ReadBytes(folder.File("koppeling")));
    for (const char* name : {"qv2008.tmp", ".qv2008.dat.tmp", "qv2008.dat.tmp"})
        EXPECT_EQ(std::string("van de gebruiker: ") + name, ReadBytes(folder.File(name)));
    EXPECT_EQ((std::vector<std::string>{".qv2008.dat.tmp", "koppeling", "qv2008.dat", "qv2008.dat.tmp", "qv2008.tmp"}),
              NamesIn(folder.Path()));
}

// A save killed between its write and its rename leaves its new file. The
// next replace of that target, or the sweep of the folder at start, removes
// it; a save that still runs keeps its own, and look-alikes stay.
TEST(ReplaceFile, WhatKilledSavesLeftIsRemovedAndNothingElse) {
    TempFolder folder;
    // The save runs in a process that ends before the rename.
    auto killedSave = [](const std::string& target) {
        const pid_t child = ::fork();
        if (child == 0) {
            CReplacementFile file;
            ::_exit(file.Create(target) && file.Write("half") ? 0 : 1);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(0, status);
    };
    killedSave(folder.File("12345678.QVD"));
    killedSave(folder.File("qv2008.dat"));
    killedSave(folder.File("brief.txt"));
    ASSERT_EQ(3u, NamesIn(folder.Path()).size());
    // The user's own files, some named much like a replacement: only a name
    // that carries the replacement's own mark is ever taken.
    const std::vector<std::string> userFiles = {
        ".12345678.QVD.abc12",       ".87654321.QVD.ab-def",         "12345678.QVD.abcdef",
        ".mijnkopie.QVD.backup",     ".aanvraag.QVD.kopie1",         ".qv2008.dat.oud123",
        ".12345678.QVD.000001",      ".12345678.qvd.Abc123",         ".brief.QVD.nieuw1",
        ".x.QVD.bewaren-abc123",     "x.QVD.tvk-bewaren-abc123",     ".x.QVD.tvk-bewaren-abc12",
        ".x.QVD.tvk-bewaren-ab-d12", ".x.QVD.tvk-bewaren-abc123.txt"};
    for (const std::string& name : userFiles) WriteBytes(folder.File(name), "van de gebruiker");
    WriteBytes(folder.File("doel"), "doel van de koppeling");
    ASSERT_EQ(0, ::symlink(folder.File("doel").c_str(), folder.File(".koppeling.QVD.abcdef").c_str()));
    ASSERT_EQ(0, ::mkdir(folder.File(".map.QVD.abcdef").c_str(), 0700));
    if (::geteuid() == 0) {
        WriteBytes(folder.File(".anderen.QVD.abcdef"), "van een ander");
        ASSERT_EQ(0, ::chown(folder.File(".anderen.QVD.abcdef").c_str(), 65534, 65534));
    }
    CReplacementFile running;
    ASSERT_TRUE(running.Create(folder.File("99999999.QVD")));
    ASSERT_TRUE(running.Write("bezig"));

    EXPECT_EQ(2, RemoveStaleReplacements(folder.Path(), {".QVD", ".dat"}));
    std::vector<std::string> names = NamesIn(folder.Path());
    const auto left = [&names](const std::string& prefix) {
        const std::string marked = prefix + "tvk-bewaren-";
        for (const std::string& name : names)
            if (name.rfind(marked, 0) == 0 && name.size() == marked.size() + 6) return true;
        return false;
    };
    EXPECT_FALSE(left(".12345678.QVD."));
    EXPECT_FALSE(left(".qv2008.dat."));
    EXPECT_TRUE(left(".brief.txt.")) << "not a file of the sweep's kinds";
    EXPECT_TRUE(left(".99999999.QVD.")) << "a running save keeps its file";
    for (const std::string& name : userFiles) EXPECT_EQ("van de gebruiker", ReadBytes(folder.File(name))) << name;
    EXPECT_EQ(0, ::access(folder.File(".koppeling.QVD.abcdef").c_str(), F_OK));
    EXPECT_EQ(0, ::access(folder.File(".map.QVD.abcdef").c_str(), F_OK));
    if (::geteuid() == 0) {
        EXPECT_EQ("van een ander", ReadBytes(folder.File(".anderen.QVD.abcdef")));
    }
    ASSERT_TRUE(running.Commit());
    EXPECT_EQ("bezig", ReadBytes(folder.File("99999999.QVD")));

    // The next save of the letter takes its leftover with it.
    ASSERT_EQ(ReplaceOutcome::Done, ReplaceFileWith(folder.File("brief.txt"), "heel"));
    names = NamesIn(folder.Path());
    EXPECT_FALSE(left(".brief.txt."));
    EXPECT_EQ("heel", ReadBytes(folder.File("brief.txt")));
}

}  // namespace
