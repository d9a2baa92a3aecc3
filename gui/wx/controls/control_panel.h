// A plain panel of a screen that stacks its children (rows) vertically.
// Explanation toggles stand in a gutter left of the rows, each level with
// the field it explains and, where it can, no higher than that field's row.
#pragma once

#include <wx/panel.h>

#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/creation_place.h"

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
    // The width the toggles take from the rows of the panel holding window.
    static int GutterAround(wxWindow* window);
    // Lays out the rows, then puts each toggle beside its row.
    bool Layout() override;

private:
    void PlaceToggles();
    void ApplyColours();
    // A change of look or of the system colours: the colours again.
    void OnColoursChanged(wxEvent& event);

    PairColours m_colours;
    int m_gutter = 0;  // room left of the rows for toggles

    wxDECLARE_CLASS(WxControlPanel);
};
