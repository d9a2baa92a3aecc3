// Where a top-level window opens: centred on the window it belongs to, and
// kept on the screen that window is on.
//
// Every measure here is of client areas, where the X server shows them.
// The toolkit's idea of a window's frame (its position and outer size)
// follows the frame sizes a window manager last reported for any window of
// the kind, and some report none for a window they stop managing; a place
// worked out from the frame would then differ from one opening to the next.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The work area (the screen less panels and docks) of the display that
// shows the window; the first display's when none does.
wxRect WorkAreaOf(const wxWindow* window);
// The client area of the window on the screen.
wxRect ClientAreaOnScreen(const wxWindow* window);
// What the frame of the window's top-level window adds to its client area
// on each side: left and right in x, top and bottom in y (0 without a
// window manager, or for none).
wxSize FrameAllowance(const wxWindow* window);
// The top-left corner, as a frame position, that centres a window whose
// client area has the size on the client area of `over` (on the work area
// when null), moved in as far as needed to keep the window on the work
// area; a window larger than the area keeps its top-left corner on it. The
// frame is taken to be as wide as `over`'s.
wxPoint CentredPosition(const wxWindow* over, const wxSize& clientSize);
// Makes the top-level window transient for (owned by) the top-level window
// of `owner`: every window manager keeps it over that one. The toolkit sets
// the owner only as the window is created.
void KeepOver(wxTopLevelWindow* window, const wxWindow* owner);
// The size of the top-level window as the X server last reported it to the
// toolkit: after a window manager has answered a request for another size,
// what it gave; an empty size where that cannot be told.
wxSize ReportedSize(const wxTopLevelWindow* window);
// Moves the top-level window there for its present client size.
void CentreOn(wxTopLevelWindow* window, const wxWindow* over);
// The largest client area a window with `over`'s frame may have on the
// work area.
wxSize LargestClientSize(const wxWindow* over);
