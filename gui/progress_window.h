// The progress dialog as a long operation (a print, a submission) drives
// it: title, a growing list of messages, the bar, and the user's Cancel and
// OK. Once cancelled or OK was pressed, texts and percentages are ignored.
#pragma once

#include <string>

class CProgressWindow {
public:
    // Lets go of the dialog; the dialog itself stays until its container
    // closes it.
    virtual ~CProgressWindow() = default;

    // The dialog's caption.
    virtual void SetTitle(const std::string& text) = 0;
    // Appends the text after an empty line; a leading "!" shows it in red.
    virtual void SetMessage(const std::string& text) = 0;
    // The bar and the percent label (blank from 100 on).
    virtual void SetPercent(long percent) = 0;
    // Runs pending events; answers whether the user cancelled.
    virtual bool Poll() = 0;
    // Offers OK instead of Cancel and waits until one of them is pressed.
    virtual void WaitForOk() = 0;
    // Runs the dialog modally until OK or Cancel; answers the cancel state.
    virtual bool RunModal() = 0;
    virtual void SetCancelled(bool cancelled) = 0;
    virtual bool IsCancelled() = 0;
    virtual void SetOkPressed(bool pressed) = 0;
    virtual bool IsOkPressed() = 0;
    // As the Help button: the help topic is shown.
    virtual void ShowHelp() = 0;
    // Enables Help; a topic of 0 or more becomes the help topic.
    virtual void EnableHelp(int topic) = 0;
    // The task ended: Cancel goes, OK takes the focus.
    virtual void Done() = 0;
    virtual void HideButtons() = 0;
};
