/*
 * Builds a task-list entry as a row whose linked control is a caption label made through the GUI
 * system's creation context. The caption carries the focus, the text colour and the spoken state;
 * the row paints the tick and owns the sizers. Enable, Disable, Select and Deselect only swap
 * cursors and the caption's colour slot. SetModified and the selection changes re-announce the
 * state through the caption. Activation arrives as a queued event, shows any batched messages,
 * then passes the click to the owner.
 */
#include "gui/wx/controls/control_task.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/deferred_messages.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/accessible_name.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

wxIMPLEMENT_CLASS(WxControlTask, WxControlRow);

namespace {

constexpr int kCaptionEnabled = 26;
constexpr int kCaptionDisabled = 25;
constexpr int kCaptionSelected = 27;

wxBitmap TickPicture() {
    CBitmapStore* store = GetBitmapStore();
    return store ? store->GetPicture(NamedPicture::Done) : wxBitmap();
}

// Room before the caption: the tick grows with the window's scale.
int TickRoom() {
    const wxBitmap tick = TickPicture();
    // The room is at least 10 pixels: a tick 16 wide gives 18, so two pixels separate it from the
    // caption.
    return std::max(10, tick.IsOk() ? tick.GetWidth() + 2 : 0);
}

}  // namespace

WxControlTask::WxControlTask() : WxControlRow(0) {
    Bind(ControlEvent::Activate, &WxControlTask::OnActivate, this);
    Bind(ControlEvent::LookChanged, &WxControlTask::OnLookChanged, this);
}

bool WxControlTask::Create(CControlOwner* owner) {
    // The row must exist first, because the caption is created with this window as its parent.
    if (!WxControlRow::Create(owner)) return false;
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (!gui) return false;
    CCreationContext* context = gui->GetCreationContext();
    // The caption lies at the entry's origin, inside it.
    const CCreationContext saved = *context;
    context->SetPosition(0, 0);
    context->SetParent(this);
    // Sub tasks get font kind 2; every other entry gets kind 3, including one without an owner.
    const int fontKind = owner && owner->IsSubTask() ? 2 : 3;
    CControl* caption = gui->CreateTaskLabel(owner, fontKind, kCaptionEnabled);
    *context = saved;
    // A caption that is not a WxControlLabel leaves the entry without a linked control, and most
    // caption-dependent steps then do nothing.
    if (auto* label = dynamic_cast<WxControlLabel*>(caption)) SetLinkedControl(label);
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetRowHeight(ScaleLength(15));
    return true;
}

void WxControlTask::SetCaptionColour(int slot) {
    // Refresh(true) erases the label, so the whole caption repaints in the new slot's colour.
    auto* label = dynamic_cast<WxControlLabel*>(GetLinkedControl());
    if (!label) return;
    label->SetForegroundIndex(slot);
    label->Refresh(true);
}

void WxControlTask::Enable() {
    m_disabled = false;
    SetCursor(wxCursor(wxCURSOR_HAND));
    if (WxControlBase* label = GetLinkedControl()) label->GetWindow()->SetCursor(wxCursor(wxCURSOR_HAND));
    SetCaptionColour(kCaptionEnabled);
}

void WxControlTask::Disable() {
    m_disabled = true;
    SetCursor(wxNullCursor);
    if (WxControlBase* label = GetLinkedControl()) label->GetWindow()->SetCursor(wxNullCursor);
    SetCaptionColour(kCaptionDisabled);
}

bool WxControlTask::SetModified(bool modified) {
    const bool old = WxControlBase::SetModified(modified);
    // Only a real change repaints and announces; setting the same value again still returns the
    // base class's old value.
    if (modified != m_ticked) {
        m_ticked = modified;
        const wxBitmap tick = TickPicture();
        const wxSize size = GetClientSize();
        // Only the tick's strip at the left is repainted, for example 16 pixels by the full
        // height. Without a tick picture, the whole client area is repainted.
        RefreshRect(wxRect(0, 0, tick.IsOk() ? tick.GetWidth() : size.x, size.y), true);
        AnnounceState();
    }
    return old;
}

void WxControlTask::Select() {
    SetCaptionColour(kCaptionSelected);
    AnnounceState();
}

void WxControlTask::Deselect() {
    // Leaving the selected colour restores the disabled colour if Disable came while the entry was
    // selected.
    SetCaptionColour(m_disabled ? kCaptionDisabled : kCaptionEnabled);
    AnnounceState();
}

void WxControlTask::AnnounceState() {
    if (WxControlBase* caption = GetLinkedControl()) UpdateAccessible(caption);
}

void WxControlTask::OnFocusChanged(bool current) {
    if (!current) return;
    // Only becoming current moves the focus on; losing that status leaves the caption alone.
    if (WxControlBase* label = GetLinkedControl()) label->SetFocus();
}

bool WxControlTask::LayoutChildren() {
    // A sizer that is already set means the layout exists, so a second call changes nothing.
    if (GetSizer()) return true;
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    if (WxControlBase* label = GetLinkedControl()) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        // The spacer item is kept so OnLookChanged can resize it when the tick picture changes;
        // the 10 is only its height.
        m_tickRoom = line->Add(TickRoom(), 10);
        line->Add(label->GetWindow(), 1, wxEXPAND);
        column->Add(line, 0, wxEXPAND);
    }
    // Other children stack under the caption line; the caption is skipped because it already sits
    // in that line.
    for (WxControlBase* child : ChildControls(this)) {
        if (child != GetLinkedControl()) AddChild(child);
    }
    return true;
}

