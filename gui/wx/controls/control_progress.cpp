/*
 * A progress dialog with a scrolling message box, a 0–100 gauge with percent labels, and OK, Help
 * and Cancel buttons. The latest dialog built is kept in g_dialog until it is deleted.
 * GetProgressInterface wraps it in a WxProgressWindow that holds only a weak reference, so every
 * call does nothing once the dialog is gone or waiting to be destroyed. Each title, message or
 * percent update yields to pending events so the dialog redraws and its buttons respond while the
 * work goes on. Cancel and OK set flags and end a modal loop if one runs. WaitForOk and RunModal
 * block in a modal loop, and Done switches to OK without blocking.
 */
#include "gui/wx/controls/control_progress.h"

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "gui/gui_system.h"
#include "gui/wx/controls/accessible_name.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

constexpr int kWidth = 527;
constexpr int kHeight = 50;
constexpr int kPartWidth = 477;
constexpr int kMessageHeight = 100;
constexpr int kGaugeHeight = 20;
constexpr int kBorder = 10;
// The modal runs switch a busy cursor off at most this often.
constexpr int kBusyPauseLimit = 10;

WxProgressDialog* g_dialog = nullptr;

// The percent label's text: blank from 100 on, where the scale's "100%"
// stands beside it.
wxString PercentText(long percent) {
    // Example: 42 gives "42%    "; 100 or more gives blanks.
    if (percent >= 100) return "   ";
    char text[32];
    std::snprintf(text, sizeof text, "%ld%%    ", percent);
    return wxString(text);
}

// The progress window on a dialog that may go while the window lives.
class WxProgressWindow : public CProgressWindow {
public:
    explicit WxProgressWindow(WxProgressDialog* dialog) : m_dialog(dialog) {}

    void SetTitle(const std::string& text) override {
        if (WxProgressDialog* dialog = Live()) dialog->SetProgressTitle(text);
    }
    void SetMessage(const std::string& text) override {
        if (WxProgressDialog* dialog = Live()) dialog->AddMessage(text);
    }
    void SetPercent(long percent) override {
        if (WxProgressDialog* dialog = Live()) dialog->ShowPercent(percent);
    }
    bool Poll() override {
        WxProgressDialog* dialog = Live();
        // A dialog that is gone counts as cancelled, so the work polling it stops.
        if (!dialog) return true;
        dialog->ProcessPending();
        return IsCancelled();
    }
    void WaitForOk() override {
        if (WxProgressDialog* dialog = Live()) dialog->WaitForOk();
    }
    bool RunModal() override {
        WxProgressDialog* dialog = Live();
        return !dialog || dialog->RunModal();
    }
    void SetCancelled(bool cancelled) override {
        if (WxProgressDialog* dialog = Live()) dialog->SetCancelled(cancelled);
    }
    bool IsCancelled() override {
        WxProgressDialog* dialog = Live();
        return !dialog || dialog->IsCancelled();
    }
    void SetOkPressed(bool pressed) override {
        if (WxProgressDialog* dialog = Live()) dialog->SetOkPressed(pressed);
    }
    bool IsOkPressed() override {
        WxProgressDialog* dialog = Live();
        // Without a dialog, OK counts as not pressed.
        return dialog && dialog->IsOkPressed();
    }
    void ShowHelp() override {
        if (WxProgressDialog* dialog = Live()) dialog->ShowHelp();
    }
    void EnableHelp(int topic) override {
        if (WxProgressDialog* dialog = Live()) dialog->EnableHelp(topic);
    }
    void Done() override {
        if (WxProgressDialog* dialog = Live()) dialog->Done();
    }
    void HideButtons() override {
        if (WxProgressDialog* dialog = Live()) dialog->HideButtons();
    }

private:
    // The dialog, unless it was deleted or destroyed meanwhile.
    WxProgressDialog* Live() {
        WxProgressDialog* dialog = m_dialog.get();
        // A weak reference stays set for a dialog that is scheduled for destruction but not yet
        // deleted; IsGoing covers that gap.
        return dialog && !dialog->IsGoing() ? dialog : nullptr;
    }

    wxWeakRef<WxProgressDialog> m_dialog;
};

}  // namespace

wxIMPLEMENT_CLASS(WxProgressDialog, wxDialog);

WxProgressDialog::WxProgressDialog(const std::string& caption) : WxTopLevelControl(caption, this, false) {
    // A newer dialog takes the place of an older one; the destructor clears g_dialog only if it
    // still points here.
    g_dialog = this;
}

WxProgressDialog::~WxProgressDialog() {
    if (g_dialog == this) g_dialog = nullptr;
}

