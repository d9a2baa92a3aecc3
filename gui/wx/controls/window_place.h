// Where a top-level window opens: centred on the window it belongs to, and
// kept on the screen that window is on.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The work area (the screen less panels and docks) of the display that
// shows the window; the first display's when none does.
wxRect WorkAreaOf(const wxWindow* window);
// The top-left corner that centres a frame of the size on `over` (on the
// work area when null), moved in as far as needed to keep the frame on the
// work area; a frame larger than the area keeps its top-left corner on it.
wxPoint CentredPosition(const wxWindow* over, const wxSize& size);
// Moves the top-level window there for its present size.
void CentreOn(wxWindow* window, const wxWindow* over);
