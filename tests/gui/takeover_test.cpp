// Taking over last year's application on the real main window: the start
// sequence runs in this process with the toolkit's GUI system, the product
// environment and the product's own screens, in a home whose legacy folder
// holds one application of last year's program. The new document asks
// whether to take it over; "Ja" and "Akkoord" read it into the take-over
// screen, a click clears one child's tick, and "Akkoord" there copies the
// rest into the application and leaves the screen. With two earlier
// documents, "Ja" opens the document manager on their folder. Clicks go
// through the X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "app/application_start.h"
#include "app/screens_main_container.h"
#include "app/start_host.h"
#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "form/answer_path.h"
#include "form/form_environment.h"
#include "form/product_colours.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_file_manager.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/main_container.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_button.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "screens/templates/text_template.h"
#include "support/last_years_document.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

// The code of the commit bar button that AcceptButton looks for; other buttons of the bar are
// passed over.
constexpr int kAcceptCode = 16;

// Copied from the build output into the scratch program folder in SetUp; the last one is the file
// that host.programFile names.
const char* const kComponentFiles[] = {"qv2008.mld", "qv2008.scr",  "qv2008.pfr",  "qv2008.top",
                                       "qv2008.efr", "qv2008.gui",  "qv2008.htb",  "qv2008.bdr",
                                       "qv2008d",    "qv2008d.cfg", "qv2008d.cer", "qv2008"};

