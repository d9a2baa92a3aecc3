// The read-only amount display. A number longer than the field is never
// shown cut: the field shows empty and reports the overflow to its owner.
// It commits nothing and runs no idle commit.
#pragma once

#include "gui/wx/controls/control_ivalue.h"

class WxControlValue : public WxControlIValue {
public:
    WxControlValue();

    // A read-only amount entry with the tool tip of message 1304.
    bool Create(CControlOwner* owner, int maxLength, int columns);
    // Shows the text, or an empty field with the overflow flag when it is
    // longer than the maximum length (the width without one).
    void SetLabel(const std::string& text) override;
    bool Commit() override { return true; }
    bool IsOverflow() override { return m_overflow; }
    bool IsValueControl() override { return false; }

private:
    void OnValueUpdated(wxCommandEvent& event);
    void OnValuePaint(wxPaintEvent& event) { event.Skip(); }
    void OnValueColours(wxSysColourChangedEvent& event);

    int m_displayWidth = 0;
    bool m_overflow = false;

    wxDECLARE_CLASS(WxControlValue);
};
