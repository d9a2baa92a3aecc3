// The PIN entry: digits only, shown masked. Like the password, the typed
// digits never show as help, name or status line.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlIPincode : public WxControlIText {
public:
    WxControlIPincode() = default;

    // The tool tip while tips are on; the minimum length is the element's
    // check, not the entry's.
    bool Create(CControlOwner* owner, int minLength, int maxLength, int columns);

private:
    wxDECLARE_CLASS(WxControlIPincode);
};
