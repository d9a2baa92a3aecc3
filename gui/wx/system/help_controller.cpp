#include "gui/wx/system/help_controller.h"

#include <wx/html/helpfrm.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>

#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The help window's size is kept under this name, beside the pop-ups'.
const char kSizeKey[] = "help";
// The toolkit's own first size of its help window, frame included.
const wxSize kOwnSize(700, 480);
// The room a list of the help window takes until the window's first layout:
// more than its own scroll bars need.
constexpr int kListRoom = 120;

// Gives every list under the window the room of its scroll bars. The help
// window's lists stand at their toolkit's default size (42 x 63 for the
// index) until the window's first layout, but the toolkit places them once
// before it, as the window shows, and complains of scroll bars without
// room.
void GiveListsRoom(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        const bool list = dynamic_cast<wxListBox*>(child) || dynamic_cast<wxTreeCtrl*>(child) ||
                          dynamic_cast<wxScrollHelperBase*>(child);
        if (list) {
            wxSize size = child->GetSize();
            size.IncTo(wxSize(kListRoom, kListRoom));
            child->SetSize(size);
        }
        GiveListsRoom(child);
    }
}

}  // namespace

wxHtmlHelpFrame* WxHelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (frame) GiveListsRoom(frame);
    if (!frame || !gui) return frame;
    WxControlMain* main = gui->GetMainWindowControl();
    // The toolkit opens its help window where it last closed, or where the
    // window manager puts a new window: on the main window instead, as the
    // program's other windows, and at the client size the person left.
    wxSize size = gui->GetPopupSize(kSizeKey);
    if (size == wxDefaultSize) size = kOwnSize - FrameAllowance(main);
    size.DecTo(LargestClientSize(main));
    frame->SetClientSize(size);
    frame->Move(CentredPosition(main, size));
    SetProgramIcon(frame);
    // Escape closes it, as it closes the program's other windows.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            frame->Close();
        else
            event.Skip();
    });
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& event) {
        if (WxGuiSystem* system = WxGuiSystem::Get()) system->KeepPopupSize(kSizeKey, frame->GetClientSize());
        event.Skip();
    });
    return frame;
}