void WxControlTask::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    // Children that arrive before LayoutChildren has made the sizer are ignored here;
    // LayoutChildren picks them up later from ChildControls.
    if (!control || !control->GetWindow() || !GetSizer()) return;
    GetSizer()->Add(control->GetWindow(), 0, wxEXPAND);
}

void WxControlTask::OnLookChanged(wxCommandEvent& event) {
    // The event is skipped first, so other handlers of the look change run even when there is no
    // spacer.
    event.Skip();
    if (!m_tickRoom) return;
    m_tickRoom->AssignSpacer(wxSize(TickRoom(), 10));
    Layout();
}

std::string WxControlTask::GetHint() {
    return FromWxString(GetToolTipText());
}

int WxControlTask::TickTop(const wxBitmap& tick) const {
    // Centred on the caption's line; an entry holding more than its caption
    // is taller than that line.
    WxControlBase* caption = GetLinkedControl();
    const int line = caption && caption->GetWindow() ? caption->GetWindow()->GetSize().y : GetClientSize().y;
    // A 20-pixel caption line and a 16-pixel tick give a top of 2; a tick taller than the line is
    // clamped to 0.
    return std::max(0, (line - tick.GetHeight()) / 2);
}

wxString WxControlTask::GetName() const {
    // GetOwner and GetHint are not const, so the cast lets this const method read through them.
    auto* self = const_cast<WxControlTask*>(this);
    CControlOwner* owner = self->GetOwner();
    if (!owner) return wxPanel::GetName();
    std::string name = owner->IsHeading() ? "Hoofdrubriek" : owner->IsSubTask() ? "Subrubriek" : "Rubriek";
    std::string caption = self->GetHint();
    // Without a tool tip, the row's own label names the entry.
    if (caption.empty()) caption = self->WxControlBase::GetLabel();
    name += " '" + caption + "'";
    const bool tickable = owner->IsTickable();
    if (tickable) name += owner->IsDone() ? " is gevinkt" : " is niet gevinkt";
    CControl* focus = GetFocusControl();
    // The key hint is added only while the caption itself holds the focus.
    const bool captionFocused = focus && GetLinkedControl() && focus == static_cast<CControl*>(GetLinkedControl());
    // With a tick, the selection is joined on with " en". An active task hints F6 or Control-TAB;
    // an inactive one hints the space bar.
    if (owner->IsActiveTask()) {
        if (tickable) name += " en";
        name += " is geselecteerd";
        if (captionFocused) name += ", druk op F6 of Control-TAB om gegevens te bewerken";
    } else if (captionFocused) {
        name += ", druk op de spatiebalk om te selecteren";
    }
    return ToWxString(name);
}

void WxControlTask::PaintContents(wxDC& dc) {
    CControlOwner* owner = GetOwner();
    // The tick follows the owner's done state, not m_ticked.
    if (!owner || !owner->IsDone()) return;
    const wxBitmap tick = TickPicture();
    if (!tick.IsOk()) return;
    dc.SetBackgroundMode(wxTRANSPARENT);
    // Drawn at the left edge, into the room that TickRoom keeps before the caption.
    dc.DrawBitmap(tick, 0, TickTop(tick), true);
}

void WxControlTask::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const wxSize current = GetSize();
    // When the top-level control has a menu panel, its width is used instead of MenuWidth.
    int listWidth = MenuWidth();
    if (WxTopLevelControl* top = GetTopLevelControl()) {
        if (WxControlBase* menu = top->GetMenuPanel()) listWidth = menu->GetWindow()->GetSize().x;
    }
    // The limit is the list width less a vertical scroll bar and 14 pixels: 250 - 17 - 14 gives
    // 219.
    const int limit = listWidth - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) - 14;
    // An entry already wider than the limit accepts any size, after a full repaint.
    if (current.x > limit) {
        Refresh(true);
    } else if (width != wxDefaultCoord && width < current.x) {
        const wxPoint position = GetPosition();
        const bool onlyNarrower = (x == wxDefaultCoord || x == position.x) &&
                                  (y == wxDefaultCoord || y == position.y) &&
                                  (height == wxDefaultCoord || height == current.y);
        if (onlyNarrower) return;
        width = current.x;
    }
    WxControlRow::DoSetSize(x, y, width, height, sizeFlags);
}

void WxControlTask::OnActivate(wxCommandEvent&) {
    CControlOwner* owner = GetOwner();
    // Activation is ignored when there is no owner or the owner is hidden or disabled.
    if (!owner || !owner->IsShownAndEnabled() || !owner->IsShown()) return;
    // The busy cursor stays until OnClickedFocus returns.
    BusyCursorAround busy(this);
    // Batching ends and held messages are shown before the owner acts on the click.
    if (IsMessageBatch()) {
        SetMessageBatch(false);
        FlushDeferredMessages();
    }
    owner->OnClickedFocus();
}
