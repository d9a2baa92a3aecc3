/*
 * Exercises the root document through save, reset and open on the fixture's data folder. It covers
 * file permissions, default file names taken from the citizen number, and creating a missing
 * document only when the user says yes. It also covers damaged files and failed saves, converting
 * a previous year's document, and asking before a conversion replaces a file. Further tests cover
 * the take-over mark, the warning about a changed number and opening a non-fiscal data file. Every
 * message is checked by its "M<number>" text, with the path added for the messages that name a
 * file.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/files/non_fiscal_data.h"
#include "core/files/record_file.h"
#include "core/node/change_journal.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "doc_test_support.h"
#include "support/file_size_limit.h"
#include "support/shared_folder.h"

namespace {

// Nine digits in range whose check digit holds.
const char kNumber[] = "123456782";
// Its check digit also holds: 9 + 8 + 7 + 12 + 10 + 8 + 9 + 6 = 69, and 69 mod 11 = 3.
const char kOtherNumber[] = "111222333";

}  // namespace

TEST_F(DocumentTest, SavedDocumentOpensWithItsFieldsAndIsRememberedAsTheLastDocument) {
    const std::string path = dataFolder + "eigen.QVD";
    ResetCurrentDocument(false);
    SetNumber(document->Applicant(), kNumber);
    Set(document->Applicant(), "sNaam", CValue::FromText("Jansen"));
    Set(document->Partner(), "sNaam", CValue::FromText("De Vries"));
    Set(document, "premiePerc", CValue::FromText("12,5"));
    Set(document->Applicant()->Verzend()->Handtekening(), "sPin1", CValue::FromText("12345"));
    document->SetDocumentPath(path);
    ASSERT_TRUE(document->Save());
    // The saved file is readable only by its owner, and the data folder is usable only by its
    // owner.
    EXPECT_EQ(PermissionsOf(path), 0600u);
    EXPECT_EQ(PermissionsOf(dataFolder), 0700u);

    // A reset empties every field but stamps version and supplier code.
    ResetCurrentDocument(false);
    EXPECT_TRUE(Get(document->Applicant(), "sNaam").IsEmpty());
    EXPECT_EQ(Get(document, "versieNummer").ToText(), "10");
    EXPECT_TRUE(document->HasSupplierCode("QVQV"));
    EXPECT_TRUE(document->GetPath().empty());

    bool created = true;
    // created starts true, so the expectation below proves that opening an existing file clears
    // it.
    ASSERT_TRUE(document->OpenDocument(path, created, true));
    EXPECT_FALSE(created);
    EXPECT_EQ(document->GetPath(), path);
    EXPECT_EQ(Get(document->Applicant()->SoFi(), "sNr").ToText(), kNumber);
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Jansen");
    EXPECT_EQ(Get(document->Partner(), "sNaam").ToText(), "De Vries");
    EXPECT_EQ(Get(document, "premiePerc").ToText(), "12,5");
    // A PIN is never written.
    EXPECT_TRUE(Get(document->Applicant()->Verzend()->Handtekening(), "sPin1").IsEmpty());
    // Opening a saved document sets the take-over flag to 'J' and leaves the state byte at 0, with
    // no question shown.
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');
    EXPECT_EQ(document->GetDocumentStateByte(), 0);
    EXPECT_TRUE(presenter->Shown().empty());

    ResetCurrentDocument(false);
    // The saved path is remembered, so after a reset ReadLastDocument finds the same file again.
    ASSERT_TRUE(document->ReadLastDocument());
    EXPECT_EQ(document->GetPath(), path);
}

TEST_F(DocumentTest, DefaultNameIsTheDataFolderAndTheFirstEightDigits) {
    Set(document->Applicant(), "bDone", CValue::FromBool(true));
    SetNumber(document->Applicant(), kNumber);
    // The first eight digits of "123456782" give "12345678", which is placed in the data folder
    // with ".QVD" added.
    EXPECT_EQ(document->GetFileName(), dataFolder + "12345678.QVD");
    // The program data file is created owner-only.
    EXPECT_EQ(PermissionsOf(dataFolder + "qv2008.dat"), 0600u);

    // A number that is no run of digits names no file.
    for (const char* number : {"../../x", "1234/5678", "12345678a", ""}) {
        // The reset keeps the name from an earlier case from carrying over into the next one.
        ResetCurrentDocument(false);
        Set(document->Applicant(), "bDone", CValue::FromBool(true));
        SetNumber(document->Applicant(), number);
        EXPECT_FALSE(document->MakeDefaultDocumentFileName()) << number;
        // No "x" in the name shows that "../../x" never became part of a path.
        EXPECT_EQ(document->GetFileName().find("x"), std::string::npos) << number;
    }
}

TEST_F(DocumentTest, MissingDocumentIsCreatedOnlyWhenTheUserAgrees) {
    const std::string missing = dataFolder + "nergens.QVD";
    bool created = false;

    // The first open is declined, so it fails and creates nothing.
    presenter->ScriptAnswers({MessageResultNo});
    EXPECT_FALSE(document->OpenDocument(missing, created, true));
    EXPECT_FALSE(created);

    // The number is typed before the agreed open, so the empty "sNr" afterwards shows that
    // creating starts from a reset document.
    SetNumber(document->Applicant(), kNumber);
    presenter->ScriptAnswers({MessageResultYes});
    EXPECT_TRUE(document->OpenDocument(missing, created, true));
    EXPECT_TRUE(created);
    EXPECT_TRUE(Get(document->Applicant()->SoFi(), "sNr").IsEmpty());
    ASSERT_EQ(presenter->Shown().size(), 2u);
    // Entry 0 is the declined question from the first call; the agreed one shows two message texts
    // joined together.
    EXPECT_EQ(presenter->Shown()[1].text, "M2005M2106");
    // Creating happens in memory only; nothing is written until a save.
    EXPECT_FALSE(PathIsThere(missing));
}

TEST_F(DocumentTest, DamagedDocumentIsReportedAndLeftAsItWas) {
    const std::string path = dataFolder + "kapot.QVD";
    SaveDocumentAs(path, kNumber, "Jansen");
    std::string bytes = ReadBytes(path);
    // Flips the lowest bit of the middle byte, so the file's length and header stay the same.
    bytes[bytes.size() / 2] ^= 0x01;
    WriteBytes(path, bytes);

    SetNumber(document->Applicant(), kOtherNumber);
    bool created = false;
    EXPECT_FALSE(document->OpenDocument(path, created, true));
    const std::vector<std::string> queued = TakeQueuedTexts();
    ASSERT_EQ(queued.size(), 1u);
    // Either the damage message or the read-error message is accepted, each naming the path.
    EXPECT_TRUE(queued[0] == "M2030 " + path || queued[0] == "M2004 " + path) << queued[0];
    // The failed open leaves the damaged file exactly as it was.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DocumentTest, FailedSaveIsReportedAndKeepsThePreviousFile) {
    const std::string path = dataFolder + "vast.QVD";
    SaveDocumentAs(path, kNumber, "Jansen");
    const std::string before = ReadBytes(path);
    // Read-only for the owner, so the save below cannot replace the file.
    ASSERT_EQ(chmod(path.c_str(), 0400), 0);

    SetNumber(document->Applicant(), kOtherNumber);
    document->SetDocumentPath(path);
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M2040 " + path});
    EXPECT_EQ(ReadBytes(path), before);

    // The parent folders do not exist, so the save fails and queues an "M2001" text among others.
    document->SetDocumentPath(scratch + "geen/map/doc.QVD");
    EXPECT_FALSE(document->Save());
    EXPECT_TRUE(ContainsText(TakeQueuedTexts(), "M2001"));

    // A folder of the document's name is named as such, not as read-only.
    const std::string folder = dataFolder + "map.QVD";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    document->SetDocumentPath(folder);
    EXPECT_FALSE(document->Save());
    // Only message 2043 names the folder, and the folder itself is left in place.
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M2043 " + folder});
    EXPECT_TRUE(PathIsThere(folder));
}

// A failed save names its cause: a full disk, or a file the user may not
// replace (another user planted the name in a shared folder). The file
// stays as it was.
TEST_F(DocumentTest, FailedSaveNamesItsCause) {
    const std::string path = dataFolder + "vol.QVD";
    SaveDocumentAs(path, kNumber, "Jansen");
    const std::string before = ReadBytes(path);
    SetNumber(document->Applicant(), kNumber);
    document->SetDocumentPath(path);
    {
        // The limit lasts until the end of the block, so only this save runs out of room.
        CFileSizeLimit limit(64);
        EXPECT_FALSE(document->Save());
    }
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M2002 " + path});
    EXPECT_EQ(ReadBytes(path), before);

    CSharedFolder shared;
    // The second half needs a shared folder and a user switch, and is skipped when the platform
    // offers neither.
    if (!shared.Available()) GTEST_SKIP() << shared.SkipReason();
    const std::string planted = shared.Path() + "12345678.QVD";
    shared.PlantOthersFile("12345678.QVD", "van een ander");
    document->SetDocumentPath(planted);
    // Only the save runs as the plain user; the checks afterwards run as root again.
    shared.ActAsUser();
    const bool saved = document->Save();
    shared.ActAsRoot();
    EXPECT_FALSE(saved);
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M2041 " + planted});
    EXPECT_EQ(ReadBytes(planted), "van een ander");
}

TEST_F(DocumentTest, PreviousYearDocumentIsConvertedUnderTheDataFolderName) {
    // The old document lies outside the data folder, so the conversion must choose a new name.
    const std::string old = scratch + "vorig.QVD";
    SaveDocumentAs(old, kNumber, "Jansen");
    MakePreviousYear(old);
    const std::string oldBytes = ReadBytes(old);

    presenter->ScriptAnswers({MessageResultYes});
    bool created = false;
    ASSERT_TRUE(document->OpenDocument(old, created, true));
    ASSERT_EQ(presenter->Shown().size(), 1u);
    // A single question, made of three message texts joined together, asks about the conversion.
    EXPECT_EQ(presenter->Shown()[0].text, "M1900M1903M1904");

    const std::string converted = dataFolder + "12345678.QVD";
    // The converted document is named after the first eight digits of its number, in the data
    // folder.
    EXPECT_EQ(document->GetPath(), converted);
    // A converted document opens with state byte 1, not the 0 of a plain open.
    EXPECT_EQ(document->GetDocumentStateByte(), 1);
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Jansen");
    EXPECT_TRUE(PathIsThere(converted));
    // The converted file carries the current year, while the old file stays byte for byte the
    // same.
    EXPECT_NE(ReadBytes(converted).find("QV2008"), std::string::npos);
    EXPECT_EQ(ReadBytes(old), oldBytes);
}

TEST_F(DocumentTest, ConversionAsksBeforeReplacingADocumentOfTheSamePerson) {
    const std::string existing = dataFolder + "12345678.QVD";
    SaveDocumentAs(existing, kNumber, "Bestaand");
    const std::string existingBytes = ReadBytes(existing);
    const std::string old = scratch + "vorig.QVD";
    SaveDocumentAs(old, kNumber, "Vorig jaar");
    MakePreviousYear(old);

    // Declined: nothing opened, nothing replaced.
    Set(document->Applicant(), "sNaam", CValue::FromText("Open"));
    // The first yes answers the conversion question and the no answers the question about
    // replacing.
    presenter->ScriptAnswers({MessageResultYes, MessageResultNo});
    bool created = false;
    // Declining the replace still makes OpenDocument report success, but the document that was
    // open stays open, as "Open" below shows.
    EXPECT_TRUE(document->OpenDocument(old, created, true));
    ASSERT_EQ(presenter->Shown().size(), 2u);
    EXPECT_EQ(presenter->Shown()[1].text, "M2100M2107M2102");
    EXPECT_EQ(ReadBytes(existing), existingBytes);
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Open");

    // Agreed: the converted document takes the name.
    presenter->Forget();
    presenter->ScriptAnswers({MessageResultYes, MessageResultYes});
    EXPECT_TRUE(document->OpenDocument(old, created, true));
    EXPECT_EQ(presenter->Shown().size(), 2u);
    EXPECT_EQ(document->GetPath(), existing);
    EXPECT_NE(ReadBytes(existing), existingBytes);
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Vorig jaar");

    // Opened without the conversion question, replacing is still asked.
    const std::string convertedBytes = ReadBytes(existing);
    Set(document->Applicant(), "sNaam", CValue::FromText("Open"));
    presenter->Forget();
    presenter->ScriptAnswers({MessageResultNo});
    // The last argument false skips the conversion question, so the replace question comes first
    // and the single no declines it.
    EXPECT_TRUE(document->OpenDocument(old, created, false));
    ASSERT_EQ(presenter->Shown().size(), 1u);
    EXPECT_EQ(presenter->Shown()[0].text, "M2100M2107M2102");
    EXPECT_EQ(ReadBytes(existing), convertedBytes);
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Open");
}

TEST_F(DocumentTest, TakeOverMarkTravelsThroughTheProgramDataFile) {
    CComponentFile& data = environment->GetProgramDataFile();
    const std::string file = data.GetFullPath();
    const std::string header = data.GetDescriptionLine();

    // An earlier run took its last document over.
    ASSERT_NE(document->GetTakeOverFlag(), 'J');
    // Record 3 of the program data file holds the mark, written here directly as an earlier run
    // would have left it.
    ASSERT_TRUE(document->File().WriteNumberedRecord(file, header, 3, "J"));
    EXPECT_TRUE(document->ReadLastDocument());
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');

    // Marking it writes record 3; once written, the document's own mark is off.
    ASSERT_EQ(std::remove(file.c_str()), 0);
    document->MarkTakeOverDone();
    EXPECT_FALSE(ValueIsTrue(Get(document, "bOvernemenDone")));
    std::string mark;
    ASSERT_TRUE(document->File().ReadNumberedRecord(file, header, 3, mark, 1));
    EXPECT_EQ(mark, "J");
}

TEST_F(DocumentTest, CraftedNumberOfAForeignDocumentCannotNameAFile) {
    const std::string old = scratch + "vreemd.QVD";
    // This number is neither digits nor a valid number, and it tries to climb out of the data
    // folder.
    SaveDocumentAs(old, "../../evi", "Vreemd");
    MakePreviousYear(old);
    const std::string oldBytes = ReadBytes(old);

    // A default yes agrees to any question asked, so only the code's own checks can keep a file
    // from being written.
    presenter->SetDefaultAnswer(MessageResultYes);
    bool created = false;
    EXPECT_TRUE(document->OpenDocument(old, created, true));
    // Only the conversion question: there is no name to replace.
    EXPECT_EQ(presenter->Shown().size(), 1u);
    // No path is set, and none of the three spellings below names a created file or folder.
    EXPECT_TRUE(document->GetPath().empty());
    EXPECT_FALSE(PathIsThere(dataFolder + "../../evi.QVD"));
    EXPECT_FALSE(PathIsThere(dataFolder + "../../evi"));
    EXPECT_FALSE(PathIsThere("../../evi.QVD"));
    EXPECT_EQ(ReadBytes(old), oldBytes);
}

TEST_F(DocumentTest, ChangedNumberWarnsAboutTheFileASaveWouldReplace) {
    SaveDocumentAs(dataFolder + "12345678.QVD", kNumber, "Jansen");

    // Within the transaction the number is set to that of the saved "12345678.QVD", so
    // WarnExistingDocumentName queues "M2110".
    CChangeJournal::BeginTransaction();
    SetNumber(document->Applicant(), kNumber);
    document->WarnExistingDocumentName();
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M2110"});
    CChangeJournal::EndTransaction(false);

    CChangeJournal::BeginTransaction();
    // A number whose file does not exist makes the rule queue nothing.
    SetNumber(document->Applicant(), kOtherNumber);
    CValue ignored;
    document->Applicant()->ACTAangifteBestaat(ignored);
    EXPECT_TRUE(TakeQueuedTexts().empty());
    CChangeJournal::EndTransaction(false);
}

TEST_F(DocumentTest, NonFiscalDataFileStartsANewDocumentOfItsNumber) {
    const std::string path = scratch + "12345678.PAS";
    // Record 1 of the ".PAS" file holds the citizen number and record 2 an address line.
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kNonFiscalHeader, 1, kNumber));
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kNonFiscalHeader, 2, "Dorpsstraat 1"));

    // The one question shown is answered no; the open still succeeds as a new document with result
    // 1 and take-over on.
    presenter->ScriptAnswers({MessageResultNo});
    int result = -1;
    bool takeOver = false;
    EXPECT_TRUE(OpenDocumentFile(path, result, takeOver));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(takeOver);
    EXPECT_EQ(Get(document->Applicant()->SoFi(), "sNr").ToText(), kNumber);
    // Record 2 is passed to SetNonFiscalItem as item 2.
    EXPECT_EQ(document->nonFiscalItems[2], "Dorpsstraat 1");
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');
    // Nothing is left pending after the open.
    EXPECT_EQ(PendingMessageCount(), 0);

    // The same file as the second person's data is refused.
    EXPECT_FALSE(OpenDocumentFile(path, result, takeOver));
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M1015"});
}

TEST_F(DocumentTest, BothNamesCutTheApplicantsLongNameAndLeaveNoDanglingWord) {
    const struct {
        const char* applicant;
        const char* partner;
        const char* shown;
    } cases[] = {
        {"Abcdefghijklmnopqrst", "Jansen", "Abcdefghijklmno... en Jansen"},
        // A partner whose name is not typed yet.
        {"A Jansen", "", "A Jansen"},
        {"", "K Vries", "K Vries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Set(document->Applicant(), "sNaam", CValue::FromText(c.applicant));
        Set(document->Partner(), "sNaam", CValue::FromText(c.partner));
        EXPECT_EQ(GetBothNames(), c.shown);
    }
    Set(document->Partner(), "sNaam", CValue::FromText("Jansen"));
    // After SelectPartner the selected name is the partner's.
    SelectPartner();
    EXPECT_EQ(GetSelectedPersonName(), "Jansen");
}
