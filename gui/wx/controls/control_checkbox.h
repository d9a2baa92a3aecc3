// The check box of a yes/no field, and its toolkit base whose labels wrap
// over several lines and whose size follows the label's text.
#pragma once

#include <string>

#include <wx/checkbox.h>

#include "gui/wx/controls/control_base.h"

// A check box sized by its multi-line label: box + text + one character
// wide, the text or the box high plus 2 pixels.
class WxCheckBox : public wxCheckBox {
public:
    WxCheckBox() = default;

protected:
    wxSize DoGetBestSize() const override;

    wxDECLARE_CLASS(WxCheckBox);
};

class WxControlCheckbox : public WxCheckBox, public WxControlBase {
public:
    WxControlCheckbox();

    // Stores the width (columns) and creates the box without label in the
    // creation context's parent at its position.
    bool Create(CControlOwner* owner, int width);

    // The label with "&" doubled, wrapped to the width.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return WxControlBase::GetLabel(); }
    // Check and clear the box.
    void Select() override;
    void Deselect() override;
    // The focus frame follows the program's focus.
    void OnFocusChanged(bool current) override;

    const std::string& GetText() const { return m_label; }

    using WxCheckBox::SetLabel;

private:
    void SetColours();
    void OnClicked(wxCommandEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    std::string m_label;
    int m_width = 0;

    wxDECLARE_CLASS(WxControlCheckbox);
};

// The best size of a check box or radio button with that label: box (the
// font's character height, at least the native indicator, and the room a
// ticked, focused indicator takes) + text + one character wide; the larger of text
// and box high plus `extraHeight`.
wxSize LabelledBoxSize(const wxWindow* window, const wxString& label, int extraHeight);
