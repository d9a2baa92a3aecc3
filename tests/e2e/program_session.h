// The program as a person uses it, for the end-to-end runs: the start
// sequence of qv2008 runs in this process on a copy of the build's output
// folder (program, every component file, the product's own screens) with a
// scratch home and XDG folders, and every input goes through the X server as
// real mouse clicks and key presses. The driver finds the window to click
// through the screen element bound to a field, and reads the document to
// check what the window stored. Ending and starting again keeps the home,
// so the second start reopens the saved document from its files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/value/value.h"

class CApplicationStart;
class CScreenElement;
class CStartHost;
class CTestVariables;
class wxWindow;

// A message dialog that came up, with its text on one line.
struct SeenDialog {
    std::string text;
    std::vector<int> answers;
};

// The texts of the window's labels, run together.
std::string LabelsOf(wxWindow* window);

class ProgramSession {
public:
    // home: the scratch home, kept across ends and starts; shots: the prefix
    // of the screenshots' names.
    ProgramSession(const std::string& home, const std::string& shots);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // Whether the next start finds a screen reader running (off unless set).
    void SetScreenReader(bool on) { m_screenReader = on; }
    // RunAsProcess leaves the screen reader and the contrast to what the
    // desktop says, as a person's start does (they are off unless set).
    void LeaveDesktopSettings() { m_desktopSettings = true; }
    // The day the next start runs on (15 March 2008, in the send period,
    // unless set).
    void SetToday(int year, int month, int day) { m_today = {year, month, day}; }
    // Runs the start sequence; false (with a failure recorded) when it failed.
    bool Start();
    // The program's exit: rollback of the open level, everything torn down.
    void End();
    bool Running() const { return m_start != nullptr; }
    const std::string& Home() const { return m_home; }
    const std::string& ProgramFolder() const { return m_program; }

    // Starts the copy's program file as a process of its own with the same
    // home and XDG folders (the session must have ended), waits for its main
    // window with the title and ends it; empty when the window came, else
    // what went wrong. `look`, when given, looks at the running process
    // (by its id) first and answers what it found wrong.
    std::string RunAsProcess(const std::string& title, const std::function<std::string(int pid)>& look = nullptr);

    // ---- What shows.
    // The main screen's name ("PERSOON"); the pop-up's when one is open.
    std::string Screen() const;
    // The main window's title.
    std::string Title() const;
    // Whether the task entry of the screen (row: the n-th entry of that
    // name) shows its tick; false when the task is not listed.
    bool TaskTicked(const std::string& screen, int row = 0) const;
    bool TaskShown(const std::string& screen, int row = 0) const;
    // A task with visible sub-tasks: it ticks only once they are done.
    bool TaskIsHeading(const std::string& screen, int row = 0) const;
    // The text a bound element shows (entry or value display) on the top
    // screen.
    std::string Shown(const std::string& path) const;
    // Whether the screen's button whose caption holds the text is on screen.
    bool ButtonShown(const std::string& caption) const;
    // Saves a picture of the screen named "<prefix>.<nn>.<screen>[.what]".
    void Shot(const std::string& what = std::string());

    // ---- Mouse and keys.
    // Clicks the task entry's caption.
    void OpenTask(const std::string& screen, int row = 0);
    // Clicks into the entry bound to the path, selects what it holds with
    // the keys, types the text and leaves with TAB.
    void Type(const std::string& path, const std::string& text);
    // Types without leaving the entry (no TAB).
    void TypeOnly(const std::string& path, const std::string& text);
    // Clicks the option of the choice bound to the path.
    void Choose(const std::string& path, char option);
    // Clicks the check box bound to the path (a tick when unticked).
    void Tick(const std::string& path);
    // Clicks the screen's button (pop-up, plus) whose caption holds the text.
    void PressButton(const std::string& caption);
    // Clicks the commit bar's button of the code (16 Akkoord, 32 Stoppen,
    // 64 Ga verder, 2048 Annuleren); the dialogs that come up meanwhile are
    // answered with the button id and recorded.
    void PressCommit(int code, int answer = 5100 /* wxID_OK */);
    // Clicks the tool bar's button of the code (4 Stoppen, 8 Afdrukken);
    // the dialogs that come up meanwhile are answered and recorded.
    void PressToolbar(int code, int answer = 5100 /* wxID_OK */);
    // Clicks Stoppen on the tool bar and answers the program's questions
    // with Ja (or OK); true when the main window is gone afterwards. End()
    // still tears the rest down.
    bool Quit();
    // Presses a key on the focused window.
    void Key(int key, int modifiers = 0);
    // Dialogs seen during the last PressCommit, Type or OpenTask.
    const std::vector<SeenDialog>& Dialogs() const { return m_dialogs; }
    // Called with each dialog that comes up, while it shows and before it
    // is answered (none: nothing is called).
    void LookAtDialogs(std::function<void(wxWindow*)> look) { m_look = std::move(look); }

    // ---- The document.
    static CValue Read(const std::string& path);
    static std::string Text(const std::string& path) { return Read(path).ToText(); }
    static bool IsTrue(const std::string& path);
    // The element bound to the path on the top screen, or null.
    static CScreenElement* Bound(const std::string& path);
    // Its window, or null.
    static wxWindow* WindowOf(CScreenElement* element);
    // The top screen's button whose caption holds the text, or null.
    static CScreenElement* ScreenButton(const std::string& caption);
    // The top screen's commit button of the code, or null.
    static CScreenElement* CommitButton(int code);
    // The main tool bar's first element that matches, or null.
    static CScreenElement* ToolbarElement(const std::function<bool(CScreenElement*)>& match);

private:
    class DialogWatch;
    void Click(wxWindow* window, int settleMs = 300);
    // Handles the events an action set off until the toolkit is quiet, for
    // at most the time.
    void Settle(int milliseconds);
    // Runs the action while a watch answers every dialog with the answer.
    template <typename Action>
    void Watched(int answer, Action action);

    std::string m_home;
    std::string m_program;
    std::string m_shots;
    int m_shotNumber = 0;
    bool m_screenReader = false;
    bool m_desktopSettings = false;
    struct {
        int year, month, day;
    } m_today{2008, 3, 15};
    std::unique_ptr<CTestVariables> m_variables;
    std::unique_ptr<CStartHost> m_host;
    std::unique_ptr<CApplicationStart> m_start;
    std::vector<SeenDialog> m_dialogs;
    std::function<void(wxWindow*)> m_look;
};
