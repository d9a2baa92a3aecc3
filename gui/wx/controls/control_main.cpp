/*
 * Builds and runs the application's main frame. Build creates and styles the frame and binds its
 * handlers; LayoutChildren, called later, sizes the frame from the window settings and places the
 * menu panel, context pane, content area and tool bar into sizers once. Activate and Deactivate
 * set the active flag and queue an activate event. OnActivate, also reached from the toolkit,
 * moves the focus into the window or to a pop-up in front of it, and remembers the focused control
 * while the window is inactive. Closing asks the owner through Stop, and a size change that alters
 * the scale factor rebuilds the screen after the event.
 */
#include "gui/wx/controls/control_main.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

WxControlMain::WxControlMain(const std::string& title) : WxTopLevelControl(title, this, true) {}

bool WxControlMain::Build(CControlOwner* owner) {
    StyleBeforeCreation(this, nullptr, GetNormalFont(), ToWxColour(GetColour(19)), ToWxColour(GetColour(10)));
    // The frame starts at size 0 by 0; LayoutChildren gives it its real size.
    if (!Create(nullptr, GetId(), ToWxString(WxTopLevelControl::GetTitle()), wxDefaultPosition, wxSize(0, 0),
                wxDEFAULT_FRAME_STYLE, wxEmptyString))
        return false;
    HideUntilShown();
    SetProgramIcon(this);
    // Only the exit command goes to OnExitCommand.
    Bind(wxEVT_MENU, &WxControlMain::OnExitCommand, this, wxID_EXIT);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlMain::OnClose, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlMain::OnSysColourChanged, this);
    Bind(wxEVT_SIZE, &WxControlMain::OnSize, this);
    Bind(wxEVT_MOVE, &WxControlMain::OnMove, this);
    Bind(wxEVT_ACTIVATE, &WxControlMain::OnActivate, this);
    Centre(wxBOTH);
    if (wxTheApp) wxTheApp->SetTopWindow(this);
    SetOwner(owner);
    return true;
}

bool WxControlMain::LayoutChildren() {
    // A sizer means the layout is already done, so later calls do nothing.
    if (GetSizer()) return true;
    // The frame stays hidden while it is resized, centred and filled, and is shown only at the
    // end.
    wxFrame::Hide();
    const wxSize size(WindowWidth(), WindowHeight());
    SetMinSize(size);
    SetSize(size);
    Centre(wxBOTH);

    // Of the spare width, the menu panel gets one part and the column gets two. For example, 900
    // spare pixels give 300 and 600.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (WxControlBase* menu = GetMenuPanel()) row->Add(menu->GetWindow(), 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The context pane and tool bar keep their own heights, and the content area takes the height
    // that is left.
    if (WxControlBase* pane = GetContextPane()) column->Add(pane->GetWindow(), 0, wxEXPAND);
    if (WxControlBase* area = GetContentArea()) column->Add(area->GetWindow(), 1, wxEXPAND);
    if (WxControlBase* toolbar = GetToolbar()) column->Add(toolbar->GetWindow(), 0, wxEXPAND);
    row->Add(column, 2, wxEXPAND);
    SetSizer(row);
    wxFrame::Show();
    return true;
}

