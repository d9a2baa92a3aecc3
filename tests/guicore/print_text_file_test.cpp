#include "gui/print_text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/text/message_queue.h"
#include "support/in_memory_text_services.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"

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
        {"aangifte", "/comp/aangifte.txt"},        // neither folder nor extension
        {"aangifte.lst", "/comp/aangifte.lst"},    // extension kept
        {"/tmp/out/print", "/tmp/out/print.txt"},  // folder kept
        {"/tmp/out/print.prn", "/tmp/out/print.prn"},
        {"sub/print", "sub/print.txt"},              // a relative folder is a folder
        {"/tmp/v1.2/print", "/tmp/v1.2/print.txt"},  // a dot in the folder is no extension
        {".print", "/comp/.print.txt"},              // a hidden name has no extension yet
        {"/tmp/out/", "/tmp/out/"},                  // no name: left as it is
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, PrintFileName(c.given, "/comp/")) << c.given;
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

TEST_F(PrintTextFileTest, WritesCutLinesIntoAnOwnerOnlyFile) {
    const std::string path = m_folder + "uit.txt";
    {
        CPrintTextFile file;
        ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open(path));
        EXPECT_TRUE(file.WriteLine("Naam: J. Jansen"));
        EXPECT_TRUE(file.WriteLine(""));
        EXPECT_TRUE(file.WriteLine(std::string(79, 'a') + "bc"));  // 81 characters
        EXPECT_TRUE(file.WriteLine("Totaal \x80 1.234"));          // Windows-1252 bytes as they are
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ("Naam: J. Jansen\n\n" + std::string(79, 'a') + "b\nTotaal \x80 1.234\n", ReadFile(path));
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
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);  // personal data now: no longer readable by others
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

TEST_F(PrintTextFileTest, WriteErrorQueues2002AtClose) {
    // /dev/full takes the open and refuses every write.
    m_presenter.ScriptAnswers({MessageResultOk});
    CPrintTextFile file;
    ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open("/dev/full"));
    bool written = true;
    for (int i = 0; i < 1000 && written; ++i) written = file.WriteLine("Regel met een %s erin");
    EXPECT_FALSE(written);  // the failure shows once the lines reach the file
    EXPECT_FALSE(file.Close());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(MessageKindError, queued[0].kind);
    EXPECT_EQ("Het bestand /dev/full kon niet volledig worden bewaard.", queued[0].text);
}

TEST_F(PrintTextFileTest, WriteErrorKeepsAMessageAlreadyQueued) {
    m_presenter.ScriptAnswers({MessageResultOk});
    CPrintTextFile file;
    ASSERT_EQ(CPrintTextFile::OpenResult::Opened, file.Open("/dev/full"));
    file.WriteLine("x");
    QueueMessage(MessageKindError, "Print is afgebroken");
    EXPECT_FALSE(file.Close());  // still a failure, but the first message stands alone
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Print is afgebroken", queued[0].text);
}

}  // namespace
