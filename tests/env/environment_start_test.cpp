/*
 * Exercises starting and stopping the program environment and the choice of its data folder. The
 * start tests build a messages archive in the scratch program folder and call StartEnvironment.
 * They then check the order of hooks recorded by CTestEnvironment, the queued messages, archive
 * failures and the folders the environment reports. The data folder tests create an environment
 * through the factory function with variant QVQV and call SetUpDataFolder alone.
 * XDG_DOCUMENTS_DIR, files placed under the scratch home and a profile file steer the result.
 * Loops call StopEnvironment after each case.
 */
#include "env_test_support.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/text/message_queue.h"
#include "tools/archive_builder/archive_build.h"

namespace {

// Queued when a profile-folder variant finds no usable Data value; the text uses CRLF line breaks.
const char kRegistryText[] = "De benodigde registry/ini instelling is niet gevonden.\r\nHet programma wordt beeindigd.";

// The data folder under a documents folder, always ending with "/". DataFolderOf("") is 39
// characters long, and DocumentsFolderFor relies on that length.
std::string DataFolderOf(const std::string& documents) {
    return documents + "/Tarvelonkantoor/Kroostvergoeding/2008/";
}

class StartEnvironmentTest : public EnvironmentTest {};

// Without qv2008.mld the start fails after CreateDocument. The environment stays registered with
// its program and component folders but no data folder, and a missing file is not reported as an
// archive failure.
TEST_F(StartEnvironmentTest, MissingMessagesFileStopsAfterTheDocumentIsCreated) {
    EXPECT_FALSE(StartEnvironment(programFolder));

    EXPECT_EQ(std::vector<std::string>{"CreateDocument"}, CTestEnvironment::calls);
    // Nothing is queued: the application start shows its own fixed text.
    EXPECT_EQ(0, PendingMessageCount());
    EXPECT_TRUE(archiveFailures.empty());
    ASSERT_TRUE(HasEnvironment());
    EXPECT_EQ(programFolder, GetEnvironment()->GetProgramFolder());
    EXPECT_EQ(programFolder, GetEnvironment()->GetComponentFolder());
    EXPECT_EQ("", GetEnvironment()->GetDataFolder());

    StopEnvironment();
    EXPECT_FALSE(HasEnvironment());
}

TEST_F(StartEnvironmentTest, ReadsTheVariantCodeAndSetsUpTheDataFolder) {
    // The text of message 1500, "TEST", becomes the variant code, as the OnStarted record shows.
    BuildMessagesArchive(programFolder, {{1500, "TEST"}, {4100, "Onbekende melding"}});

    // The folder without its separator gets one.
    ASSERT_TRUE(StartEnvironment(programFolder.substr(0, programFolder.size() - 1)));

    // CreateDocument runs before OnStarted, and OnStarted already sees the variant code read from
    // the archive.
    EXPECT_EQ((std::vector<std::string>{"CreateDocument", "OnStarted:TEST"}), CTestEnvironment::calls);
    CProgramEnvironment* environment = GetEnvironment();
    EXPECT_EQ(programFolder, environment->GetProgramFolder());
    EXPECT_EQ("TEST", environment->GetVariantCodeText());
    EXPECT_TRUE(IsVariantTEST());
    EXPECT_FALSE(IsVariantQLAN());
    EXPECT_TRUE(environment->HasMessageList());

    // Here the data folder lies under home/Documenten; it is created as a real folder with exactly
    // mode 0700, and masking with 0777 drops the file-type bits.
    const std::string dataFolder = DataFolderOf(home + "/Documenten");
    EXPECT_EQ(dataFolder, environment->GetDataFolder());
    struct stat st;
    ASSERT_EQ(0, stat(dataFolder.c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0700u, st.st_mode & 0777u);
    EXPECT_EQ(0, PendingMessageCount());
}

// An archive whose header names another year fails the start, and its full path goes to the
// failure handler; CreateDocument has already run.
TEST_F(StartEnvironmentTest, ArchiveOfAnotherYearIsReportedAsCorrupt) {
    BuildMessagesArchive(programFolder, {{1500, "TEST"}}, "Meldingen QV2007");

    EXPECT_FALSE(StartEnvironment(programFolder));

    EXPECT_EQ(std::vector<std::string>{programFolder + "qv2008.mld"}, archiveFailures);
    EXPECT_EQ(std::vector<std::string>{"CreateDocument"}, CTestEnvironment::calls);
}

// A false CreateDocument ends the start before the program folder is stored, yet an environment is
// still registered, as GetEnvironment is dereferenced here.
TEST_F(StartEnvironmentTest, FailedDocumentCreationStopsFirst) {
    BuildMessagesArchive(programFolder, {{1500, "TEST"}});
    CTestEnvironment::next.createDocumentResult = false;

    EXPECT_FALSE(StartEnvironment(programFolder));

    EXPECT_EQ(std::vector<std::string>{"CreateDocument"}, CTestEnvironment::calls);
    EXPECT_EQ("", GetEnvironment()->GetProgramFolder());
}

// With no factory no environment is made. A second start while one exists returns false and keeps
// the first instance.
TEST_F(StartEnvironmentTest, WithoutProductOrTwiceItFails) {
    SetEnvironmentFactory(nullptr);
    EXPECT_FALSE(StartEnvironment(programFolder));
    EXPECT_FALSE(HasEnvironment());

    SetEnvironmentFactory(&CreateTestEnvironment);
    BuildMessagesArchive(programFolder, {{1500, "TEST"}});
    ASSERT_TRUE(StartEnvironment(programFolder));
    CProgramEnvironment* first = GetEnvironment();
    EXPECT_FALSE(StartEnvironment(programFolder));
    EXPECT_EQ(first, GetEnvironment());
}

// QLAN is a profile-folder variant here; with no profile file the start fails with exactly one
// error message that has an OK button.
TEST_F(StartEnvironmentTest, VariantQLANWithoutProfileValueStopsWithTheRegistryMessage) {
    BuildMessagesArchive(programFolder, {{1500, "QLAN"}});

    EXPECT_FALSE(StartEnvironment(programFolder));

    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(MessageKindError, queued[0].kind);
    EXPECT_EQ(kRegistryText, queued[0].text);
    EXPECT_EQ(MessageButtonsOk, queued[0].buttons);
}

// Every archive is built before opening, so the only thing missing on the first attempt is
// qv2008.htb.
TEST_F(StartEnvironmentTest, ComponentArchivesOpenOnlyWhenEveryRequiredFileIsThere) {
    BuildMessagesArchive(programFolder, {{1500, "QVQV"}});
    ASSERT_TRUE(StartEnvironment(programFolder));
    CProgramEnvironment& environment = *GetEnvironment();
    const struct {
        const char* file;
        const char* description;
        const char* section;
    } archives[] = {{"qv2008.gui", "Resource", "GUI"},
                    {"qv2008.top", "Toelichting", "TOP"},
                    {"qv2008.pfr", "Print", "PRT"},
                    {"qv2008.scr", "Schermen", "SCR"},
                    {"qv2008.efr", "Edifact", "EFR"}};
    for (const auto& a : archives) {
        std::string error;
        ASSERT_TRUE(BuildComponentArchive(programFolder + a.file,
                                          ArchiveHeaderName(std::string(a.description) + " QV2008"),
                                          {{"ITEM", a.section}}, error))
            << error;
    }
    // The amounts and help files are only required to be there.
    WriteTextFile(programFolder + "qv2008.bdr", "");

    EXPECT_FALSE(environment.OpenComponentArchives());
    // The failed open leaves even archives that were present unreadable.
    EXPECT_FALSE(environment.HasComponentItem("ITEM", "SCR"));

    WriteTextFile(programFolder + "qv2008.htb", "");
    EXPECT_TRUE(environment.OpenComponentArchives());
    // The name "item" finds "ITEM", so item names are matched without regard to case; the messages
    // archive answers under section MLD.
    for (const auto& a : archives) EXPECT_TRUE(environment.HasComponentItem("item", a.section)) << a.section;
    EXPECT_TRUE(environment.HasComponentItem("MELDING.H", "MLD"));
    EXPECT_TRUE(archiveFailures.empty());
}

TEST_F(StartEnvironmentTest, StopClearsTheQueueTheTextServicesAndTheDocumentContext) {
    BuildMessagesArchive(programFolder, {{1500, "TEST"}, {2000, "Bestand %s niet gevonden"}});
    ASSERT_TRUE(StartEnvironment(programFolder));
    // While started, the environment serves as both the text services and the document context,
    // and StopEnvironment unsets both and drops the queued message.
    EXPECT_EQ(GetEnvironment(), GetTextServices());
    EXPECT_EQ(GetEnvironment(), GetDocumentContext());
    QueueMessage(MessageKindInfo, "over");

    StopEnvironment();

    EXPECT_FALSE(HasEnvironment());
    EXPECT_EQ(0, PendingMessageCount());
    EXPECT_EQ(nullptr, GetTextServices());
    EXPECT_EQ(nullptr, GetDocumentContext());
    StopEnvironment();  // a second stop does nothing
}

class DataFolderTest : public EnvironmentTest {
protected:
    // A documents folder that makes the data folder `length` characters long.
    std::string DocumentsFolderFor(size_t length) {
        // Worked example: for a length of 235 with a home of 30 characters, the documents folder
        // is home, "/" and 235 − 39 − 31 = 165 letters 'd'.
        const size_t suffix = DataFolderOf("").size();
        const std::string base = home + "/";
        return base + std::string(length - suffix - base.size(), 'd');
    }

    // The environment is made outside StartEnvironment, so the variant code is set by hand before
    // SetUpDataFolder runs.
    CProgramEnvironment& MakeEnvironment() {
        CProgramEnvironment* environment = CreateTestEnvironment();
        environment->SetVariantCode("QVQV");
        return *environment;
    }

    // MakeFolder fails if .config exists, so a loop must remove home/.config before each call, as
    // ProfileVariantTakesTheProfileValue does.
    void WriteProfile(const std::string& text) {
        MakeFolder(home + "/.config");
        MakeFolder(home + "/.config/Tarvelonkantoor");
        WriteTextFile(home + "/.config/Tarvelonkantoor/qv2008.ini", text);
    }
};

TEST_F(DataFolderTest, DocumentsFolderPathOf235IsCreatedAnd236IsRefused) {
    for (size_t length : {size_t{235}, size_t{236}}) {
        SCOPED_TRACE(length);
        const std::string documents = DocumentsFolderFor(length);
        SetVariable("XDG_DOCUMENTS_DIR", documents);
        const std::string expected = DataFolderOf(documents);
        ASSERT_EQ(length, expected.size());
        CProgramEnvironment& environment = MakeEnvironment();

        const bool ok = environment.SetUpDataFolder();

        struct stat st;
        // A 235-character data folder is the longest accepted. At 236 nothing is created, and one
        // error titled "Pad te lang!" names the full path after a blank line.
        if (length == 235) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(expected, environment.GetDataFolder());
            EXPECT_EQ(0, stat(expected.c_str(), &st));
            EXPECT_EQ(0, PendingMessageCount());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ("", environment.GetDataFolder());
            EXPECT_NE(0, stat(expected.c_str(), &st));
            const std::vector<MessageRequest> queued = TakeQueuedMessages();
            ASSERT_EQ(1u, queued.size());
            EXPECT_EQ(MessageKindError, queued[0].kind);
            EXPECT_EQ("Pad te lang!", queued[0].title);
            EXPECT_EQ("Het pad waar de data bestanden worden geplaatst is te lang.\n\n" + expected, queued[0].text);
            EXPECT_EQ(MessageButtonsOk, queued[0].buttons);
        }
        StopEnvironment();
    }
}

// Here the path is the title and the fixed sentence is the text, the other way round from the
// too-long message.
TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsReportedWithItsPath) {
    // A file stands where a folder level should be.
    WriteTextFile(home + "/blocked", "");
    SetVariable("XDG_DOCUMENTS_DIR", home + "/blocked");
    CProgramEnvironment& environment = MakeEnvironment();

    EXPECT_FALSE(environment.SetUpDataFolder());

    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Document map kon niet aangemaakt worden", queued[0].text);
    EXPECT_EQ(DataFolderOf(home + "/blocked"), queued[0].title);
}

