// What a control asks of the element view that owns it. Controls hold no
// document data: they hand texts, clicks and keys to their owner at fixed
// commit points and ask it for its state. The screens' element view
// implements this; the operations below the first group have neutral
// answers for owners that are not of the kind that is asked.
#pragma once

#include <string>

class CControl;

class CControlOwner {
public:
    virtual ~CControlOwner() = default;

    // ---- State.
    virtual bool IsShown() = 0;
    virtual bool IsShownAndEnabled() = 0;
    // Shows or greys out the view together with its control.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The element's accessible label (empty when it has none).
    virtual std::string GetElementLabel() = 0;
    // The label control a person reads as the element's question (beside
    // the answer, or above a row of options); null when the element's
    // label is a text of its own or it stands without a question.
    virtual CControl* GetLabelControl() { return nullptr; }
    // What a screen reader reads beside the control's caption when it is
    // more than its tool tip (the declaration a send makes); empty: the
    // tool tip.
    virtual std::string GetSpokenDescription() { return std::string(); }
    // The view's caption (a bitmap control's file name).
    virtual std::string GetCaption() = 0;
    // The next caption refresh re-expands the caption.
    virtual void MarkCaptionStale() = 0;
    // Sets the control's label from the caption again.
    virtual void RefreshCaption() = 0;

    // ---- Clicks, focus and storing.
    // A click or Enter on the control: buttons run their element's click,
    // input views show the queued messages and take the focus.
    virtual bool OnClickedFocus() = 0;
    // Activation of the control (a task entry, a cleared radio option).
    virtual bool OnActivate() = 0;
    // Whether the focus may leave the view that holds it now (that view
    // commits its value first).
    virtual bool ConfirmLeave() = 0;
    // Stores a modified value; false only when storing failed.
    virtual bool CommitValue() = 0;
    // Checks a typed text; shows the queued messages on failure when asked.
    virtual bool CheckText(const std::string& text, bool showMessages) = 0;
    // Turns a stored text into its display form, in place.
    virtual void ShowFormatted(std::string& text) = 0;
    // Turns a typed text into the form that is stored, in place.
    virtual void ToStoredText(std::string& text) = 0;
    // The control is going away by itself: drop it without destroying it.
    virtual void ForgetControl() = 0;

    // ---- Navigation and commands.
    // TAB: commit, show the queued messages, move to the next or previous field.
    virtual bool TabMove(bool backward) = 0;
    // Control+TAB and F6: the next or previous pane of the container.
    virtual bool SwitchPane(bool backward) = 0;
    // Arrow keys in a group: 0 left, 1 up, 2 right, 3 down.
    virtual bool ArrowMove(int code) = 0;
    // Whether the container lets function key `code` through.
    virtual bool AllowsCommand(int code) = 0;
    // Function keys: 2 settings, 3 next unconfirmed screen, 5 open, 6
    // calculator, 7 print.
    virtual bool HandleFunctionKey(int code, bool repeated) = 0;
    // Moves the top container in the history of visited tasks: 1 forward,
    // 2 back; false when it cannot.
    virtual bool PageMove(int code) = 0;
    // Passed up to the container: the main window's view answers true, a
    // pop-up's false (asked before Alt+arrows move between screens).
    virtual bool NotifyParent(int code) = 0;
    // A typed character passed up to the parent (radio mnemonics).
    virtual bool NotifyParentKey(int code) = 0;
    // The two-value notification of CControl::NotifyOwner; by default the
    // first value goes up as NotifyParent.
    virtual bool Notify(int a, int /*b*/) { return NotifyParent(a); }
    // Help: the topic of the explained or focused element.
    virtual void ShowHelp() = 0;
    // Shift+F1: the element's own explanation.
    virtual void ShowInstruction() = 0;
    // Whether the window of this view may close (pop-ups).
    virtual bool CanClose() = 0;
    // The stop action (closing the main window, the exit command).
    virtual bool Stop() = 0;

    // ---- Numeric input views.
    // The currency code shown with amounts.
    virtual std::string GetCurrencyCode() { return "EUR"; }
    // Digit limits before and after the comma (0 after: no comma allowed).
    virtual int GetIntegerDigits() { return 0; }
    virtual int GetDecimals() { return 0; }
    // Whether one more digit may be typed at the caret position.
    virtual bool CheckDigitCounts(const std::string& /*text*/, int /*caret*/) { return true; }
    // Rewrites a number text in place into its editing form.
    virtual void FormatEditing(std::string& /*text*/) {}

    // ---- Task entries.
    virtual bool IsHeading() { return false; }
    virtual bool IsSubTask() { return false; }
    virtual bool IsDone() { return false; }
    virtual bool IsActiveTask() { return false; }
    // The entry's element is bound to a field, so it can be ticked.
    virtual bool IsTickable() { return false; }

    // ---- Context pane: 0 centred, 1 left, 2 right.
    virtual int GetAlignment() { return 0; }

    // ---- Explanation toggles.
    // The control the toggle stands beside: its field's; null for none.
    virtual CControl* GetAnchorControl() { return nullptr; }
};
