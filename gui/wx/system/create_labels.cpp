// Creation of labels, list boxes, buttons, check boxes, radio buttons,
// lines, arrows and bitmaps.
#include <string>

#include "gui/button_kind.h"
#include "gui/control_owner.h"
#include "gui/wx/controls/control_arrow.h"
#include "gui/wx/controls/control_bitmap.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_line.h"
#include "gui/wx/controls/control_listbox.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/system/wx_gui_system.h"

CControl* WxGuiSystem::CreateListbox(CControlOwner* owner, int width) {
    ClearLastError();
    auto* list = new WxControlListbox;
    // On failure the list goes through WxControlBase::Destroy; the qualified call runs the base
    // version even where the class defines its own Destroy.
    if (!list->Create(owner, width)) {
        list->WxControlBase::Destroy();
        return NotMade();
    }
    return list;
}

CControl* WxGuiSystem::CreateLabel(CControlOwner* owner, int width, int alignment, int fontKind) {
    ClearLastError();
    // MakeLabel's null result becomes the failed error here.
    WxControlLabel* label = MakeLabel(owner, width, alignment, fontKind);
    return label ? label : NotMade();
}

CControl* WxGuiSystem::CreateButton(CControlOwner* owner, int kind, const std::string& text) {
    ClearLastError();
    // A button kind with no control answers null and sets no error, since the error was just
    // cleared.
    if (!ButtonKindHasControl(kind)) return nullptr;
    auto* button = new WxControlButton;
    if (!button->Create(owner, kind, text)) {
        button->WxControlBase::Destroy();
        return NotMade();
    }
    return button;
}

CControl* WxGuiSystem::CreateCheckbox(CControlOwner* owner, int width) {
    ClearLastError();
    auto* box = new WxControlCheckbox;
    if (!box->Create(owner, width)) {
        box->WxControlBase::Destroy();
        return NotMade();
    }
    return box;
}

CControl* WxGuiSystem::CreateRadio(CControlOwner* owner, int width) {
    ClearLastError();
    auto* radio = new WxControlRadio;
    if (!radio->Create(owner, width)) {
        radio->WxControlBase::Destroy();
        return NotMade();
    }
    return radio;
}

CControl* WxGuiSystem::CreateListOption(CControlOwner* owner, const std::string& text) {
    ClearLastError();
    auto* option = new CListOption;
    if (!option->Create(owner, text)) {
        // A list option is torn down through its own Destroy, not through the WxControlBase one
        // the other controls use.
        option->Destroy();
        return NotMade();
    }
    return option;
}

// The int parameter with no name is not used; only sumLine and op go to Create.
CControl* WxGuiSystem::CreateLine(CControlOwner* owner, int, bool sumLine, int op) {
    ClearLastError();
    auto* line = new WxControlLine;
    if (!line->Create(owner, sumLine, op)) {
        line->WxControlBase::Destroy();
        return NotMade();
    }
    return line;
}

CControl* WxGuiSystem::CreateArrow(CControlOwner* owner, int endColumn, int endRow, bool noDrawing) {
    ClearLastError();
    auto* arrow = new WxControlArrow;
    if (!arrow->Create(owner, endColumn, endRow, noDrawing)) {
        arrow->WxControlBase::Destroy();
        return NotMade();
    }
    return arrow;
}

CControl* WxGuiSystem::CreateBitmap(CControlOwner* owner) {
    ClearLastError();
    auto* bitmap = new WxControlBitmap;
    // The label is set before Build: the owner's caption, or empty without an owner.
    static_cast<CControl*>(bitmap)->SetLabel(owner ? owner->GetCaption() : std::string());
    // A picture that cannot be read gets no window, and no control.
    if (!bitmap->Build(owner)) {
        bitmap->WxControlBase::Destroy();
        // Unlike the other creators this skips NotMade, so the last error stays clear.
        return nullptr;
    }
    return bitmap;
}
