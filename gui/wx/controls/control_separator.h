// The line between groups of the task list: the picture "menuline.bmp"
// repeated across the entry; no caption, no layout, no window name.
#pragma once

#include "gui/wx/controls/control_task.h"

class WxControlSeparator : public WxControlTask {
public:
    WxControlSeparator() = default;

    // The row only; its height is 0.
    bool Create(CControlOwner* owner) override;
    bool LayoutChildren() override { return false; }
    wxString GetName() const override { return wxString(); }

protected:
    void PaintContents(wxDC& dc) override;
    wxSize DoGetBestSize() const override;

    wxDECLARE_CLASS(WxControlSeparator);
};
