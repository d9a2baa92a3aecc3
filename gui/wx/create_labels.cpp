// Creation of labels, list boxes, buttons, check boxes, radio buttons,
// lines, arrows, bitmaps and instruction toggles.
#include <string>

#include "gui/button_kind.h"
#include "gui/wx/control_button.h"
#include "gui/wx/control_label.h"
#include "gui/wx/wx_gui_system.h"

CControl* WxGuiSystem::CreateListbox(CControlOwner*, int) {
    return NotMade();
}

// The error is cleared before anything is made, so a failure afterwards is the only error left
// behind.
CControl* WxGuiSystem::CreateLabel(CControlOwner* owner, int width, int alignment, int fontKind) {
    ClearLastError();
    auto* label = new WxControlLabel;
    if (!label->Create(owner, width, alignment, fontKind, false)) {
        // The qualified call skips virtual dispatch, so the base class's Destroy runs even if
        // WxControlLabel overrides it.
        label->WxControlBase::Destroy();
        return NotMade();
    }
    return label;
}

CControl* WxGuiSystem::CreateButton(CControlOwner* owner, int kind, const std::string& text) {
    ClearLastError();
    // A kind with no control answers a plain null rather than NotMade()'s result, with the error
    // left cleared.
    if (!ButtonKindHasControl(kind)) return nullptr;
    auto* button = new WxControlButton;
    if (!button->Create(owner, kind, text)) {
        // As with the label, the base Destroy runs regardless of any override in WxControlButton.
        button->WxControlBase::Destroy();
        return NotMade();
    }
    return button;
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