// A documents folder named with letters of any script is found and used
// under its own name; a message shows the name as well as the program's
// characters can.
TEST_F(DataFolderTest, AFolderNamedWithAnyLetterIsUsedAndNamedInMessages) {
    const std::string documents = home + "/zo\u00EB \u0141\u00F3d\u017A";
    SetVariable("XDG_DOCUMENTS_DIR", documents);
    CProgramEnvironment& environment = MakeEnvironment();
    EXPECT_TRUE(environment.SetUpDataFolder());
    EXPECT_EQ(DataFolderOf(documents), environment.GetDataFolder());
    struct stat st;
    EXPECT_EQ(0, stat(DataFolderOf(documents).c_str(), &st));
    StopEnvironment();

    WriteTextFile(home + "/zo\u00EB", "");
    SetVariable("XDG_DOCUMENTS_DIR", home + "/zo\u00EB");
    CProgramEnvironment& blocked = MakeEnvironment();
    EXPECT_FALSE(blocked.SetUpDataFolder());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    // The title shows ë as the single byte 0xEB instead of its two UTF-8 bytes.
    EXPECT_EQ(DataFolderOf(home + "/zo\xEB"), queued[0].title);
}

// The desktop may name its documents folder only after the program's first
// start: the applications kept until then under ~/Documents or ~ stay in
// use until a data folder exists at the new place. A folder with nothing of
// the program's in it keeps nobody there.
TEST_F(DataFolderTest, AnEarlierDataFolderWithApplicationsStaysInUse) {
    // The three candidate places: the named documents folder under home/Documenten, ~/Documents
    // and the home folder itself.
    const std::string named = DataFolderOf(home + "/Documenten");
    const std::string documents = DataFolderOf(home + "/Documents");
    const std::string bare = DataFolderOf(home);
    struct Case {
        const char* what;
        std::vector<std::string> files;  // folders end with "/"
        std::string dataFolder;
    };
    // Any .QVD file, in either case, or only qv2008.dat keeps an earlier folder in use, and
    // ~/Documents wins over ~. An empty folder or a folder named like a document keeps nobody
    // there, and a data folder already at the named place wins over all.
    const Case cases[] = {
        {"an application under ~", {bare + "12345678.QVD"}, bare},
        {"only the program data under ~", {bare + "qv2008.dat"}, bare},
        {"an application in lower case", {bare + "12345678.qvd"}, bare},
        {"under ~/Documents before ~", {documents + "12345678.QVD", bare + "87654321.QVD"}, documents},
        {"an empty earlier folder", {bare}, named},
        {"only a folder named like a document", {bare + "map.QVD/"}, named},
        {"the named place has a data folder", {named, bare + "12345678.QVD"}, named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // home/Tarvelonkantoor is the top of the bare data folder, so each case starts with no
        // candidate folder at all.
        for (const char* top : {"/Tarvelonkantoor", "/Documents", "/Documenten"})
            std::filesystem::remove_all(home + top);
        for (const std::string& file : c.files) {
            if (file.back() == '/') {
                std::filesystem::create_directories(file);
            } else {
                std::filesystem::create_directories(std::filesystem::path(file).parent_path());
                WriteTextFile(file, "eigen");
            }
        }
        CProgramEnvironment& environment = MakeEnvironment();

        EXPECT_TRUE(environment.SetUpDataFolder());

        EXPECT_EQ(c.dataFolder, environment.GetDataFolder());
        // The named data folder is created only when it is chosen; choosing an earlier folder
        // makes nothing at the named place.
        EXPECT_EQ(c.dataFolder == named, std::filesystem::exists(named));
        EXPECT_EQ(0, PendingMessageCount());
        StopEnvironment();
    }

    // An administrator's folder still goes first.
    CTestEnvironment::next.profileFolderVariant = true;
    WriteProfile("[Bestanden]\nData=/srv/qv/data\n");
    CProgramEnvironment& environment = MakeEnvironment();
    EXPECT_TRUE(environment.SetUpDataFolder());
    EXPECT_EQ("/srv/qv/data/", environment.GetDataFolder());
}

TEST_F(DataFolderTest, ProfileVariantTakesTheProfileValue) {
    // longValue is 235 characters, 236 with the separator added; its first 234 characters give 235
    // and are accepted.
    const std::string longValue = "/" + std::string(234, 'p');  // 236 with its separator
    struct Case {
        std::string profile;
        bool ok;
        std::string dataFolder;
        std::string message;
    };
    // Section and key match without regard to case, spaces around the value are dropped, CRLF
    // lines are read, and a trailing "/" is not doubled. A Data key outside [Bestanden] or an
    // empty value gives the registry message.
    const Case cases[] = {
        {"[Bestanden]\nData=/srv/qv/data\n", true, "/srv/qv/data/", ""},
        {"[bestanden]\r\n data = /srv/qv/data/ \r\n", true, "/srv/qv/data/", ""},
        // The file is UTF-8, as the folder's name on disk.
        {"[Bestanden]\nData=/srv/\u0141\u00F3d\u017A/zo\u00EB\n", true, "/srv/\u0141\u00F3d\u017A/zo\u00EB/", ""},
        {"[Andere]\nData=/elders\n[Bestanden]\nPad=/x\n", false, "", kRegistryText},
        {"[Bestanden]\nData=\n", false, "", kRegistryText},
        {"[Bestanden]\nData=" + longValue.substr(0, 234) + "\n", true, longValue.substr(0, 234) + "/", ""},
        {"[Bestanden]\nData=" + longValue + "\n", false, "",
         "Het pad waar de data bestanden worden geplaatst is te lang.\n\n" + longValue + "/"},
    };
    CTestEnvironment::next.profileFolderVariant = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        std::filesystem::remove_all(home + "/.config");
        WriteProfile(c.profile);
        CProgramEnvironment& environment = MakeEnvironment();

        EXPECT_EQ(c.ok, environment.SetUpDataFolder());

        EXPECT_EQ(c.dataFolder, environment.GetDataFolder());
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        if (c.message.empty()) {
            EXPECT_TRUE(queued.empty());
        } else {
            ASSERT_EQ(1u, queued.size());
            EXPECT_EQ(c.message, queued[0].text);
        }
        StopEnvironment();
    }
}

// A profile path is taken as written: it is neither checked for existence nor created.
TEST_F(DataFolderTest, ProfileFolderIsNeitherCheckedNorCreated) {
    CTestEnvironment::next.profileFolderVariant = true;
    WriteProfile("[Bestanden]\nData=" + home + "/bestaat/niet\n");
    CProgramEnvironment& environment = MakeEnvironment();

    EXPECT_TRUE(environment.SetUpDataFolder());

    EXPECT_EQ(home + "/bestaat/niet/", environment.GetDataFolder());
    struct stat st;
    EXPECT_NE(0, stat((home + "/bestaat").c_str(), &st));
}

}  // namespace
