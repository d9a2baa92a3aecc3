// The text entry of the screens and the base of every other entry. It shows
// the field's text, filters keys, keeps the last text the program set, and
// hands the text to its owner view at the commit points: TAB, a click into
// another control and, for value entries, 1000 ms after the last editing
// key or at once at Enter (quietly, as after the wait). It stores nothing
// itself. Its text may be a PIN or a password: the entry's own copies of it
// are wiped when they are replaced or freed.
#pragma once

#include <memory>
#include <string>

#include <wx/textctrl.h>
#include <wx/timer.h>

#include "core/value/secret_text.h"
#include "gui/wx/controls/control_base.h"

struct CNumericOutcome;
class wxClipboardTextEvent;
class wxMouseEvent;
class wxValidator;

// The character class a text entry is created with.
enum TextCharClass : int {
    TextCharNone = 0,
    TextCharAscii = 1,
    TextCharAlphabetic = 2,
    TextCharAlphaNumeric = 3,
    TextCharDigits = 4,
};

// What became of a text brought to a place in an entry.
enum class PlacedText {
    // The entry takes texts as the toolkit does: the toolkit places it.
    ForToolkit,
    // The entry shows what it took of the text, and its note.
    Taken,
    // Nothing changed (the entry says why, or the focus could not come).
    Refused,
};

// The control side of a text entry. The toolkit's window has a Destroy and a
// SetModified of its own with other return types, so the entry's versions
// of these two control operations live here and call the entry's hooks.
class WxTextEntryControl : public WxControlBase {
public:
    using WxControlBase::WxControlBase;

    void Destroy() override;
    bool SetModified(bool modified) override { return SetEntryModified(modified); }

protected:
    // Runs before the control is torn down.
    virtual void BeforeDestroy() = 0;
    // Sets or clears the native modified flag; answers the old state.
    virtual bool SetEntryModified(bool modified) = 0;
};

class WxControlIText : public wxTextCtrl, public WxTextEntryControl {
public:
    WxControlIText();
    ~WxControlIText() override;

    // Creates the native entry in the creation context's parent at its
    // position; false without a parent window.
    bool Create(CControlOwner* owner, int maxLength, int columns, int rows, int charClass, long style);
    int GetMaxLength() const { return m_maxLength; }
    int GetCharClass() const { return m_charClass; }
    // The rectangle the frame goes around, in the parent's coordinates.
    virtual wxRect GetFrameRect();
    // The frame (and pictures) on a device context in the parent's
    // coordinates; nothing for an entry with a native border or a hidden
    // owner.
    virtual void DrawFrame(wxDC& dc);
    // Carries a key's or a paste's outcome out: the caret, the new text
    // (marked modified), the idle commit, the note under the entry and
    // what becomes of the event.
    void CarryOut(const CNumericOutcome& outcome, wxEvent& event, bool money);
    // A text brought to a point of the entry past the clipboard: the
    // primary selection at a middle click, or a drop. An entry that takes
    // pastes in its own way first takes the focus as a click does, then
    // takes the text as Control+V does, in place of the selection when the
    // point lies in it, else at the point. Other entries leave it to the
    // toolkit.
    PlacedText PlaceText(const wxString& text, const wxPoint& point);
    // Restarts the idle commit of a value entry; other entries never run it.
    void ArmCommitTimer();
    void StopCommitTimer();
    bool IsCommitTimerRunning() const { return m_commitTimer && m_commitTimer->IsRunning(); }
    // Colours by the editable state: slot 19 on slot 22, read-only on 23.
    void Recolour();

    // The element's accessible label.
    wxString GetName() const override;

    void Hide() override;
    void Enable() override;
    void Disable() override;
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override;
    int CountAdjustedCharacters() override { return m_adjusted; }
    bool IsModified() override;
    bool Commit() override;
    // TAB and Shift+TAB: on GTK the toolkit's navigation event goes to the
    // parent, so the entry takes the key itself as a navigation.
    void OnKeyDown(CInputEvent& event) override;
    void OnChar(CInputEvent& event) override;
    void OnCommand(CInputEvent& event) override;
    void OnFocusChanged(bool arriving) override;
    bool WantsTab() override { return true; }
    int GetBorder() override { return 2; }
    // A password entry never offers its text as help.
    std::string GetHelpText() override;

protected:
    void BeforeDestroy() override { StopCommitTimer(); }
    bool SetEntryModified(bool modified) override;
    // Position and size of the native entry for the columns and rows.
    virtual void ComputeSize(wxPoint& position, wxSize& size, int columns, int rows);
    // A new validator for the class, or null (the toolkit's default).
    virtual wxValidator* CreateValidator(int charClass);
    virtual long AdjustStyle(long style);
    // The owner's stored form when arriving, its display form when leaving.
    virtual void ReformatOnFocus(bool arriving);
    virtual void OnTextUpdated(wxCommandEvent& event);
    // Takes a paste (UTF-8) in place of the characters from..to in the
    // entry's own way and answers true, or answers false for the plain
    // paste. An entry of digits takes the first figure's digits; one of
    // letters and digits leaves out other signs.
    virtual bool TakePaste(const std::string& pasted, long from, long to, wxEvent& event);
    // Whether TakePaste may take a paste in its own way: a PIN, a password
    // and a text of any sign take what the toolkit pastes.
    virtual bool TakesPastesItsOwnWay() const;
    // Hands the text through one of the owner's in-place conversions and
    // shows the result.
    void Reformat(bool toStored);
    bool HasNoBorder() const;
    void RecordCharClass(int charClass) { m_charClass = charClass; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnDrawFrameEvent(wxCommandEvent& event);
    void OnCommitTimer(wxTimerEvent& event);
    // The idle commit: the owner stores the value while the entry keeps
    // the focus; its messages wait for the next TAB or click.
    void CommitIdle();
    // A paste goes in the entry's own way (TakePaste), or as typed.
    void OnPaste(wxClipboardTextEvent& event);
    // What fits of the text replaces the characters from..to; a beep for
    // the rest. The toolkit pastes a text that is as on the clipboard and
    // fits.
    void PasteAsTyped(const wxString& taken, long from, long to, wxEvent& event, bool asOnClipboard);
    // The middle button pastes the primary selection where it is pressed.
    void OnMiddleDown(wxMouseEvent& event);
    // A click into the entry: the control that has the focus commits first.
    // True once the entry has the focus.
    bool TakeFocusAsClicked();
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);
    void FilterKey(CInputEvent& event);
    // Puts a text the program sets into the native control, widening the
    // native limit for a display form longer than the maximum length.
    void ShowText(std::string_view text);
    // The native control's text in the model's alphabet, with the count of
    // the characters it could not hold as typed; the toolkit's copy is
    // wiped.
    CSecretText ReadText(int& adjusted);

    int m_maxLength = 0;
    std::unique_ptr<wxTimer> m_commitTimer;
    CSecretText m_lastText;
    // Characters shown that m_lastText could not hold as typed.
    int m_adjusted = 0;
    int m_charClass = TextCharNone;

    wxDECLARE_CLASS(WxControlIText);
};

// The timer id of the idle commit.
constexpr int kCommitTimerId = 4;
// Milliseconds from the last editing key to the idle commit.
constexpr int kIdleCommitDelay = 1000;
