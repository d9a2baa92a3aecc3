// The key filter of a count entry: the digits class, and a decimal comma
// ("," or ".") that ends the count. What is typed right after the comma is
// left out, never added to the count, and a note under the entry says so:
// a beep alone goes unheard on many desktops, and "2,5" then became 25.
#pragma once

#include "gui/numeric_keys.h"
#include "gui/wx/controls/char_class_validator.h"

class WxCountValidator : public WxCharClassValidator {
public:
    WxCountValidator();
    WxCountValidator(const WxCountValidator& other) = default;

    wxObject* Clone() const override { return new WxCountValidator(*this); }

private:
    void OnChar(wxKeyEvent& event);
    // Leaving the entry ends leaving out the digits after a refused comma.
    void OnKillFocus(wxFocusEvent& event);

    CDecimalsLeftOut m_decimalsLeftOut;

    wxDECLARE_CLASS(WxCountValidator);
    wxDECLARE_EVENT_TABLE();
};