void WxControlMain::Activate() {
    // An active window gets no second activate event.
    if (WxTopLevelControl::IsActive()) return;
    SetActiveByte(true);
    // The event is queued, not handled now: OnActivate runs later from the event loop.
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlMain::Deactivate() {
    if (!WxTopLevelControl::IsActive()) return;
    SetActiveByte(false);
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlMain::SetStatusText(WxControlBase* control) {
    // Outside screen-reader mode any status bar is taken off the frame and destroyed.
    if (!GetDisplaySettings().IsScreenReaderMode()) {
        if (wxStatusBar* bar = GetStatusBar()) {
            SetStatusBar(nullptr);
            bar->Destroy();
        }
        return;
    }
    // The bar is made on first use with two fields: help text in field 0 and description in field
    // 1.
    if (!GetStatusBar()) CreateStatusBar(2, wxSTB_SIZEGRIP, wxID_ANY, "status_line");
    // While OnActivate runs, and for a null control, the fields keep their text.
    if (m_activating || !control) return;
    wxFrame::SetStatusText(ToWxString(control->GetHelpText()), 0);
    wxFrame::SetStatusText(ToWxString(control->GetDescription()), 1);
}

void WxControlMain::SetFullScreen(bool on) {
    ShowFullScreen(on, wxFULLSCREEN_ALL);
}

void WxControlMain::OnExitCommand(wxCommandEvent& event) {
    CControlOwner* owner = GetOwner();
    // The toolkit goes on with the exit only when there is no owner or the owner agrees to stop.
    if (!owner || owner->Stop()) event.Skip();
}

void WxControlMain::OnClose(wxCloseEvent& event) {
    // m_closing is set while the first close waits on the owner's Stop.
    if (m_closing) {
        // A second close while the first one asks its question.
        if (event.CanVeto()) event.Veto();
        return;
    }
    m_closing = true;
    CControlOwner* owner = GetOwner();
    // Stop is called only for a close that can be vetoed. A forced close goes straight on to
    // destruction without asking the owner.
    if (event.CanVeto() && owner && !owner->Stop()) {
        event.Veto();
        // The flag is cleared so a later close asks the owner again.
        m_closing = false;
        return;
    }
    // A splash still on screen would keep the program running after its
    // window has gone.
    if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
    WxTopLevelControl::Destroy();
}

void WxControlMain::OnSysColourChanged(wxSysColourChangedEvent& event) {
    // Stored bitmaps are dropped when the system colours change.
    if (CBitmapStore* store = GetBitmapStore()) store->ClearBitmaps();
    event.Skip();
}

void WxControlMain::OnSize(wxSizeEvent& event) {
    CDisplaySettings& settings = GetDisplaySettings();
    const int before = settings.GetScale();
    const wxSize size = GetClientSize();
    // The scale factor is worked out from the new client size and compared with the one before.
    if (settings.ComputeScaleFactor(size.x, size.y) != before) {
        // Controls made while the toolkit hands out sizes would keep the
        // default size: the screen is made anew after this event.
        CallAfter([this] {
            if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->ApplyNewScale();
            RefreshAll();
        });
    }
    event.Skip();
}

void WxControlMain::OnMove(wxMoveEvent& event) {
    // Without a window manager the toolkit makes a window full screen by
    // moving it to minus its old position, which leaves it partly off the
    // screen: it goes back to the screen's origin.
    const wxPoint place = GetPosition();
    // Only in full-screen mode; a window that is not full screen may stand at a negative position.
    if (IsFullScreen() && (place.x < 0 || place.y < 0)) Move(0, 0);
    event.Skip();
}

void WxControlMain::OnActivate(wxActivateEvent& event) {
    // The refresh happens on every activate event, even one that arrives while another is being
    // handled.
    Refresh(true);
    // This guard stops a nested activate event, raised by the focus changes below, from running
    // the handler a second time.
    if (m_activating) return;
    m_activating = true;
    m_lastActive = event.GetActive();
    if (m_lastActive) {
        // Only when the main window is the front top-level control does the focus move into it, to
        // the control that FocusOnActivation picks from the remembered one.
        if (GetTopLevelControl() == this) {
            CControl* target = FocusOnActivation(this, m_rememberedFocus);
            // m_refocusing also keeps a deactivation that arrives during SetFocusControl from
            // overwriting the remembered focus.
            if (target && !m_refocusing) {
                m_refocusing = true;
                SetFocusControl(target, true);
                m_refocusing = false;
            }
        } else if (WxTopLevelControl* top = GetTopLevelControl()) {
            // A pop-up stays in front of the main window.
            top->Activate();
        }
        // The remembered control is released with RememberFocus false and then cleared.
        if (m_rememberedFocus) RememberFocus(m_rememberedFocus, false);
        m_rememberedFocus = nullptr;
    } else if (!m_refocusing) {
        // On deactivation the focused control is kept and marked with RememberFocus true.
        m_rememberedFocus = GetFocusControl();
        if (m_rememberedFocus) RememberFocus(m_rememberedFocus, true);
    }
    m_activating = false;
}
