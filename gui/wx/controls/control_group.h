// A group panel of a screen and the group of radio options: children on a
// flexible grid, one grid row per line, spacers keeping their distances.
#pragma once

#include <vector>

#include <wx/panel.h>

#include "gui/container_layout.h"
#include "gui/wx/controls/control_base.h"

class WxControlGroup : public wxPanel, public WxControlBase {
public:
    WxControlGroup();

    // A panel at the creation context's place in the parent's colours.
    virtual bool Create(CControlOwner* owner);
    bool LayoutChildren() override;
    // Adds the next child to the grid (during LayoutChildren).
    void AddChild(CControl* child) override;
    bool Expands() override { return true; }

    const CLayoutPlan& GetLayoutPlan() const { return m_layout.Plan(); }

private:
    void OnPaint(wxPaintEvent& event);

    CGroupLayout m_layout;
    std::vector<wxWindow*> m_layoutWindows;

    wxDECLARE_CLASS(WxControlGroup);
};

class WxControlRadioGroup : public WxControlGroup {
public:
    WxControlRadioGroup() = default;

    // Keys go to the selected radio option; skipped when none is selected.
    void OnChar(CInputEvent& event) override;
    // Arriving, the selected radio option takes the window focus.
    void OnFocusChanged(bool current) override;

private:
    WxControlBase* SelectedRadio() const;

    wxDECLARE_CLASS(WxControlRadioGroup);
};
