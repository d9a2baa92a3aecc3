/*
 * Date entries are one-row WxControlIText entries limited to TextCharDigits, with a tool tip text
 * chosen by their maximum length.
 */
#include "gui/wx/controls/control_idate.h"

#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlIDate, WxControlIText);
wxIMPLEMENT_CLASS(WxControlIDayMonth, WxControlIDate);

// The unnamed minimum length is not used.
bool WxControlIDate::Create(CControlOwner* owner, int, int maxLength, int columns) {
    if (!WxControlIText::Create(owner, maxLength, columns, 1, TextCharDigits, 0)) return false;
    // The tip is set only if tips are on when the entry is created.
    if (GetDisplaySettings().AreToolTipsOn()) SetToolTip(ToWxString(DateToolTip(maxLength)));
    return true;
}
