/*
 * Lays the button children of the commit bar into one horizontal row: a left group, a stretching
 * gap, and a right group, with fixed margins at both ends. Create makes the panel in the creation
 * context's parent window and, when that parent is a content area, hands itself to it as its bar.
 * LayoutChildren builds the row only once. Later calls only place children that are not yet in a
 * sizer. AddChild needs the two group sizers, so it places nothing before the first layout.
 */
#include "gui/wx/controls/control_commit.h"

#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/wx/controls/control_content.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlCommit, wxPanel);

namespace {

constexpr int kEdge = 15;
constexpr int kTextSlot = 6;
constexpr int kBarSlot = 7;

// Button kinds of the commit bar.
enum : int {
    kAccept = 16,
    kQuit = 32,
    kContinue = 64,
    kSend = 128,
    kCancel = 2048,
    kLeftKind1 = 16384,
    kLeftKind2 = 16385,
};

}  // namespace

WxControlCommit::WxControlCommit() : WxControlBase(this, true) {}

bool WxControlCommit::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    // The text colour comes from slot 6 and the bar colour from slot 7. Both are set before the
    // native window exists, and FollowSlotColours below keeps them in step afterwards.
    StyleBeforeCreation(this, parent, wxNullFont, ToWxColour(GetColour(kTextSlot)), ToWxColour(GetColour(kBarSlot)));
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxDefaultSize, wxWANTS_CHARS, "Commitbar")) return false;
    HideUntilShown();
    // Only a WxControlContent parent learns of the bar. Attaching a new bar drops the content's
    // layout, so the next layout places the bar under the screen.
    if (auto* content = dynamic_cast<WxControlContent*>(parent)) content->AttachCommitBar(this);
    FollowSlotColours(this, kTextSlot, kBarSlot);
    SetOwner(owner);
    return true;
}

bool WxControlCommit::LayoutChildren() {
    // A sizer already present means the row exists. Rebuilding it would orphan the group sizers
    // that m_left and m_right point into.
    if (GetSizer()) {
        // The bar stays while each screen brings its own buttons: those not
        // placed yet join their groups.
        for (WxControlBase* child : ChildControls(this))
            if (!child->GetWindow()->GetContainingSizer()) AddChild(child);
        return true;
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_left = new wxBoxSizer(wxHORIZONTAL);
    m_right = new wxBoxSizer(wxHORIZONTAL);
    row->Add(kEdge, 0);
    row->Add(m_left, 0, wxALIGN_CENTER_VERTICAL);
    // This spacer has proportion 1, so it takes all the spare width and pushes the right group
    // against the right margin.
    row->Add(10, 10, 1);
    row->Add(m_right, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(kEdge, 0);
    SetSizer(row);
    for (WxControlBase* child : ChildControls(this)) AddChild(child);
    return true;
}

void WxControlCommit::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    // Before the first LayoutChildren the group pointers are still null, so the child is left
    // unplaced until that layout collects it.
    if (!control || !control->GetWindow() || !m_left || !m_right) return;
    // A button of any other kind is added to neither group, so it is not laid out by this row.
    switch (control->GetButtonKind()) {
        case kAccept:
        case kQuit:
        case kContinue:
        case kSend:
            m_right->Add(control->GetWindow());
            break;
        case kCancel:
        case kLeftKind1:
        case kLeftKind2:
            m_left->Add(control->GetWindow());
            break;
        default:
            break;
    }
}
