// The key filter of a text entry's character class: the toolkit's text
// validator filters the typed keys; its check of a whole text never shows
// a message box.
#pragma once

#include <wx/valtext.h>

class WxCharClassValidator : public wxTextValidator {
public:
    explicit WxCharClassValidator(long style);
    WxCharClassValidator(const WxCharClassValidator& other) = default;

    // The validator of a character class: ASCII, alphabetic, alphanumeric,
    // or digits only; null for class 0 and unknown classes.
    static WxCharClassValidator* ForClass(int charClass);

    wxObject* Clone() const override { return new WxCharClassValidator(*this); }
    // Whether the class takes the character.
    bool TakesCharacter(wxUniChar c) const { return IsValid(wxString(c)).empty(); }
    // Checks the entry's text (in the owner's stored form) against the
    // class; a failure puts the focus on the entry and shows nothing.
    bool Validate(wxWindow* parent) override;

protected:
    // The filter of the digits class: nothing but the digits 0 to 9.
    void TakeDigitsOnly();

private:
    // In the digits class, a refused sign or digit is told under the entry:
    // a beep alone goes unheard on many desktops.
    void OnChar(wxKeyEvent& event);
    void OnMaxLength(wxCommandEvent& event);

    bool m_digitsOnly = false;

    wxDECLARE_CLASS(WxCharClassValidator);
    wxDECLARE_EVENT_TABLE();
};
