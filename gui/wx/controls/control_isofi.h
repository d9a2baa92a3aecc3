// The citizen service number entry: digits only from the keyboard; the
// owner view shows the number with its dots when the focus is elsewhere.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlISoFi : public WxControlIText {
public:
    WxControlISoFi() = default;

    // While tips are on, message 1301 becomes the tool tip, even when it is
    // empty. The minimum length is the element's check, not the entry's.
    bool Create(CControlOwner* owner, int minLength, int maxLength, int columns);

private:
    wxDECLARE_CLASS(WxControlISoFi);
};
