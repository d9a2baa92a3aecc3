// The percentage entry: a right-aligned number without negatives, with
// the percent picture right of the field; commits 1000 ms after the last
// editing key.
#pragma once

#include "gui/wx/controls/control_itext_numeric.h"

class WxControlIPerc : public WxNumericIText {
public:
    WxControlIPerc();

    // Columns 0 means the maximum length; the tool tip while tips are on.
    bool Create(CControlOwner* owner, int maxLength, int columns);
    bool IsValueControl() override { return true; }
    // Extended to the right by the percent margin.
    wxRect GetFrameRect() override;
    void DrawFrame(wxDC& dc) override;

private:
    bool m_negativeAllowed = false;

    wxDECLARE_CLASS(WxControlIPerc);
};