// Splits 0xRRGGBB into its bytes: 0x336699 gives 0x33, 0x66 and 0x99. Nothing happens while there
// is no GUI system.
void SetProductColour(int slot, uint32_t rgb) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetColour(slot, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The start's host in a test: the program file is the scratch program
// folder's, the process end and the fixed error box are only recorded.
class TestHost : public CStartHost {
public:
    std::string programFile;
    // What the start would have shown in its fixed error box; Start expects this to stay empty.
    std::vector<std::string> errors;

    // Reports success without registering anything, so no exit routine runs when the test process
    // ends.
    bool RegisterExitRoutine(void (*)()) override { return true; }
    bool ParseCommandLine() override { return true; }
    std::string ProgramFilePath() override { return programFile; }
    bool CheckPlatformVersion() override { return true; }
    // A fixed 1024 by 768, whatever the real display is.
    void GetScreenSize(int& width, int& height) override {
        width = 1024;
        height = 768;
    }
    void CloseSplash() override {
        if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
    }
    // Only the text is kept; the second argument is dropped.
    void ShowFixedError(const std::string& text, const std::string&) override { errors.push_back(text); }
    // The process is not ended, so the test keeps running when the start asks to exit.
    void EndProcess(int) override {}
};

// ---- The document, by dotted path.

void Write(const std::string& path, const std::string& text) {
    int node = -1, member = -1;
    // The path must resolve to a member (member >= 0), not only to a node, before a value can be
    // written.
    ASSERT_TRUE(Resolve(path, node, member) && member >= 0) << path;
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = text;
    CValue result;
    AccessValue(result, node, member, value, true);
}
std::string Stored(const std::string& path) {
    int node = -1, member = -1;
    CValue result;
    EXPECT_TRUE(Resolve(path, node, member)) << path;
    // The value is read back as text, so the tests compare it with string literals.
    return GetValue(result, node, member, true).ToText();
}

bool IsTrue(const std::string& path) {
    int node = -1, member = -1;
    CValue result;
    EXPECT_TRUE(Resolve(path, node, member)) << path;
    return ValueIsTrue(GetValue(result, node, member, true));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Last year's application, written by the document writer without any
// window in a home of its own: an applicant with initials written with
// dots, an address, three children and a bank account.
std::string WriteLastYearsApplication(const std::string& scratch, const std::string& program,
                                      CTestVariables& variables) {
    // The writer gets a home of its own, so the document it saves never lands in the legacy folder
    // the test fills later.
    variables.SetHome(scratch + "writer");
    ResetProcessState();
    SetEnvironmentFactory(CreateFormEnvironment);
    // Either failure records a test failure and returns an empty string, which SetUp asserts
    // against.
    if (!StartEnvironment(program) || !GetEnvironment()->InitialiseDocument()) {
        ADD_FAILURE() << "the writer's environment did not start";
        return std::string();
    }
    Write("aangever.soFi.sNr", "123456782");
    // The initials carry dots here; after the take-over the test expects them stored without dots.
    Write("aangever.sVoorletters", "J.P.");
    Write("aangever.sAchternaam", "Jansen");
    Write("aangever.sNaam", "J.P. Jansen");
    Write("aangever.geboorte.dGeboorte", "12051975");
    Write("aangever.persoon.sStraat", "Dorpsstraat");
    Write("aangever.persoon.sHuisnummer", "1");
    Write("aangever.persoon.sWoonplaats", "Ede");
    const char* const children[] = {"Anna", "Bram", "Carla"};
    // Three rows; once the second one's tick is cleared, rows 0 and 1 are expected to hold the
    // first and third names.
    for (int row = 0; row < 3; ++row) {
        const std::string child = "aangever.kinderen.regels(" + std::to_string(row) + ").";
        Write(child + "sVoornaam", children[row]);
        Write(child + "sAchternaam", "Jansen");
    }
    Write("aangever.rekening.sNr", "123456789");
    if (!SaveDocument()) {
        ADD_FAILURE() << "last year's application was not saved";
        return std::string();
    }
    // The saved document's bytes are put into last year's form by AsLastYearsDocument and kept
    // only in memory.
    const std::string bytes = AsLastYearsDocument(ReadFile(GetCurrentDocument()->GetPath()));
    // Reset again, so the writer's document and environment do not carry over into the program
    // that SetUp starts next.
    ResetProcessState();
    return bytes;
}

// ---- The windows.

CMainContainer* Main() {
    return GetMainScreenContainer();
}
std::string Screen() {
    // The name is empty when there is no main container or no page.
    CScreenPage* page = Main() ? Main()->GetMainScreenPage() : nullptr;
    return page ? page->GetName() : std::string();
}
wxWindow* AcceptButton() {
    CScreenPage* page = Main() ? Main()->GetMainScreenPage() : nullptr;
    CCommitBar* bar = page ? page->GetCommitBar() : nullptr;
    ElementList* buttons = bar ? bar->GetChildren() : nullptr;
    for (int i = 0; buttons && i < buttons->GetCount(); ++i) {
        auto* button = dynamic_cast<CButtonElement*>(buttons->GetAt(i));
        // A button that has no view of its own is skipped, because only its view leads to a window
        // that can be clicked.
        if (!button || button->GetCode() != kAcceptCode || !button->GetOwnView()) continue;
        auto* control = dynamic_cast<WxControlBase*>(button->GetOwnView()->GetControl());
        // The first matching button decides the result: if its control is not a WxControlBase,
        // null is returned without trying the rest.
        return control ? control->GetWindow() : nullptr;
    }
    return nullptr;
}
// The first shown window of the type under `window` whose label holds the
// text.
template <class Control>
Control* FindShown(wxWindow* window, const std::string& text) {
    // Depth first: each child is checked before its own children, and the first match in that
    // order wins.
    for (wxWindow* child : window->GetChildren()) {
        auto* control = dynamic_cast<Control*>(child);
        // The label only has to contain the text, so a short text like "Ja" also matches any
        // longer label that contains it.
        if (control && child->IsShownOnScreen() && control->GetText().find(text) != std::string::npos) return control;
        if (Control* found = FindShown<Control>(child, text)) return found;
    }
    return nullptr;
}
void Click(wxWindow* window, int milliseconds = 400) {
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(window->IsShownOnScreen());
    wxUIActionSimulator sim;
    const wxRect rect = window->GetScreenRect();
    // The pointer lands at most 8 pixels in from the left edge, halfway down, so a wide radio or
    // check box is hit near its start. Pump then lets the event loop handle the click for the
    // given time.
    sim.MouseMove(rect.GetPosition() + wxPoint(std::min(8, rect.width / 2), rect.height / 2));
    sim.MouseClick();
    Pump(milliseconds);
}

class TakeOverWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("takeover");
        ASSERT_FALSE(scratch.empty());
        // All three XDG folders point to one scratch runtime folder, so the user's own data and
        // cache folders are never touched.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            m_variables.Set(name, scratch + "runtime");
        m_variables.Set("QV_SCREEN_READER", "0");
        // Both settings are fixed to "0", so the outcome does not depend on the machine's own
        // environment.
        m_variables.Set("QV_HIGH_CONTRAST", "0");
        const std::string program = scratch + "program/";
        fs::create_directories(program);
        // QV_BUILD_OUT_DIR is where the build writes these files.
        for (const char* name : kComponentFiles) fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, program + name);
        host.programFile = program + "qv2008";

        // Runs before the home is switched below, because WriteLastYearsApplication sets its own
        // home first.
        lastYear = WriteLastYearsApplication(scratch, program, m_variables);
        ASSERT_FALSE(lastYear.empty());
        m_variables.SetHome(scratch + "home");
        // Left empty here; Start writes last year's file into it under each given name.
        legacyFolder = scratch + "home/Tarvkan/2007/";
        fs::create_directories(legacyFolder);
    }

    // Puts last year's application into the legacy folder under each name
    // and starts the program.
    void Start(std::initializer_list<const char*> names) {
        // Every name gets the same bytes, so two names give two identical earlier documents.
        for (const char* name : names) std::ofstream(legacyFolder + name, std::ios::binary) << lastYear;
        // Clears what SetUp's writer left behind before the start runs.
        ResetProcessState();
        // A day inside the send period: after it, the first screen that opens
        // after the take-over says so in a box of its own.
        SetClockForTesting([](LocalDateTime& now) {
            now = {2008, 6, 15, 12, 0, 0};
            return true;
        });
        SetEnvironmentFactory(CreateFormEnvironment);
        RegisterTextTemplates();
        SetProductColourSetter(SetProductColour);
        // The start is given the test host and the factories for the GUI system and the main
        // container; Run then builds the windows.
        m_start = std::make_unique<CApplicationStart>(host, CreateGuiSystem, CreateScreensMainContainer);
        ASSERT_TRUE(m_start->Run()) << "the start failed";
        host.CloseSplash();
        ASSERT_NE(nullptr, Main());
        // Gives the first screen time to open before its name is checked.
        Pump(300);
        ASSERT_EQ("OVERNEEM", Screen());
        EXPECT_TRUE(host.errors.empty());
    }

    void TearDown() override {
        if (HasFailure()) {
            const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string path =
                SaveScreenshot(std::string(info->test_suite_name()) + "." + info->name() + ".window");
            std::printf("Screenshot of the window: %s\n", path.empty() ? "(none could be taken)" : path.c_str());
        }
        // The start exits and is destroyed before the process state is reset; the templates and
        // the colour setter are cleared so the next test starts without them.
        DiscardMessages();
        if (m_start) m_start->Exit();
        m_start.reset();
        Pump(100);
        ResetProcessState();
        ResetTextTemplatesForTesting();
        SetProductColourSetter(nullptr);
    }

    TestHost host;
    std::string lastYear;
    std::string legacyFolder;  // ends with "/"

