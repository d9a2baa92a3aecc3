// Creation of the screens' frames: content area, commit bar, context pane,
// tool bar, panels, pop-up windows, rows, groups and task entries.
#include <string>

#include "gui/wx/wx_gui_system.h"

CControl* WxGuiSystem::CreatePopup(CControlOwner*, const std::string&) {
    return NotMade();
}
CControl* WxGuiSystem::CreateContext(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateContent(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateCommitBar(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateToolbar(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePanel(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateNote(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateRow(CControlOwner*, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateGroup(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateRadioGroup(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateTask(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateSeparator(CControlOwner*) {
    return NotMade();
}
