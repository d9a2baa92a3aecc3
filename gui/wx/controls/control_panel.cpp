/*
 * Stacks the panel's child controls top to bottom in a vertical box sizer, each pushed right by a
 * gutter that is as wide as the widest explanation toggle (a WxControlInstruction) plus a 4-pixel
 * gap. Toggles are not put in the sizer. LayoutChildren measures them first, so the gutter is
 * known before rows are added, and Layout places them by hand once the sizer has set the rows.
 * Colours come from the creation context's pair and are applied again when the look or the system
 * colours change.
 */
#include "gui/wx/controls/control_panel.h"

#include <algorithm>

#include <wx/sizer.h>

#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"

wxIMPLEMENT_CLASS(WxControlPanel, wxPanel);

WxControlPanel::WxControlPanel() : WxControlBase(this, true) {}

bool WxControlPanel::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    // The owner view's colour pair; without one the parent's colours.
    m_colours = PairColours::OfCreationContext();
    StyleBeforeCreation(this, parent, wxNullFont, parent->GetForegroundColour(), m_colours.Background(parent));
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxDefaultSize, wxWANTS_CHARS)) return false;
    HideUntilShown();
    Bind(ControlEvent::LookChanged, &WxControlPanel::OnColoursChanged, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlPanel::OnColoursChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlPanel::ApplyColours() {
    m_colours.Apply(this);
}

namespace {

constexpr int kToggleGap = 4;

bool IsToggle(WxControlBase* control) {
    return dynamic_cast<WxControlInstruction*>(control) != nullptr;
}

}  // namespace

bool WxControlPanel::LayoutChildren() {
    // A sizer means the children were added already; going on would add every row a second time.
    if (GetSizer()) return true;
    const std::vector<WxControlBase*> children = ChildControls(this);
    for (WxControlBase* child : children) {
        // Example: toggles 20 and 24 pixels wide give a gutter of 28. This pass must finish before
        // AddChild below uses m_gutter as the left border.
        if (IsToggle(child)) m_gutter = std::max(m_gutter, child->GetWindow()->GetSize().x + kToggleGap);
    }
    for (WxControlBase* child : children) {
        if (!IsToggle(child)) AddChild(child);
    }
    // False when no non-toggle child has a window, since no sizer was made then.
    return GetSizer() != nullptr;
}

void WxControlPanel::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow()) return;
    if (!GetSizer()) SetSizer(new wxBoxSizer(wxVERTICAL));
    // Proportion 0 keeps each row at its own height; wxEXPAND with the gutter as left border makes
    // it fill the width right of the toggles.
    GetSizer()->Add(control->GetWindow(), 0, wxEXPAND | wxLEFT, m_gutter);
}

int WxControlPanel::GutterAround(wxWindow* window) {
    // The nearest enclosing panel decides; a window outside any panel gets 0.
    for (; window; window = window->GetParent()) {
        if (auto* panel = dynamic_cast<WxControlPanel*>(window)) return panel->m_gutter;
    }
    return 0;
}

bool WxControlPanel::Layout() {
    // The sizer runs first so the row rectangles that PlaceToggles reads are final.
    const bool done = wxPanel::Layout();
    PlaceToggles();
    return done;
}

// The toggle is centred on its field's height, inside the row that holds
// the field and no higher than it; the field's place is taken relative to
// this panel through the windows in between.
void WxControlPanel::PlaceToggles() {
    for (WxControlBase* child : ChildControls(this)) {
        auto* toggle = dynamic_cast<WxControlInstruction*>(child);
        if (!toggle) continue;
        CControlOwner* owner = toggle->GetOwner();
        auto* anchor = dynamic_cast<WxControlBase*>(owner ? owner->GetAnchorControl() : nullptr);
        wxWindow* field = anchor ? anchor->GetWindow() : nullptr;
        if (!field) continue;
        int y = 0;
        wxWindow* row = field;
        // Adds up the y offsets from the field up to the window whose parent is this panel, so y
        // ends as the field's top inside its row. A field outside this panel leaves row null and
        // its toggle is not moved.
        for (; row && row->GetParent() != this; row = row->GetParent()) y += row->GetPosition().y;
        if (!row) continue;
        const wxRect band = row->GetRect();
        toggle->FitToHeight(band.height);
        const int height = toggle->GetSize().y;
        // Example: a row at y=100 and 30 high, a field at 5 inside it and 20 high, and a toggle 16
        // high give y = 5 + 100 + (20 - 16) / 2 = 107.
        y += band.y + (field->GetSize().y - height) / 2;
        // A toggle that fits its row stays inside it.
        if (height <= band.height) y = std::clamp(y, band.y, band.GetBottom() + 1 - height);
        // x = 0 puts the toggle in the gutter. A toggle taller than its row is kept from going
        // above the panel's top.
        toggle->Move(0, std::max(0, y));
    }
}

void WxControlPanel::OnColoursChanged(wxEvent& event) {
    ApplyColours();
    Refresh(true);
    // Skipped so other handlers of these events still run.
    event.Skip();
}
