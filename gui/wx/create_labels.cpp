// Creation of labels, list boxes, check boxes, radio buttons, lines, arrows,
// bitmaps and instruction toggles.
#include <string>

#include "gui/wx/wx_gui_system.h"

CControl* WxGuiSystem::CreateListbox(CControlOwner*, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateLabel(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateCheckbox(CControlOwner*, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateRadio(CControlOwner*, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateListOption(CControlOwner*, const std::string&) {
    return NotMade();
}
CControl* WxGuiSystem::CreateLine(CControlOwner*, int, bool, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateArrow(CControlOwner*, int, int, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreateInstruction(CControlOwner*) {
    return NotMade();
}
CControl* WxGuiSystem::CreateBitmap(CControlOwner*) {
    return NotMade();
}
