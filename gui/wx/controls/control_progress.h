// The progress dialog of a long operation (a print, a submission): a title,
// a growing list of messages, a bar with its percentage, and OK, Help and
// Cancel. Cancel, Escape and the close box cancel; once cancelled or OK was
// pressed, texts and percentages are ignored. At most one exists at a time.
#pragma once

#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/string.h>

#include "gui/progress_window.h"
#include "gui/wx/controls/top_level_control.h"

class wxBoxSizer;
class wxButton;
class wxGauge;
class wxStaticText;
class wxTextCtrl;

// Button ids of the dialog.
constexpr int kProgressOkId = 2001;
constexpr int kProgressHelpId = 2002;
constexpr int kProgressCancelId = 2003;

class WxProgressDialog : public wxDialog, public WxTopLevelControl {
public:
    explicit WxProgressDialog(const std::string& caption);
    ~WxProgressDialog() override;

    // The dialog over the main window's client area, shown.
    bool Build(CControlOwner* owner) override;
    void Activate() override;
    void Deactivate() override;

    // ---- What the progress window does with the dialog.
    void SetProgressTitle(const std::string& text);
    void AddMessage(const std::string& text);
    void ShowPercent(long percent);
    // Lets the toolkit handle pending events once, with only this dialog
    // taking input; a call while one runs does nothing.
    void ProcessPending();
    void WaitForOk();
    // Runs the dialog modally until OK or Cancel; the cancelled flag.
    bool RunModal();
    void ShowHelp();
    void EnableHelp(int topic);
    void Done();
    void HideButtons();
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsCancelled() const { return m_cancelled; }
    void SetOkPressed(bool pressed) { m_okPressed = pressed; }
    bool IsOkPressed() const { return m_okPressed; }
    void SetHelpTopic(int topic) { m_helpTopic = topic; }
    // Destroyed already, waiting for the toolkit to delete it.
    bool IsGoing();

    // ---- Parts (tests read these).
    wxTextCtrl* GetMessageBox() const { return m_messages; }
    wxGauge* GetGauge() const { return m_gauge; }
    wxStaticText* GetPercentLabel() const { return m_percent; }
    wxButton* GetOkButton() const { return m_ok; }
    wxButton* GetCancelButton() const { return m_cancel; }
    wxButton* GetHelpButton() const { return m_help; }

private:
    // Neither cancelled nor ended with OK.
    bool IsRunning() const { return !m_cancelled && !m_okPressed; }
    void RunModalLoop();
    void EndModalIfRunning();
    void OnOk(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void Cancel();
    void SetProgressLabel(const std::string& text);

    wxTextCtrl* m_messages = nullptr;
    wxBoxSizer* m_messageRow = nullptr;
    wxGauge* m_gauge = nullptr;
    wxStaticText* m_percent = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_help = nullptr;
    wxBoxSizer* m_buttonRow = nullptr;
    bool m_cancelled = false;
    bool m_okPressed = false;
    int m_helpTopic = 0;
    bool m_yielding = false;
    wxString m_lastMessage;  // what OK is described by at the end

    wxDECLARE_CLASS(WxProgressDialog);
};

// The progress dialog now open, or null.
WxProgressDialog* GetProgressDialog();
// Gives the open progress dialog the help topic and answers a window on it
// that goes quiet (and answers cancelled) once the dialog is gone; null when
// no progress dialog is open.
std::unique_ptr<CProgressWindow> GetProgressInterface(int helpTopic);
