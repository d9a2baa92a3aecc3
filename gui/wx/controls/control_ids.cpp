/*
 * Window ids are mapped to their controls in one function-local static map, so controls can be
 * found again from a toolkit window.
 */
#include "gui/wx/controls/control_ids.h"

#include <unordered_map>

#include <wx/window.h>

#include "gui/wx/controls/control_base.h"

namespace {

std::unordered_map<int, WxControlBase*>& IdMap() {
    // Created on first use with room for 100 buckets.
    static std::unordered_map<int, WxControlBase*> map(100);
    return map;
}

}  // namespace

int NewControlId(WxControlBase* control) {
    const int id = wxWindow::NewControlId();
    // A recycled id replaces the control stored under it.
    IdMap()[id] = control;
    return id;
}

void UnregisterControlId(int id) {
    IdMap().erase(id);
}

WxControlBase* ControlFromWindow(const wxWindow* window) {
    // A window being deleted gives null even while its id is still registered.
    if (!window || window->IsBeingDeleted()) return nullptr;
    const auto found = IdMap().find(window->GetId());
    if (found == IdMap().end()) return nullptr;
    // An id the toolkit recycled for a window of someone else is not ours.
    return found->second->GetWindow() == window ? found->second : nullptr;
}

WxControlBase* ParentControl(const WxControlBase* control) {
    if (!control || !control->GetWindow()) return nullptr;
    return ControlFromWindow(control->GetWindow()->GetParent());
}

int RegisteredControlCount() {
    return static_cast<int>(IdMap().size());
}

void ResetControlIdsForTesting() {
    IdMap().clear();
}
