// The base of the number entries: a text entry with the numeric key
// validator, re-formatted only when the focus leaves.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxNumericIText : public WxControlIText {
public:
    WxNumericIText();

    // Whether the minus key may make the number negative.
    virtual bool IsNegativeAllowed() const { return false; }
    // Whether the number is an amount of money.
    virtual bool TakesMoney() const { return false; }

protected:
    // Always the numeric validator, whatever the class.
    wxValidator* CreateValidator(int charClass) override;
    // Arriving changes nothing; leaving shows the owner's display form.
    void ReformatOnFocus(bool arriving) override;
    // The validator checks and re-formats; nothing here.
    void OnTextUpdated(wxCommandEvent& event) override { event.Skip(); }
    // The first pasted figure in the editing form, or nothing; the note
    // says what was left out or why nothing was taken.
    bool TakePaste(const std::string& pasted, long from, long to, wxEvent& event) override;
    bool TakesPastesItsOwnWay() const override { return true; }

private:
    // Activation with a position above 0 puts the caret there.
    void OnActivate(wxCommandEvent& event);

    wxDECLARE_CLASS(WxNumericIText);
};
