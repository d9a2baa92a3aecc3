/*
 * Builds the password entry as a masked one-row entry over any characters, limited only by maximum
 * length.
 */
#include "gui/wx/controls/control_ipasswd.h"

wxIMPLEMENT_CLASS(WxControlIPasswd, WxControlIText);

bool WxControlIPasswd::Create(CControlOwner* owner, int, int maxLength, int columns) {
    return WxControlIText::Create(owner, maxLength, columns, 1, TextCharNone, wxTE_PASSWORD);
}
