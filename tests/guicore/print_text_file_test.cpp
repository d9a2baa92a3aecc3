#include "gui/print_text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <fstream>
#include <sstream>
#include <string>

#include "core/text/message_queue.h"
#include "support/file_size_limit.h"
#include "support/in_memory_text_services.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/shared_folder.h"
#include "support/test_variables.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PrintFileName, FolderAndExtension) {
    struct Case {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},                                  // printer or preview
        {"aangifte", "/docs/aangifte.txt"},        // neither folder nor extension
        {"aangifte.lst", "/docs/aangifte.lst"},    // extension kept
        {"/tmp/out/print", "/tmp/out/print.txt"},  // folder kept
        {"/tmp/out/print.prn", "/tmp/out/print.prn"},
        {"sub/print", "/docs/sub/print.txt"},        // a relative folder lies in the documents folder
        {"/tmp/v1.2/print", "/tmp/v1.2/print.txt"},  // a dot in the folder is no extension
        {".print", "/docs/.print.txt"},              // a hidden name has no extension yet
        {"/tmp/out/", "/tmp/out/"},                  // no name: left as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, PrintFileName(c.given, "/docs")) << c.given;
        EXPECT_EQ(c.expected, PrintFileName(c.given, "/docs/")) << c.given;
    }
}

// Without a folder of its own the file goes to the user's documents folder,
// never to the program's.
TEST(PrintFileName, TheUsersDocumentsFolder) {
    CTestVariables variables;
    const std::string home = MakeTestScratchFolder("print-name") + "home";
    variables.SetHome(home);
    variables.Set("XDG_DOCUMENTS_DIR", home + "/Papieren");
    EXPECT_EQ(home + "/Papieren/aangifte.txt", PrintFileName("aangifte"));
    variables.Unset("XDG_DOCUMENTS_DIR");
    variables.Set("XDG_CONFIG_HOME", home + "/geen");
    EXPECT_EQ(home + "/aangifte.txt", PrintFileName("aangifte"));
}

// The name is typed in the program's own characters; the file system
// names files in UTF-8, so the file bears the name as the person typed it,
// also in a documents folder whose name the program's characters cannot
// show.
TEST(PrintFileName, TheNameAsTypedInTheFileSystemsCharacters) {
    const std::string documents = "/home/zo\u00EB/\u0141\u00F3d\u017A";
    EXPECT_EQ(documents + "/aanvraag \u00D6zt\u00FCrk.txt", PrintFileName("aanvraag \xD6zt\xFCrk", documents));
    EXPECT_EQ("/tmp/Brief caf\u00E9.txt", PrintFileName("/tmp/Brief caf\xE9", documents));
}

class PrintTextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageQueue();
        m_texts.SetMessage(2001, "Het bestand %s kan niet worden aangemaakt.");
        m_texts.SetMessage(2002, "Het bestand %s kon niet volledig worden bewaard.");
        m_texts.SetMessage(2918, "Dit bestand bestaat al. Wilt u het overschrijven?");
        m_folder = MakeTestScratchFolder("print-text");
    }
    void TearDown() override { ResetMessageQueue(); }

    CInMemoryTextServices m_texts;
    CRecordingMessagePresenter m_presenter;
    std::string m_folder;
};