private:
    CTestVariables m_variables;
    std::unique_ptr<CApplicationStart> m_start;
};

TEST_F(TakeOverWindowTest, YesReadsLastYearsApplicationAndAkkoordCopiesWhatStaysTicked) {
    // Stops the test when Start's own fatal assertions failed.
    ASSERT_NO_FATAL_FAILURE(Start({"jansen.QVD"}));
    wxWindow* main = wxTheApp->GetTopWindow();
    ASSERT_NE(nullptr, main);

    Click(FindShown<WxControlRadio>(main, "Ja"));
    // The longer pump gives the next screen time to replace the question.
    Click(AcceptButton(), 1500);
    ASSERT_EQ("GEVONDEN", Screen()) << "the take-over screen follows the question";
    EXPECT_EQ(Stored("overTeNemenGegevens.sVoorlettersAangever"), "J.P.");
    // The applicant's fields stay empty until the ticks are accepted; only the take-over fields
    // hold last year's values.
    EXPECT_EQ(Stored("aangever.sAchternaam"), "") << "nothing is copied before the ticks are accepted";
    EXPECT_EQ(ReadFile(legacyFolder + "jansen.QVD"), lastYear) << "last year's file is left as it was";

    // Every found part comes ticked; Bram's tick is cleared.
    WxControlCheckbox* bram = FindShown<WxControlCheckbox>(main, "Bram");
    ASSERT_NE(nullptr, bram);
    ASSERT_TRUE(bram->GetValue());
    Click(bram);
    EXPECT_FALSE(bram->GetValue());
    Click(AcceptButton(), 1500);

    EXPECT_NE("GEVONDEN", Screen()) << "the take-over screen is left";
    EXPECT_FALSE(IsTrue("bToonOverTeNemenGegevens"));
    // Stored without the dots that last year's initials were written with.
    EXPECT_EQ(Stored("aangever.sVoorletters"), "JP");
    EXPECT_EQ(Stored("aangever.sAchternaam"), "Jansen");
    EXPECT_EQ(Stored("aangever.sNaam"), "J.P. Jansen");
    EXPECT_EQ(Stored("aangever.persoon.sStraat"), "Dorpsstraat");
    EXPECT_EQ(Stored("aangever.kinderen.regels(0).sVoornaam"), "Anna");
    // The unticked child is skipped, so the second row now holds the third child and the third row
    // stays empty.
    EXPECT_EQ(Stored("aangever.kinderen.regels(1).sVoornaam"), "Carla");
    EXPECT_EQ(Stored("aangever.kinderen.regels(2).sVoornaam"), "");
    EXPECT_EQ(Stored("aangever.rekening.sNr"), "123456789");
    ASSERT_NE(nullptr, GetCurrentDocument());
    // The document has been written to disk.
    EXPECT_TRUE(fs::exists(GetCurrentDocument()->GetPath()));
}

