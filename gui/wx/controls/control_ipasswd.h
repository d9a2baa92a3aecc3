// The password entry: any character, shown masked, up to the maximum
// length its element gives. The typed text never shows as help, name or
// status line (the text entry keeps it out of them).
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlIPasswd : public WxControlIText {
public:
    WxControlIPasswd() = default;

    // The minimum length is the element's check, not the entry's.
    bool Create(CControlOwner* owner, int minLength, int maxLength, int columns);

private:
    wxDECLARE_CLASS(WxControlIPasswd);
};
