#include "server_rect.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <wx/toplevel.h>

#include "gui_test_support.h"

// The X headers define plain macro names (None, Bool, Status): after every
// other header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

unsigned long ServerWindow(const wxTopLevelWindow* window) {
    const std::vector<unsigned long> ids =
        FindWindowsByTitle(window->GetTitle().ToStdString(wxConvUTF8), nullptr, getpid());
    return ids.size() == 1 ? ids[0] : 0;
}

unsigned long ServerOwner(unsigned long window) {
    Display* display = window ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return 0;
    Window owner = 0;
    if (!XGetTransientForHint(display, window, &owner)) owner = 0;
    XCloseDisplay(display);
    return owner;
}

wxRect ServerRectNow(const wxTopLevelWindow* window) {
    return ServerRectNow(ServerWindow(window));
}

wxRect ServerRectNow(unsigned long id) {
    if (!id) return wxRect();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxRect();
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    wxRect rect;
    if (XGetWindowAttributes(display, id, &attributes) &&
        XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child))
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
