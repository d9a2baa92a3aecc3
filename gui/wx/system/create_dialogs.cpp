// Creation of the file manager and progress dialogs.
#include <string>

#include "gui/wx/controls/control_file_manager.h"
#include "gui/wx/controls/control_progress.h"
#include "gui/wx/system/wx_gui_system.h"

// Clears the last error, then builds the dialog. On failure the dialog is destroyed through the
// top-level control's Destroy, and NotMade's result is returned instead of the dialog.
CControl* WxGuiSystem::CreateFileManagerDialog(CControlOwner* owner, const std::string& caption,
                                               const std::string& path) {
    ClearLastError();
    auto* dialog = new WxFileManagerDialog(caption, path);
    if (!dialog->Build(owner)) {
        dialog->WxTopLevelControl::Destroy();
        return NotMade();
    }
    return dialog;
}

// Follows the same steps as the file manager dialog, for a progress dialog that takes only a
// caption.
CControl* WxGuiSystem::CreateProgressDialog(CControlOwner* owner, const std::string& caption) {
    ClearLastError();
    auto* dialog = new WxProgressDialog(caption);
    if (!dialog->Build(owner)) {
        dialog->WxTopLevelControl::Destroy();
        return NotMade();
    }
    return dialog;
}

// Forwards to the global function of the same name; the scope prefix keeps this member from
// calling itself.
std::unique_ptr<CProgressWindow> WxGuiSystem::GetProgressInterface(int helpTopic) {
    return ::GetProgressInterface(helpTopic);
}
