// The program's start and exit without a display: the real product
// environment on copies of the built component files, the recording GUI
// system, and a host whose process end returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/application_start.h"
#include "app/screens_main_container.h"
#include "app/start_host.h"
#include "core/archive/component_set.h"
#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/value/value.h"
#include "form/form_environment.h"
#include "gui/gui_system.h"
#include "support/fake_gui_system.h"
#include "support/ordinary_user.h"
#include "support/reachable_folder.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"
#include "tools/archive_builder/archive_build.h"

namespace {

namespace fs = std::filesystem;

FakeGuiSystem* g_fake = nullptr;

void CreateFakeGui() {
    g_fake = new FakeGuiSystem;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecordingHost : public CStartHost {
public:
    std::vector<std::string> log;
    std::string programFile;
    int width = 1024;
    int height = 768;
    bool versionOk = true;
    // State seen when the process end was asked for.
    bool guiAtEnd = true;
    bool environmentAtEnd = true;
    bool splashGoneAtFixedText = false;
    int endCode = -1;

    bool RegisterExitRoutine(void (*)()) override {
        log.push_back("RegisterExitRoutine");
        return true;
    }
    bool ParseCommandLine() override {
        log.push_back("ParseCommandLine");
        return true;
    }
    std::string ProgramFilePath() override {
        log.push_back("ProgramFilePath");
        return programFile;
    }
    bool CheckPlatformVersion() override {
        log.push_back("CheckPlatformVersion");
        if (!versionOk) QueueMessage(MessageKindError, kGtkVersionText);
        return versionOk;
    }
    void GetScreenSize(int& w, int& h) override {
        log.push_back(g_fake && g_fake->WasCalled("CreateSplash") ? "GetScreenSize after splash" : "GetScreenSize");
        w = width;
        h = height;
    }
    void CloseSplash() override {
        log.push_back("CloseSplash");
        if (FakeControl* splash = g_fake ? g_fake->LastControl("Splash") : nullptr) {
            if (!splash->IsDestroyed()) splash->Destroy();
        }
    }
    void ShowFixedError(const std::string& text, const std::string& title) override {
        FakeControl* splash = g_fake ? g_fake->LastControl("Splash") : nullptr;
        splashGoneAtFixedText = !splash || splash->IsDestroyed();
        log.push_back("ShowFixedError:" + title + ":" + text);
    }
    void EndProcess(int code) override {
        log.push_back("EndProcess:" + std::to_string(code));
        guiAtEnd = GetGuiSystem() != nullptr;
        environmentAtEnd = HasEnvironment();
        endCode = code;
    }
};

class ApplicationStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = RecordingHost();
        m_variables.Set("QV_SCREEN_READER", "0");
        m_variables.Set("QV_HIGH_CONTRAST", "0");
        ASSERT_NO_FATAL_FAILURE(PlaceProgramIn(MakeTestScratchFolder("app-start")));
        ResetEnvironmentForTesting();
        ResetMessageQueue();
        ResetApplicationStartForTesting();
        SetEnvironmentFactory(CreateFormEnvironment);
    }

    void TearDown() override {
        SetClockForTesting(nullptr);
        ShutDownApplication();
        ResetApplicationStartForTesting();
        ResetEnvironmentForTesting();
        delete g_fake;
        g_fake = nullptr;
    }

