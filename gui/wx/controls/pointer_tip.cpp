/*
 * Shows a small popup tip beside the pointer after the pointer rests on its owner window. Impl
 * listens to the owner's enter, leave, click and show events and to its own timer. Entering starts
 * the delay, and the timer shows the tip only if the pointer is still over the shown owner.
 * Leaving, a click or the owner hiding stops the timer and hides the tip. The popup is made on
 * first show and reused afterwards.
 */
#include "gui/wx/controls/pointer_tip.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "gui/colour_table.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"

namespace {

// As long as the desktop's own tool tips wait.
constexpr int kDelayMs = 500;
// Space between the tip's border and its text, in pixels, also kept between the pointer and a tip
// placed above it.
constexpr int kPadding = 4;
// Right of and below the pointer's tip, clear of the pointer's picture.
const wxPoint kBesidePointer(12, 20);
// The tool tips' background and text.
constexpr int kBackgroundSlot = 13;
// Colour-table slots read at each show, so a changed colour table applies to the next tip.
constexpr int kTextSlot = 14;

}  // namespace

// Impl is a toolkit event handler itself so that the timer can deliver to it and the owner's
// events can be bound to it.
class CPointerTip::Impl : public wxEvtHandler {
public:
    // The timer posts to this handler; the owner's bindings call this handler for as long as it
    // lives.
    explicit Impl(wxWindow* owner) : m_owner(owner), m_delay(this) {
        owner->Bind(wxEVT_ENTER_WINDOW, &Impl::OnEnter, this);
        owner->Bind(wxEVT_LEAVE_WINDOW, &Impl::OnLeave, this);
        owner->Bind(wxEVT_LEFT_DOWN, &Impl::OnPress, this);
        owner->Bind(wxEVT_RIGHT_DOWN, &Impl::OnPress, this);
        owner->Bind(wxEVT_SHOW, &Impl::OnShow, this);
        Bind(wxEVT_TIMER, &Impl::OnDelay, this);
    }
    // Stopping the timer first keeps a pending delay from arriving at a destroyed handler.
    ~Impl() override {
        m_delay.Stop();
        if (m_tip) m_tip->Destroy();
    }

    void SetText(const wxString& text) {
        m_text = text;
        // Only a tip already showing is re-laid out at once; otherwise the new text waits for the
        // next delay.
        if (m_tip && m_tip->IsShown()) Show();
    }
    const wxString& GetText() const { return m_text; }
    wxWindow* GetShownWindow() const { return m_tip && m_tip->IsShown() ? m_tip.get() : nullptr; }

private:
    void OnEnter(wxMouseEvent& event) {
        // An empty text never starts the delay, so a control without a tip shows nothing.
        if (!m_text.empty()) m_delay.StartOnce(kDelayMs);
        event.Skip();
    }
    void OnLeave(wxMouseEvent& event) {
        Hide();
        event.Skip();
    }
    void OnPress(wxMouseEvent& event) {
        Hide();
        event.Skip();
    }
    void OnShow(wxShowEvent& event) {
        if (!event.IsShown()) Hide();
        event.Skip();
    }
    void OnDelay(wxTimerEvent&) {
        // Only while the pointer is still on the window and its window shows.
        const bool over = m_owner->IsShownOnScreen() && m_owner->GetScreenRect().Contains(wxGetMousePosition());
        if (over && !m_text.empty()) Show();
    }

    // Places the tip right of and below the pointer, pulled left to stay on the work area and
    // flipped above the pointer at the bottom. For example, with a 1920 by 1080 work area and a
    // 100 by 30 tip, a pointer at (1900, 1060) gives x = min(1912, 1819) = 1819 and y = 1080,
    // which overflows. y then becomes 1060 - 30 - 4 = 1026.
    void Show() {
        if (!m_tip) Make();
        m_tip->SetBackgroundColour(ToWxColour(GetColour(kBackgroundSlot)));
        m_tip->SetForegroundColour(ToWxColour(GetColour(kTextSlot)));
        if (const CFontSet* fonts = GetFontSet(); fonts && fonts->HasFonts())
            m_tip->SetFont(fonts->Get(FontKind::Normal));
        m_tip->SetLabel(m_text);
        const wxSize text = m_tip->GetTextExtent(m_text);
        m_tip->SetSize(text + wxSize(2 * kPadding, 2 * kPadding));
        // Beside the pointer, yet on the screen.
        const wxRect screen = WorkAreaOf(m_owner);
        const wxPoint pointer = wxGetMousePosition();
        const wxSize size = m_tip->GetSize();
        const int x = std::min(pointer.x + kBesidePointer.x, screen.GetRight() - size.x);
        int y = pointer.y + kBesidePointer.y;
        if (y + size.y > screen.GetBottom()) y = pointer.y - size.y - kPadding;
        // The final clamp keeps the top-left corner on the work area when the tip is wider or
        // taller than the room left.
        m_tip->Move(std::max(x, screen.x), std::max(y, screen.y));
        m_tip->Show();
        m_tip->Refresh();
    }

    // The text on the tip's background, in a line of the text colour.
    void Make() {
        // Parented to the owner's top-level window, so the popup goes with that window.
        auto* tip = new wxPopupWindow(wxGetTopLevelParent(m_owner));
        tip->Bind(wxEVT_PAINT, [tip](wxPaintEvent&) {
            wxPaintDC dc(tip);
            dc.SetFont(tip->GetFont());
            dc.SetTextForeground(tip->GetForegroundColour());
            dc.SetPen(wxPen(tip->GetForegroundColour()));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // The outline is drawn in the text colour with no fill, over the background the popup
            // already has.
            dc.DrawRectangle(wxPoint(0, 0), tip->GetClientSize());
            dc.DrawText(tip->GetLabel(), kPadding, kPadding);
        });
        m_tip = tip;
    }

    void Hide() {
        m_delay.Stop();
        if (m_tip) m_tip->Hide();
    }

    wxWindow* m_owner;
    wxString m_text;
    wxTimer m_delay;
    // A weak reference turns null if the popup is destroyed with its top-level parent, so Hide and
    // the destructor never touch a freed window.
    wxWeakRef<wxPopupWindow> m_tip;
};

CPointerTip::CPointerTip(wxWindow* owner) : m_impl(std::make_unique<Impl>(owner)) {}

CPointerTip::~CPointerTip() = default;

void CPointerTip::SetText(const wxString& text) {
    m_impl->SetText(text);
}

const wxString& CPointerTip::GetText() const {
    return m_impl->GetText();
}

wxWindow* CPointerTip::GetShownWindow() const {
    return m_impl->GetShownWindow();
}
