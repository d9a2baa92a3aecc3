// Moving through the tasks on the real main window: the program's start
// sequence runs in this process with the toolkit's GUI system, the product
// environment and a screens archive of three tasks built from
// fixtures/navigation by the archive builder. Keys and clicks go through the
// X server. Typing and TAB store into the application document, the amount
// shows its display form, an amount commits by itself after a second,
// "Akkoord" ticks the task and shows the next one, a task click on a changed
// screen asks whether to keep the changes, and the grid positions of a
// screen's rows survive the sizer layout, an explanation toggle stands
// beside its field, a key typed while the splash is up reaches the field,
// and the pane cycle brings the focus back to the entry the user left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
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
#include "core/text/text_services.h"
#include "form/answer_path.h"
#include "form/form_environment.h"
#include "form/product_colours.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_ivalue.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/main_container.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_task.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "screens/templates/text_template.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

// The fields the fixture's screens bind.
const char kInitials[] = "aangever.sVoorletters";
const char kStreet[] = "aangever.persoon.sStraat";
const char kIncome[] = "aangever.inkomen.inkomstenbelasting.invoer.wBedrag";
const char kPersonDone[] = "aangever.persoon.bDone";
const char kIncomeDone[] = "aangever.scherm.bDone";

constexpr int kAcceptCode = 16;
constexpr int kKeepChangesMessage = 2403;

