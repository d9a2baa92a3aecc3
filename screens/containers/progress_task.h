// The progress of a long operation (a print, a submission), reported to the
// progress dialog of the top container. The operation's percentages are
// mapped onto the dialog's bar by phases: each phase ends at a cumulative
// overall percentage. One task is current at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/progress_window.h"

class CProgressTask {
public:
    // phaseEnds: the overall percentage at which each phase ends.
    CProgressTask(std::unique_ptr<CProgressWindow> window, std::vector<int> phaseEnds);
    // Stops being the current task when it still is.
    ~CProgressTask();
    CProgressTask(const CProgressTask&) = delete;
    CProgressTask& operator=(const CProgressTask&) = delete;

    // Adds the text to the dialog's messages.
    void SetMessage(const char* text);
    // Adds the text (when given) and waits for OK; false without a dialog.
    bool SetMessageAndWait(const char* text);
    // Adds the text (when given) and runs the dialog until OK or Cancel;
    // answers whether it was cancelled (true without a dialog).
    bool SetMessageAndPoll(const char* text);
    // Lets the dialog handle its events; whether the user cancelled (true
    // without a dialog).
    bool Poll();
    // Moves the bar to the phase's percentage p; a p that does not rise is
    // ignored, except 0, which starts the phase again.
    void SetPercent(int percent);
    void SetCancelled(bool cancelled);
    // Whether the user cancelled, without handling events (true without a
    // dialog).
    bool IsCancelled();
    // Makes Help available; a topic of 0 or more becomes the help topic, -1
    // keeps it.
    void SetOutcome(int topic);
    // The operation ended: the dialog offers OK.
    void Done();
    void HideButtons();
    // Lets go of the dialog and the phases and stops being the current task.
    void Close();

    bool HasWindow() const { return m_window != nullptr; }
    // The phase's percentage last set.
    int GetPercent() const { return m_percent; }

private:
    std::unique_ptr<CProgressWindow> m_window;
    int m_percent = 0;
    int m_phase = 0;
    std::vector<int> m_phaseEnds;
};

// Creates a task with the phases' cumulative ends and makes it current (an
// earlier task stays with its owner, as this one stays with the caller). The open progress
// dialog gets the help topic and, as title, the text of message
// titleMessage with its "@@" markers expanded (at most 134 characters).
// Without an open dialog the task has no window.
std::unique_ptr<CProgressTask> CreateProgressTask(int helpTopic, int titleMessage, std::vector<int> phaseEnds);
// The current task, or null.
CProgressTask* GetProgressTask();
