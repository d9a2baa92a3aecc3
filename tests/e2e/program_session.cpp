/*
 * Drives the program inside this test process for end-to-end runs, through its screens as a person
 * would. The constructor copies the build output into a scratch program folder and creates the
 * home folders. Start sets the process variables and a fixed clock and runs the start sequence
 * through a SessionHost, and End tears that down so Start can run again on the same home. Actions
 * find the screen element bound to a field path on the top page, map it to its wx window and send
 * real mouse and key events. Each action runs inside Watched, where a DialogWatch clicks an answer
 * in any modal message dialog and records its text.
 */
#include "program_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include "app/application_commands.h"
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
#include "form/answer_path.h"
#include "form/form_environment.h"
#include "form/product_colours.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/main_container.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_screen.h"
#include "screens/containers/toolbar.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "screens/templates/text_template.h"
#include "support/test_variables.h"

// Read by RunAsProcess, which passes the current environment on to the child without its HOME and
// XDG_ entries.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Splits a 0xRRGGBB value into its bytes: 0x336699 sets the slot to 0x33, 0x66, 0x99. Nothing is
// set while no GUI system exists.
void SetProductColour(int slot, uint32_t rgb) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetColour(slot, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The start's host in this process: the program file is the scratch
// program folder's; a fixed error box and the process end are recorded.
class SessionHost : public CStartHost {
public:
    explicit SessionHost(std::string program) : m_program(std::move(program)) {}
    // Reports success without keeping the routine.
    bool RegisterExitRoutine(void (*)()) override { return true; }
    bool ParseCommandLine() override { return true; }
    std::string ProgramFilePath() override { return m_program; }
    bool CheckPlatformVersion() override { return true; }
    // A fixed size, whatever the display's real size is.
    void GetScreenSize(int& width, int& height) override {
        width = 1024;
        height = 768;
    }
    void CloseSplash() override {
        if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
    }
    // Each would stop the start; here it becomes a recorded test failure and the test process goes
    // on.
    void ShowFixedError(const std::string& text, const std::string&) override {
        ADD_FAILURE() << "the start stopped: " << text;
    }
    void EndProcess(int code) override { ADD_FAILURE() << "the program ended with " << code; }

private:
    std::string m_program;
};

// Depth-first search for the first element whose value reference names this node and member and
// that has its own view. A bound element without a view is passed over, but its children are still
// searched; null when nothing matches.
CScreenElement* FindBound(CScreenElement* element, int node, int member) {
    const CFieldReference* reference = element->GetValueReference();
    if (reference && reference->GetNode() == node && reference->GetMember() == member && element->GetOwnView())
        return element;
    ElementList* children = element->GetChildren();
    for (int i = 0; children && i < children->GetCount(); ++i)
        if (CScreenElement* found = FindBound(children->GetAt(i), node, member)) return found;
    return nullptr;
}

// The top container's screen page: the pop-up's, else the main screen.
CScreenPage* TopPage() {
    // The top container's page is used only when it is a CScreenPage; any other case falls back to
    // the main page.
    CElementContainer* top = GetTopContainer();
    if (top && top != GetMainScreenContainer())
        if (auto* page = dynamic_cast<CScreenPage*>(top->GetScreenPage())) return page;
    CMainContainer* main = GetMainScreenContainer();
    return main ? main->GetMainScreenPage() : nullptr;
}

// Walks the task entries in order and counts only entries with the screen's name, because the ||
// stops before the decrement for other names. Row 1 returns the second matching entry. The result
// is null when that entry has no view or its control is not a WxControlTask.
WxControlTask* TaskControl(const std::string& screen, int row) {
    for (CTaskEntry* task : GetTaskEntries()) {
        if (task->GetScreenName() != screen || row-- > 0) continue;
        CElementView* view = task->GetOwnView();
        return view ? dynamic_cast<WxControlTask*>(view->GetControl()) : nullptr;
    }
    return nullptr;
}

}  // namespace

// Depth-first over the descendants, in child order, with no separator between texts. The window's
// own label is not included.
std::string LabelsOf(wxWindow* window) {
    std::string text;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) text += FromWxString(label->GetLabel());
        text += LabelsOf(child);
    }
    return text;
}

