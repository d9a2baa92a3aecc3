/*
 * Shows amounts read-only. A text change or a system colour change repaints the field, and
 * SetLabel empties the field rather than cut a number longer than the limit.
 */
#include "gui/wx/controls/control_value.h"

#include "gui/entry_tool_tips.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlValue, WxControlIValue);

WxControlValue::WxControlValue() : WxControlIValue(ValueForm::Amount, false) {
    Bind(wxEVT_TEXT, &WxControlValue::OnValueUpdated, this);
    Bind(wxEVT_PAINT, &WxControlValue::OnValuePaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlValue::OnValueColours, this);
}

bool WxControlValue::Create(CControlOwner* owner, int maxLength, int columns) {
    // Kept as the length limit for SetLabel when the maximum length is 0.
    m_displayWidth = columns;
    if (!CreateAmount(owner, maxLength, columns, wxTE_READONLY)) return false;
    // The toolkit shows tool tips only while they are on.
    SetToolTip(ToWxString(ValueDisplayToolTip()));
    return true;
}

void WxControlValue::SetLabel(const std::string& text) {
    const int limit = GetMaxLength() != 0 ? GetMaxLength() : m_displayWidth;
    // With no maximum length and 8 columns, a 9-character text sets m_overflow and clears the
    // field.
    m_overflow = static_cast<int>(text.size()) > limit;
    WxControlIValue::SetLabel(m_overflow ? std::string() : text);
}

void WxControlValue::OnValueUpdated(wxCommandEvent& event) {
    // A hidden field skips the repaint, but the event still goes on to later handlers.
    if (IsShown()) Refresh(true);
    event.Skip();
}

void WxControlValue::OnValueColours(wxSysColourChangedEvent& event) {
    Recolour();
    Refresh(true);
    event.Skip();
}
