#include "core/files/document_file.h"
#include "core/files/file_io.h"

#include "file_test_support.h"
#include "file_test_tree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

using namespace filetest;
using namespace filetree;

namespace {

constexpr uint8_t kKey = 0x3C;

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFileKeyForTesting(kKey);
        owner.path = folder.File("123456782.QVD");
    }
    void TearDown() override { SetFileKeyForTesting(0); }

    void FillDocument() {
        WriteText("versieNummer", "10");
        WriteText("sNotitie", "Notitie");
        WriteText("aangever.sNaam", "Jan Jansen");
        WriteText("aangever.sNr", "123456782");
        WriteText("aangever.wInkomen", "1234,5");
        WriteText("aangever.sPin", "12345");
        WriteText("partner.sNaam", "Piet");
        WriteText("partner.sNr", "987654321");
        WriteText("kind(1).bGeselecteerd", "J");
        WriteText("buitenlijn.sNummer", "0201234567");
        WriteText("bOvernemenDone", "J");
        owner.sendTime[0] = "01-03-2008 12:00";
        owner.sendType = "I";
    }

    // A file of this program, read by paths unless the build date matches.
    void WriteDocument(const std::string& header, const std::string& buildDate, const Records& data) {
        Records records = {{"", "\n"}, {"", "Jan"}, {"", "123456782"}, {"", ""},       {"", ""},
                           {"", ""},   {"", ""},    {"", ""},          {"", buildDate}};
        records.insert(records.end(), data.begin(), data.end());
        WriteBytes(owner.path, EncodeTextFile(header, 0x47, records, false));
    }

    TempFolder folder;
    FileTestTree tree;
    CFakeOwner owner;
    CDocumentFile file{&owner};
};

TEST_F(DocumentFileTest, SaveWritesTheRecordsOfTheFormatByteForByte) {
    FillDocument();
    for (const bool fiscalPartner : {true, false}) {
        SCOPED_TRACE(fiscalPartner);
        owner.fiscalPartner = fiscalPartner;
        ASSERT_EQ(DocumentFileError::None, file.Save());

        const Records expected = {
            {"", "\n"},
            {"", "Jan Jansen"},
            {"", "123456782"},
            {"", fiscalPartner ? "Piet" : ""},
            {"", fiscalPartner ? "987654321" : ""},
            {"", "01-03-2008 12:00"},
            {"", ""},
            {"", "I"},
            {"", kBuildDate},
            // Index order: the static container first, then the root and its
            // children; unsaved fields and empty fields write nothing, and a
            // partner that takes no part is written all the same.
            {"", "00000000buitenlijn.sNummer=0201234567"},
            {"", "00010000versieNummer=10"},
            {"", "00010001sNotitie=Notitie"},
            {"", "00020000aangever.sNaam=Jan Jansen"},
            {"", "00020001aangever.sNr=123456782"},
            {"", "00020002aangever.wInkomen=1234,50"},
            {"", "00030000partner.sNaam=Piet"},
            {"", "00030001partner.sNr=987654321"},
            {"", "00050000kind(1).bGeselecteerd=J"},
        };
        EXPECT_EQ(EncodeTextFile(kHeader2008, kKey, expected, false), ReadBytes(owner.path));
        EXPECT_EQ(0600, ModeOf(owner.path));
    }
    EXPECT_EQ(0, g_ruleEvaluations);
}