// Answers the program's modal message dialogs with a click on one button
// and records what they said. A dialog that nobody answers in time ends
// with Cancel, so a run never hangs on one.
class ProgramSession::DialogWatch {
public:
    // Polls every 100 ms. The timer fires only while events are handled, which happens during the
    // action's modal loop or during Settle. m_seen and m_look are references to the session's
    // members, so the watch must not outlive them; Watched keeps it on its stack.
    DialogWatch(int answer, std::vector<SeenDialog>& seen, const std::function<void(wxWindow*)>& look)
        : m_answer(answer), m_seen(seen), m_look(look) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(100);
    }
    ~DialogWatch() { m_timer.Stop(); }

private:
    // Handles only the first modal WxMessageDialog among the top-level windows on each tick. A
    // dialog not seen before is recorded and clicked once. When the same dialog shows again, it is
    // left alone until 10 seconds have passed since it was first seen, then ended with Cancel.
    void Look() {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<WxMessageDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            if (dialog != m_current) {
                m_current = dialog;
                m_since = std::chrono::steady_clock::now();
                std::string text = LabelsOf(dialog);
                std::replace(text.begin(), text.end(), '\n', ' ');
                m_seen.push_back(SeenDialog{text, dialog->GetAnswerIds()});
                if (m_look) m_look(dialog);
                const std::vector<int> ids = dialog->GetAnswerIds();
                // The wanted id if the dialog offers it, wxID_OK when it offers no ids, else its
                // first id. For example, asking for wxID_YES on a dialog offering only wxID_OK
                // clicks OK.
                const int id = std::find(ids.begin(), ids.end(), m_answer) != ids.end() ? m_answer
                               : ids.empty()                                            ? wxID_OK
                                                                                        : ids.front();
                // When no wxButton has that id, nothing is clicked and the 10-second cancel ends
                // the dialog later.
                if (auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(id))) {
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

    int m_answer;
    std::vector<SeenDialog>& m_seen;
    const std::function<void(wxWindow*)>& m_look;
    wxTimer m_timer;
    // Compared by address only, so a new dialog created at the same address would not count as
    // new.
    WxMessageDialog* m_current = nullptr;
    std::chrono::steady_clock::time_point m_since;
};

// m_program ends with a slash, so file names are appended to it directly.
ProgramSession::ProgramSession(const std::string& home, const std::string& shots)
    : m_home(home), m_program(home + "/program/"), m_shots(shots) {
    // The program and every component file the build put together.
    fs::create_directories(m_program);
    std::error_code error;
    // Errors go into `error` and are not checked. A missing build folder yields an empty folder,
    // and a file that fails to copy is skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator(QV_BUILD_OUT_DIR, error))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), m_program + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing, error);
    // The folders that HOME and the XDG variables point at in Start and RunAsProcess.
    for (const char* folder : {"/.config", "/.local/share", "/.cache", "/Documenten", "/run"})
        fs::create_directories(m_home + folder);
    // Owner-only access, as the XDG base directory rules require of the runtime folder.
    fs::permissions(m_home + "/run", fs::perms::owner_all, error);
    // The start finds the program file in the copy rather than in the build folder.
    m_host = std::make_unique<SessionHost>(m_program + "qv2008");
}

namespace {

// The after-paint callback; it sets the flag whose address was given when it was connected.
void NoteFrameDrawn(GdkFrameClock*, gpointer drawn) {
    *static_cast<bool*>(drawn) = true;
}

// Handles events until every shown top-level window has laid out and drawn
// one frame begun after the call, at most for the time. The toolkit lays
// out and draws in frames, and under a window manager that reports each
// frame it showed (mutter) the next frame waits for that report: quiet
// events alone do not mean that what an action showed is on the screen,
// and a click at a place not yet drawn finds nothing there.
void AwaitDrawnFrames(int maxMilliseconds) {
    // The flag lives in a unique_ptr so its address stays fixed when the vector grows, because the
    // signal handler writes through that address. The wxWindowRef becomes null when the window is
    // destroyed.
    struct Watch {
        wxWindowRef window;
        GdkFrameClock* clock;
        gulong handler;
        std::unique_ptr<bool> drawn;
    };
    std::vector<Watch> watches;
    for (wxWindow* window : wxTopLevelWindows) {
        // Only a shown window with a viewable GDK window has a frame clock to watch; the others
        // are skipped.
        GdkWindow* native =
            window->IsShown() && window->GetHandle() ? gtk_widget_get_window(window->GetHandle()) : nullptr;
        GdkFrameClock* clock = native && gdk_window_is_viewable(native) ? gdk_window_get_frame_clock(native) : nullptr;
        if (!clock) continue;
        auto drawn = std::make_unique<bool>(false);
        // Held, as the window may go meanwhile (a box answered).
        g_object_ref(clock);
        const gulong handler = g_signal_connect(clock, "after-paint", G_CALLBACK(NoteFrameDrawn), drawn.get());
        // Asks for a paint phase, so a frame begins even when nothing else would draw. Without it,
        // an idle window would hold the wait until the timeout.
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
        watches.push_back({wxWindowRef(window), clock, handler, std::move(drawn)});
    }
    const auto allDrawn = [&watches] {
        return std::all_of(watches.begin(), watches.end(), [](const Watch& watch) {
            // A window counts as done once it has drawn, or once it is gone or hidden.
            return *watch.drawn || !watch.window || !watch.window->IsShown();
        });
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
    while (!allDrawn() && std::chrono::steady_clock::now() < end) Pump(5);
    // Disconnected before the watches and their flags are freed at return, so no later frame
    // writes to freed memory.
    for (const Watch& watch : watches) {
        g_signal_handler_disconnect(watch.clock, watch.handler);
        g_object_unref(watch.clock);
    }
}

}  // namespace

// End does nothing for a session that was not started or has already ended.
ProgramSession::~ProgramSession() {
    End();
}

bool ProgramSession::Start() {
    // A second call while running returns true without starting again.
    if (m_start) return true;
    m_variables = std::make_unique<CTestVariables>();
    m_variables->SetHome(m_home);
    m_variables->Set("XDG_DATA_HOME", m_home + "/.local/share");
    m_variables->Set("XDG_CACHE_HOME", m_home + "/.cache");
    m_variables->Set("XDG_RUNTIME_DIR", m_home + "/run");
    // The screen reader follows SetScreenReader; high contrast is always off here.
    m_variables->Set("QV_SCREEN_READER", m_screenReader ? "1" : "0");
    m_variables->Set("QV_HIGH_CONTRAST", "0");
    ResetProcessState();
    // The person fills in the application on the day, at half past ten.
    SetClockForTesting([today = m_today](LocalDateTime& now) {
        now = {today.year, today.month, today.day, 10, 30, 0};
        return true;
    });
    SetEnvironmentFactory(CreateFormEnvironment);
    RegisterTextTemplates();
    SetProductColourSetter(SetProductColour);
    // The start holds the host by reference. m_host is declared before m_start, so it is destroyed
    // after it.
    m_start = std::make_unique<CApplicationStart>(*m_host, CreateGuiSystem, CreateScreensMainContainer);
    // A run that reports success still fails when it leaves no main screen container.
    if (!m_start->Run() || !GetMainScreenContainer()) {
        ADD_FAILURE() << "the start failed";
        return false;
    }
    // The splash would cover the main window.
    m_host->CloseSplash();
    // A window manager under load may take a while to show the window.
    if (wxWindow* main = wxTheApp->GetTopWindow())
        WaitForWindow(FromWxString(main->GetLabel()), 5000, nullptr, getpid());
    // The keys of the information box and the help reach the start through
    // the application object, as in the program.
    BindApplicationCommands(*wxTheApp, *m_start);
    Settle(400);
    return true;
}

void ProgramSession::End() {
    if (!m_start) return;
    // Messages are discarded and the commands unbound before Exit, so none reach a start that is
    // going away.
    DiscardMessages();
    UnbindApplicationCommands(*wxTheApp);
    m_start->Exit();
    m_start.reset();
    // Handles the events the teardown queued before the process state is reset.
    Settle(100);
    ResetProcessState();
    ResetTextTemplatesForTesting();
    SetProductColourSetter(nullptr);
    m_variables.reset();
}

std::string ProgramSession::RunAsProcess(const std::string& title, const std::function<std::string(int pid)>& look) {
    // The in-process start and the separate process would share the same home.
    if (m_start) return "the session still runs";
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        // rfind(prefix, 0) == 0 is a starts-with test: inherited HOME and XDG_* entries are
        // dropped and replaced below.
        if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_", 0) != 0) environment.push_back(text);
    }
    for (const std::string& variable :
         {"HOME=" + m_home, "XDG_CONFIG_HOME=" + m_home + "/.config", "XDG_DATA_HOME=" + m_home + "/.local/share",
          "XDG_CACHE_HOME=" + m_home + "/.cache", "XDG_RUNTIME_DIR=" + m_home + "/run",
          "XDG_DOCUMENTS_DIR=" + m_home + "/Documenten"})
        environment.push_back(variable);
    // Unless LeaveDesktopSettings was called, the child gets the screen reader and high contrast
    // off.
    if (!m_desktopSettings) environment.insert(environment.end(), {"QV_SCREEN_READER=0", "QV_HIGH_CONTRAST=0"});
    std::vector<char*> envp;
    // envp points into the strings of environment, which must stay alive and unchanged until
    // posix_spawn returns.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = m_program + "qv2008";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn takes the path as given, with no PATH search; a nonzero result means no child
    // was started.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp.data()) != 0) return "the program did not start";

    std::string problem;
    // Waits up to 30 s. The answer of look becomes the problem; without look, only a screenshot is
    // saved.
    if (!WaitForWindow(title, 30000, nullptr, pid))
        problem = "no main window titled \"" + title + "\"";
    else if (look)
        problem = look(pid);
    else
        SaveScreenshot(m_shots + ".process");
    // Run on today's date, the program reminds that 2008's sending period
    // is over, in a modal box: the window's title is all this run checks.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return problem;
}

std::string ProgramSession::Screen() const {
    CScreenPage* page = TopPage();
    // Empty when there is no page.
    return page ? page->GetName() : std::string();
}

std::string ProgramSession::Title() const {
    wxWindow* main = wxTheApp->GetTopWindow();
    return main ? FromWxString(main->GetLabel()) : std::string();
}

bool ProgramSession::TaskTicked(const std::string& screen, int row) const {
    WxControlTask* task = TaskControl(screen, row);
    // What the task draws its tick from.
    CControlOwner* owner = task ? task->GetOwner() : nullptr;
    // False when the task is not listed or has no owner.
    return owner && owner->IsDone();
}

bool ProgramSession::TaskShown(const std::string& screen, int row) const {
    WxControlTask* task = TaskControl(screen, row);
    return task && task->GetWindow() && task->GetWindow()->IsShown();
}

bool ProgramSession::TaskIsHeading(const std::string& screen, int row) const {
    WxControlTask* task = TaskControl(screen, row);
    CControlOwner* owner = task ? task->GetOwner() : nullptr;
    return owner && owner->IsHeading();
}

std::string ProgramSession::Shown(const std::string& path) const {
    // An entry gives its value and any other window its label.
    wxWindow* window = WindowOf(Bound(path));
    if (auto* entry = dynamic_cast<wxTextCtrl*>(window)) return FromWxString(entry->GetValue());
    if (window) return FromWxString(window->GetLabel());
    return "(not on the screen)";
}

void ProgramSession::Shot(const std::string& what) {
    char number[16];
    // The two-digit counter keeps counting across End and Start. The third shot on a screen named
    // S with what "x" is saved as "<prefix>.03.S.x".
    std::snprintf(number, sizeof number, "%02d", ++m_shotNumber);
    SaveScreenshot(m_shots + "." + number + "." + Screen() + (what.empty() ? "" : "." + what));
}

// Each wait gets the full time, so a settle can take up to twice the milliseconds.
void ProgramSession::Settle(int milliseconds) {
    PumpUntilQuiet(milliseconds);
    AwaitDrawnFrames(milliseconds);
}

void ProgramSession::Click(wxWindow* window, int settleMs) {
    // An ASSERT returns only from Click; the caller's action goes on after the recorded failure.
    ASSERT_NE(nullptr, window) << "nothing to click on " << Screen();
    ASSERT_TRUE(window->IsShownOnScreen()) << "not shown on " << Screen();
    wxUIActionSimulator sim;
    const wxRect rect = window->GetScreenRect();
    // Clicks 8 px in from the left edge, vertically centred. A 100x20 window is clicked at offset
    // (8,10); a 10x20 one at its centre, (5,10).
    sim.MouseMove(rect.GetPosition() + wxPoint(std::min(8, rect.width / 2), rect.height / 2));
    sim.MouseClick();
    Settle(settleMs);
}

template <typename Action>
void ProgramSession::Watched(int answer, Action action) {
    // Cleared on each action, so Dialogs holds only the last action's dialogs.
    m_dialogs.clear();
    DialogWatch watch(answer, m_dialogs, m_look);
    action();
    // A dialog raised at the end of the action still gets its answer.
    Settle(300);
}

void ProgramSession::OpenTask(const std::string& screen, int row) {
    WxControlTask* task = TaskControl(screen, row);
    ASSERT_NE(nullptr, task) << "no task " << screen;
    // 800 ms for the task's screen to build and draw.
    Watched(wxID_OK, [&] { Click(task->GetCaption()->GetWindow(), 800); });
}

void ProgramSession::TypeOnly(const std::string& path, const std::string& text) {
    wxWindow* window = WindowOf(Bound(path));
    ASSERT_NE(nullptr, window) << path << " is not on " << Screen();
    Watched(wxID_OK, [&] {
        Click(window, 150);
        // What the entry holds goes: Home, then Shift+End selects it.
        wxUIActionSimulator sim;
        sim.Char(WXK_HOME);
        sim.Char(WXK_END, wxMOD_SHIFT);
        // With empty text the selection is deleted; otherwise the typed text replaces it.
        if (text.empty()) sim.Char(WXK_DELETE);
        Settle(100);
        sim.Text(text.c_str());
        Settle(200);
    });
}

void ProgramSession::Type(const std::string& path, const std::string& text) {
    TypeOnly(path, text);
    // Key runs its own Watched, which clears m_dialogs. The typing's dialogs are put back in
    // front, so the list holds them first and then those from the TAB.
    const std::vector<SeenDialog> typed = m_dialogs;
    Key(WXK_TAB);
    m_dialogs.insert(m_dialogs.begin(), typed.begin(), typed.end());
}

void ProgramSession::Choose(const std::string& path, char option) {
    CScreenElement* group = Bound(path);
    ASSERT_NE(nullptr, group) << path << " is not on " << Screen();
    ElementList* options = group->GetChildren();
    for (int i = 0; options && i < options->GetCount(); ++i) {
        auto* radio = dynamic_cast<CRadioOptionElement*>(options->GetAt(i));
        // The option's value is compared as a one-character string, and the first match is
        // clicked.
        if (!radio || radio->GetValue() != std::string(1, option)) continue;
        Watched(wxID_OK, [&] { Click(WindowOf(radio)); });
        return;
    }
    FAIL() << "no option '" << option << "' for " << path;
}

void ProgramSession::Tick(const std::string& path) {
    wxWindow* window = WindowOf(Bound(path));
    ASSERT_NE(nullptr, window) << path << " is not on " << Screen();
    Watched(wxID_OK, [&] { Click(window); });
}

CScreenElement* ProgramSession::ScreenButton(const std::string& caption) {
    // A std::function, so the lambda can call itself. The search is depth-first, returns the first
    // match and matches captions by substring, so "Ja" also finds a caption containing it.
    std::function<CScreenElement*(CScreenElement*)> find = [&](CScreenElement* element) -> CScreenElement* {
        auto* button = dynamic_cast<CButtonElement*>(element);
        // The kept caption: asking a control that was never shown for its
        // label would give the empty text and keep that.
        if (button && element->GetOwnView() &&
            element->GetOwnView()->KeptCaptionText().find(caption) != std::string::npos)
            return element;
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i)
            if (CScreenElement* found = find(children->GetAt(i))) return found;
        return nullptr;
    };
    CScreenPage* page = TopPage();
    return page ? find(page->GetContent()) : nullptr;
}

