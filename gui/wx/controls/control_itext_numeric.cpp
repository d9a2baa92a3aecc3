#include "gui/wx/controls/control_itext_numeric.h"

#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/numeric_validator.h"

wxIMPLEMENT_CLASS(WxNumericIText, WxControlIText);

WxNumericIText::WxNumericIText() {
    Bind(ControlEvent::Activate, &WxNumericIText::OnActivate, this);
}

wxValidator* WxNumericIText::CreateValidator(int charClass) {
    RecordCharClass(charClass);
    return new WxNumericValidator;
}

void WxNumericIText::ReformatOnFocus(bool arriving) {
    if (!arriving) WxControlIText::ReformatOnFocus(false);
}

void WxNumericIText::OnActivate(wxCommandEvent& event) {
    if (event.GetInt() > 0) SetInsertionPoint(event.GetInt());
}
