// The commit bar under a screen: Cancel and its kind on the left, Accept,
// Quit, Continue and Send on the right, 15 pixels from the edges.
#pragma once

#include <wx/panel.h>

#include "gui/wx/controls/control_base.h"

class wxBoxSizer;

class WxControlCommit : public wxPanel, public WxControlBase {
public:
    WxControlCommit();

    // A panel "Commitbar" in the content area that is the creation
    // context's parent; it registers itself there as the commit bar.
    bool Create(CControlOwner* owner);
    // The bar is no Tab stop of its own, where nothing would show the
    // focus: its buttons are.
    bool CanFocus() override { return false; }
    bool LayoutChildren() override;
    // By button kind into the left or right group; other kinds stay out.
    void AddChild(CControl* child) override;

    wxDECLARE_CLASS(WxControlCommit);

private:
    wxBoxSizer* m_left = nullptr;
    wxBoxSizer* m_right = nullptr;
};
