#include "gui/wx/controls/focus.h"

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
