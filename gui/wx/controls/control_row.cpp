#include "gui/wx/controls/control_row.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_group.h"
#include "gui/wx/controls/control_panel.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/entry_frame.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/paint_context.h"

wxIMPLEMENT_CLASS(WxControlRow, wxPanel);

namespace {

// The focus frame lies this far outside the choice.
constexpr int kChoiceFocusRoom = 1;

// The toolkit's own focus ring of a choice is faint and shows only once
// the keyboard was used, and an option group has none: a dotted frame in
// the choice's text colour shows where the focus is.
bool ShowsChoiceFocus(wxWindow* window) {
    return dynamic_cast<WxControlRadio*>(window) || dynamic_cast<WxControlCheckbox*>(window) ||
           dynamic_cast<WxControlRadioGroup*>(window);
}

void DrawChoiceFocus(wxDC& dc, wxWindow* container) {
    auto* focused = dynamic_cast<WxControlBase*>(GetFocusControl());
    wxWindow* window = focused ? focused->GetWindow() : nullptr;
    if (!window || window->GetParent() != container || !window->IsShown() || !ShowsChoiceFocus(window)) return;
    dc.SetPen(wxPen(window->GetForegroundColour(), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(window->GetRect().Inflate(kChoiceFocusRoom));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

}  // namespace

void PaintChildFrames(wxWindow* container, wxDC& dc) {
    // On GTK drawing outside a paint event is not kept: the entries' frames
    // are drawn here, while the container paints. (An entry asks for this
    // paint by refreshing the ring around itself, so the paint must not
    // ask the entries again.)
    DrawEntryFrames(dc, container);
    DrawChoiceFocus(dc, container);
}

void RefreshChoiceFocus(wxWindow* choice) {
    wxWindow* container = choice ? choice->GetParent() : nullptr;
    if (!container) return;
    const wxRect frame = choice->GetRect().Inflate(kChoiceFocusRoom + 1);
    container->RefreshRect(frame, true);
    // A choice at the container's edge (the first radio option of its
    // group) has its frame drawn partly over the container's parent, which
    // must paint that part anew as well, or it stays when the focus leaves.
    if (wxWindow* outer = container->GetParent())
        outer->RefreshRect(wxRect(frame.GetPosition() + container->GetPosition(), frame.GetSize()), true);
}

WxControlRow::WxControlRow(int rowHeight) : WxControlBase(this, true), m_rowHeight(rowHeight) {}

bool WxControlRow::Create(CControlOwner* owner) {
    wxWindow* parent = CreationParentWindow();
    if (!parent) return false;
    m_colours = PairColours::OfCreationContext();
    StyleBeforeCreation(this, parent, wxNullFont, parent->GetForegroundColour(), m_colours.Background(parent));
    if (!wxPanel::Create(parent, GetId(), CreationPosition(), wxSize(0, 0), wxWANTS_CHARS)) return false;
    // The 0 x 0 is where the row starts, not its minimum: until its layout
    // says otherwise the row is as large as what it holds.
    SetMinSize(wxDefaultSize);
    HideUntilShown();
    Bind(wxEVT_PAINT, &WxControlRow::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlRow::OnSysColourChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlRow::ApplyColours() {
    m_colours.Apply(this);
}

void WxControlRow::Hide() {
    const wxSize size = GetSize();
    if (IsShown() && size.x > 0 && size.y > 0 && GetParent()) GetParent()->RefreshRect(GetRect(), true);
    WxControlBase::Hide();
}

bool WxControlRow::LayoutChildren() {
    if (GetSizer()) return true;
    const std::vector<WxControlBase*> children = ChildControls(this);
    if (children.empty() && m_rowHeight == 0) {
        SetMinSize(wxSize(0, 0));
        return false;
    }
    m_layout.Begin(m_rowHeight);
    m_layoutWindows.clear();
    m_firstChild = children.empty() ? nullptr : children.front();
    m_lastChild = children.empty() ? nullptr : children.back();
    for (WxControlBase* child : children) AddChild(child);
    // Rows give up the gutter of their panel's explanation toggles.
    const int width = std::max(0, ContentWidth() - WxControlPanel::GutterAround(GetParent()));
    m_layout.Finish(width);
    SetSizer(BuildPlannedSizers(m_layout.Plan(), m_layoutWindows));
    m_layoutWindows.clear();
    // A row made with no rows of its own takes the height its sizer needs,
    // its tallest child's: a minimum of 0 would squeeze the children to
    // nothing.
    SetMinSize(wxSize(width, m_rowHeight > 0 ? m_rowHeight : wxDefaultCoord));
    return GetSizer() != nullptr;
}

void WxControlRow::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow()) return;
    m_layoutWindows.push_back(control->GetWindow());
    m_layout.Add(static_cast<int>(m_layoutWindows.size()) - 1, LayoutChildOf(control), control == m_firstChild,
                 control == m_lastChild);
}

void WxControlRow::FitToChildren() {
    if (wxSizer* sizer = GetSizer()) sizer->Fit(this);
}

void WxControlRow::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const wxRect old = GetRect();
    const int newX = x == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE) ? old.x : x;
    const int newY = y == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE) ? old.y : y;
    const int newWidth = width == wxDefaultCoord ? old.width : width;
    const int newHeight = height == wxDefaultCoord ? old.height : height;
    if (IsShown() && (newX != old.x || newY != old.y) && newWidth > 0 && newHeight > 0 && GetParent())
        GetParent()->RefreshRect(old, true);
    wxPanel::DoSetSize(x, y, width, height, sizeFlags);
}

void WxControlRow::Paint(CPaintContext* context) {
    PaintContents(context->GetDC());
}

void WxControlRow::OnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    PaintChildFrames(this, dc);
    PaintContents(dc);
    event.Skip();
}

void WxControlRow::OnSysColourChanged(wxSysColourChangedEvent& event) {
    ApplyColours();
    Refresh(true);
    event.Skip();
}
