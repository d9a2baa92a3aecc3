// The key validator of the number entries: keeps the text a well-formed
// number while the user types (digits within the owner's limits, one
// decimal comma, the minus key toggling the sign) and re-formats the text
// through the owner view after every change. It runs before the program's
// own key handling, as the toolkit hands events to a window's validator
// first.
#pragma once

#include <wx/valtext.h>

#include "gui/numeric_keys.h"

class WxNumericIText;

// The key goes on, stops silently, or stops with the beep (unless the
// toolkit's validators are silent).
void CarryOutKeyAction(NumericKeyAction action, wxEvent& event);

class WxNumericValidator : public wxTextValidator {
public:
    WxNumericValidator();
    WxNumericValidator(const WxNumericValidator& other) = default;

    wxObject* Clone() const override { return new WxNumericValidator(*this); }
    // The toolkit's numeric check of the whole text, without its message box.
    bool Validate(wxWindow* parent) override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnMaxLength(wxCommandEvent& event) { event.Skip(); }
    void OnCaptureChanged(wxMouseCaptureChangedEvent& event) { event.Skip(); }
    // Leaving the entry ends leaving out the digits after a refused comma.
    void OnKillFocus(wxFocusEvent& event);
    WxNumericIText* Entry() const;
    // What the rules see of the entry now.
    CNumericEntry StateOf(WxNumericIText* entry) const;
    // Carries an outcome out on the entry and the event.
    void Apply(WxNumericIText* entry, const CNumericOutcome& outcome, wxEvent& event);

    CDecimalsLeftOut m_decimalsLeftOut;

    wxDECLARE_CLASS(WxNumericValidator);
    wxDECLARE_EVENT_TABLE();
};
