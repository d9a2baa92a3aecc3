#include "gui/wx/controls/keyboard_handover.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/toplevel.h>

void HandKeyboardTo(wxTopLevelWindow* window) {
    if (!window || !window->IsShown() || !window->GetHandle()) return;
    GdkWindow* native = gtk_widget_get_window(window->GetHandle());
    if (!native || !GDK_IS_X11_WINDOW(native) || !gdk_window_is_viewable(native)) return;
    GdkDisplay* display = gdk_window_get_display(native);
    // A window the window manager unmapped meanwhile refuses the focus:
    // nothing lost then, the window manager hands the keyboard over.
    // The time of the person's last key or click: the X server ignores a
    // focus request older than the focus it has, and window managers hold
    // one without a time (CurrentTime) for stealing.
    const guint32 time = gdk_x11_display_get_user_time(display);
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(native), RevertToParent, time);
    gdk_x11_display_error_trap_pop_ignored(display);
}
