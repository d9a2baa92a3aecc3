// What the X server says of a top-level window of this process, found by its
// title: where its client area stands and how large it is. A window
// manager may move and resize a window after the toolkit asked for its
// place; this is where it ended.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Now (empty when no one shown window of this process has its title).
wxRect ServerRectNow(const wxTopLevelWindow* window);
// Once a window manager has finished placing the window: two readings a
// little apart agree.
wxRect ServerRect(const wxTopLevelWindow* window);
