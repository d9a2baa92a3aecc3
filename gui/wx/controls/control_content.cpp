#include "gui/wx/controls/control_content.h"

#include <gtk/gtk.h>

#include <algorithm>

#include <wx/sizer.h>
#include <wx/weakref.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/control_arrow.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlContent, wxScrolledWindow);

WxControlContent::~WxControlContent() {
    ReleaseCommitBar();
}

void WxControlContent::ReleaseCommitBar() {
    if (m_commitWindow) m_commitWindow->Unbind(wxEVT_DESTROY, &WxControlContent::OnPartDestroyed, this);
    m_commitWindow = nullptr;
    m_commitBar = nullptr;
}

void WxControlContent::DropLayout() {
    if (GetSizer()) SetSizer(nullptr);
}

bool WxControlContent::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    const CDisplaySettings& settings = GetDisplaySettings();
    const long border =
        settings.IsSystemColourMode() || settings.IsScreenReaderMode() ? wxBORDER_SUNKEN : wxBORDER_NONE;
    StyleBeforeCreation(this, parent, wxNullFont, Foreground(), Background());
    if (!wxScrolledWindow::Create(parent, GetId(), CreationPosition(), wxDefaultSize,
                                  wxVSCROLL | wxWANTS_CHARS | border, "Content"))
        return false;
    HideUntilShown();
    if (WxTopLevelControl* top = GetTopLevelControl()) top->SetContentArea(this);
    Bind(ControlEvent::Navigate, &WxControlContent::OnNavigate, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &WxControlContent::OnScrollPage, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &WxControlContent::OnScrollPage, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContent::OnSysColourChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlContent::ApplyColours() {
    SetForegroundColour(Foreground());
    SetBackgroundColour(Background());
}

wxColour WxControlContent::Foreground() const {
    return ToWxColour(GetColour(m_foregroundSlot));
}

wxColour WxControlContent::Background() const {
    return m_explicitBackground ? m_explicit : ToWxColour(GetColour(m_backgroundSlot));
}

WxControlBase* WxControlContent::AttachCommitBar(WxControlBase* bar) {
    WxControlBase* old = m_commitBar;
    if (bar && bar != old) {
        ReleaseCommitBar();
        m_commitBar = bar;
        m_commitWindow = bar->GetWindow();
        if (m_commitWindow) m_commitWindow->Bind(wxEVT_DESTROY, &WxControlContent::OnPartDestroyed, this);
        // A new bar is placed by the next layout.
        DropLayout();
    }
    return old;
}

void WxControlContent::SetBackground(int kind, uint32_t colour) {
    m_explicitBackground = kind == 7;
    if (m_explicitBackground) {
        m_explicit = ExplicitColour(colour);
    } else {
        m_backgroundSlot = kind == 4 ? 9 : kind == 5 ? 11 : 10;
    }
    ApplyColours();
}

namespace {

void ForgetWindowRef(gpointer window, GClosure*) {
    delete static_cast<wxWindowRef*>(window);
}

// Once: the frame being drawn is done, the window is drawn whole in the next.
void DrawWholeAfterFrame(GdkFrameClock* clock, gpointer window) {
    wxWindow* top = static_cast<wxWindowRef*>(window)->get();
    g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(DrawWholeAfterFrame), window);
    if (top) top->Refresh();
}

}  // namespace

bool WxControlContent::LayoutChildren() {
    if (GetSizer()) return true;
    if (!GetMainChild()) {
        for (wxWindow* child : GetChildren()) {
            WxControlBase* control = ControlFromWindow(child);
            if (control && control != m_commitBar && !child->IsBeingDeleted()) {
                SetMainChild(control);
                break;
            }
        }
    }
    m_newScreen = true;
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (WxControlBase* screen = GetMainChild()) column->Add(screen->GetWindow(), 1, wxEXPAND);
    if (m_commitBar) column->Add(m_commitBar->GetWindow(), 0, wxEXPAND);
    SetSizer(column);
    SetScrollRate(0, ScaleLength(15));
    Scroll(0, 0);
    SetVirtualSize(0, 0);
    column->FitInside(this);
    return true;
}

void WxControlContent::FitToChildren() {
    WxControlFrame::FitToChildren();
    if (m_arrowsPending) return;
    m_arrowsPending = true;
    // The rows are placed by the layout that follows this fit.
    CallAfter([this] {
        m_arrowsPending = false;
        WxControlArrow::RepositionAll();
        if (m_newScreen) DrawWindowWholeAnew();
    });
}

void WxControlContent::DrawWindowWholeAnew() {
    // Under a compositing window manager (metacity's, mutter's) the desktop
    // shows the manager's copy of the window, kept up to date from the
    // changes the X server reports to it. Of the frame in which the toolkit
    // draws a new screen, every part of the window new, the server reported
    // no change (the window is 24 bits deep inside the manager's 32-bit
    // frame, which the server fills itself), and the desktop went on showing
    // the old screen under the new title. Drawn whole once more in a frame
    // of its own, after that one, the change is reported and shown.
    m_newScreen = false;
    wxWindow* top = wxGetTopLevelParent(this);
    GdkWindow* native = top && top->GetHandle() ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    GdkFrameClock* clock = native ? gdk_window_get_frame_clock(native) : nullptr;
    if (!clock) {
        if (top) top->Refresh();
        return;
    }
    g_signal_connect_data(clock, "after-paint", G_CALLBACK(DrawWholeAfterFrame), new wxWindowRef(top), ForgetWindowRef,
                          GConnectFlags(0));
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
}

void WxControlContent::OnNavigate(wxCommandEvent& event) {
    CControlOwner* owner = GetOwner();
    if (!owner) return;
    // PageMove answers false when the view cannot move that way.
    const int direction = event.GetInt();
    if (direction == 1 || direction == 2) owner->PageMove(direction);
}

void WxControlContent::OnScrollPage(wxScrollWinEvent& event) {
    if (event.GetOrientation() != wxVERTICAL) {
        event.Skip();
        return;
    }
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY <= 0) return;
    const int page = std::max(1, GetClientSize().y / unitY);
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    Scroll(-1, event.GetEventType() == wxEVT_SCROLLWIN_PAGEUP ? std::max(0, y - page) : y + page);
}

void WxControlContent::OnSysColourChanged(wxSysColourChangedEvent& event) {
    ApplyColours();
    Refresh(true);
    event.Skip();
}

// Each screen shown brings a new screen panel (and a page may bring a new
// commit bar): when a part dies the layout goes with it, so that the next
// layout places the new part instead of leaving it unplaced.
void WxControlContent::OnPartDestroyed(wxWindowDestroyEvent& event) {
    if (m_commitWindow && event.GetEventObject() == m_commitWindow) {
        ReleaseCommitBar();
        DropLayout();
    }
    event.Skip();
}

void WxControlContent::OnMainChildGone() {
    DropLayout();
}
