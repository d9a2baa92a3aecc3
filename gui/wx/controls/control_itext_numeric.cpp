/*
 * The shared number entry uses the numeric validator whatever the class, and leaves the text alone
 * when the focus arrives. An activation event can place the caret. A paste is built into an
 * outcome by NumericPaste from the current text, the sign rule and the owner, and the base entry's
 * CarryOut applies it.
 */
#include "gui/wx/controls/control_itext_numeric.h"

#include "gui/pasted_figure.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/numeric_validator.h"
#include "gui/wx/look/wx_text.h"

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
    // A position of 0 or below leaves the caret where it is.
    if (event.GetInt() > 0) SetInsertionPoint(event.GetInt());
}

bool WxNumericIText::TakePaste(const std::string& pasted, long from, long to, wxEvent& event) {
    CNumericEntry state;
    state.text = FromWxString(GetValue());
    state.negativeAllowed = IsNegativeAllowed();
    state.owner = GetOwner();
    // The money flag follows TakesMoney, so only amount entries carry the outcome out as money.
    CarryOut(NumericPaste(state, static_cast<int>(from), static_cast<int>(to), pasted), event, TakesMoney());
    return true;
}
