#include "gui_test_support.h"

#include "failing_assertions.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

// The X headers define plain macro names (None, Bool, Status): after every
// other header.
#include "tools/archive_builder/archive_build.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool g_toolkitStarted = false;

// Starts the toolkit before the tests and ends it after them.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        FailTestsOnToolkitAssertions();
        static int argc = 1;
        static char name[] = "test_gui";
        static char* argv[] = {name, nullptr};
        // Without an application object of the GUI kind the toolkit would
        // start a console application and never open the display.
        wxApp::SetInstance(new wxApp);
        g_toolkitStarted = wxEntryStart(argc, argv);
        if (g_toolkitStarted) wxTheApp->CallOnInit();
    }
    void TearDown() override {
        if (g_toolkitStarted) wxEntryCleanup();
        g_toolkitStarted = false;
    }
};

// A failing test leaves a picture of the screen behind.
class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        const std::string path = SaveScreenshot(std::string(info.test_suite_name()) + "." + info.name());
        std::printf("Screenshot of the failure: %s\n", path.empty() ? "(none could be taken)" : path.c_str());
    }
};

const bool g_registered = [] {
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    return true;
}();

std::string WindowTitle(Display* display, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The process that owns the window (_NET_WM_PID); 0 when it does not say.
pid_t WindowProcess(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &remaining, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Shown windows under the parent with the title (and process); a window
// manager puts each top-level window into a frame of its own, so the
// search goes down through windows without the title.
void CollectWindowsByTitle(Display* display, Window parent, const std::string& title, pid_t pid,
                           std::vector<unsigned long>& found) {
    Window root = 0, above = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &above, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        if (WindowTitle(display, children[i]) == title) {
            if (pid == 0 || WindowProcess(display, children[i]) == pid) found.push_back(children[i]);
        } else {
            CollectWindowsByTitle(display, children[i], title, pid, found);
        }
    }
    if (children) XFree(children);
}

std::string OutputFolder() {
    const char* tmp = std::getenv("QV_TEST_TMP");
    const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/screenshots";
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

}  // namespace

void Pump(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

void PumpUntilQuiet(int maxMilliseconds) {
    using Clock = std::chrono::steady_clock;
    // Two frames of the toolkit's frame clock: a size or paint it queued
    // comes within them.
    constexpr auto kQuiet = std::chrono::milliseconds(40);
    const auto end = Clock::now() + std::chrono::milliseconds(maxMilliseconds);
    auto quietSince = Clock::now();
    do {
        // The round trip delivers whatever the X server still owes us.
        const wxDisplayInfo info = wxGetDisplayInfo();
        if (info.type == wxDisplayX11 && info.dpy) XSync(static_cast<Display*>(info.dpy), False);
        const bool busy = wxTheApp->Pending() || wxTheApp->HasPendingEvents();
        wxTheApp->ProcessPendingEvents();
        wxYield();
        if (busy) {
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= kQuiet) {
            return;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } while (Clock::now() < end);
}

bool ToolkitStarted() {
    return g_registered && g_toolkitStarted;
}

namespace {

// The program's window in a child of the root: the child itself, or under
// a window manager the window inside the frame it put around it.
Window ClientWindow(Display* display, Window window) {
    if (WindowProcess(display, window) != 0) return window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window client = window;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && client == window; ++i) {
            if (WindowProcess(display, children[i]) != 0) client = children[i];
        }
        if (children) XFree(children);
    }
    return client;
}

// Calls `visit` for each viewable child of the root (the window in it,
// under a window manager), lowest in the stacking order first.
template <typename Visit>
void VisitShownTopWindows(const char* displayName, Visit visit) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return;
    XSetErrorHandler(IgnoreXErrors);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                visit(display, ClientWindow(display, children[i]));
        }
        if (children) XFree(children);
    }
    XCloseDisplay(display);
}

}  // namespace

