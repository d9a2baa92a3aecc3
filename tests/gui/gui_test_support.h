// Support of the window tests: one toolkit session per test process, a
// screenshot of the screen for every failing test, the X server's windows
// found by title and closed as a window manager closes them, and the
// program started with scratch home and XDG folders.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// True once the toolkit runs on the display.
bool ToolkitStarted();
// Handles the toolkit's pending events for the time, at least once.
void Pump(int milliseconds);
// Handles the toolkit's events until the X server and the toolkit have had
// nothing more for it for a few frames, at most for the time: the wait after
// a simulated click or key, which ends as soon as what it set off is done.
void PumpUntilQuiet(int maxMilliseconds);

// Shown top-level windows of the display (null: $DISPLAY) whose title is the
// text and, with a process id, that belong to that process (tests running
// side by side share the display).
std::vector<unsigned long> FindWindowsByTitle(const std::string& title, const char* display = nullptr, pid_t pid = 0);
// The titles of the process's shown top-level windows on $DISPLAY, from
// the lowest in the stacking order to the highest.
std::vector<std::string> StackedWindowTitles(pid_t pid);
// Handles the toolkit's events until no shown window of this process has
// the title, at most for the time; true once none has. A window the toolkit
// destroyed leaves the X server only after its requests were sent there.
bool PumpUntilWindowGone(const std::string& title, int maxMilliseconds);
// Waits up to the time for such a window; 0 when none came.
unsigned long WaitForWindow(const std::string& title, int timeoutMs, const char* display = nullptr, pid_t pid = 0);
// Asks the window to close (WM_DELETE_WINDOW), as the close box does.
bool RequestClose(unsigned long window, const char* display = nullptr);
// Saves the display's screen as a PNG picture into the test output folder;
// answers its path (empty when it could not be taken).
std::string SaveScreenshot(const std::string& name, const char* display = nullptr);
// Saves the part of $DISPLAY's screen as a PNG picture at the path.
bool SaveScreenArea(const std::string& path, int x, int y, int width, int height);

// Focuses the window and types the keys (xdotool's names: "alt+j").
bool PressKeys(unsigned long window, const std::string& keys, const char* display = nullptr);
// Types one character on $DISPLAY through the X server (XTest), as a
// keyboard with a key for it would: a character the keyboard map lacks
// (ł, ř) gets a free key code first, as an input method or a Polish or
// Czech layout gives it. The toolkit's events are handled meanwhile; false
// when the X server offers no key for it.
bool TypeCharacter(char32_t character);
// Turns the mouse wheel where the pointer stands, through the X server:
// notches above 0 towards the person (scrolling down), below 0 away.
bool TurnWheel(int notches, const char* display = nullptr);

// A copy of the build's output folder in home (the program and its component
// files) whose screens archive holds a task list of one task; its path.
std::string PrepareProgramFolder(const std::string& home);

// The program started from a copy of the build's output folder with its own home,
// configuration and documents folders; DISPLAY as given (null: inherited).
class ProgramRun {
public:
    ProgramRun(const std::string& home, const char* display = nullptr);
    ~ProgramRun();
    pid_t Pid() const { return m_pid; }
    // Waits for the end; the exit code, -1 when it did not end in time
    // (then the program is killed).
    int WaitForExit(int timeoutMs);

private:
    pid_t m_pid = -1;
};

// An X server of its own with one screen of the given geometry
// ("799x600x24"); its display name, empty when it did not start.
class OwnXServer {
public:
    explicit OwnXServer(const std::string& screen);
    ~OwnXServer();
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
