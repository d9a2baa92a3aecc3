// A plain panel of a screen that stacks its children (rows) vertically.
#pragma once

#include <wx/panel.h>

#include "gui/wx/control_base.h"

class WxControlPanel : public wxPanel, public WxControlBase {
public:
    WxControlPanel();

    // A panel in the creation context's parent (the content area) in the
    // parent's colours.
    bool Create(CControlOwner* owner);
    // Adds every child control; false while it has none.
    bool LayoutChildren() override;
    // Under the previous child, as wide as the panel; the first child
    // brings the sizer.
    void AddChild(CControl* child) override;

private:
    void ApplyColours();
    void OnLookChanged(wxCommandEvent& event);

    int m_colourSlot = -1;
    bool m_explicitColour = false;
    wxColour m_explicit;

    wxDECLARE_CLASS(WxControlPanel);
};