std::vector<unsigned long> FindWindowsByTitle(const std::string& title, const char* displayName, pid_t pid) {
    std::vector<unsigned long> found;
    Display* display = XOpenDisplay(displayName);
    if (!display) return found;
    XSetErrorHandler(IgnoreXErrors);
    CollectWindowsByTitle(display, DefaultRootWindow(display), title, pid, found);
    XCloseDisplay(display);
    return found;
}

std::vector<std::string> StackedWindowTitles(pid_t pid) {
    std::vector<std::string> titles;
    VisitShownTopWindows(nullptr, [&](Display* display, Window window) {
        if (WindowProcess(display, window) == pid) titles.push_back(WindowTitle(display, window));
    });
    return titles;
}

bool PumpUntilWindowGone(const std::string& title, int maxMilliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
    while (!FindWindowsByTitle(title, nullptr, getpid()).empty()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        PumpUntilQuiet(100);
    }
    return true;
}

unsigned long WaitForWindow(const std::string& title, int timeoutMs, const char* display, pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        const std::vector<unsigned long> windows = FindWindowsByTitle(title, display, pid);
        if (!windows.empty()) return windows.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

bool RequestClose(unsigned long window, const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return false;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

namespace {

// The screen (or the part "WxH+X+Y" of it) as a PNG picture at the path.
bool CaptureScreen(const std::string& path, const std::string& crop, const char* display) {
    // The first DISPLAY of an environment wins: the inherited one goes.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!display || std::strncmp(*variable, "DISPLAY=", 8) != 0) environment.push_back(*variable);
    if (display) environment.push_back(std::string("DISPLAY=") + display);
    std::vector<std::string> arguments{"/usr/bin/import", "-window", "root"};
    if (!crop.empty()) arguments.insert(arguments.end(), {"-crop", crop, "+repage"});
    arguments.push_back(path);
    const pid_t pid = Spawn(arguments, environment, nullptr);
    if (pid < 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string SaveScreenshot(const std::string& name, const char* display) {
    std::string file;
    for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) || c == '.' ? c : '_';
    const std::string path = OutputFolder() + "/" + file + ".png";
    return CaptureScreen(path, std::string(), display) ? path : std::string();
}

bool SaveScreenArea(const std::string& path, int x, int y, int width, int height) {
    return CaptureScreen(
        path, std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y),
        nullptr);
}

namespace {

// Runs xdotool with the arguments on the display (null: $DISPLAY) and waits
// for it; true when it succeeded.
bool RunXdotool(const std::vector<std::string>& arguments, const char* display) {
    // The first DISPLAY of an environment wins: the inherited one goes.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!display || std::strncmp(*variable, "DISPLAY=", 8) != 0) environment.push_back(*variable);
    if (display) environment.push_back(std::string("DISPLAY=") + display);
    std::vector<std::string> command{"/usr/bin/xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t pid = Spawn(command, environment, nullptr);
    if (pid < 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

namespace {

// The key code that gives the key symbol unshifted, or 0.
KeyCode UnshiftedKeyCode(Display* display, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    return code != 0 && XkbKeycodeToKeysym(display, code, 0, 0) == symbol ? code : 0;
}

// A key code with no symbol at all, bound now to the symbol; 0 when none is
// free.
KeyCode BindFreeKeyCode(Display* display, KeySym symbol) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (!map) return 0;
    KeyCode freeCode = 0;
    for (int code = last; code >= first && freeCode == 0; --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i) empty = empty && map[(code - first) * perCode + i] == NoSymbol;
        if (empty) freeCode = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (freeCode == 0) return 0;
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(display, freeCode, 2, both, 1);
    XSync(display, False);
    return freeCode;
}

}  // namespace

bool TypeCharacter(char32_t character) {
    // The toolkit brings the XTest library along; its header is not needed
    // for one call.
    using FakeKeyEvent = int (*)(Display*, unsigned int, Bool, unsigned long);
    static const auto fakeKey = reinterpret_cast<FakeKeyEvent>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    if (!fakeKey) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // Latin-1 symbols are their code; others are Unicode symbols.
    const KeySym symbol = character < 0x100 ? KeySym(character) : KeySym(0x01000000 | character);
    KeyCode code = UnshiftedKeyCode(display, symbol);
    if (code == 0) {
        code = BindFreeKeyCode(display, symbol);
        // The toolkit reads the new map before the key comes.
        PumpUntilQuiet(300);
    }
    if (code != 0) {
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    PumpUntilQuiet(300);
    return code != 0;
}

bool PressKeys(unsigned long window, const std::string& keys, const char* display) {
    return RunXdotool({"windowfocus", "--sync", std::to_string(window), "key", "--clearmodifiers", keys}, display);
}

bool TurnWheel(int notches, const char* display) {
    if (notches == 0) return true;
    // X's buttons 4 and 5 are the wheel turned away from and towards the person.
    const std::string button = notches < 0 ? "4" : "5";
    return RunXdotool({"click", "--repeat", std::to_string(notches < 0 ? -notches : notches), "--delay", "50", button},
                      display);
}

std::string PrepareProgramFolder(const std::string& home) {
    const std::string folder = home + "/program/";
    fs::create_directories(folder);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(QV_PROGRAM).parent_path(), error)) {
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder + entry.path().filename().string(), fs::copy_options::overwrite_existing,
                          error);
    }
    // The product's screens are not written yet: one task stands in.
    std::string failure;
    EXPECT_TRUE(BuildComponentArchive(folder + "qv2008.scr", ArchiveHeaderName("Schermen QV2008"),
                                      {{"MENU.SCR", "ok { taak AANVRAAG \"Aanvraag\" }"},
                                       {"AANVRAAG.SCR", "ok \"Aanvraag\" { itekst 10 <aangever.sAchternaam> }"}},
                                      failure))
        << failure;
    return folder;
}

ProgramRun::ProgramRun(const std::string& home, const char* display) {
    const std::string program = PrepareProgramFolder(home) + fs::path(QV_PROGRAM).filename().string();
    fs::create_directories(home + "/.config");
    fs::create_directories(home + "/Documenten");
    std::vector<std::string> environment;
    auto replaced = [](const std::string& text) {
        for (const char* prefix : {"HOME=", "XDG_", "DISPLAY="}) {
            if (text.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    for (char** variable = environ; *variable; ++variable) {
        if (!replaced(*variable)) environment.push_back(*variable);
    }
    environment.push_back("HOME=" + home);
    environment.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    environment.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    environment.push_back("XDG_CACHE_HOME=" + home + "/.cache");
    environment.push_back("XDG_RUNTIME_DIR=" + home);
    environment.push_back("XDG_DOCUMENTS_DIR=" + home + "/Documenten");
    environment.push_back("QV_SCREEN_READER=0");
    environment.push_back("QV_HIGH_CONTRAST=0");
    const char* inherited = std::getenv("DISPLAY");
    environment.push_back(std::string("DISPLAY=") + (display ? display : inherited ? inherited : ""));
    m_pid = Spawn({program}, environment, nullptr);
}

ProgramRun::~ProgramRun() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

int ProgramRun::WaitForExit(int timeoutMs) {
    if (m_pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

OwnXServer::OwnXServer(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    // -noreset: the window searches connect and disconnect again and again;
    // a reset once the last of them is gone can drop the program's
    // connection while it is being opened.
    m_pid = Spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                  environment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (m_pid > 0) {
        // The server writes its display number once it accepts clients.
        char number[32] = {0};
        size_t length = 0;
        while (length < sizeof number - 1) {
            const ssize_t got = read(pipeEnds[0], number + length, sizeof number - 1 - length);
            if (got <= 0) break;
            length += static_cast<size_t>(got);
            if (std::memchr(number, '\n', length)) break;
        }
        const int display = std::atoi(number);
        if (length > 0) m_display = ":" + std::to_string(display);
    }
    close(pipeEnds[0]);
}

OwnXServer::~OwnXServer() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}
