/*
 * Creates a panel in the creation context's parent window and picks its background from the
 * context's colour choice. Child control windows are stacked vertically in a box sizer that is
 * made when the first child arrives. The colours are applied at creation and again on each
 * look-change event, so a change of look repaints the panel without building it again.
 */
#include "gui/wx/control_panel.h"

#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/wx/control_events.h"
#include "gui/wx/creation_place.h"
#include "gui/wx/layout_sizers.h"
#include "gui/wx/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlPanel, wxPanel);

WxControlPanel::WxControlPanel() : WxControlBase(this, true) {}

bool WxControlPanel::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxDefaultSize, wxWANTS_CHARS)) return false;
    HideUntilShown();
    // The owner view's colour pair; without one the parent's colours.
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    // With colour code 7 the context's colour value is used as it stands; the slot is still worked
    // out, but ApplyColours only falls back to it when no explicit colour was set.
    m_explicitColour = context->GetColourCode() == 7;
    if (m_explicitColour) m_explicit = ExplicitColour(context->GetColourValue());
    m_colourSlot = ColourSlotOfPair(context->GetColourCode(), -1);
    ApplyColours();
    Bind(ControlEvent::LookChanged, &WxControlPanel::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

// The background is chosen in this order: the explicit colour, then a table slot of zero or above,
// then the parent's background. The foreground always follows the parent when there is one.
void WxControlPanel::ApplyColours() {
    wxWindow* parent = GetParent();
    if (parent) SetForegroundColour(parent->GetForegroundColour());
    if (m_explicitColour) {
        SetBackgroundColour(m_explicit);
    } else if (m_colourSlot >= 0) {
        SetBackgroundColour(ToWxColour(GetColour(m_colourSlot)));
    } else if (parent) {
        SetBackgroundColour(parent->GetBackgroundColour());
    }
}

bool WxControlPanel::LayoutChildren() {
    // A sizer means the children were already added, so they are not added a second time.
    if (GetSizer()) return true;
    for (WxControlBase* child : ChildControls(this)) AddChild(child);
    return GetSizer() != nullptr;
}

void WxControlPanel::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    // Children that are not WxControlBase, or that have no window, are ignored and never create
    // the sizer.
    if (!control || !control->GetWindow()) return;
    if (!GetSizer()) SetSizer(new wxBoxSizer(wxVERTICAL));
    GetSizer()->Add(control->GetWindow(), 0, wxEXPAND);
}

void WxControlPanel::OnLookChanged(wxCommandEvent& event) {
    ApplyColours();
    // Refresh(true) erases the background as well, so the new colour shows; Skip lets other
    // handlers see the event.
    Refresh(true);
    event.Skip();
}
