// The number (count) entry: right-aligned digits only, committed 1000 ms
// after the last editing key.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlINumber : public WxControlIText {
public:
    WxControlINumber() = default;

    // Width 0 becomes the maximum length; the tool tip while tips are on.
    bool Create(CControlOwner* owner, int maxLength, int columns);
    bool IsValueControl() override { return true; }

private:
    wxDECLARE_CLASS(WxControlINumber);
};
