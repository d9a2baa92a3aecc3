// Creation of the file manager and progress dialogs.
#include <string>

#include "gui/wx/wx_gui_system.h"

CControl* WxGuiSystem::CreateFileManagerDialog(CControlOwner*, const std::string&, const std::string&) {
    return NotMade();
}
CControl* WxGuiSystem::CreateProgressDialog(CControlOwner*, const std::string&) {
    return NotMade();
}
