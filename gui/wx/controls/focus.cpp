#include "gui/wx/controls/focus.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/window.h>

#include "gui/deferred_messages.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_frame.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/top_level_control.h"

namespace {

wxWindow* WindowOf(CControl* control) {
    auto* base = dynamic_cast<WxControlBase*>(control);
    return base ? base->GetWindow() : nullptr;
}

void ScrollIntoView(WxControlBase* control) {
    WxTopLevelControl* top = GetTopLevelControl();
    if (!top) return;
    for (WxControlBase* area : {top->GetContentArea(), top->GetMenuPanel()}) {
        if (auto* frame = dynamic_cast<WxControlFrame*>(area)) frame->ScrollToControl(control);
    }
}

// The toolkit asks the window manager to activate a shown top-level window
// that is not active when a control in it takes the focus, stamped with the
// time of the person's last input: before any input, with 0, which window
// managers log as a faulty request ("Buggy client") and replace by their
// own time. The window is stamped with the X server's time then instead,
// which is what they would use.
void StampActivation(wxWindow* window) {
    GtkWidget* top = window->GetHandle() ? gtk_widget_get_toplevel(window->GetHandle()) : nullptr;
    if (!top || !GTK_IS_WINDOW(top) || !gtk_widget_get_visible(top) || gtk_window_is_active(GTK_WINDOW(top))) return;
    GdkWindow* native = gtk_widget_get_window(top);
    if (!native || !GDK_IS_X11_WINDOW(native)) return;
    if (gdk_x11_display_get_user_time(gdk_window_get_display(native)) == 0)
        gdk_x11_window_set_user_time(native, gdk_x11_get_server_time(native));
}

}  // namespace

bool SetFocusControl(CControl* control, bool forced) {
    if (!control) return false;
    CFocusRecord& record = GetFocusRecord();
    wxWindow* window = WindowOf(control);
    if (!window || window->IsBeingDeleted()) {
        if (record.GetCurrent() == control) record.Forget(control);
        return false;
    }
    if (record.IsSettled(control, forced)) return true;

    const bool refocus = record.GetCurrent() == control;
    CControl* lost = record.MakeCurrent(control, window->AcceptsFocus());
    if (lost && lost != control) lost->OnFocusChanged(false);

    StampActivation(window);
    window->SetFocus();
    if (wxWindow::FindFocus() == window) {
        ScrollIntoView(dynamic_cast<WxControlBase*>(control));
    } else {
        for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent()) {
            if (parent->AcceptsFocus()) {
                parent->SetFocus();
                break;
            }
        }
        record.SetNativeFocus(false);
    }
    if (!refocus) control->OnFocusChanged(true);
    return true;
}

CControl* FocusOnActivation(wxWindow* topLevel, CControl* remembered) {
    CControl* current = GetFocusControl();
    wxWindow* window = WindowOf(current);
    if (window && !window->IsBeingDeleted() && wxGetTopLevelParent(window) == topLevel) return current;
    return IsRememberedFocus(remembered) ? remembered : nullptr;
}

void RefreshControlArea(WxControlBase* control, int x, int y, int width, int height) {
    if (!control || !control->GetWindow()) return;
    wxWindow* window = control->GetWindow();
    if (x == -1 && y == -1 && width == -1 && height == -1) {
        window->Refresh(true);
    } else {
        const wxRect rect(x, y, width, height);
        window->Refresh(true, &rect);
    }
}

void InstallFocusHandling() {
    SetRefocusFunction([](CControl* control) { SetFocusControl(control, true); });
}
