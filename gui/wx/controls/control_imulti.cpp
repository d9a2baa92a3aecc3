/*
 * Multi-line entries are WxControlIText entries with wxTE_MULTILINE and TextCharNone.
 */
#include "gui/wx/controls/control_imulti.h"

wxIMPLEMENT_CLASS(WxControlIMulti, WxControlIText);

bool WxControlIMulti::Create(CControlOwner* owner, int maxLength, int columns, int rows) {
    return WxControlIText::Create(owner, maxLength, columns, rows, TextCharNone, wxTE_MULTILINE);
}
