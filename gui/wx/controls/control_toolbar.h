// The application tool bar under the content area: its buttons spread
// evenly across its width.
#pragma once

#include <wx/panel.h>

#include "gui/wx/controls/control_base.h"

class WxControlToolbar : public wxPanel, public WxControlBase {
public:
    WxControlToolbar();

    // A panel "Toolbar" in the creation context's parent, registered as the
    // current top-level window's tool bar.
    bool Create(CControlOwner* owner);
    bool LayoutChildren() override;
    // Centred, a stretching spacer before every button but the first; the
    // first and last buttons keep room from the bar's ends.
    void AddChild(CControl* child) override;

    wxDECLARE_CLASS(WxControlToolbar);
};