bool WxProgressDialog::Build(CControlOwner* owner) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    WxControlMain* main = gui ? gui->GetMainWindowControl() : nullptr;
    if (!Create(main, GetId(), "Voortgang", wxDefaultPosition, wxSize(kWidth, kHeight), wxDEFAULT_DIALOG_STYLE,
                "dialog"))
        return false;
    HideUntilShown();
    SetProgressLabel(WxTopLevelControl::GetTitle());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_messages = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(kPartWidth, kMessageHeight),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2, wxDefaultValidator, "text");
    m_messageRow = new wxBoxSizer(wxHORIZONTAL);
    m_messageRow->Add(m_messages, 1, wxEXPAND);
    sizer->Add(m_messageRow, 1, wxEXPAND | wxALL, kBorder);

    auto* progress = new wxStaticBoxSizer(wxVERTICAL, this, "Voortgang");
    m_gauge = new wxGauge(progress->GetStaticBox(), wxID_ANY, 100, wxDefaultPosition, wxSize(kPartWidth, kGaugeHeight),
                          wxGA_HORIZONTAL, wxDefaultValidator, "gauge");
    progress->Add(m_gauge, 0, wxEXPAND);
    // The box's caption names the bar for a screen reader too.
    SetAccessibleName(m_gauge, "Voortgang");
    // The two blank labels set the current percent apart from the scale's two ends.
    const wxString blanks(' ', 65);
    auto* scale = new wxBoxSizer(wxHORIZONTAL);
    // Read one after the other, "0% 10% 100%" says nothing: a screen
    // reader hears the scale's ends and where the bar stands by name.
    auto* begin = new wxStaticText(progress->GetStaticBox(), wxID_ANY, "0%");
    SetAccessibleName(begin, "Begin: 0%");
    scale->Add(begin);
    scale->Add(new wxStaticText(progress->GetStaticBox(), wxID_ANY, blanks));
    m_percent = new wxStaticText(progress->GetStaticBox(), wxID_ANY, "   0%");
    SetAccessibleName(m_percent, "Nu: 0%");
    scale->Add(m_percent);
    scale->Add(new wxStaticText(progress->GetStaticBox(), wxID_ANY, blanks));
    auto* end = new wxStaticText(progress->GetStaticBox(), wxID_ANY, "100%");
    SetAccessibleName(end, "Eind: 100%");
    scale->Add(end);
    progress->Add(scale, 0, wxEXPAND);
    sizer->Add(progress, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);

    m_ok = new wxButton(this, kProgressOkId, "&OK");
    m_cancel = new wxButton(this, kProgressCancelId, "&Annuleren");
    m_help = new wxButton(this, kProgressHelpId, "&Help");
    m_buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // Placed left to right as OK, Help, Cancel.
    for (wxButton* button : {m_ok, m_help, m_cancel}) m_buttonRow->Add(button, 0, wxALL, kBorder);
    sizer->Add(m_buttonRow, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizer(sizer);

    // OK stays off until Done or WaitForOk, and Help until EnableHelp.
    m_ok->Disable();
    m_help->Disable();
    Bind(wxEVT_BUTTON, &WxProgressDialog::OnOk, this, kProgressOkId);
    Bind(wxEVT_BUTTON, &WxProgressDialog::OnHelp, this, kProgressHelpId);
    Bind(wxEVT_BUTTON, &WxProgressDialog::OnCancel, this, kProgressCancelId);
    Bind(wxEVT_CLOSE_WINDOW, &WxProgressDialog::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &WxProgressDialog::OnCharHook, this);

    // Centred at the size the contents gave it. The client size, not the
    // whole window's: the toolkit's guess of the frame may be wrong until
    // the window manager reports it.
    SetClientSize(sizer->ComputeFittingClientSize(this));
    CentreOn(this, main);
    SetOwner(owner);
    WxControlBase::Show();
    // While the work runs, Cancel is the only active button, so the focus starts there.
    m_cancel->SetFocus();
    return true;
}

bool WxProgressDialog::IsGoing() {
    // True between Destroy and the actual deletion; without an application object it is false.
    return wxTheApp && wxTheApp->IsScheduledForDestruction(static_cast<wxDialog*>(this));
}

void WxProgressDialog::Activate() {
    SetActiveByte(true);
}

void WxProgressDialog::Deactivate() {
    SetActiveByte(false);
}

void WxProgressDialog::SetProgressTitle(const std::string& text) {
    SetProgressLabel(text);
    ProcessPending();
}

void WxProgressDialog::SetProgressLabel(const std::string& text) {
    WxTopLevelControl::SetLabel(text);
    // Heard as a dialog with its title, not as a plain window.
    PresentAsDialog(this, ToWxString(text));
}

