#include "server_rect.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <wx/toplevel.h>

#include "gui_test_support.h"

// The X headers define plain macro names (None, Bool, Status): after every
// other header.
#include <X11/Xlib.h>

wxRect ServerRectNow(const wxTopLevelWindow* window) {
    const std::vector<unsigned long> ids =
        FindWindowsByTitle(window->GetTitle().ToStdString(wxConvUTF8), nullptr, getpid());
    if (ids.size() != 1) return wxRect();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxRect();
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    wxRect rect;
    if (XGetWindowAttributes(display, ids[0], &attributes) &&
        XTranslateCoordinates(display, ids[0], DefaultRootWindow(display), 0, 0, &x, &y, &child))
        rect = wxRect(x, y, attributes.width, attributes.height);
    XCloseDisplay(display);
    return rect;
}

wxRect ServerRect(const wxTopLevelWindow* window) {
    wxRect last = ServerRectNow(window);
    for (int tries = 0; tries < 60; ++tries) {
        Pump(50);
        const wxRect now = ServerRectNow(window);
        if (now == last && !now.IsEmpty()) return now;
        last = now;
    }
    return last;
}
