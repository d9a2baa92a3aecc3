/*
 * Panels that lay out their child controls from a grid plan, and a radio group built on them.
 * LayoutChildren runs once per panel: each child with a window goes through AddChild into the
 * layout and the window list, and BuildPlannedSizers turns the plan and that list into the panel's
 * sizer. The radio group finds its chosen option through each radio's own selected state, hands it
 * keys and moves the window focus to it.
 */
#include "gui/wx/controls/control_group.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "gui/input_event.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"

wxIMPLEMENT_CLASS(WxControlGroup, wxPanel);
wxIMPLEMENT_CLASS(WxControlRadioGroup, WxControlGroup);

WxControlGroup::WxControlGroup() : WxControlBase(this, true) {}

bool WxControlGroup::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    StyleBeforeCreation(this, parent, wxNullFont, parent->GetForegroundColour(), parent->GetBackgroundColour());
    // The panel starts at default size with no style; the layout sizer gives it its size later.
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxDefaultSize, 0)) return false;
    HideUntilShown();
    Bind(wxEVT_PAINT, &WxControlGroup::OnPaint, this);
    SetOwner(owner);
    return true;
}

bool WxControlGroup::LayoutChildren() {
    // An existing sizer means the layout was already built, so a second call changes nothing and
    // answers true.
    if (GetSizer()) return true;
    m_layout.Begin();
    m_layoutWindows.clear();
    for (WxControlBase* child : ChildControls(this)) AddChild(child);
    SetSizer(BuildPlannedSizers(m_layout.Plan(), m_layoutWindows));
    // The window list is only needed while the sizers are built and is emptied straight after.
    m_layoutWindows.clear();
    return GetSizer() != nullptr;
}

void WxControlGroup::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow()) return;
    m_layoutWindows.push_back(control->GetWindow());
    // The index is the window's place in m_layoutWindows, so the planned sizers find it there;
    // children without a window are skipped, so the third added window gets index 2.
    m_layout.Add(static_cast<int>(m_layoutWindows.size()) - 1, LayoutChildOf(control));
}

void WxControlGroup::OnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    PaintChildFrames(this, dc);
    event.Skip();
}

WxControlBase* WxControlRadioGroup::SelectedRadio() const {
    // ChildControls takes a non-const window, hence the cast.
    for (WxControlBase* child : ChildControls(const_cast<WxControlRadioGroup*>(this))) {
        // The radio's own selected byte, not the native state, says which.
        auto* radio = dynamic_cast<WxControlRadio*>(child);
        // The first selected radio found is the one used.
        if (radio && radio->IsSelected()) return child;
    }
    return nullptr;
}

void WxControlRadioGroup::OnChar(CInputEvent& event) {
    if (WxControlBase* radio = SelectedRadio()) {
        radio->OnChar(event);
    } else {
        event.Skip();
    }
}

void WxControlRadioGroup::OnFocusChanged(bool current) {
    // Without a choice the group itself holds the focus, and shows it.
    RefreshChoiceFocus(this);
    if (!current) return;
    if (WxControlBase* radio = SelectedRadio()) radio->GetWindow()->SetFocus();
}
