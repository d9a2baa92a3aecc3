// One option of a radio group. The program, not the toolkit, decides which
// option is on: the selected byte is the truth and the native button is put
// back to it whenever the toolkit changed it on its own.
#pragma once

#include <string>

// The toolkit's weak reference needs the standard type traits first.
#include <type_traits>

#include <wx/radiobut.h>
#include <wx/weakref.h>

#include "gui/wx/controls/control_base.h"

// A radio button sized by its multi-line label, as the check box without
// the 2 extra pixels.
class WxRadioButton : public wxRadioButton {
public:
    WxRadioButton() = default;
    ~WxRadioButton() override;

    // A radio button that is on only when the program says so. The toolkit
    // cannot switch a lone radio button off: each one gets a hidden partner
    // in its native group that takes the "on" when it is switched off.
    bool CreateSingle(wxWindow* parent, wxWindowID id, const wxPoint& position);
    // Switches the native button on or off.
    void SetNativeValue(bool on);

protected:
    wxSize DoGetBestSize() const override;

private:
    wxWeakRef<wxRadioButton> m_offPartner;

    wxDECLARE_CLASS(WxRadioButton);
};

// The control side of a radio option. The toolkit's window has a
// SetFocus of its own with another return type: the program's SetFocus is
// overridden here and handed on under its own name.
class WxRadioControlBase : public WxControlBase {
public:
    using WxControlBase::WxControlBase;
    bool SetFocus() override { return TakeFocus(); }
    // The program's SetFocus of the option.
    virtual bool TakeFocus() = 0;
};

class WxControlRadio : public WxRadioButton, public WxRadioControlBase {
public:
    WxControlRadio();

    // Stores the width (columns) and creates a single radio button, cleared,
    // in the creation context's parent at its position.
    bool Create(CControlOwner* owner, int width);

    // The label, wrapped to the width; the window takes its best size.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return WxControlBase::GetLabel(); }
    // Switch the option on and off (byte and native button).
    void Select() override;
    void Deselect() override;
    // Answers true at once while this option's selection is handled.
    bool TakeFocus() override;
    // Becomes the program's current control without moving the native focus.
    bool Commit() override;
    // Delete clears the option; arrows move in the group (and stop there);
    // characters go to the parent and go on.
    void OnChar(CInputEvent& event) override;
    // The focus frame follows the program's focus.
    void OnFocusChanged(bool current) override;
    // Room above and below for the focus frame inside the option group.
    int GetBorder() override { return 1; }

    bool IsSelected() const { return m_selected; }
    const std::string& GetText() const { return m_label; }

    using WxRadioButton::SetLabel;

private:
    void SetColours();
    // The option of the same parent that is on (the last one), or null.
    WxControlRadio* SelectedSibling() const;
    void OnSelected(wxCommandEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    bool m_selected = false;
    std::string m_label;
    int m_width = 0;

    wxDECLARE_CLASS(WxControlRadio);
};