TEST_F(DocumentFileTest, SavedDocumentLoadsBackIntoAnEmptiedTree) {
    FillDocument();
    WriteText("aangever.dGeboorte", "01021980");
    WriteText("kind(0).cSoort", "K");
    ASSERT_EQ(DocumentFileError::None, file.Save());
    ClearAllFields();
    g_ruleEvaluations = 0;

    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("Jan Jansen", ReadText("aangever.sNaam"));
    EXPECT_EQ("1234,50", ReadText("aangever.wInkomen"));
    EXPECT_EQ("01021980", ReadText("aangever.dGeboorte"));
    EXPECT_EQ("Piet", ReadText("partner.sNaam"));  // stored although inactive
    EXPECT_EQ("K", ReadText("kind(0).cSoort"));
    EXPECT_EQ("J", ReadText("kind(1).bGeselecteerd"));
    EXPECT_EQ("0201234567", ReadText("buitenlijn.sNummer"));
    EXPECT_EQ("", ReadText("aangever.sPin"));
    EXPECT_NE("J", ReadText("bOvernemenDone"));
    EXPECT_EQ(0, g_ruleEvaluations);
    EXPECT_EQ(1, owner.loaded);
    EXPECT_TRUE(owner.foreignAsked.empty());  // same build: by index

    EXPECT_EQ("Jan Jansen", file.ApplicantName());
    EXPECT_EQ("987654321", file.PartnerNumber());
    EXPECT_EQ("01-03-2008 12:00", file.ApplicantSendTime());
    EXPECT_EQ('I', file.ApplicantSendType());
    EXPECT_EQ(2008, file.Year());
    EXPECT_EQ(kCodeWord, file.ProductCodeWord());
}

// A field the defaults filled writes an empty record once it is emptied, so
// that a load into a tree with its defaults empties it again. Other empty
// fields still write nothing.
TEST_F(DocumentFileTest, FieldEmptiedAfterItsDefaultWritesAnEmptyRecord) {
    WriteText("sNotitie", "standaard");
    WriteText("kind(1).bGeselecteerd", "J");
    file.NoteResetDefaults();
    FillDocument();
    WriteText("sNotitie", "");
    WriteText("kind(1).bGeselecteerd", "N");
    ASSERT_EQ(DocumentFileError::None, file.Save());

    DecodedTextFile decoded;
    ASSERT_TRUE(DecodeTextFile(ReadBytes(owner.path), decoded));
    std::vector<std::string> data;
    for (const auto& record : decoded.records) {
        if (record.second.find('=') != std::string::npos) data.push_back(record.second);
    }
    EXPECT_EQ((std::vector<std::string>{"00000000buitenlijn.sNummer=0201234567", "00010000versieNummer=10",
                                        "00010001sNotitie=", "00020000aangever.sNaam=Jan Jansen",
                                        "00020001aangever.sNr=123456782", "00020002aangever.wInkomen=1234,50",
                                        "00030000partner.sNaam=Piet", "00030001partner.sNr=987654321",
                                        "00050000kind(1).bGeselecteerd="}),
              data);

    WriteText("sNotitie", "standaard");
    WriteText("kind(1).bGeselecteerd", "J");
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("", ReadText("sNotitie"));
    EXPECT_EQ("N", ReadText("kind(1).bGeselecteerd"));
}

TEST_F(DocumentFileTest, HeaderOnlyLoadChecksTheWholeFileButStoresNothing) {
    FillDocument();
    ASSERT_EQ(DocumentFileError::None, file.Save());
    ClearAllFields();
    EXPECT_EQ(DocumentFileError::None, file.Load(true));
    EXPECT_EQ("", ReadText("aangever.sNaam"));
    EXPECT_EQ(0, owner.loaded);

    std::string bytes = ReadBytes(owner.path);
    bytes[bytes.size() - 2] ^= 0x01;  // inside the end record's CRC text
    WriteBytes(owner.path, bytes);
    EXPECT_EQ(DocumentFileError::BadChecksum, file.Load(true));
}

TEST_F(DocumentFileTest, WriterStaysWithinWhatTheReaderAccepts) {
    // A TAB would read as a terminator; names and numbers beyond the
    // person block's limits would make the header unreadable.
    WriteText("sNotitie", "een\ttab");
    WriteText("aangever.sNaam", std::string(40, 'a'));
    WriteText("aangever.sNr", "123456789012");
    WriteText("kind(0).cSoort", "\t");
    owner.sendTime[1] = std::string(50, '1');
    ASSERT_EQ(DocumentFileError::None, file.Save());
    ClearAllFields();

    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("een tab", ReadText("sNotitie"));
    EXPECT_EQ(std::string(35, 'a'), file.ApplicantName());
    EXPECT_EQ("123456789", file.ApplicantNumber());
    EXPECT_EQ(std::string(35, '1'), file.PartnerSendTime());
    EXPECT_EQ(std::string(40, 'a'), ReadText("aangever.sNaam"));  // the field keeps it all
}