bool ProgramSession::ButtonShown(const std::string& caption) const {
    wxWindow* window = WindowOf(ScreenButton(caption));
    return window && window->IsShownOnScreen();
}

void ProgramSession::PressButton(const std::string& caption) {
    CScreenElement* button = ScreenButton(caption);
    ASSERT_NE(nullptr, button) << "no button " << caption << " on " << Screen();
    Watched(wxID_OK, [&] { Click(WindowOf(button), 800); });
}

CScreenElement* ProgramSession::CommitButton(int code) {
    CScreenPage* page = TopPage();
    CCommitBar* bar = page ? page->GetCommitBar() : nullptr;
    ElementList* buttons = bar ? bar->GetChildren() : nullptr;
    for (int i = 0; buttons && i < buttons->GetCount(); ++i) {
        auto* button = dynamic_cast<CButtonElement*>(buttons->GetAt(i));
        // Only the commit bar's direct children, and only those with their own view.
        if (button && button->GetCode() == code && button->GetOwnView()) return button;
    }
    return nullptr;
}

void ProgramSession::PressCommit(int code, int answer) {
    CScreenElement* button = CommitButton(code);
    ASSERT_NE(nullptr, button) << "no commit button " << code << " on " << Screen();
    Watched(answer, [&] { Click(WindowOf(button), 900); });
}

