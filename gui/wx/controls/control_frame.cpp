/*
 * A scrolled window that keeps its scroll rates and per-direction line counts, turns line-up and
 * line-down scroll events into moves of that many units, scrolls a descendant control into view,
 * and follows one main child. SetMainChild and ForgetMainChild keep m_mainChild and m_mainWindow
 * set or cleared together, and the main window's destroy event is bound only while it is stored.
 * OnChildDestroyed and the destructor both go through ForgetMainChild, so a later destroy event
 * never reaches a forgotten frame.
 */
#include "gui/wx/controls/control_frame.h"

#include <wx/sizer.h>

WxControlFrame::WxControlFrame() : WxControlBase(this, true) {
    (void)m_activated;
    Bind(wxEVT_SCROLLWIN_LINEUP, &WxControlFrame::OnScrollLine, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &WxControlFrame::OnScrollLine, this);
}

void WxControlFrame::SetScrollRate(int horizontal, int vertical) {
    m_rateX = horizontal;
    m_rateY = vertical;
    wxScrolledWindow::SetScrollRate(horizontal, vertical);
    EnableScrolling(horizontal > 0, vertical > 0);
}

void WxControlFrame::SetLineCounts(int horizontal, int vertical) {
    // A count below 1 becomes 1, so a line event always moves by at least one unit.
    m_linesX = horizontal > 0 ? horizontal : 1;
    m_linesY = vertical > 0 ? vertical : 1;
}

void WxControlFrame::ScrollToControl(CControl* control) {
    auto* target = dynamic_cast<WxControlBase*>(control);
    if ((m_rateX <= 0 && m_rateY <= 0) || !target || target == this || !target->GetWindow()) return;

    // The control's rectangle relative to this frame's scrolled area.
    wxWindow* window = target->GetWindow();
    wxPoint offset = window->GetPosition();
    wxWindow* parent = window->GetParent();
    while (parent && parent != this) {
        offset += parent->GetPosition();
        parent = parent->GetParent();
    }
    // The walk reached the top without meeting this frame, so the control lies outside it and
    // nothing scrolls.
    if (parent != this) return;
    // CalcUnscrolledPosition moves the on-screen offset into virtual-area pixels, the same space
    // as the view start times the unit size.
    const wxRect rect(CalcUnscrolledPosition(offset), window->GetSize());

    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    int startX = 0, startY = 0;
    GetViewStart(&startX, &startY);
    const wxSize client = GetClientSize();
    int left = startX * unitX, top = startY * unitY;
    // Right and bottom are fitted first and left and top last, so a control larger than the client
    // area shows its top-left corner. Example: client height 100, top 0, control y 150..199: 199
    // >= 100 gives top = 199 + 1 - 100 = 100.
    if (rect.GetRight() >= left + client.x) left = rect.GetRight() + 1 - client.x;
    if (rect.GetBottom() >= top + client.y) top = rect.GetBottom() + 1 - client.y;
    if (rect.x < left) left = rect.x;
    if (rect.y < top) top = rect.y;
    // Pixels become scroll units by integer division, e.g. top 100 with 10 pixels per unit scrolls
    // to unit 10; -1 leaves an axis without units unchanged.
    Scroll(unitX > 0 ? left / unitX : -1, unitY > 0 ? top / unitY : -1);
}

void WxControlFrame::FitToChildren() {
    wxSizer* sizer = GetSizer();
    if (!sizer) return;
    const wxSize minimum = sizer->GetMinSize();
    SetVirtualSize(minimum);
    const wxSize client = GetClientSize();
    const wxSize virtualSize = GetVirtualSize();
    // FitInside runs only when the client area is smaller than the sizer's minimum or larger than
    // the virtual size.
    if (client.x < minimum.x || client.y < minimum.y || client.x > virtualSize.x || client.y > virtualSize.y) {
        sizer->FitInside(this);
    }
}

WxControlFrame::~WxControlFrame() {
    ForgetMainChild();
}

WxControlBase* WxControlFrame::SetMainChild(WxControlBase* child) {
    WxControlBase* old = m_mainChild;
    // A null child or the stored one changes nothing; the call then only answers the current main
    // child.
    if (child && child != old) {
        ForgetMainChild();
        m_mainChild = child;
        m_mainWindow = child->GetWindow();
        if (m_mainWindow) m_mainWindow->Bind(wxEVT_DESTROY, &WxControlFrame::OnChildDestroyed, this);
    }
    return old;
}

void WxControlFrame::ForgetMainChild() {
    if (m_mainWindow) m_mainWindow->Unbind(wxEVT_DESTROY, &WxControlFrame::OnChildDestroyed, this);
    m_mainWindow = nullptr;
    m_mainChild = nullptr;
}

void WxControlFrame::OnScrollLine(wxScrollWinEvent& event) {
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    const int lines = vertical ? m_linesY : m_linesX;
    // Only the two line events are bound, so anything but line-up counts as line-down.
    const int direction = event.GetEventType() == wxEVT_SCROLLWIN_LINEUP ? -1 : 1;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    if (vertical) {
        Scroll(-1, y + direction * lines);
    } else {
        Scroll(x + direction * lines, -1);
    }
}

void WxControlFrame::OnChildDestroyed(wxWindowDestroyEvent& event) {
    if (m_mainWindow && event.GetEventObject() == m_mainWindow) {
        ForgetMainChild();
        // The child is forgotten before the hook runs, so OnMainChildGone already sees no main
        // child.
        OnMainChildGone();
    }
    // Skip lets other handlers of the destroy event run as well.
    event.Skip();
}