TEST_F(TakeOverWindowTest, WithTwoEarlierDocumentsYesOpensTheDocumentManagerOnTheirFolder) {
    ASSERT_NO_FATAL_FAILURE(Start({"jansen.QVD", "kopie.QVD"}));
    wxWindow* main = wxTheApp->GetTopWindow();
    ASSERT_NE(nullptr, main);

    // The manager is modal: it is looked at and closed from its own loop.
    int listed = -1;
    // Polls every 200 ms; timer events still arrive while the manager's modal loop runs.
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&listed, &look](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* manager = dynamic_cast<WxFileManagerDialog*>(window);
            if (!manager || !manager->IsModal()) continue;
            look.Stop();
            // The number of listed documents is taken before the manager is cancelled.
            listed = manager->GetList()->GetItemCount();
            manager->EndModal(kFileManagerCancelId);
            return;
        }
    });
    look.Start(200);
    // After 20 seconds any modal dialog still open is cancelled, so the test cannot hang in a loop
    // of its own.
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
    });
    watchdog.StartOnce(20000);

    Click(FindShown<WxControlRadio>(main, "Ja"));
    Click(AcceptButton(), 1500);
    // Both timers are stopped once the click returns, so neither fires during the checks or the
    // teardown.
    look.Stop();
    watchdog.Stop();
    EXPECT_EQ(listed, 2) << "the manager lists the two documents of last year's folder";
    EXPECT_FALSE(IsTrue("bToonOverTeNemenGegevens")) << "nothing was read";
    EXPECT_EQ(Stored("aangever.sAchternaam"), "");
}

}  // namespace
