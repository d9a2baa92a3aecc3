#include "gui/wx/controls/control_panel.h"

#include <algorithm>

#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlPanel, wxPanel);

WxControlPanel::WxControlPanel() : WxControlBase(this, true) {}

bool WxControlPanel::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    // The owner view's colour pair; without one the parent's colours.
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    m_explicitColour = context->GetColourCode() == 7;
    if (m_explicitColour) m_explicit = ExplicitColour(context->GetColourValue());
    m_colourSlot = ColourSlotOfPair(context->GetColourCode(), -1);
    StyleBeforeCreation(this, parent, wxNullFont, parent->GetForegroundColour(), Background(parent));
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxDefaultSize, wxWANTS_CHARS)) return false;
    HideUntilShown();
    Bind(ControlEvent::LookChanged, &WxControlPanel::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlPanel::ApplyColours() {
    wxWindow* parent = GetParent();
    if (parent) SetForegroundColour(parent->GetForegroundColour());
    const wxColour background = Background(parent);
    if (background.IsOk()) SetBackgroundColour(background);
}

wxColour WxControlPanel::Background(const wxWindow* parent) const {
    if (m_explicitColour) return m_explicit;
    if (m_colourSlot >= 0) return ToWxColour(GetColour(m_colourSlot));
    return parent ? parent->GetBackgroundColour() : wxNullColour;
}

namespace {

constexpr int kToggleGap = 4;

bool IsToggle(WxControlBase* control) {
    return dynamic_cast<WxControlInstruction*>(control) != nullptr;
}

}  // namespace

bool WxControlPanel::LayoutChildren() {
    if (GetSizer()) return true;
    const std::vector<WxControlBase*> children = ChildControls(this);
    for (WxControlBase* child : children) {
        if (IsToggle(child)) m_gutter = std::max(m_gutter, child->GetWindow()->GetSize().x + kToggleGap);
    }
    for (WxControlBase* child : children) {
        if (!IsToggle(child)) AddChild(child);
    }
    return GetSizer() != nullptr;
}

void WxControlPanel::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow()) return;
    if (!GetSizer()) SetSizer(new wxBoxSizer(wxVERTICAL));
    GetSizer()->Add(control->GetWindow(), 0, wxEXPAND | wxLEFT, m_gutter);
}

int WxControlPanel::GutterAround(wxWindow* window) {
    for (; window; window = window->GetParent()) {
        if (auto* panel = dynamic_cast<WxControlPanel*>(window)) return panel->m_gutter;
    }
    return 0;
}

bool WxControlPanel::Layout() {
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
        for (; row && row->GetParent() != this; row = row->GetParent()) y += row->GetPosition().y;
        if (!row) continue;
        const wxRect band = row->GetRect();
        toggle->FitToHeight(band.height);
        const int height = toggle->GetSize().y;
        y += band.y + (field->GetSize().y - height) / 2;
        // A toggle that fits its row stays inside it.
        if (height <= band.height) y = std::clamp(y, band.y, band.GetBottom() + 1 - height);
        toggle->Move(0, std::max(0, y));
    }
}

void WxControlPanel::OnLookChanged(wxCommandEvent& event) {
    ApplyColours();
    Refresh(true);
    event.Skip();
}
