#include "gui/wx/controls/deferred_hides.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "gui/wx/controls/control_base.h"

namespace {

int g_depth = 0;
std::vector<WxControlBase*> g_waiting;
// The holder window hidden for the outermost batch; shown again at its end.
wxWindowRef g_holder;

}  // namespace

void BeginDeferredHides(WxControlBase* holder) {
    if (g_depth++ > 0) return;
    wxWindow* window = holder ? holder->GetWindow() : nullptr;
    if (window && !window->IsTopLevel() && window->IsShown()) {
        window->Hide();
        g_holder = window;
    }
}

void EndDeferredHides() {
    if (g_depth == 0 || --g_depth > 0) return;
    // Hiding one may destroy or show another: each leaves the list first.
    while (!g_waiting.empty()) {
        WxControlBase* control = g_waiting.back();
        g_waiting.pop_back();
        control->EndDeferredHide();
    }
    if (wxWindow* holder = g_holder.get()) holder->Show();
    g_holder = nullptr;
}

bool DeferHide(WxControlBase* control) {
    if (g_depth == 0) return false;
    g_waiting.push_back(control);
    return true;
}

void ForgetDeferredHide(WxControlBase* control) {
    const auto found = std::find(g_waiting.rbegin(), g_waiting.rend(), control);
    if (found != g_waiting.rend()) g_waiting.erase(std::next(found).base());
}