TEST_F(DocumentFileTest, OverlongValueIsCutToTheReadersRecordLimit) {
    WriteText("sNotitie", std::string(2000, 'x'));
    ASSERT_EQ(DocumentFileError::None, file.Save());
    ClearAllFields();
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    const std::string prefix = "00010001sNotitie=";
    EXPECT_EQ(std::string(1023 - prefix.size(), 'x'), ReadText("sNotitie"));
}

TEST_F(DocumentFileTest, FileOfAnotherBuildIsReadByPaths) {
    // The indices of another build mean nothing here: only the paths count,
    // and a path this program no longer has is skipped.
    WriteDocument(kHeader2008, "Dec 31 2007 23:59:59",
                  {{"", "00990042aangever.sNaam=Klaas"},
                   {"", "00010000verdwenen.sVeld=weg"},
                   {"", "00000000kind(1).bGeselecteerd=J"},
                   {"", "sNotitie=zonder index"}});
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("Klaas", ReadText("aangever.sNaam"));
    EXPECT_EQ("J", ReadText("kind(1).bGeselecteerd"));
    EXPECT_EQ("zonder index", ReadText("sNotitie"));
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{2008, kCodeWord}}), owner.foreignAsked);
    EXPECT_EQ(0, owner.afterForeign);
}

TEST_F(DocumentFileTest, PreviousYearsDocumentIsAcceptedAndReadByPaths) {
    // Version 0 person block: no marker, no send times.
    const Records records = {{"", "Jan Oud"},
                             {"", "123456782"},
                             {"", "Mien"},
                             {"", "87654321"},
                             {"", "Nov 27 2007 20:38:49"},
                             // That program's indices point at other members here.
                             {"", "00030001aangever.sNaam=Jan Oud"},
                             {"", "00020000partner.sNr=87654321"}};
    WriteBytes(owner.path, EncodeTextFile(kHeader2007, 0x00, records, false));

    ASSERT_EQ(DocumentFileError::None, file.ReadHeader(owner.path));
    EXPECT_EQ(2007, file.Year());
    EXPECT_EQ("Jan Oud", file.ApplicantName());
    EXPECT_EQ("Mien", file.PartnerName());
    EXPECT_EQ("", file.ApplicantSendTime());
    EXPECT_EQ(0, file.ApplicantSendType());

    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("Jan Oud", ReadText("aangever.sNaam"));
    EXPECT_EQ("87654321", ReadText("partner.sNr"));
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{2007, kCodeWord}}), owner.foreignAsked);
}

TEST_F(DocumentFileTest, ForeignFileTakenByTheOwnerGoesToItsHooks) {
    owner.takeForeign = true;
    WriteDocument(kHeader2007, "Nov 27 2007 20:38:49",
                  {{"", "00020000aangever.sNaam=Klaas"}, {"", "verdwenen.sVeld=a=b"}});
    ASSERT_EQ(DocumentFileError::None, file.Load(true));
    EXPECT_TRUE(owner.foreignAsked.empty());
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ(
        (std::vector<std::pair<std::string, std::string>>{{"aangever.sNaam", "Klaas"}, {"verdwenen.sVeld", "a=b"}}),
        owner.foreignRecords);
    EXPECT_EQ(1, owner.afterForeign);
    EXPECT_EQ("", ReadText("aangever.sNaam"));

    WriteDocument(kHeader2007, "Nov 27 2007 20:38:49", {});
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ(2, owner.afterForeign);  // also without data records
}

