#include "gui/wx/system/help_controller.h"

#include <wx/html/helpfrm.h>

#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The help window's size is kept under this name, beside the pop-ups'.
const char kSizeKey[] = "help";
// The toolkit's own first size of its help window, frame included.
const wxSize kOwnSize(700, 480);

}  // namespace

wxHtmlHelpFrame* WxHelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    WxGuiSystem* gui = WxGuiSystem::Get();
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
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& event) {
        if (WxGuiSystem* system = WxGuiSystem::Get()) system->KeepPopupSize(kSizeKey, frame->GetClientSize());
        event.Skip();
    });
    return frame;
}