void SetProductColour(int slot, uint32_t rgb) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetColour(slot, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The start's host in a test: the program file is the scratch program
// folder's, the process end and the fixed error box are only recorded.
class TestHost : public CStartHost {
public:
    std::string programFile;
    std::vector<std::string> errors;
    int endCode = -1;

    bool RegisterExitRoutine(void (*)()) override { return true; }
    bool ParseCommandLine() override { return true; }
    std::string ProgramFilePath() override { return programFile; }
    bool CheckPlatformVersion() override { return true; }
    void GetScreenSize(int& width, int& height) override {
        width = 1024;
        height = 768;
    }
    void CloseSplash() override {
        if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
    }
    void ShowFixedError(const std::string& text, const std::string&) override { errors.push_back(text); }
    void EndProcess(int code) override { endCode = code; }
};

// The message dialogs that come up while an action runs, answered with a
// click on the chosen button. A watchdog ends a dialog nobody answered.
class DialogAnswerer {
public:
    struct Seen {
        std::string text;
        std::vector<int> answers;
    };

    explicit DialogAnswerer(int answer) : m_answer(answer) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(100);
    }
    ~DialogAnswerer() { m_timer.Stop(); }

    const std::vector<Seen>& Dialogs() const { return m_seen; }

private:
    void Look() {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<WxMessageDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            if (dialog != m_current) {
                m_current = dialog;
                m_since = std::chrono::steady_clock::now();
                // The dialog wraps the text at its own width.
                std::string text = TextOf(dialog);
                std::replace(text.begin(), text.end(), '\n', ' ');
                m_seen.push_back(Seen{text, dialog->GetAnswerIds()});
                if (auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(m_answer))) {
                    wxUIActionSimulator sim;
                    sim.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
                    sim.MouseClick();
                }
            } else if (std::chrono::steady_clock::now() - m_since > std::chrono::seconds(10)) {
                dialog->EndModal(wxID_CANCEL);
            }
            return;
        }
    }

    static std::string TextOf(wxWindow* window) {
        std::string text;
        for (wxWindow* child : window->GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) text += FromWxString(label->GetLabel());
            text += TextOf(child);
        }
        return text;
    }

    int m_answer;
    wxTimer m_timer;
    WxMessageDialog* m_current = nullptr;
    std::chrono::steady_clock::time_point m_since;
    std::vector<Seen> m_seen;
};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("navigation");
        ASSERT_FALSE(scratch.empty());
        m_variables.SetHome(scratch + "home");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            m_variables.Set(name, scratch + "home");
        m_variables.Set("QV_SCREEN_READER", "0");
        m_variables.Set("QV_HIGH_CONTRAST", "0");
        const std::string program = scratch + "program/";
        fs::create_directories(program);
        for (const char* name : {"qv2008.mld", "qv2008.pfr", "qv2008.top", "qv2008.efr", "qv2008.gui", "qv2008.htb",
                                 "qv2008.bdr", "qv2008d", "qv2008d.cfg", "qv2008d.cer"})
            fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, program + name);
        fs::copy_file(QV_NAVIGATION_SCREENS, program + "qv2008.scr");
        fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / "qv2008", program + "qv2008");
        host.programFile = program + "qv2008";

        ResetProcessState();
        SetEnvironmentFactory(CreateFormEnvironment);
        RegisterTextTemplates();
        SetProductColourSetter(SetProductColour);
        m_start = std::make_unique<CApplicationStart>(host, CreateGuiSystem, CreateScreensMainContainer);
        ASSERT_TRUE(m_start->Run()) << "the start failed";
        // A click on the splash closes it; it would cover the main window.
        host.CloseSplash();
        ASSERT_NE(nullptr, GetMainScreenContainer());
        AnswerTheFirstQuestions();
        Pump(300);
    }

    // The window tree with places and sizes: what a picture of a squeezed
    // layout does not show.
    static void PrintWindows(wxWindow* window, int depth) {
        const wxRect rect = window->GetRect();
        const wxSize minimum = window->GetEffectiveMinSize();
        std::printf("%*s%s '%s' %d,%d %dx%d (min %dx%d)%s\n", depth * 2, "",
                    static_cast<const char*>(wxString(window->GetClassInfo()->GetClassName()).utf8_str()),
                    static_cast<const char*>(window->GetName().utf8_str()), rect.x, rect.y, rect.width, rect.height,
                    minimum.x, minimum.y, window->IsShown() ? "" : " hidden");
        for (wxWindow* child : window->GetChildren()) PrintWindows(child, depth + 1);
    }

    void TearDown() override {
        // The window goes with the exit: its picture is taken before.
        if (HasFailure()) {
            const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string path =
                SaveScreenshot(std::string(info->test_suite_name()) + "." + info->name() + ".window");
            std::printf("Screenshot of the window: %s\n", path.empty() ? "(none could be taken)" : path.c_str());
            if (wxWindow* main = wxTheApp->GetTopWindow()) PrintWindows(main, 0);
        }
        DiscardMessages();
        if (m_start) m_start->Exit();
        m_start.reset();
        Pump(100);
        ResetProcessState();
        ResetTextTemplatesForTesting();
        SetProductColourSetter(nullptr);
    }

    // A new application of an employed applicant who files a tax return, as
    // if the earlier screens were answered: the income amount then takes
    // part. The screens are shown anew, as after opening a document.
    void AnswerTheFirstQuestions() {
        CProgramEnvironment* environment = GetEnvironment();
        for (const char* question : {"aangever.gaatDoen.eerderAangevraagd", "aangever.gaatDoen.gebruikKinderopvang",
                                     "aangever.gaatDoen.aanvragen", "aangever.werkInkomen.uitkeringBetaald",
                                     "aangever.werkInkomen.dienstbetrekking", "aangever.inkomen.jaarlijksAangifte"}) {
            const bool no = std::string(question).find("eerder") != std::string::npos ||
                            std::string(question).find("uitkering") != std::string::npos;
            Answer(question, no ? 'N' : 'J');
        }
        CValue date = CValue::OfKind(ValueKind::DayMonth);
        date.day = 1;
        date.month = 1;
        Write("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", date);
        // The citizen service number names the document, so that a done
        // task can be saved.
        Write("aangever.soFi.sNr", CValue::FromText("111222333"));
        environment->CommitTransaction();
        environment->ReloadScreens();
        ASSERT_TRUE(IsActiveNode("aangever.inkomen.inkomstenbelasting.invoer")) << "the amount does not take part";
    }

    // ---- The document.
    static void Write(const std::string& path, const CValue& value) {
        int node = -1, member = -1;
        ASSERT_TRUE(Resolve(path, node, member) && member >= 0) << path;
        CValue result;
        AccessValue(result, node, member, value, true);
    }
    static void Answer(const std::string& question, char answer) {
        int node = -1, member = -1;
        const std::string path = Resolve(question + ".vraag.cAntwoord", node, member) ? question + ".vraag.cAntwoord"
                                                                                      : question + ".cAntwoord";
        Write(path, CValue::FromChar(answer));
    }
    static CValue Read(const std::string& path) {
        int node = -1, member = -1;
        CValue result;
        EXPECT_TRUE(Resolve(path, node, member)) << path;
        return GetValue(result, node, member, true);
    }
    static std::string Text(const std::string& path) { return Read(path).ToText(); }
    static bool IsTrue(const std::string& path) { return ValueIsTrue(Read(path)); }
    static bool IsActiveNode(const std::string& path) {
        int node = -1, member = -1;
        return Resolve(path, node, member) && member < 0 && IsNodeActive(node);
    }

    // ---- The screens.
    static CMainContainer* Main() { return GetMainScreenContainer(); }
    static std::string Screen() {
        CScreenPage* page = Main() ? Main()->GetMainScreenPage() : nullptr;
        return page ? page->GetName() : std::string();
    }
    static void CollectInputs(CScreenElement* element, std::vector<CScreenElement*>& inputs) {
        if (dynamic_cast<CInputElement*>(element)) inputs.push_back(element);
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i) CollectInputs(children->GetAt(i), inputs);
    }
    // The entry of the shown screen's input, in script order.
    static WxControlIText* Entry(int index) {
        std::vector<CScreenElement*> inputs;
        CollectInputs(Main()->GetMainScreenPage()->GetContent(), inputs);
        if (index >= static_cast<int>(inputs.size())) return nullptr;
        CElementView* view = inputs[index]->GetOwnView();
        return view ? dynamic_cast<WxControlIText*>(view->GetControl()) : nullptr;
    }
    static CTaskEntry* Task(const std::string& screen) {
        for (CTaskEntry* task : GetTaskEntries())
            if (task->GetScreenName() == screen) return task;
        return nullptr;
    }
    static WxControlTask* TaskControl(const std::string& screen) {
        CTaskEntry* task = Task(screen);
        CElementView* view = task ? task->GetOwnView() : nullptr;
        return view ? dynamic_cast<WxControlTask*>(view->GetControl()) : nullptr;
    }
    static wxWindow* ButtonWindow(int code) {
        CCommitBar* bar = Main()->GetMainScreenPage()->GetCommitBar();
        ElementList* buttons = bar ? bar->GetChildren() : nullptr;
        for (int i = 0; buttons && i < buttons->GetCount(); ++i) {
            auto* button = dynamic_cast<CButtonElement*>(buttons->GetAt(i));
            if (!button || button->GetCode() != code || !button->GetOwnView()) continue;
            auto* control = dynamic_cast<WxControlBase*>(button->GetOwnView()->GetControl());
            return control ? control->GetWindow() : nullptr;
        }
        return nullptr;
    }
    static std::string Shown(WxControlIText* entry) { return entry ? FromWxString(entry->GetValue()) : "(none)"; }

    // ---- Mouse and keys through the X server.
    static void Click(wxWindow* window, int milliseconds = 300) {
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(window->IsShownOnScreen());
        wxUIActionSimulator sim;
        const wxRect rect = window->GetScreenRect();
        sim.MouseMove(rect.GetPosition() + wxPoint(std::min(8, rect.width / 2), rect.height / 2));
        sim.MouseClick();
        Pump(milliseconds);
    }
    static void Type(const char* keys) {
        wxUIActionSimulator sim;
        sim.Text(keys);
        Pump(200);
    }
    static void Key(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Pump(250);
    }

    TestHost host;