CScreenElement* ProgramSession::ToolbarElement(const std::function<bool(CScreenElement*)>& match) {
    CMainContainer* main = GetMainScreenContainer();
    CToolbar* toolbar = main ? main->GetMainToolbar() : nullptr;
    ElementList* buttons = toolbar ? toolbar->GetChildren() : nullptr;
    // Only the tool bar's direct children are tried, in order.
    for (int i = 0; buttons && i < buttons->GetCount(); ++i)
        if (match(buttons->GetAt(i))) return buttons->GetAt(i);
    return nullptr;
}

void ProgramSession::PressToolbar(int code, int answer) {
    CScreenElement* button = ToolbarElement([code](CScreenElement* element) {
        auto* button = dynamic_cast<CButtonElement*>(element);
        return button && button->GetCode() == code && button->GetOwnView();
    });
    if (!button) {
        ADD_FAILURE() << "no tool bar button " << code;
        return;
    }
    Watched(answer, [&] { Click(WindowOf(button), 1000); });
}

bool ProgramSession::Quit() {
    // Every question is answered with Yes, or with the first button a dialog offers when it has no
    // Yes.
    PressToolbar(ButtonStop, wxID_YES);
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && FromWxString(window->GetLabel()).rfind("Kroostvergoeding", 0) == 0) return false;
    return true;
}