void WxProgressDialog::AddMessage(const std::string& text) {
    if (!IsRunning()) return;
    // A blank line separates the messages.
    if (!m_messages->IsEmpty()) m_messages->AppendText("\n\n");
    // A leading '!' marks a warning: "!Disk full" appears in red as "Disk full". Other text is set
    // back to the box's own colour, because the default style carries over to later appends.
    const bool warning = !text.empty() && text[0] == '!';
    m_messages->SetDefaultStyle(wxTextAttr(warning ? *wxRED : m_messages->GetForegroundColour()));
    const wxString shown = ToWxString(warning ? text.substr(1) : text);
    m_messages->AppendText(shown);
    m_messages->ShowPosition(m_messages->GetLastPosition());
    // The steps go into a box that never has the focus: a screen reader is
    // told each one as it comes, and the last is read with OK at the end.
    if (!shown.empty()) {
        TellAtFocus(this, shown);
        m_lastMessage = shown;
    }
    ProcessPending();
}

void WxProgressDialog::ShowPercent(long percent) {
    if (!IsRunning()) return;
    m_percent->SetLabel(PercentText(percent));
    // The gauge is clamped: -5 shows 0 and 130 shows 100.
    const int shown = percent < 0 ? 0 : percent > 100 ? 100 : static_cast<int>(percent);
    m_gauge->SetValue(shown);
    SetAccessibleName(m_percent, wxString::Format("Nu: %d%%", shown));
    ProcessPending();
}

void WxProgressDialog::ProcessPending() {
    // A handler run by the yield may report progress again.
    if (m_yielding || IsGoing()) return;
    // The yield can run handlers that delete this dialog; the weak reference keeps the flag from
    // being written into freed memory.
    wxWeakRef<WxProgressDialog> self(this);
    m_yielding = true;
    // wxSafeYield with true handles only pending events and turns input to other windows off
    // meanwhile.
    wxSafeYield(this, true);
    if (self) m_yielding = false;
}

void WxProgressDialog::WaitForOk() {
    if (!IsRunning()) return;
    m_cancel->Disable();
    m_ok->Enable();
    m_ok->SetFocus();
    RunModalLoop();
}

bool WxProgressDialog::RunModal() {
    if (IsRunning()) RunModalLoop();
    return m_cancelled;
}

void WxProgressDialog::RunModalLoop() {
    // No nested modal loop, and none on a dialog that is being destroyed.
    if (IsModal() || IsGoing()) return;
    BusyCursorPause pause(kBusyPauseLimit);
    ShowModal();
    // Ending the modal loop hides the dialog; it stays until it is closed.
    if (!IsGoing()) wxDialog::Show();
}

void WxProgressDialog::EndModalIfRunning() {
    // The code passed to EndModal is unused: callers read the OK and cancel flags instead.
    if (IsModal()) EndModal(0);
}

void WxProgressDialog::ShowHelp() {
    // The topic goes to the help tool as decimal text, e.g. 42 as "42".
    if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolHelp, std::to_string(m_helpTopic));
}

void WxProgressDialog::EnableHelp(int topic) {
    if (!IsRunning()) return;
    // A negative topic keeps the earlier topic but still turns the button on.
    if (topic >= 0) m_helpTopic = topic;
    m_help->Enable();
}

void WxProgressDialog::Done() {
    if (!IsRunning()) return;
    // The work ended, whether it succeeded or not: the bar shows the end.
    ShowPercent(100);
    SetAccessibleDescription(m_ok, m_lastMessage);
    m_cancel->Disable();
    m_ok->Enable();
    m_ok->SetFocus();
}

void WxProgressDialog::HideButtons() {
    // Hides the whole button row and shrinks the dialog to what remains.
    GetSizer()->Show(m_buttonRow, false);
    SetClientSize(GetSizer()->ComputeFittingClientSize(this));
}

void WxProgressDialog::OnOk(wxCommandEvent&) {
    m_okPressed = true;
    EndModalIfRunning();
}

void WxProgressDialog::OnHelp(wxCommandEvent&) {
    ShowHelp();
}

void WxProgressDialog::OnCancel(wxCommandEvent&) {
    Cancel();
}

void WxProgressDialog::Cancel() {
    // Without a modal loop only the flag is set; the work sees it through Poll or IsCancelled.
    m_cancelled = true;
    EndModalIfRunning();
}

void WxProgressDialog::OnClose(wxCloseEvent& event) {
    // The dialog closes with its container; the close box cancels.
    Cancel();
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    // Reached only for a close that cannot be vetoed.
    WxTopLevelControl::Destroy();
}

void WxProgressDialog::OnCharHook(wxKeyEvent& event) {
    // Escape cancels but does not close the dialog; every other key goes on as usual.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Cancel();
        return;
    }
    event.Skip();
}

WxProgressDialog* GetProgressDialog() {
    // Null while no dialog exists or while it is being destroyed.
    return g_dialog && !g_dialog->IsGoing() ? g_dialog : nullptr;
}

std::unique_ptr<CProgressWindow> GetProgressInterface(int helpTopic) {
    WxProgressDialog* dialog = GetProgressDialog();
    // Callers get an empty pointer and must check it.
    if (!dialog) return nullptr;
    dialog->SetHelpTopic(helpTopic);
    // The returned object does not own the dialog; it only refers to it weakly.
    return std::make_unique<WxProgressWindow>(dialog);
}