private:
    CTestVariables m_variables;
    std::unique_ptr<CApplicationStart> m_start;
};

TEST_F(NavigationTest, TheFirstTaskShowsWithItsTitleAndTheFocusInItsFirstEntry) {
    EXPECT_EQ("PERSOON", Screen());
    EXPECT_EQ(Task("PERSOON"), GetActiveTask());
    wxWindow* main = wxTheApp->GetTopWindow();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ("Kroostvergoeding 2008 aanvragen of wijzigen - Uw gegevens", FromWxString(main->GetLabel()));
    WxControlIText* initials = Entry(0);
    ASSERT_NE(nullptr, initials);
    EXPECT_EQ(static_cast<CControl*>(initials), GetFocusControl())
        << (GetFocusControl() ? typeid(*GetFocusControl()).name() : "none");
    EXPECT_TRUE(GetEnvironment()->InTransaction());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(NavigationTest, AKeyTypedWhileTheSplashIsUpClosesItAndStillReachesTheField) {
    WxControlIText* initials = Entry(0);
    ASSERT_NE(nullptr, initials);
    ASSERT_EQ(static_cast<CControl*>(initials), GetFocusControl());
    WxGuiSystem* gui = WxGuiSystem::Get();
    const wxRect field = initials->GetScreenRect();
    // The key goes where the pointer is: once onto the splash, once onto
    // the main window while the splash is still up.
    for (const bool onSplash : {true, false}) {
        SCOPED_TRACE(onSplash ? "on the splash" : "on the main window");
        ASSERT_NE(nullptr, gui->CreateSplash());
        Pump(300);
        ASSERT_NE(nullptr, gui->GetSplash());
        wxUIActionSimulator sim;
        const wxSize screen = wxGetDisplaySize();
        sim.MouseMove(onSplash ? wxPoint(screen.x / 2, screen.y / 2)
                               : field.GetPosition() + wxPoint(4, field.height / 2));
        Pump(100);
        Type(onSplash ? "J" : "A");
        EXPECT_EQ(nullptr, gui->GetSplash());
    }
    EXPECT_EQ("JA", Shown(initials));
    EXPECT_EQ(static_cast<CControl*>(initials), GetFocusControl());
}

TEST_F(NavigationTest, TypingAndTabStoreTextAndAmountAndAkkoordTicksAndShowsTheNextTask) {
    WxControlIText* initials = Entry(0);
    WxControlIText* street = Entry(1);
    ASSERT_TRUE(initials && street);
    Click(initials);
    Type("J.A.");
    EXPECT_EQ("J.A.", Shown(initials));
    EXPECT_FALSE(initials->IsCommitTimerRunning()) << "a text entry has no idle commit";
    EXPECT_EQ("", Text(kInitials)) << "nothing is stored before TAB";
    Key(WXK_TAB);
    EXPECT_EQ("J.A.", Text(kInitials));
    EXPECT_EQ(static_cast<CControl*>(street), GetFocusControl()) << "TAB moves to the next entry";
    Type("Dorpsstraat");
    Key(WXK_TAB);
    EXPECT_EQ("Dorpsstraat", Text(kStreet));

    // Akkoord: the task is ticked, the document saved and the next task
    // that is not done shows, with its transaction open.
    ASSERT_FALSE(IsTrue(kPersonDone));
    Click(ButtonWindow(kAcceptCode), 600);
    EXPECT_TRUE(IsTrue(kPersonDone));
    ASSERT_NE(nullptr, TaskControl("PERSOON"));
    EXPECT_TRUE(TaskControl("PERSOON")->IsTicked());
    EXPECT_EQ("AANGEVER", Screen());
    EXPECT_EQ(Task("AANGEVER"), GetActiveTask());
    EXPECT_FALSE(TaskControl("AANGEVER")->IsTicked());
    ASSERT_NE(nullptr, GetCurrentDocument());
    EXPECT_TRUE(fs::exists(GetCurrentDocument()->GetPath())) << "the done task was saved";
    EXPECT_TRUE(GetEnvironment()->InTransaction());

    // The amount: the thousands dot while typing, the display form after TAB.
    auto* amount = dynamic_cast<WxControlIValue*>(Entry(0));
    ASSERT_NE(nullptr, amount);
    EXPECT_EQ(static_cast<CControl*>(amount), GetFocusControl()) << "the next screen's first entry has the focus";
    Click(amount);
    Type("1234,5");
    EXPECT_EQ("1.234,5", Shown(amount));
    Key(WXK_TAB);
    EXPECT_EQ("1.234,50", Shown(amount));
    EXPECT_DOUBLE_EQ(1234.5, Read(kIncome).number);
    EXPECT_EQ("J.A.", Shown(Entry(1))) << "the second screen shows what the first stored";

    Click(ButtonWindow(kAcceptCode), 600);
    EXPECT_TRUE(IsTrue(kIncomeDone));
    EXPECT_TRUE(TaskControl("AANGEVER")->IsTicked());
    EXPECT_EQ("GAATDOEN", Screen()) << "the separator is passed over";
}

TEST_F(NavigationTest, AnAmountCommitsByItselfASecondAfterTheLastKey) {
    Click(TaskControl("AANGEVER")->GetCaption()->GetWindow(), 600);
    ASSERT_EQ("AANGEVER", Screen());
    auto* amount = dynamic_cast<WxControlIValue*>(Entry(0));
    ASSERT_NE(nullptr, amount);
    Click(amount);
    ASSERT_TRUE(wxTheApp->IsActive()) << "the main window did not get the X focus";
    Type("750");
    EXPECT_TRUE(amount->IsCommitTimerRunning());
    EXPECT_TRUE(Read(kIncome).IsEmpty());
    Pump(1500);
    EXPECT_FALSE(amount->IsCommitTimerRunning());
    EXPECT_DOUBLE_EQ(750, Read(kIncome).number);
    EXPECT_EQ("750", Shown(amount)) << "the focus stays, so the editing form stays";
    EXPECT_EQ(static_cast<CControl*>(amount), GetFocusControl());
}

TEST_F(NavigationTest, ATaskClickOnAChangedScreenAsksWhetherToKeepTheChanges) {
    const char* keepChanges = NumberedMessageText(kKeepChangesMessage);
    const std::string firstLine = std::string(keepChanges).substr(0, std::string(keepChanges).find('\n'));
    ASSERT_FALSE(firstLine.empty());
    const struct {
        const char* name;
        int answer;
        const char* screenAfter;
        const char* stored;  // the initials in the document afterwards
    } cases[] = {
        {"Annuleren stays", wxID_CANCEL, "PERSOON", "P.K."},
        {"Nee discards", wxID_NO, "AANGEVER", ""},
        {"Ja keeps", wxID_YES, "AANGEVER", "P.K."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (Screen() != "PERSOON") {
            Click(TaskControl("PERSOON")->GetCaption()->GetWindow(), 600);
            ASSERT_EQ("PERSOON", Screen());
        }
        WxControlIText* initials = Entry(0);
        ASSERT_NE(nullptr, initials);
        Click(initials);
        initials->SetSelection(-1, -1);
        Type("P.K.");
        Key(WXK_TAB);
        ASSERT_EQ("P.K.", Text(kInitials));

        DialogAnswerer answerer(c.answer);
        Click(TaskControl("AANGEVER")->GetCaption()->GetWindow(), 800);
        ASSERT_EQ(1u, answerer.Dialogs().size()) << "one question";
        const DialogAnswerer::Seen& seen = answerer.Dialogs().front();
        EXPECT_NE(std::string::npos, seen.text.find(firstLine)) << seen.text;
        EXPECT_EQ((std::vector<int>{wxID_YES, wxID_NO, wxID_CANCEL}), seen.answers);
        EXPECT_EQ(c.screenAfter, Screen());
        EXPECT_EQ(c.stored, Text(kInitials));
        if (c.answer == wxID_CANCEL) {
            // Staying keeps the stored value in the open journal level;
            // discard it for the next case.
            EXPECT_EQ("P.K.", Shown(Entry(0)));
            DialogAnswerer discard(wxID_NO);
            Click(TaskControl("AANGEVER")->GetCaption()->GetWindow(), 800);
            ASSERT_EQ("AANGEVER", Screen());
        }
    }
}

TEST_F(NavigationTest, RowPositionsOfTheGridSurviveTheLayout) {
    WxControlIText* initials = Entry(0);
    WxControlIText* street = Entry(1);
    ASSERT_TRUE(initials && street);
    wxWindow* firstRow = initials->GetParent();
    wxWindow* secondRow = street->GetParent();
    ASSERT_NE(firstRow, secondRow) << "each (+) is a row of its own";
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Column 20 of a screen, after the screen's indent of 3 columns;
        // an entry keeps 2 pixels above it.
        EXPECT_EQ(wxPoint(ScaleColumns(23), 2), initials->GetPosition());
        EXPECT_EQ(wxPoint(ScaleColumns(23), 2), street->GetPosition());
        EXPECT_EQ(firstRow->GetPosition().x, secondRow->GetPosition().x);
        EXPECT_GE(secondRow->GetPosition().y, firstRow->GetRect().GetBottom() + 1);
    };
    check("after the start");
    wxWindow* main = wxTheApp->GetTopWindow();
    main->SetSize(main->GetSize() + wxSize(120, 80));
    Pump(300);
    check("after a larger window");
    // Typing a long text changes no position; neither does showing the
    // screen again.
    Click(street);
    Type("Een heel lange straatnaam");
    Pump(100);
    check("after typing");
    {
        DialogAnswerer discard(wxID_NO);
        Click(TaskControl("GAATDOEN")->GetCaption()->GetWindow(), 800);
    }
    ASSERT_EQ("GAATDOEN", Screen());
    Click(TaskControl("PERSOON")->GetCaption()->GetWindow(), 600);
    ASSERT_EQ("PERSOON", Screen());
    initials = Entry(0);
    street = Entry(1);
    ASSERT_TRUE(initials && street);
    firstRow = initials->GetParent();
    secondRow = street->GetParent();
    check("after the screen was shown again");
}

// Control+TAB and F6 leave the screen for the next pane; coming back around
// lands in the entry the user left, not the screen's first one.
TEST_F(NavigationTest, ThePaneCycleReturnsToTheEntryTheUserLeft) {
    for (const int key : {int(WXK_TAB), int(WXK_F6)}) {
        SCOPED_TRACE(key == WXK_TAB ? "Control+TAB" : "F6");
        const int modifiers = key == WXK_TAB ? wxMOD_CONTROL : wxMOD_NONE;
        WxControlIText* street = Entry(1);
        ASSERT_NE(nullptr, street);
        Click(street);
        street->SetSelection(-1, -1);
        Type("Kerkweg");
        ASSERT_EQ(static_cast<CControl*>(street), GetFocusControl());
        // Screen, tool bar, task list, screen.
        Key(key, modifiers);
        EXPECT_NE(static_cast<CControl*>(street), GetFocusControl()) << "the focus left the screen";
        Key(key, modifiers);
        Key(key, modifiers);
        EXPECT_EQ(static_cast<CControl*>(street), GetFocusControl())
            << (GetFocusControl() ? typeid(*GetFocusControl()).name() : "none");
        EXPECT_EQ("Kerkweg", Text(kStreet)) << "leaving the screen stored the entry";
    }
}

// The street's explanation toggle stands in the gutter left of the rows,
// level with the street's entry, not at the top of the screen.
TEST_F(NavigationTest, AnExplanationToggleStandsBesideItsField) {
    WxControlIText* street = Entry(1);
    ASSERT_TRUE(street);
    wxWindow* panel = street->GetParent()->GetParent();
    wxWindow* toggle = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (dynamic_cast<WxControlInstruction*>(child)) toggle = child;
    ASSERT_TRUE(toggle) << "the help clause makes a toggle in the content panel";
    const auto middle = [panel](wxWindow* window) {
        return panel->ScreenToClient(window->GetScreenPosition()).y + window->GetSize().y / 2;
    };
    EXPECT_EQ(0, toggle->GetPosition().x);
    EXPECT_LE(toggle->GetRect().GetRight(), street->GetParent()->GetPosition().x) << "the rows leave it room";
    EXPECT_NEAR(middle(street), middle(toggle), 2);
}

}  // namespace
