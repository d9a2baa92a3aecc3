/*
 * Creates the PIN entry as a masked one-row entry that takes digits only; while tips are on, its
 * tool tip comes from the maximum length.
 */
#include "gui/wx/controls/control_ipincode.h"

#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlIPincode, WxControlIText);

bool WxControlIPincode::Create(CControlOwner* owner, int, int maxLength, int columns) {
    if (!WxControlIText::Create(owner, maxLength, columns, 1, TextCharDigits, wxTE_PASSWORD)) return false;
    if (GetDisplaySettings().AreToolTipsOn()) SetToolTip(ToWxString(PincodeToolTip(maxLength)));
    return true;
}
