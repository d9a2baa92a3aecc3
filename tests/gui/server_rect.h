// What the X server says of a top-level window of this process, found by its
// title: where its client area stands and how large it is, and which
// window owns it. A window
// manager may move and resize a window after the toolkit asked for its
// place; this is where it ended.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Now (empty when no one shown window of this process has its title).
wxRect ServerRectNow(const wxTopLevelWindow* window);
// The same of an X window, of any process.
wxRect ServerRectNow(unsigned long window);
// Once a window manager has finished placing the window: two readings a
// little apart agree.
wxRect ServerRect(const wxTopLevelWindow* window);

// The window's X window (0 when no one shown window of this process has its
// title).
unsigned long ServerWindow(const wxTopLevelWindow* window);
// The X window that the X window is transient for (WM_TRANSIENT_FOR, the
// owner that the window manager keeps it with), 0 for none.
unsigned long ServerOwner(unsigned long window);

class wxImage;

// The window's client area as the screen shows it: the root window's
// image there, which a compositing window manager draws from the windows'
// own pictures.
wxImage ShownPicture(const wxTopLevelWindow* window);
// The client area as the window drew it itself: the window's own image,
// which a compositing window manager keeps off the screen.
wxImage DrawnPicture(const wxTopLevelWindow* window);
// How many pixels differ between two pictures of one size; -1 when either
// is missing or their sizes differ.
int DifferentPixels(const wxImage& one, const wxImage& other);