TEST_F(DocumentFileTest, OnlySavedFieldsAreStored) {
    // Same build, by index: only saved fields of existing nodes; anything
    // else is an error. Another build, by path: a rule or unsaved field is
    // passed over (nothing is stored, the load goes on), a path to a node is
    // an error. The record behind the one
    // under test shows whether the load went on.
    const struct {
        const char* build;
        const char* record;
        DocumentFileError error;
    } cases[] = {
        // Same build, by index.
        {kBuildDate, "00990000aangever.sNaam=x", DocumentFileError::BadFormat},  // no such node
        {kBuildDate, "00020009aangever.sNaam=x", DocumentFileError::BadFormat},  // no such member
        {kBuildDate, "0002-001aangever.sNaam=x", DocumentFileError::BadFormat},  // negative
        {kBuildDate, "0002000", DocumentFileError::BadFormat},                   // no "=": end record?
        {kBuildDate, "00x20000aangever.sNaam=x", DocumentFileError::BadHeader},  // digits unreadable
        {kBuildDate, "0002=x", DocumentFileError::BadHeader},
        {kBuildDate, "00020004aangever.sPin=12345", DocumentFileError::BadFormat},   // unsaved field
        {kBuildDate, "00020005aangever.Inkomen()=1", DocumentFileError::BadFormat},  // rule
        // Another build, by path.
        {"other", "aangever=x", DocumentFileError::BadFormat},  // a node, not a member
        {"other", "aangever.sPin=12345", DocumentFileError::None},
        {"other", "aangever.Inkomen()=1", DocumentFileError::None},
    };
    int completeLoads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ClearAllFields();
        WriteDocument(kHeader2008, c.build, {{"", c.record}, {"", "00020000aangever.sNaam=daarna"}});
        EXPECT_EQ(c.error, file.Load(false));
        EXPECT_EQ(c.error, file.LastError());
        EXPECT_EQ("", ReadText("aangever.sPin"));
        EXPECT_EQ(c.error == DocumentFileError::None ? "daarna" : "", ReadText("aangever.sNaam"));
        completeLoads += c.error == DocumentFileError::None;
    }
    EXPECT_EQ(0, g_ruleEvaluations);
    EXPECT_EQ(completeLoads, owner.loaded);
}

