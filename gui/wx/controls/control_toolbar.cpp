#include "gui/wx/controls/control_toolbar.h"

#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlToolbar, wxPanel);

namespace {

constexpr int kTextSlot = 17;
constexpr int kBarSlot = 16;

}  // namespace

WxControlToolbar::WxControlToolbar() : WxControlBase(this, true) {}

bool WxControlToolbar::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    StyleBeforeCreation(this, parent, wxNullFont, ToWxColour(GetColour(kTextSlot)), ToWxColour(GetColour(kBarSlot)));
    if (!wxPanel::Create(parent, GetId(), wxPoint(0, 0), wxSize(0, 0), wxWANTS_CHARS, "Toolbar")) return false;
    HideUntilShown();
    // Made at 0 x 0, it takes its height from its sizer, not that size.
    SetMinSize(wxDefaultSize);
    if (WxTopLevelControl* top = GetTopLevelControl()) top->SetToolbar(this);
    FollowSlotColours(this, kTextSlot, kBarSlot);
    SetOwner(owner);
    return true;
}

bool WxControlToolbar::LayoutChildren() {
    if (GetSizer()) return true;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->SetMinSize(-1, ScaleLength(26));
    SetSizer(row);
    for (WxControlBase* child : ChildControls(this)) AddChild(child);
    return true;
}

void WxControlToolbar::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    wxSizer* row = GetSizer();
    if (!control || !control->GetWindow() || !row) return;
    // Room at the bar's ends keeps the first and last buttons off the
    // window's edges; between the buttons lie only the stretching spacers,
    // so that all six buttons fit the bar once Printen shows.
    wxSizerItemList& items = row->GetChildren();
    int flags = wxALIGN_CENTER_VERTICAL | wxRIGHT;
    if (items.empty()) {
        flags |= wxLEFT;
    } else {
        wxSizerItem* previous = items.back();
        previous->SetFlag(previous->GetFlag() & ~wxRIGHT);
        row->AddStretchSpacer(1);
    }
    row->Add(control->GetWindow(), 0, flags, ScaleLength(6));
}
