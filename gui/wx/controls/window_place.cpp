/*
 * Works out where a top-level window goes from displays and client areas: the work area of the
 * display showing a window, a window's client rectangle on screen, and what its top-level frame
 * adds. CentredPosition combines these, and CentreOn and LargestClientSize build on it. KeepOver
 * and ReportedSize go to GTK directly, for the owner link and the size the X server last reported.
 */
#include "gui/wx/controls/window_place.h"

#include <gtk/gtk.h>

#include <algorithm>

#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// The frame's left and top edges. The toolkit gives only the frame's whole
// width and height; the side edges are taken as equal and the rest of the
// height as the title bar.
wxPoint FrameOffset(const wxSize& allowance) {
    // E.g. allowance (10, 40): left edge 5, top edge 40 - 5 = 35; a top below 0 is raised to 0.
    const int side = allowance.x / 2;
    return wxPoint(side, std::max(0, allowance.y - side));
}

}  // namespace

wxSize ReportedSize(const wxTopLevelWindow* window) {
    GdkWindow* native = window && window->GetHandle() ? gtk_widget_get_window(window->GetHandle()) : nullptr;
    if (!native) return wxSize();
    return wxSize(gdk_window_get_width(native), gdk_window_get_height(native));
}

void KeepOver(wxTopLevelWindow* window, const wxWindow* owner) {
    const wxWindow* top = owner ? wxGetTopLevelParent(const_cast<wxWindow*>(owner)) : nullptr;
    // No link is made when the window is its owner's own top-level window, or when either has no
    // native widget yet.
    if (!window || !top || top == window || !window->GetHandle() || !top->GetHandle()) return;
    gtk_window_set_transient_for(GTK_WINDOW(window->GetHandle()), GTK_WINDOW(top->GetHandle()));
}

wxRect WorkAreaOf(const wxWindow* window) {
    int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

wxRect ClientAreaOnScreen(const wxWindow* window) {
    if (!window) return WorkAreaOf(nullptr);
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

wxSize FrameAllowance(const wxWindow* window) {
    const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    if (!top) return wxSize(0, 0);
    const wxSize allowance = top->GetSize() - top->GetClientSize();
    // A frame smaller than its client area counts as 0 on that axis.
    return wxSize(std::max(0, allowance.x), std::max(0, allowance.y));
}

wxPoint CentredPosition(const wxWindow* over, const wxSize& clientSize) {
    const wxRect area = WorkAreaOf(over);
    const wxRect target = ClientAreaOnScreen(over);
    const wxSize allowance = FrameAllowance(over);
    const wxPoint offset = FrameOffset(allowance);
    const wxSize frame = clientSize + allowance;
    // E.g. target x 100 and width 800, client width 400, left edge 5: x = 100 + 200 - 5 = 295.
    const int x = target.x + (target.width - clientSize.x) / 2 - offset.x;
    const int y = target.y + (target.height - clientSize.y) / 2 - offset.y;
    // min keeps the far frame edge inside, then max wins. E.g. an area from 0 with right edge 1919
    // and a frame 410 wide gives a limit of 1920 - 410 = 1510.
    return wxPoint(std::max(area.x, std::min(x, area.GetRight() + 1 - frame.x)),
                   std::max(area.y, std::min(y, area.GetBottom() + 1 - frame.y)));
}

void CentreOn(wxTopLevelWindow* window, const wxWindow* over) {
    if (window) window->Move(CentredPosition(over, window->GetClientSize()));
}

wxSize LargestClientSize(const wxWindow* over) {
    const wxSize room = WorkAreaOf(over).GetSize() - FrameAllowance(over);
    // At least 1 on each axis, so a work area smaller than the frame still gives a positive size.
    return wxSize(std::max(1, room.x), std::max(1, room.y));
}
