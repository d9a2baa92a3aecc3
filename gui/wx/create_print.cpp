// Creation of the print output and the print page's parts.
#include <functional>
#include <string>

#include "gui/wx/wx_gui_system.h"

// Every print creator here ignores its arguments and answers NotMade()'s result.
CControl* WxGuiSystem::CreatePrintOutput(CControlOwner*, const std::string&, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePrintLine(CControlOwner*, int, int, int, int, int, int, int, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePrintArrow(CControlOwner*, int, int, int, int, int, int) {
    return NotMade();
}
// The callback given to CreatePrintSpacer is not called here.
CControl* WxGuiSystem::CreatePrintSpacer(CControlOwner*, int, int, std::function<void()>) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePrintBitmap(CControlOwner*, int, int, const std::string&) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePrintText(CControlOwner*, const std::string&, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePrintFileLine(CControlOwner*) {
    return NotMade();
}