void ProgramSession::Key(int key, int modifiers) {
    Watched(wxID_OK, [&] {
        wxUIActionSimulator sim;
        // Settles inside the action, and Watched settles another 300 ms after it.
        sim.Char(key, modifiers);
        Settle(250);
    });
}

CValue ProgramSession::Read(const std::string& path) {
    int node = -1, member = -1;
    CValue result;
    // Fails for a path that does not resolve, or one that resolves to a node without a member.
    if (!Resolve(path, node, member) || member < 0) {
        ADD_FAILURE() << "no field " << path;
        return result;
    }
    return GetValue(result, node, member, true);
}

bool ProgramSession::IsTrue(const std::string& path) {
    return ValueIsTrue(Read(path));
}

CScreenElement* ProgramSession::Bound(const std::string& path) {
    int node = -1, member = -1;
    CScreenPage* page = TopPage();
    // Null when there is no top page or the path does not resolve.
    if (!page || !Resolve(path, node, member)) return nullptr;
    return FindBound(page->GetContent(), node, member);
}

wxWindow* ProgramSession::WindowOf(CScreenElement* element) {
    CElementView* view = element ? element->GetOwnView() : nullptr;
    // Each step tolerates null: no element, no view, or a control that is not a WxControlBase
    // gives null.
    auto* control = view ? dynamic_cast<WxControlBase*>(view->GetControl()) : nullptr;
    return control ? control->GetWindow() : nullptr;
}
