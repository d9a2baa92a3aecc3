#include "gui/wx/controls/window_place.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/window.h>

wxRect WorkAreaOf(const wxWindow* window) {
    int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

wxPoint CentredPosition(const wxWindow* over, const wxSize& size) {
    const wxRect area = WorkAreaOf(over);
    const wxRect target = over ? over->GetScreenRect() : area;
    const int x = target.x + (target.width - size.x) / 2;
    const int y = target.y + (target.height - size.y) / 2;
    return wxPoint(std::max(area.x, std::min(x, area.GetRight() + 1 - size.x)),
                   std::max(area.y, std::min(y, area.GetBottom() + 1 - size.y)));
}

void CentreOn(wxWindow* window, const wxWindow* over) {
    if (window) window->Move(CentredPosition(over, window->GetSize()));
}