// A number its field's kind cannot hold (more than 13 digits) has no text
// that reads back: a file that holds one is damaged or crafted and is
// refused, whether it is read by index, by path or as last year's document;
// the bounds themselves are read as they stand.
TEST_F(DocumentFileTest, NumberOutsideItsKindsRangeRefusesTheFile) {
    const struct {
        const char* header;
        const char* build;
        const char* record;
        DocumentFileError error;
    } cases[] = {
        {kHeader2008, kBuildDate, "00020002aangever.wInkomen=29999999205197", DocumentFileError::BadFormat},
        {kHeader2008, kBuildDate, "00020002aangever.wInkomen=-1000000000000", DocumentFileError::BadFormat},
        {kHeader2008, "other", "aangever.wInkomen=10000000000000", DocumentFileError::BadFormat},
        {kHeader2007, "Nov 27 2007 20:38:49", "aangever.wInkomen=29999999205197", DocumentFileError::BadFormat},
        {kHeader2008, kBuildDate, "00020002aangever.wInkomen=9999999999999", DocumentFileError::None},
        {kHeader2008, kBuildDate, "00020002aangever.wInkomen=-999999999999", DocumentFileError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ClearAllFields();
        WriteDocument(c.header, c.build, {{"", c.record}});
        EXPECT_EQ(c.error, file.Load(false));
    }
    const std::string huge = "00020002aangever.wInkomen=" + std::string(400, '9');
    WriteDocument(kHeader2008, kBuildDate, {{"", huge}});
    EXPECT_EQ(DocumentFileError::BadFormat, file.Load(false));
}

// A save never writes the display text of a number out of range ("!te
// veel") as the field's value: such a field is left out, so that the file
// still loads.
TEST_F(DocumentFileTest, NumberOutsideItsKindsRangeIsNotSaved) {
    FillDocument();
    WriteText("aangever.wInkomen", "29999999205197");
    ASSERT_EQ(DocumentFileError::None, file.Save());
    DecodedTextFile saved;
    ASSERT_TRUE(DecodeTextFile(ReadBytes(owner.path), saved));
    for (const auto& record : saved.records) {
        EXPECT_EQ(std::string::npos, record.second.find("wInkomen")) << record.second;
        EXPECT_EQ(std::string::npos, record.second.find("!te")) << record.second;
    }
    ClearAllFields();
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("", ReadText("aangever.wInkomen"));
    EXPECT_EQ("Jan Jansen", ReadText("aangever.sNaam"));
}

TEST_F(DocumentFileTest, HeaderAndPersonBlockAreChecked) {
    const Records longName = {{"", "\n"}, {"", std::string(36, 'n')}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
                              {"", ""}};
    const Records longNumber = {{"", "Jan"}, {"", "1234567890"}, {"", ""}, {"", ""}};
    const Records shortBlock = {{"", "\n"}, {"", "Jan"}, {"", "1"}, {"", ""}, {"", ""}};
    const Records longSendType = {{"", "\n"}, {"", "Jan"}, {"", "1"}, {"", ""},
                                  {"", ""},   {"", ""},    {"", ""},  {"", "IX"}};
    const struct {
        const char* what;
        std::string bytes;
        DocumentFileError error;
    } cases[] = {
        {"unknown header", EncodeTextFile("Aanvraag QV2009\r\n\x1a", 1, {}, false), DocumentFileError::BadHeader},
        {"no header end", std::string(2000, 'A'), DocumentFileError::BadHeader},
        {"no key byte", kHeader2008, DocumentFileError::BadHeader},
        {"name of 36", EncodeTextFile(kHeader2008, 1, longName, false), DocumentFileError::BadHeader},
        {"number of 10", EncodeTextFile(kHeader2008, 1, longNumber, false), DocumentFileError::BadHeader},
        // The end record is taken for a send time, then the file ends.
        {"block cut short", EncodeTextFile(kHeader2008, 1, shortBlock, false), DocumentFileError::BadHeader},
        // The send type is a character: the first one counts.
        {"send type of two", EncodeTextFile(kHeader2008, 1, longSendType, false), DocumentFileError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(owner.path, c.bytes);
        EXPECT_EQ(c.error, file.Load(false));
    }
    EXPECT_EQ('I', file.ApplicantSendType());
}

TEST_F(DocumentFileTest, AnyChangedByteMakesTheLoadFail) {
    FillDocument();
    ASSERT_EQ(DocumentFileError::None, file.Save());
    const std::string good = ReadBytes(owner.path);
    for (size_t i = 0; i < good.size(); ++i) {
        for (const uint8_t flip : {0x01, 0x80}) {
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ flip);
            WriteBytes(owner.path, bad);
            const DocumentFileError error = file.Load(false);
            EXPECT_TRUE(error == DocumentFileError::BadChecksum || error == DocumentFileError::BadFormat ||
                        error == DocumentFileError::BadHeader)
                << "byte " << i << " flip " << int(flip) << " gave " << int(error);
        }
    }
    EXPECT_EQ(0, g_ruleEvaluations);
}

TEST_F(DocumentFileTest, MissingAndUnnamedFiles) {
    owner.path = folder.File("weg.QVD");
    EXPECT_EQ(DocumentFileError::NotFound, file.Load(false));
    EXPECT_EQ(DocumentFileError::NotFound, file.Load(true));
    owner.path.clear();
    EXPECT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ(0, owner.loaded);
    EXPECT_EQ(DocumentFileError::NotFound, file.Load(true));
    EXPECT_EQ(DocumentFileError::CreateFailed, file.Save());
    EXPECT_EQ(DocumentFileError::NotFound, file.ReadHeader(folder.File("weg.QVD")));
}

// A folder or a named pipe under a document's name (for instance among the
// earlier documents that the take-over searches) is no document.
TEST_F(DocumentFileTest, WhatIsNoRegularFileCannotBeOpened) {
    const std::string subfolder = folder.File("map.QVD");
    const std::string pipe = folder.File("pijp.QVD");
    ASSERT_EQ(0, ::mkdir(subfolder.c_str(), 0700));
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    // Opening a pipe must not wait for a writer: the alarm ends a child that waits.
    owner.path = pipe;
    ASSERT_EXIT(
        {
            ::alarm(5);
            std::_Exit(file.Load(true) == DocumentFileError::InUse ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    for (const std::string& bad : {subfolder, pipe}) {
        SCOPED_TRACE(bad);
        owner.path = bad;
        EXPECT_EQ(DocumentFileError::InUse, file.Load(true));
        EXPECT_EQ(DocumentFileError::InUse, file.Load(false));
        EXPECT_EQ(DocumentFileError::InUse, file.ReadHeader(bad));
        std::string out = "stale";
        EXPECT_FALSE(file.ReadNumberedRecord(bad, kProgramDataHeader, 2, out, 260));
        EXPECT_EQ("", out);
    }
    EXPECT_EQ(0, owner.loaded);
}

TEST_F(DocumentFileTest, ExclusiveVariantsRefuseAFileThatIsInUse) {
    FillDocument();
    ASSERT_EQ(DocumentFileError::None, file.Save());
    const int holder = ::open(owner.path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(0, ::flock(holder, LOCK_EX | LOCK_NB));

    EXPECT_EQ(DocumentFileError::None, file.Load(true));  // other variants do not lock
    EXPECT_TRUE(owner.inUseShown.empty());
    owner.exclusive = true;
    EXPECT_EQ(DocumentFileError::InUse, file.Load(true));
    EXPECT_EQ(std::vector<std::string>{owner.path}, owner.inUseShown);

    ::close(holder);
    EXPECT_EQ(DocumentFileError::None, file.Load(true));
}

class SaveFailureTest : public DocumentFileTest {
protected:
    void SetUp() override {
        DocumentFileTest::SetUp();
        FillDocument();
        ASSERT_EQ(DocumentFileError::None, file.Save());
        old = ReadBytes(owner.path);
        WriteText("aangever.sNaam", "Nieuwe Naam");
        SetFileKeyForTesting(0x11);
    }

    void ExpectOldFileKept() {
        EXPECT_EQ(old, ReadBytes(owner.path));
        EXPECT_EQ(std::vector<std::string>{"123456782.QVD"}, NamesIn(folder.Path()));
    }

    std::string old;
};

TEST_F(SaveFailureTest, ReadOnlyFileIsNotWritable) {
    ASSERT_EQ(0, ::chmod(owner.path.c_str(), 0400));
    EXPECT_EQ(DocumentFileError::NotWritable, file.Save());
    ExpectOldFileKept();
}

TEST_F(SaveFailureTest, FolderThatCannotTakeANewFile) {
    // A "folder" that is a file stops even a privileged user.
    owner.path = owner.path + "/sub.QVD";
    EXPECT_EQ(DocumentFileError::CreateFailed, file.Save());
    owner.path = folder.File("123456782.QVD");
    ExpectOldFileKept();

    if (::geteuid() != 0) {
        ASSERT_EQ(0, ::chmod(folder.Path().c_str(), 0500));
        EXPECT_EQ(DocumentFileError::CreateFailed, file.Save());
        ::chmod(folder.Path().c_str(), 0700);
        ExpectOldFileKept();
    }
}

TEST_F(SaveFailureTest, FailedWriteRemovesTheNewFileAndKeepsTheOld) {
    DocumentFileError error;
    {
        FileSizeLimit limit(64);
        error = file.Save();
    }
    EXPECT_EQ(DocumentFileError::NoRoom, error);
    ExpectOldFileKept();
}

// The new file's name is unique: a file of the user's own that carries the
// name a fixed copy name would take is neither removed nor in the way.
TEST_F(SaveFailureTest, FilesBesideTheDocumentAreLeftAlone) {
    WriteBytes(folder.File("123456782.tmp"), "van de gebruiker");
    ASSERT_EQ(0, ::chmod(folder.File("123456782.tmp").c_str(), 0400));
    EXPECT_EQ(DocumentFileError::None, file.Save());
    EXPECT_EQ("van de gebruiker", ReadBytes(folder.File("123456782.tmp")));
    EXPECT_EQ((std::vector<std::string>{"123456782.QVD", "123456782.tmp"}), NamesIn(folder.Path()));
    EXPECT_EQ(0600, ModeOf(owner.path));
    ASSERT_EQ(DocumentFileError::None, file.Load(true));
    ASSERT_EQ(DocumentFileError::None, file.Load(false));
    EXPECT_EQ("Nieuwe Naam", ReadText("aangever.sNaam"));
}

}  // namespace
