#include "gui/wx/controls/window_place.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// The frame's left and top edges. The toolkit gives only the frame's whole
// width and height; the side edges are taken as equal and the rest of the
// height as the title bar.
wxPoint FrameOffset(const wxSize& allowance) {
    const int side = allowance.x / 2;
    return wxPoint(side, std::max(0, allowance.y - side));
}

// The state bit of a window that the X server does not show.
constexpr int kWithdrawnState = 1;

template <typename Function>
Function PlatformFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Whether the X server shows the window, as its last reported state says;
// true where that cannot be told.
bool ShownByServer(wxTopLevelWindow* window) {
    using GetWindow = void* (*)(void*);
    using GetState = int (*)(void*);
    static const auto getWindow = PlatformFunction<GetWindow>("gtk_widget_get_window");
    static const auto getState = PlatformFunction<GetState>("gdk_window_get_state");
    void* native = getWindow && getState ? getWindow(window->GetHandle()) : nullptr;
    return !native || !(getState(native) & kWithdrawnState);
}

}  // namespace

void WaitUntilOnScreen(wxTopLevelWindow* window) {
    if (!window || !window->IsShown() || !window->GetHandle() || ShownByServer(window)) return;
    // Before the program's main loop runs (a notice at start), a loop of
    // its own handles the events.
    std::unique_ptr<wxEventLoopBase> own;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        own.reset(wxTheApp ? wxTheApp->GetTraits()->CreateEventLoop() : nullptr);
        loop = own.get();
    }
    if (!loop) return;
    wxEventLoopActivator active(loop);
    const wxStopWatch waited;
    while (!ShownByServer(window) && waited.Time() < 1000) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        wxMilliSleep(10);
    }
}

wxRect WorkAreaOf(const wxWindow* window) {
    int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

wxRect ClientAreaOnScreen(const wxWindow* window) {
    if (!window) return WorkAreaOf(nullptr);
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

wxSize FrameAllowance(const wxWindow* window) {
    const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    if (!top) return wxSize(0, 0);
    const wxSize allowance = top->GetSize() - top->GetClientSize();
    return wxSize(std::max(0, allowance.x), std::max(0, allowance.y));
}

wxPoint CentredPosition(const wxWindow* over, const wxSize& clientSize) {
    const wxRect area = WorkAreaOf(over);
    const wxRect target = ClientAreaOnScreen(over);
    const wxSize allowance = FrameAllowance(over);
    const wxPoint offset = FrameOffset(allowance);
    const wxSize frame = clientSize + allowance;
    const int x = target.x + (target.width - clientSize.x) / 2 - offset.x;
    const int y = target.y + (target.height - clientSize.y) / 2 - offset.y;
    return wxPoint(std::max(area.x, std::min(x, area.GetRight() + 1 - frame.x)),
                   std::max(area.y, std::min(y, area.GetBottom() + 1 - frame.y)));
}

void CentreOn(wxTopLevelWindow* window, const wxWindow* over) {
    if (window) window->Move(CentredPosition(over, window->GetClientSize()));
}

wxSize LargestClientSize(const wxWindow* over) {
    const wxSize room = WorkAreaOf(over).GetSize() - FrameAllowance(over);
    return wxSize(std::max(1, room.x), std::max(1, room.y));
}
