/*
 * Reads, through Xlib, where the X server has placed this process's top-level windows and what
 * they show. A window is found either by its title, limited to this process id, or through GTK's
 * own X window when a picture is taken. ServerRectNow maps the window's origin to root coordinates
 * and takes its size from its attributes, and ServerRect repeats that reading until it settles.
 * The pictures come from XGetImage on the root (what the screen shows) or on the window itself,
 * are turned into RGB by the image's colour masks, and are compared by DifferentPixels. The
 * functions that call Xlib directly each open and close their own display connection.
 */
#include "server_rect.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/toplevel.h>

#include "gui_test_support.h"

// The X headers define plain macro names (None, Bool, Status): after every
// other header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

unsigned long ServerWindow(const wxTopLevelWindow* window) {
    const std::vector<unsigned long> ids =
        FindWindowsByTitle(window->GetTitle().ToStdString(wxConvUTF8), nullptr, getpid());
    // Gives 0 both when no window matches and when several share the title, so a caller never acts
    // on an ambiguous match.
    return ids.size() == 1 ? ids[0] : 0;
}

unsigned long ServerOwner(unsigned long window) {
    // A zero window skips opening the display; 0 is also returned when the display cannot be
    // opened.
    Display* display = window ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return 0;
    Window owner = 0;
    // The hint call returns zero when the window has no WM_TRANSIENT_FOR, and owner is reset so
    // nothing partial is returned.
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
    // The window's (0,0) is translated to root coordinates, so the position holds even when a
    // window manager frame has reparented the window; if either call fails the rect stays empty.
    if (XGetWindowAttributes(display, id, &attributes) &&
        XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        rect = wxRect(x, y, attributes.width, attributes.height);
    XCloseDisplay(display);
    return rect;
}

wxRect ServerRect(const wxTopLevelWindow* window) {
    wxRect last = ServerRectNow(window);
    // At most 60 rounds of 50 ms, about three seconds, after which the last reading is returned
    // even if it never settled.
    for (int tries = 0; tries < 60; ++tries) {
        Pump(50);
        const wxRect now = ServerRectNow(window);
        // An empty rect never counts as settled, so a window that is not yet mapped keeps being
        // polled.
        if (now == last && !now.IsEmpty()) return now;
        last = now;
    }
    return last;
}

namespace {

// The window's own X window, found through the toolkit rather than by its
// title, which changes with every screen.
Window OwnXWindow(const wxTopLevelWindow* window) {
    GdkWindow* native = window && window->GetHandle() ? gtk_widget_get_window(window->GetHandle()) : nullptr;
    return native && GDK_IS_X11_WINDOW(native) ? gdk_x11_window_get_xid(native) : 0;
}

// One colour's eight bits of a pixel.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
    // Masks the pixel and shifts by the mask's trailing zero bits; with mask 0xFF0000 and pixel
    // 0x123456 this gives 0x12.
    return mask ? static_cast<unsigned char>((pixel & mask) >> __builtin_ctzl(mask)) : 0;
}

// The area of the X window (the root when `of` is not the window itself)
// as a picture; an empty picture when the server gives none.
wxImage Picture(Window of, int x, int y, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxImage();
    // A width or height of zero or less skips the request and leaves the picture empty.
    XImage* image = width > 0 && height > 0 ? XGetImage(display, of, x, y, width, height, AllPlanes, ZPixmap) : nullptr;
    wxImage picture;
    if (image) {
        // The data is not cleared, since the loop below writes every byte.
        picture.Create(width, height, false);
        unsigned char* rgb = picture.GetData();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column, rgb += 3) {
                const unsigned long pixel = XGetPixel(image, column, row);
                rgb[0] = Channel(pixel, image->red_mask);
                rgb[1] = Channel(pixel, image->green_mask);
                rgb[2] = Channel(pixel, image->blue_mask);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

}  // namespace

wxImage ShownPicture(const wxTopLevelWindow* window) {
    const Window own = OwnXWindow(window);
    const wxRect area = ServerRectNow(own);
    if (area.IsEmpty()) return wxImage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxImage();
    // Only the root's id is kept; it remains valid on the server after this connection closes.
    const Window root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return Picture(root, area.x, area.y, area.width, area.height);
}

wxImage DrawnPicture(const wxTopLevelWindow* window) {
    const Window own = OwnXWindow(window);
    const wxRect area = ServerRectNow(own);
    if (area.IsEmpty()) return wxImage();
    // The window's own image is read from its origin, so the offset is 0,0 rather than the root
    // position.
    return Picture(own, 0, 0, area.width, area.height);
}

int DifferentPixels(const wxImage& one, const wxImage& other) {
    if (!one.IsOk() || !other.IsOk() || one.GetSize() != other.GetSize()) return -1;
    const unsigned char* a = one.GetData();
    const unsigned char* b = other.GetData();
    int different = 0;
    // Each pixel's three RGB bytes are compared; one differing channel counts the whole pixel
    // once.
    for (int i = 0; i < one.GetWidth() * one.GetHeight(); ++i)
        if (a[3 * i] != b[3 * i] || a[3 * i + 1] != b[3 * i + 1] || a[3 * i + 2] != b[3 * i + 2]) ++different;
    return different;
}
