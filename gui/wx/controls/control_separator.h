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
    // A line is no subject: the moves through the list pass it by, and the
    // desktop's own focus never rests on it, so a screen reader never
    // announces an empty stop between two subjects.
    bool CanFocus() override { return false; }
    bool AcceptsFocus() const override { return false; }

protected:
    void PaintContents(wxDC& dc) override;
    wxSize DoGetBestSize() const override;

    wxDECLARE_CLASS(WxControlSeparator);
};
