#include "gui/wx/controls/control_task_label.h"

#include <sstream>

#include <wx/dcclient.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/focus_record.h"
#include "gui/input_event.h"
#include "gui/label_text.h"
#include "gui/wx/controls/accessible_name.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlTaskLabel, WxControlLabel);

namespace {

constexpr int kActiveFillSlot = 0;

void PostActivate(WxControlTask* task) {
    auto* event = new wxCommandEvent(ControlEvent::Activate, task->GetId());
    event->SetEventObject(task);
    task->GetEventHandler()->QueueEvent(event);
}

}  // namespace

bool WxControlTaskLabel::Create(CControlOwner* owner, int width, int alignment, int fontKind, bool) {
    if (!WxControlLabel::Create(owner, width, alignment, fontKind, true)) return false;
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &WxControlTaskLabel::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    return true;
}

WxControlTask* WxControlTaskLabel::GetTask() const {
    auto* task = dynamic_cast<WxControlTask*>(GetParent());
    return task && !task->IsBeingDeleted() ? task : nullptr;
}

bool WxControlTaskLabel::Commit() {
    if (WxControlTask* task = GetTask()) PostActivate(task);
    return true;
}

void WxControlTaskLabel::OnChar(CInputEvent& event) {
    event.Skip();
    WxControlTask* task = GetTask();
    if (!task) return;
    switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_SPACE:
            PostActivate(task);
            break;
        // The program moves the focus itself; the toolkit's own arrow
        // move would carry the desktop's focus on past the program's.
        case WXK_UP:
            event.Skip(false);
            if (CControlOwner* owner = GetOwner()) owner->TabMove(true);
            break;
        case WXK_DOWN:
            event.Skip(false);
            if (CControlOwner* owner = GetOwner()) owner->TabMove(false);
            break;
        default:
            break;
    }
}

void WxControlTaskLabel::OnFocusChanged(bool) {
    Refresh(true);
    // The entry's name says what a key does while its caption has the focus.
    UpdateAccessible(this);
}

void WxControlTaskLabel::OnClickHandled(wxMouseEvent&) {
    // Not skipped: a click opens the entry's screen (or leaves the focus
    // where it is); only the program's own focus moves put the desktop's
    // focus on a caption.
}

void WxControlTaskLabel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    CPaintContext context(dc);
    Paint(&context);
}

void WxControlTaskLabel::Paint(CPaintContext* context) {
    wxDC& dc = context->GetDC();
    const wxSize size = GetClientSize();
    CControlOwner* owner = GetOwner();
    const bool active = owner && owner->IsActiveTask();
    dc.SetBackgroundMode(wxTRANSPARENT);
    if (active) {
        const wxColour fill = ToWxColour(GetColour(kActiveFillSlot));
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(wxPen(fill));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    if (owner && owner->IsHeading()) {
        if (CBitmapStore* store = GetBitmapStore()) {
            const wxBitmap open = store->GetPicture(active ? NamedPicture::OpenTaskSelected : NamedPicture::OpenTask);
            if (open.IsOk()) dc.DrawBitmap(open, size.x - open.GetWidth() - 4, 4, true);
        }
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    std::wstring text = GetLabelText().ToStdWstring();
    ShortenLines(text, size.x, [&dc](const std::wstring& piece) { return dc.GetTextExtent(wxString(piece)).x; });
    std::wistringstream lines(text);
    std::wstring line;
    int y = 0;
    const int lineHeight = dc.GetCharHeight();
    while (std::getline(lines, line)) {
        dc.DrawText(wxString(line), 2, y);
        y += lineHeight;
    }
    if (GetFocusControl() == static_cast<CControl*>(this)) {
        dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
}

// A static entry: the toolkit calls it after the program's own bound
// handlers, once they have passed the click on. The macros read as one
// statement to the formatter.
// clang-format off
wxBEGIN_EVENT_TABLE(WxControlTaskLabel, WxControlLabel)
    EVT_LEFT_DOWN(WxControlTaskLabel::OnClickHandled)
wxEND_EVENT_TABLE()
