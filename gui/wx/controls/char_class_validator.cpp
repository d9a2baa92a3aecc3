#include "gui/wx/controls/char_class_validator.h"

#include <wx/textctrl.h>

#include "gui/control_owner.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxCharClassValidator, wxTextValidator);

WxCharClassValidator::WxCharClassValidator(long style) : wxTextValidator(style) {}

WxCharClassValidator* WxCharClassValidator::ForClass(int charClass) {
    switch (charClass) {
        case TextCharAscii:
            return new WxCharClassValidator(wxFILTER_ASCII);
        case TextCharAlphabetic:
            return new WxCharClassValidator(wxFILTER_ALPHA);
        case TextCharAlphaNumeric:
            return new WxCharClassValidator(wxFILTER_ALPHANUMERIC);
        case TextCharDigits: {
            auto* validator = new WxCharClassValidator(wxFILTER_NONE);
            validator->TakeDigitsOnly();
            return validator;
        }
        default:
            return nullptr;
    }
}

void WxCharClassValidator::TakeDigitsOnly() {
    // The numeric filter lets signs, separators and exponents through;
    // excluding them leaves the digits.
    SetStyle(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST);
    SetCharExcludes(".,-+eE");
}

bool WxCharClassValidator::Validate(wxWindow*) {
    // The toolkit's own Validate would show its error in a message box.
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (!text) return false;
    if (!text->IsEnabled()) return true;
    std::string value = FromWxString(text->GetValue());
    if (!value.empty()) {
        if (WxControlBase* control = ControlFromWindow(text)) {
            if (CControlOwner* owner = control->GetOwner()) owner->ToStoredText(value);
        }
    }
    if (IsValid(ToWxString(value)).empty()) return true;
    if (wxWindow::FindFocus() != text) text->SetFocus();
    return false;
}