// The file is for the person's own editor: UTF-8, the desktop's encoding,
// with lines of 80 characters however many bytes they take.
TEST_F(PrintTextFileTest, WritesCutLinesInUtf8IntoAnOwnerOnlyFile) {
    const std::string path = m_folder + "uit.txt";
    {
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        EXPECT_TRUE(file.WriteLine("Naam: J. Jansen"));
        EXPECT_TRUE(file.WriteLine(""));
        EXPECT_TRUE(file.WriteLine(std::string(78, 'a') + "\xE9\xE9" + "bc"));  // 82 characters
        EXPECT_TRUE(file.WriteLine("Totaal \x80 1.234 v\xF3\xF3r 1 juli"));     // Windows-1252, as the model holds it
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(
        "Naam: J. Jansen\n\n" + std::string(78, 'a') + "\u00e9\u00e9\nTotaal \u20ac 1.234 v\u00f3\u00f3r 1 juli\n",
        ReadFile(path));
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_TRUE(m_presenter.Shown().empty());  // a new file asks nothing
    EXPECT_EQ(0, PendingMessageCount());
}

TEST_F(PrintTextFileTest, ManyLinesArriveWhole) {
    const std::string path = m_folder + "lang.txt";
    std::string expected;
    {
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        for (int i = 0; i < 2000; ++i) {
            const std::string line = "Regel " + std::to_string(i);
            ASSERT_TRUE(file.WriteLine(line));
            expected += line + "\n";
        }
    }  // the destructor closes
    EXPECT_EQ(expected, ReadFile(path));
}

TEST_F(PrintTextFileTest, ExistingFileAsksBeforeOverwriting) {
    const std::string path = m_folder + "oud.txt";
    WriteFile(path, "oude inhoud\n");
    chmod(path.c_str(), 0644);
    // A second name of the old file: the new print replaces the file, it
    // does not write into it.
    ASSERT_EQ(0, link(path.c_str(), (m_folder + "tweede-naam.txt").c_str()));

    m_presenter.ScriptAnswers({MessageResultCancel});
    {
        CPrintTextFile file;
        EXPECT_EQ(CPrintTextFile::OpenResult::Declined, file.Open(path));
        EXPECT_FALSE(file.WriteLine("nieuw"));
        EXPECT_TRUE(file.Close());
    }
    ASSERT_EQ(1u, m_presenter.Shown().size());
    EXPECT_EQ(MessageKindWarning, m_presenter.Shown()[0].kind);
    EXPECT_EQ(MessageButtonsOkCancel, m_presenter.Shown()[0].buttons);
    EXPECT_EQ("Dit bestand bestaat al. Wilt u het overschrijven?", m_presenter.Shown()[0].text);
    EXPECT_EQ("oude inhoud\n", ReadFile(path));  // untouched
    EXPECT_EQ(0, PendingMessageCount());         // Cancel says nothing more

    m_presenter.ScriptAnswers({MessageResultOk});
    {
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        file.WriteLine("nieuw");
    }
    EXPECT_EQ("nieuw\n", ReadFile(path));
    EXPECT_EQ("oude inhoud\n", ReadFile(m_folder + "tweede-naam.txt"));
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);  // personal data now: no longer readable by others
}

// A link, or a file of another user, is refused before anything is asked,
// and what it leads to stays as it was.
TEST_F(PrintTextFileTest, LinksAndOtherUsersFilesAreRefused) {
    const std::string own = m_folder + "eigen.txt";
    WriteFile(own, "eigen inhoud\n");
    std::vector<std::string> refused = {m_folder + "koppeling.txt", m_folder + "vol.txt"};
    ASSERT_EQ(0, symlink(own.c_str(), refused[0].c_str()));
    ASSERT_EQ(0, symlink("/dev/full", refused[1].c_str()));
    if (geteuid() == 0) {
        refused.push_back(m_folder + "van-een-ander.txt");
        WriteFile(refused.back(), "van een ander\n");
        ASSERT_EQ(0, chmod(refused.back().c_str(), 0666));
        ASSERT_EQ(0, chown(refused.back().c_str(), 65534, 65534));
    } else {
        std::printf("not run as root: no file of another user to refuse\n");
    }
    m_texts.SetMessage(2920, "Het bestand %s is niet van u.");
    for (const std::string& path : refused) {
        CPrintTextFile file;
        EXPECT_EQ(CPrintTextFile::OpenResult::Failed, file.Open(path)) << path;
        EXPECT_FALSE(file.WriteLine("persoonlijke gegevens"));
        file.Close();
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size()) << path;
        EXPECT_EQ("Het bestand " + path + " is niet van u.", queued[0].text);
    }
    EXPECT_TRUE(m_presenter.Shown().empty()) << "no overwrite question";
    EXPECT_EQ("eigen inhoud\n", ReadFile(own));
    struct stat info {};
    ASSERT_EQ(0, lstat(refused[0].c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    if (refused.size() > 2) {
        EXPECT_EQ("van een ander\n", ReadFile(refused[2]));
    }
}

// Something at the name that is no plain file of the user's (a named pipe,
// a folder) is named as such, not as a file of someone else.
TEST_F(PrintTextFileTest, WhatIsNoPlainFileIsNamedAsSuch) {
    m_texts.SetMessage(2920, "Het bestand %s is niet van u.");
    m_texts.SetMessage(2921, "%s is geen gewoon bestand.");
    const std::string pipe = m_folder + "pijp.txt";
    const std::string folder = m_folder + "map.txt";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
    for (const std::string& path : {pipe, folder}) {
        CPrintTextFile file;
        EXPECT_EQ(CPrintTextFile::OpenResult::Failed, file.Open(path)) << path;
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size()) << path;
        EXPECT_EQ(path + " is geen gewoon bestand.", queued[0].text);
    }
    EXPECT_TRUE(m_presenter.Shown().empty());
}

