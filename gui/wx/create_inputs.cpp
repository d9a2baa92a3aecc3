// Creation of the input controls: text, number, amount, date and value
// entries.
#include <string>

#include "gui/wx/wx_gui_system.h"

// No entry is made from the arguments: every creator here ignores them and answers NotMade()'s
// result. That is the same answer CreateLabel and CreateButton give when creation fails, so a
// caller cannot tell these apart from a failed creation.
CControl* WxGuiSystem::CreateTextEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateSoFiEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateAmountEntry(CControlOwner*, int, int, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreateFactorEntry(CControlOwner*, int, int, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreateMultiLineEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePasswordEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePincodeEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateNumberEntry(CControlOwner*, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateDateEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateDayMonthEntry(CControlOwner*, int, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreatePercentEntry(CControlOwner*, int, int) {
    return NotMade();
}
CControl* WxGuiSystem::CreateBalanceEntry(CControlOwner*, int, int, bool) {
    return NotMade();
}
CControl* WxGuiSystem::CreateValueField(CControlOwner*, int, int) {
    return NotMade();
}
