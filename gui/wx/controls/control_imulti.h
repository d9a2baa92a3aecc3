// The multi-line text entry: any character, the rows given, no tool tip.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlIMulti : public WxControlIText {
public:
    WxControlIMulti() = default;

    bool Create(CControlOwner* owner, int maxLength, int columns, int rows);

private:
    wxDECLARE_CLASS(WxControlIMulti);
};