// The final replacement can fail after the file was written: the message
// says why (a name the user may not replace, or something else) rather
// than blaming the disk.
TEST_F(PrintTextFileTest, ARefusedReplacementNamesItsCause) {
    m_texts.SetMessage(2041, "Het bestand %s mag u niet vervangen.");
    m_texts.SetMessage(2042, "Het bestand %s kon niet worden bewaard.");
    {
        // A folder took the name while the print was written.
        const std::string path = m_folder + "bezet.txt";
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        file.WriteLine("regel");
        ASSERT_EQ(0, mkdir(path.c_str(), 0700));
        EXPECT_FALSE(file.Close());
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size());
        EXPECT_EQ("Het bestand " + path + " kon niet worden bewaard.", queued[0].text);
    }

    CSharedFolder shared;
    if (!shared.Available()) GTEST_SKIP() << shared.SkipReason();
    const std::string path = shared.Path() + "afdruk.txt";
    bool closed = true;
    {
        shared.ActAsUser();
        CPrintTextFile file;
        EXPECT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        file.WriteLine("persoonlijke gegevens");
        // Another user of the shared folder takes the name meanwhile.
        shared.PlantOthersFile("afdruk.txt", "van een ander");
        closed = file.Close();
        shared.ActAsRoot();
    }
    EXPECT_FALSE(closed);
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Het bestand " + path + " mag u niet vervangen.", queued[0].text);
    EXPECT_EQ("van een ander", ReadFile(path));
}

TEST_F(PrintTextFileTest, UnusableNamesQueue2001WithTheName) {
    const std::string names[] = {
        m_folder + "a:b:c.txt",         // two colons
        m_folder + "geen-map/uit.txt",  // folder missing
    };
    for (const std::string& name : names) {
        CPrintTextFile file;
        EXPECT_EQ(CPrintTextFile::OpenResult::Failed, file.Open(name)) << name;
        EXPECT_FALSE(file.IsOpen());
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size()) << name;
        EXPECT_EQ(MessageKindError, queued[0].kind);
        EXPECT_EQ("Het bestand " + name + " kan niet worden aangemaakt.", queued[0].text);
        struct stat info {};
        EXPECT_NE(0, stat(name.c_str(), &info)) << name;
    }
}

// In a folder named with letters of any script: the file is made under the
// name typed, and a message names the folder as well as the program's
// characters can show it.
TEST_F(PrintTextFileTest, AFolderNamedWithAnyLetterIsWrittenIntoAndNamedInMessages) {
    const std::string folder = m_folder + "zo\u00EB \u0141\u00F3d\u017A";
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
    {
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(PrintFileName("aanvraag \xD6zt\xFCrk", folder)));
        EXPECT_TRUE(file.WriteLine("Brief caf\xE9"));
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ("Brief caf\u00E9\n", ReadFile(folder + "/aanvraag \u00D6zt\u00FCrk.txt"));

    CPrintTextFile file;
    EXPECT_EQ(CPrintTextFile::OpenResult::Failed, file.Open(PrintFileName("geen-map/caf\xE9", folder)));
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Het bestand " + m_folder +
                  "zo\xEB ?\xF3"
                  "d?/geen-map/caf\xE9.txt kan niet worden aangemaakt.",
              queued[0].text);
}

