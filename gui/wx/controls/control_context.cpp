/*
 * Builds the context pane above the content area. The pane holds a single label that sits in a
 * horizontal row between two stretching spacers. Create registers the pane with the top-level
 * control. It then creates the label with the creation context pointed at the pane, and restores
 * the context afterwards. FitToChildren shows or hides the spacers by the owner's alignment.
 * ShowText wraps the text to the width the label is then left with, and it runs again on every
 * resize and change of look.
 */
#include "gui/wx/controls/control_context.h"

#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlContext, wxPanel);

namespace {

constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 2;
// Colour slots of the pane and of its text.
constexpr int kPaneSlot = 5;
constexpr int kTextSlot = 27;
constexpr int kTextBackgroundSlot = 0;

}  // namespace

WxControlContext::WxControlContext() : WxControlBase(this, true) {}

bool WxControlContext::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    // Only the pane colour is given here; the label gets its own text colour (slot 27) and
    // background (slot 0) through MakeLabel.
    StyleBeforeCreation(this, parent, wxNullFont, wxNullColour, ToWxColour(GetColour(kPaneSlot)));
    if (!wxPanel::Create(parent, GetId(), wxPoint(0, 0), wxSize(0, 0), wxWANTS_CHARS, "Context")) return false;
    HideUntilShown();
    // Made at 0 x 0, it takes its height from its sizer, not that size.
    SetMinSize(wxDefaultSize);
    if (WxTopLevelControl* top = GetTopLevelControl()) top->SetContextPane(this);
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    // MakeLabel creates its control in the creation context's parent. The parent is therefore
    // switched to this pane for that call and put back, so later controls are still created where
    // they were meant to be.
    CControl* previous = context->GetParent();
    context->SetParent(this);
    m_label = MakeLabel(owner, 0, 0, 0, kTextSlot, kTextBackgroundSlot);
    context->SetParent(previous);
    Bind(wxEVT_SIZE, &WxControlContext::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContext::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlContext::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlContext::ApplyColours() {
    SetBackgroundColour(ToWxColour(GetColour(kPaneSlot)));
    if (auto* label = dynamic_cast<WxControlLabel*>(m_label)) {
        label->SetBackgroundIndex(kTextBackgroundSlot);
        label->SetForegroundIndex(kTextSlot);
    } else if (m_label && m_label->GetWindow()) {
        m_label->GetWindow()->SetBackgroundColour(ToWxColour(GetColour(kTextBackgroundSlot)));
        m_label->GetWindow()->SetForegroundColour(ToWxColour(GetColour(kTextSlot)));
    }
}

void WxControlContext::SetLabel(const std::string& text) {
    // The comparison is made on the padded form, so setting the same text again neither rewraps
    // nor lays out anew.
    const std::string stored = "   " + text;
    if (stored == m_text) return;
    m_text = stored;
    ShowText();
    FitToChildren();
}

void WxControlContext::ShowText() {
    if (!m_label || !m_label->GetWindow()) return;
    int width = GetClientSize().x;
    CControlOwner* owner = GetOwner();
    const int alignment = owner ? owner->GetAlignment() : 0;
    // With one spacer showing, the label shares the row with it and gets half the width. For
    // example, a client width of 800 with left alignment wraps the text at 400.
    if (alignment == kAlignLeft || alignment == kAlignRight) width /= 2;
    SetWrappedLabel(m_label->GetWindow(), m_text, width);
}

bool WxControlContext::LayoutChildren() {
    if (GetSizer()) return true;
    // The minimum height keeps the pane at its band height even when the label is shorter.
    m_row = new wxBoxSizer(wxHORIZONTAL);
    m_row->SetMinSize(-1, ContextPaneHeight());
    SetSizer(m_row);
    // The leading and trailing spacers must stay the first and last items, because FitToChildren
    // toggles them by those positions.
    m_row->Add(10, 10, 1);
    for (WxControlBase* child : ChildControls(this)) AddChild(child);
    m_row->Add(10, 10, 1);
    return true;
}

void WxControlContext::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow() || !m_row) return;
    // The name sits on the band's middle, clear of the window's top.
    m_row->Add(control->GetWindow(), 1, wxALIGN_CENTER_VERTICAL);
}

void WxControlContext::FitToChildren() {
    // Fewer than two items means the spacers have not been added yet, so there is nothing to
    // toggle.
    if (!m_row || m_row->GetItemCount() < 2) return;
    CControlOwner* owner = GetOwner();
    const int alignment = owner ? owner->GetAlignment() : 0;
    // Right alignment shows only the leading spacer, which pushes the label right. Left alignment
    // shows only the trailing one. Any other value hides both, and the label fills the row.
    m_row->Show(static_cast<size_t>(0), alignment == kAlignRight);
    m_row->Show(m_row->GetItemCount() - 1, alignment == kAlignLeft);
    Layout();
}

void WxControlContext::OnSize(wxSizeEvent& event) {
    // The wrap width depends on the client width, so the label is rewrapped at each new size
    // before the sizer lays it out.
    ShowText();
    event.Skip();
}

void WxControlContext::OnSysColourChanged(wxSysColourChangedEvent& event) {
    // ApplyColours reads the slots again, so a system colour change reaches the pane and its
    // label.
    ApplyColours();
    Refresh(true);
    event.Skip();
}

void WxControlContext::OnLookChanged(wxCommandEvent& event) {
    // The pane's height follows the scale, as its text's font does.
    if (m_row) m_row->SetMinSize(-1, ContextPaneHeight());
    ShowText();
    event.Skip();
}