    // A home and a copy of the program with its component files in the
    // scratch folder, which the start then uses.
    void PlaceProgramIn(const std::string& scratch) {
        ASSERT_FALSE(scratch.empty());
        m_variables.SetHome(scratch + "home");
        programFolder = scratch + "program/";
        fs::create_directories(programFolder);
        for (const char* name : {"qv2008.mld", "qv2008.scr", "qv2008.pfr", "qv2008.top", "qv2008.efr", "qv2008.gui",
                                 "qv2008.htb", "qv2008.bdr", "qv2008d", "qv2008d.cfg", "qv2008d.cer"}) {
            fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, programFolder + name);
        }
        std::ofstream(programFolder + "qv2008") << "";
        // The product's screens are not written yet: a task list of one
        // screen stands in for them.
        WriteScreens({{"MENU.SCR", "ok { taak AANVRAAG \"Aanvraag\" }"},
                      {"AANVRAAG.SCR", "ok \"Aanvraag\" { itekst 10 <aangever.sAchternaam> }"}});
        host.programFile = programFolder + "qv2008";
    }

    bool Logged(const std::string& entry) const {
        return std::find(host.log.begin(), host.log.end(), entry) != host.log.end();
    }
    // Position of the first entry that starts with the text; -1 when none.
    int LogIndex(const std::string& prefix) const {
        for (size_t i = 0; i < host.log.size(); ++i) {
            if (host.log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    static int CallIndex(const std::string& call) {
        const std::vector<std::string>& calls = g_fake->Calls();
        const auto found = std::find(calls.begin(), calls.end(), call);
        return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
    }

    // Replaces the screens archive of the program folder.
    void WriteScreens(const std::vector<ArchiveItemSource>& items) {
        std::string error;
        ASSERT_TRUE(
            BuildComponentArchive(programFolder + "qv2008.scr", ArchiveHeaderName("Schermen QV2008"), items, error))
            << error;
    }

    // Saves the open document in the data folder as the last document,
    // keeps its file in path and ends the start.
    static void SaveAsLastDocumentAndExit(CApplicationStart& start, std::string& path) {
        path = GetEnvironment()->GetDataFolder() + "12345678.QVD";
        CDocumentBase* document = GetCurrentDocument();
        document->SetDocumentPath(path);
        ASSERT_TRUE(document->Save());
        ASSERT_TRUE(document->WriteLastDocument());
        start.Exit();
    }
    // The node and member of a document path; fails the test when the path
    // names no saved field.
    static void Resolve(const std::string& path, int& node, int& member) {
        PathKind kind = PathKind::Nothing;
        node = member = -1;
        LookUpPath(path, node, member, -1, kind);
        ASSERT_EQ(PathKind::SavedField, kind) << path;
    }
    // Clears what the ended start left, so that the program can start again.
    static void PrepareRestart() {
        ResetApplicationStartForTesting();
        ResetEnvironmentForTesting();
        delete g_fake;
        g_fake = nullptr;
        ResetMessageQueue();
        SetEnvironmentFactory(CreateFormEnvironment);
    }

    // The desktop names no documents folder: neither the environment nor
    // user-dirs.dirs, and there is no ~/Documents.
    void NameNoDocumentsFolder() { m_variables.Unset("XDG_DOCUMENTS_DIR"); }

    RecordingHost host;
    std::string programFolder;

private:
    CTestVariables m_variables;
};

TEST_F(ApplicationStartTest, StartsInOrderAndTheExitRoutineRunsTwiceWithoutHarm) {
    CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(start.Run());

    // The splash goes once the main window is ready, not after its own time.
    EXPECT_EQ((std::vector<std::string>{"RegisterExitRoutine", "ParseCommandLine", "ProgramFilePath",
                                        "CheckPlatformVersion", "GetScreenSize", "CloseSplash"}),
              host.log);
    ASSERT_NE(nullptr, g_fake);
    const int splash = CallIndex("CreateSplash");
    const int startUp = CallIndex("StartUp");
    const int mainWindow = CallIndex("CreateMainWindow");
    const int menu = CallIndex("CreateMenu");
    EXPECT_TRUE(splash >= 0 && splash < startUp && startUp < mainWindow && mainWindow < menu)
        << splash << " " << startUp << " " << mainWindow << " " << menu;
    // The product's colours came through the GUI system, the archives are
    // open, and the new document waits in a transaction.
    EXPECT_TRUE(GetEnvironment()->GetComponentSet().SelectArchive("GUI"));
    EXPECT_TRUE(GetEnvironment()->InTransaction());
    FakeControl* window = g_fake->LastControl("MainWindow");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Kroostvergoeding 2008 aanvragen of wijzigen", window->Creation().text);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window, g_fake->LastControl("Menu")->Creation().parent);

    start.Exit();
    EXPECT_EQ(1, g_fake->CallCount("ShutDown"));
    EXPECT_FALSE(HasEnvironment());
    EXPECT_EQ(nullptr, GetStartMainContainer());
    ShutDownApplication();
    EXPECT_EQ(1, g_fake->CallCount("ShutDown"));
    EXPECT_EQ(-1, host.endCode);
}

TEST_F(ApplicationStartTest, TheFirstFailureStopsWithItsMessageAndExitCodeOne) {
    const struct {
        const char* name;
        void (*arrange)(RecordingHost&, const std::string& folder);
        const char* message;
        const char* lastHostStep;  // no later host step runs
        const char* notCalled;     // GUI system operation that never ran
    } cases[] = {
        {"missing program file", [](RecordingHost& h, const std::string&) { h.programFile += "-weg"; },
         kCannotStartText, "ProgramFilePath", "CreateSplash"},
        {"799 wide", [](RecordingHost& h, const std::string&) { h.width = 799; }, kResolutionText, "GetScreenSize",
         "CreateSplash"},
        {"599 high", [](RecordingHost& h, const std::string&) { h.height = 599; }, kResolutionText, "GetScreenSize",
         "CreateSplash"},
        {"old toolkit", [](RecordingHost& h, const std::string&) { h.versionOk = false; }, kGtkVersionText,
         "CheckPlatformVersion", "CreateSplash"},
        {"second instance", [](RecordingHost&, const std::string&) { g_fake->SetSecondInstance(true); },
         "U kunt geen tweede instantie van dit programma starten.", "GetScreenSize", "CreateMainWindow"},
        {"no help book", [](RecordingHost&, const std::string&) { g_fake->SetHelpAvailable(false); },
         "Het programma kan het helpsysteem niet initialiseren.", "GetScreenSize", "CreateMainWindow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CreateFakeGui();
        c.arrange(host, programFolder);
        // The GUI system is made once by the start; this one stands in.
        CApplicationStart start(
            host, [] {}, CreateScreensMainContainer);
        EXPECT_FALSE(start.Run());

        EXPECT_EQ(1, host.endCode);
        EXPECT_FALSE(host.guiAtEnd) << "the exit routine runs before the toolkit's clean-up";
        EXPECT_FALSE(host.environmentAtEnd);
        EXPECT_EQ(c.lastHostStep, host.log[host.log.size() - 2]);
        EXPECT_FALSE(g_fake->WasCalled(c.notCalled));
        ASSERT_EQ(1u, g_fake->ShownMessages().size());
        EXPECT_EQ(c.message, g_fake->ShownMessages()[0].text);
        EXPECT_EQ("Fout!", g_fake->ShownMessages()[0].title);
        EXPECT_EQ(1, g_fake->CallCount("ShutDown"));
    }
}

TEST_F(ApplicationStartTest, QueuedMessagesShowNewestFirstWithTheirOwnTitles) {
    QueueMessage(MessageKindWarning, "eerste", nullptr, MessageButtonsOk, "Titel een");
    QueueMessage(MessageKindInfo, "tweede", nullptr, MessageButtonsOk, "Titel twee");
    host.programFile.clear();
    CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
    EXPECT_FALSE(start.Run());

    ASSERT_EQ(3u, g_fake->ShownMessages().size());
    EXPECT_EQ(kCannotStartText, g_fake->ShownMessages()[0].text);
    EXPECT_EQ("tweede", g_fake->ShownMessages()[1].text);
    EXPECT_EQ("Titel twee", g_fake->ShownMessages()[1].title);
    EXPECT_EQ("eerste", g_fake->ShownMessages()[2].text);
    EXPECT_EQ("Titel een", g_fake->ShownMessages()[2].title);
    EXPECT_EQ(-1, LogIndex("ShowFixedError"));
}

TEST_F(ApplicationStartTest, AFailureWithNothingQueuedClosesTheSplashBeforeTheFixedText) {
    fs::remove(programFolder + "qv2008.scr");
    CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
    EXPECT_FALSE(start.Run());

    ASSERT_TRUE(g_fake->WasCalled("CreateSplash"));
    const int close = LogIndex("CloseSplash");
    const int fixed = LogIndex("ShowFixedError:Fout!:Kan programma niet starten.");
    EXPECT_TRUE(close >= 0 && close < fixed) << close << " " << fixed;
    EXPECT_TRUE(host.splashGoneAtFixedText);
    EXPECT_TRUE(g_fake->ShownMessages().empty());
    EXPECT_EQ(1, host.endCode);
}

TEST_F(ApplicationStartTest, TheStartShowsTheFirstTaskOfTheTaskList) {
    CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(start.Run());

    FakeControl* window = g_fake->LastControl("MainWindow");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Kroostvergoeding 2008 aanvragen of wijzigen - Aanvraag", window->GetLabel());
    EXPECT_EQ(1u, g_fake->ControlsOfKind("Task").size());
    ASSERT_NE(nullptr, g_fake->LastControl("TextEntry"));
    EXPECT_EQ(window, g_fake->LastControl("Content")->Creation().parent);
    EXPECT_TRUE(GetEnvironment()->InTransaction()) << "the screen's journal level";
    EXPECT_EQ(-1, host.endCode);
}

TEST_F(ApplicationStartTest, AMissingTaskListEndsTheStartWithTheFixedText) {
    WriteScreens({{"AANVRAAG.SCR", "ok \"Aanvraag\" { }"}});
    CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
    EXPECT_FALSE(start.Run());

    EXPECT_EQ(LogIndex("ShowFixedError:Fout!:Kan programma niet starten."), LogIndex("ShowFixedError"));
    EXPECT_GE(LogIndex("ShowFixedError"), 0);
    EXPECT_EQ(1, host.endCode);
    EXPECT_FALSE(host.guiAtEnd);
    EXPECT_FALSE(host.environmentAtEnd);
    EXPECT_EQ(nullptr, GetStartMainContainer());
}

TEST_F(ApplicationStartTest, WithShiftHeldAMissingHelpBookIsShownOnceTheMainWindowIsUp) {
    CApplicationStart start(
        host, [] {}, CreateScreensMainContainer);
    CreateFakeGui();
    g_fake->SetHelpAvailable(false);
    g_fake->HoldKeys(ModifierShift);
    ASSERT_TRUE(start.Run());

    ASSERT_EQ(1u, g_fake->ShownMessages().size());
    EXPECT_EQ("Het programma kan het helpsysteem niet initialiseren.", g_fake->ShownMessages()[0].text);
    EXPECT_LT(CallIndex("CreateMainWindow"), CallIndex("CreateMessageBox"));
    EXPECT_EQ(0, PendingMessageCount());
    EXPECT_EQ(-1, host.endCode);
}

// The last document cannot be read: the start names it, opens an empty
// application and leaves the file as it is. What a save killed half-way
// left beside it is removed.
TEST_F(ApplicationStartTest, ADamagedLastDocumentIsNamedAndLeftAsItIs) {
    std::string path;
    {
        CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
        ASSERT_TRUE(start.Run());
        ASSERT_NO_FATAL_FAILURE(SaveAsLastDocumentAndExit(start, path));
    }
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 40u);
    bytes[bytes.size() - 20] ^= 0x55;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const std::string leftover = fs::path(path).parent_path().string() + "/.12345678.QVD.tvk-bewaren-k1lLed";
    std::ofstream(leftover) << "half";
    fs::permissions(leftover, fs::perms::owner_read | fs::perms::owner_write);

    PrepareRestart();
    CApplicationStart again(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(again.Run());

    ASSERT_EQ(1u, g_fake->ShownMessages().size());
    const std::string& said = g_fake->ShownMessages()[0].text;
    EXPECT_NE(std::string::npos, said.find(path)) << said;
    EXPECT_NE(std::string::npos, said.find("vorige keer")) << said;
    EXPECT_TRUE(GetCurrentDocument()->GetPath().empty()) << "an empty application";
    std::string after;
    {
        std::ifstream in(path, std::ios::binary);
        after.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(bytes, after);
    EXPECT_FALSE(fs::exists(leftover));
}

// A data folder the program cannot read (no permission at all, or no
// permission to list it) is named at the start, and nothing is written into
// it: neither the document nor the program data, whatever the folder holds.
TEST_F(ApplicationStartTest, AnUnreadableDataFolderIsNamedAndNothingIsWrittenIntoIt) {
    // Run as root, the start acts as another user, who may not reach the
    // build's folders: the program and the home go where that user can.
    CReachableFolder reachable("app-start-user");
    ASSERT_NO_FATAL_FAILURE(PlaceProgramIn(reachable.Path()));
    const fs::path scratch = fs::path(programFolder).parent_path().parent_path();
    const fs::path home = scratch / "home";
    const fs::path dataFolder = home / "Documenten/Tarvelonkantoor/Kroostvergoeding/2008";
    fs::create_directories(dataFolder);
    const std::string document = (dataFolder / "12345678.QVD").string();
    const std::string programData = (dataFolder / "qv2008.dat").string();
    std::ofstream(document) << "eigen aanvraag";
    if (::geteuid() == 0) {
        // Root reads any folder: the start runs as an ordinary user, who owns
        // the home folder and can reach the program.
        fs::permissions(scratch, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        ASSERT_EQ(0, ::lchown(home.c_str(), COrdinaryUser::kUid, COrdinaryUser::kUid));
        for (const auto& entry : fs::recursive_directory_iterator(home))
            ASSERT_EQ(0, ::lchown(entry.path().c_str(), COrdinaryUser::kUid, COrdinaryUser::kUid));
    }

    for (const fs::perms mode : {fs::perms::none, fs::perms::owner_write | fs::perms::owner_exec}) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::permissions(dataFolder, mode);
        PrepareRestart();
        bool written = true;
        std::vector<FakeShownMessage> shown;
        {
            COrdinaryUser user;
            CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
            ASSERT_TRUE(start.Run());
            shown = g_fake->ShownMessages();
            CDocumentBase* document = GetCurrentDocument();
            document->SetDocumentPath(dataFolder.string() + "/12345678.QVD");
            written = document->Save();
            written = document->WriteLastDocument() || written;
            start.Exit();
        }
        fs::permissions(dataFolder, fs::perms::owner_all);

        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(MessageKindWarning, shown[0].kind);
        EXPECT_EQ(MessageButtonsOk, shown[0].buttons);
        EXPECT_NE(std::string::npos, shown[0].text.find(dataFolder.string())) << shown[0].text;
        EXPECT_NE(std::string::npos, shown[0].text.find("bewaar")) << shown[0].text;
        EXPECT_FALSE(written);
        EXPECT_EQ("eigen aanvraag", ReadBytes(document));
        EXPECT_FALSE(fs::exists(programData));
    }
}

// What one start saved, the next start reads back: a field of the
// document's own nodes and one of a screen both persons share. Every start
// numbers the nodes alike, as a fresh program does, with the shared screens
// before the document's root, because the file stores those numbers.
TEST_F(ApplicationStartTest, TheNextStartReadsBackWhatTheLastStartSaved) {
    const std::vector<std::pair<std::string, std::string>> fields = {{"aangever.sAchternaam", "Jansen"},
                                                                     {"aangever.persoon.sWoonplaats", "Zwolle"}};
    const auto sharedScreenIsStatic = [] {
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath("aangever.persoon", node, member, -1, kind);
        return node >= 0 && IsStaticNodeIndex(node);
    };
    std::string path;
    {
        CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(sharedScreenIsStatic()) << "first start";
        for (const auto& [field, text] : fields) {
            int node = -1;
            int member = -1;
            ASSERT_NO_FATAL_FAILURE(Resolve(field, node, member));
            CValue ignored;
            AccessNodeMember(ignored, node, member, CValue::FromText(text), true);
        }
        ASSERT_NO_FATAL_FAILURE(SaveAsLastDocumentAndExit(start, path));
    }
    PrepareRestart();
    CApplicationStart again(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(again.Run());

    EXPECT_TRUE(sharedScreenIsStatic()) << "next start";
    for (const auto& shown : g_fake->ShownMessages()) ADD_FAILURE() << shown.text;
    EXPECT_EQ(path, GetCurrentDocument()->GetPath());
    for (const auto& [field, text] : fields) {
        int node = -1;
        int member = -1;
        ASSERT_NO_FATAL_FAILURE(Resolve(field, node, member));
        CValue value;
        AccessNodeMember(value, node, member, g_undefinedValue, true);
        EXPECT_EQ(text, value.ToText()) << field;
    }
}

// The desktop names its documents folder (user-dirs.dirs, as after a first
// log-in) after the program kept an application in the home folder: the next
// start reopens it from there, and the new place gets no data folder.
TEST_F(ApplicationStartTest, ApplicationsStayWhereTheyWereKeptWhenADocumentsFolderAppears) {
    NameNoDocumentsFolder();
    const fs::path home = std::getenv("HOME");
    std::string path;
    {
        CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
        ASSERT_TRUE(start.Run());
        ASSERT_EQ((home / "Tarvelonkantoor/Kroostvergoeding/2008/").string(), GetEnvironment()->GetDataFolder());
        ASSERT_NO_FATAL_FAILURE(SaveAsLastDocumentAndExit(start, path));
    }
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Documenten");
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documenten\"\n";
    PrepareRestart();

    CApplicationStart again(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(again.Run());
    for (const auto& shown : g_fake->ShownMessages()) ADD_FAILURE() << shown.text;
    EXPECT_EQ(path, GetCurrentDocument()->GetPath());
    EXPECT_EQ((home / "Tarvelonkantoor/Kroostvergoeding/2008/").string(), GetEnvironment()->GetDataFolder());
    EXPECT_FALSE(fs::exists(home / "Documenten/Tarvelonkantoor"));
}

TEST_F(ApplicationStartTest, ASecondApplicationObjectIsRefused) {
    CApplicationStart first(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(first.GuardSingleApplication());
    RecordingHost otherHost;
    CApplicationStart second(otherHost, CreateFakeGui, CreateScreensMainContainer);
    EXPECT_FALSE(second.Run());
    EXPECT_EQ(1, otherHost.endCode);
    EXPECT_EQ(-1, LogIndex("ParseCommandLine"));
}

// After the send period the first screen's start action warns once, on a
// first start and on a start that reopens the last document alike.
TEST_F(ApplicationStartTest, TheSendPeriodWarningShowsOnceAtEveryStart) {
    WriteScreens({{"MENU.SCR", "ok { taak AANVRAAG \"Aanvraag\" }"},
                  {"AANVRAAG.SCR",
                   "ok \"Aanvraag\" { itekst 10 <aangever.sAchternaam> }\n"
                   "sinit </aangever.ACTCheckVerzendtermijn()>"}});
    SetClockForTesting([](LocalDateTime& now) {
        now = LocalDateTime{2009, 6, 15, 12, 0, 0};
        return true;
    });
    const auto warnings = [] {
        const std::string text = NumberedMessageText(15238);
        int count = 0;
        for (const auto& shown : g_fake->ShownMessages()) count += shown.text == text ? 1 : 0;
        return count;
    };
    {
        CApplicationStart start(host, CreateFakeGui, CreateScreensMainContainer);
        ASSERT_TRUE(start.Run());
        EXPECT_EQ(1, warnings()) << "first start";
        std::string path;
        ASSERT_NO_FATAL_FAILURE(SaveAsLastDocumentAndExit(start, path));
    }
    PrepareRestart();
    CApplicationStart again(host, CreateFakeGui, CreateScreensMainContainer);
    ASSERT_TRUE(again.Run());
    EXPECT_EQ(1, warnings()) << "start with the last document";
}

}  // namespace