// A print made elsewhere is put in place as a text print is: over the
// person's own file as a new owner-only file; a link or another user's file
// that stands at the name is refused and neither it nor what it names is
// written into; a name in a missing folder cannot be made.
TEST_F(PrintTextFileTest, AMadePrintIsPutInPlaceOnlyOverTheUsersOwnFile) {
    m_texts.SetMessage(2920, "Het bestand %s is niet van u.");
    const std::string made = m_folder + "gemaakt.pdf";
    WriteFile(made, "%PDF nieuw");
    const std::string own = m_folder + "eigen.pdf";
    struct Case {
        const char* what;
        std::string path;
        const char* message;  // null when the print is put in place
    };
    std::vector<Case> cases = {
        {"nothing there", m_folder + "nieuw.pdf", nullptr},
        {"the user's own file others could read", m_folder + "oud.pdf", nullptr},
        {"a link to the user's own file", m_folder + "koppeling.pdf", "Het bestand %s is niet van u."},
        {"a missing folder", m_folder + "geen-map/uit.pdf", "Het bestand %s kan niet worden aangemaakt."},
    };
    WriteFile(cases[1].path, "oud");
    ASSERT_EQ(0, chmod(cases[1].path.c_str(), 0644));
    WriteFile(own, "eigen");
    ASSERT_EQ(0, symlink(own.c_str(), cases[2].path.c_str()));
    if (geteuid() == 0) {
        cases.push_back({"another user's file", m_folder + "ander.pdf", "Het bestand %s is niet van u."});
        WriteFile(cases.back().path, "van een ander");
        ASSERT_EQ(0, chmod(cases.back().path.c_str(), 0666));
        ASSERT_EQ(0, chown(cases.back().path.c_str(), 65534, 65534));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct stat before {};
        const bool existed = lstat(c.path.c_str(), &before) == 0;
        EXPECT_EQ(c.message == nullptr, PlacePrintFile(made, c.path));
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        struct stat after {};
        if (!c.message) {
            EXPECT_TRUE(queued.empty());
            EXPECT_EQ("%PDF nieuw", ReadFile(c.path));
            ASSERT_EQ(0, lstat(c.path.c_str(), &after));
            EXPECT_EQ(0600u, after.st_mode & 07777u);
            continue;
        }
        ASSERT_EQ(1u, queued.size());
        std::string expected = c.message;
        expected.replace(expected.find("%s"), 2, c.path);
        EXPECT_EQ(expected, queued[0].text);
        EXPECT_EQ(existed, lstat(c.path.c_str(), &after) == 0);
        if (existed) {
            EXPECT_EQ(before.st_ino, after.st_ino);
        }
    }
    EXPECT_EQ("eigen", ReadFile(own));
    if (cases.size() > 4) {
        EXPECT_EQ("van een ander", ReadFile(cases[4].path));
    }
    EXPECT_EQ("%PDF nieuw", ReadFile(made)) << "the made print stays for its owner to remove";
}

TEST_F(PrintTextFileTest, WriteErrorQueues2002AtCloseAndKeepsTheOldFile) {
    const std::string path = m_folder + "groot.txt";
    WriteFile(path, "vorige afdruk\n");
    m_presenter.ScriptAnswers({MessageResultOk});
    CFileSizeLimit limit(16 * 1024);
    CPrintTextFile file;
    ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
    bool written = true;
    for (int i = 0; i < 2000 && written; ++i) written = file.WriteLine("Regel met een %s erin");
    EXPECT_FALSE(written);  // the failure shows once the lines reach the file
    EXPECT_FALSE(file.Close());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(MessageKindError, queued[0].kind);
    EXPECT_EQ("Het bestand " + path + " kon niet volledig worden bewaard.", queued[0].text);
    EXPECT_EQ("vorige afdruk\n", ReadFile(path));
}

TEST_F(PrintTextFileTest, WriteErrorKeepsAMessageAlreadyQueued) {
    CFileSizeLimit limit(0);
    CPrintTextFile file;
    ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(m_folder + "leeg.txt"));
    file.WriteLine("x");
    QueueMessage(MessageKindError, "Print is afgebroken");
    EXPECT_FALSE(file.Close());  // still a failure, but the first message stands alone
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Print is afgebroken", queued[0].text);
}

}  // namespace
