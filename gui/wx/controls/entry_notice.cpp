#include "gui/wx/controls/entry_notice.h"

#include <algorithm>
#include <chrono>

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "gui/colour_table.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

namespace {

// Long enough to read two short sentences.
constexpr std::chrono::milliseconds kShownFor(6000);
// How often the note looks whether its entry still holds the focus and
// where it stands now (the window may have moved or scrolled).
constexpr int kWatchMs = 200;
constexpr int kPadding = 4;
// The tool tips' background and text.
constexpr int kBackgroundSlot = 13;
constexpr int kTextSlot = 14;

class WxEntryNotice : public wxPopupWindow {
public:
    explicit WxEntryNotice(wxWindow* parent) : wxPopupWindow(parent), m_watch(this) {
        // A line of the text colour around the note: its own background
        // shows through a panel one pixel smaller.
        m_panel = new wxPanel(this);
        m_label = new wxStaticText(m_panel, wxID_ANY, wxEmptyString);
        auto* inner = new wxBoxSizer(wxVERTICAL);
        inner->Add(m_label, 0, wxALL, kPadding);
        m_panel->SetSizer(inner);
        auto* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(m_panel, 0, wxALL, 1);
        SetSizer(outer);
        Bind(wxEVT_TIMER, &WxEntryNotice::OnWatch, this);
        for (wxWindow* part :
             {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_panel), static_cast<wxWindow*>(m_label)})
            part->Bind(wxEVT_LEFT_DOWN, &WxEntryNotice::OnClick, this);
    }

    void ShowFor(wxWindow* entry, const wxString& text) {
        const wxColour background = ToWxColour(GetColour(kBackgroundSlot));
        const wxColour foreground = ToWxColour(GetColour(kTextSlot));
        SetBackgroundColour(foreground);
        m_panel->SetBackgroundColour(background);
        m_label->SetBackgroundColour(background);
        m_label->SetForegroundColour(foreground);
        if (const CFontSet* fonts = GetFontSet(); fonts && fonts->HasFonts())
            m_label->SetFont(fonts->Get(FontKind::Normal));
        if (m_label->GetLabel() != text) m_label->SetLabel(text);
        m_label->InvalidateBestSize();
        m_panel->InvalidateBestSize();
        Fit();
        m_entry = entry;
        m_until = std::chrono::steady_clock::now() + kShownFor;
        Place();
        Show();
        m_watch.Start(kWatchMs);
    }

    wxString Text() const { return IsShown() ? m_label->GetLabel() : wxString(); }

private:
    // Under the entry, or above it at the foot of the screen; never off
    // the screen's sides.
    void Place() {
        const wxRect entry = m_entry->GetScreenRect();
        const int number = wxDisplay::GetFromWindow(m_entry.get());
        const wxRect screen = wxDisplay(number == wxNOT_FOUND ? 0u : static_cast<unsigned>(number)).GetGeometry();
        const wxSize size = GetSize();
        int y = entry.GetBottom() + 2;
        if (y + size.y > screen.GetBottom()) y = entry.y - size.y - 2;
        const int x = std::max(screen.x, std::min(entry.x, screen.GetRight() - size.x));
        if (GetPosition() != wxPoint(x, y)) Move(x, y);
    }

    void OnWatch(wxTimerEvent&) {
        const bool stays = m_entry && m_entry->IsShownOnScreen() && wxWindow::FindFocus() == m_entry.get() &&
                           std::chrono::steady_clock::now() < m_until;
        if (stays) {
            Place();
            return;
        }
        Dismiss();
    }

    void OnClick(wxMouseEvent&) { Dismiss(); }

    void Dismiss() {
        m_watch.Stop();
        Hide();
    }

    wxPanel* m_panel = nullptr;
    wxStaticText* m_label = nullptr;
    wxTimer m_watch;
    wxWeakRef<wxWindow> m_entry;
    std::chrono::steady_clock::time_point m_until;
};

// The one note; it goes with the window it was made for.
wxWeakRef<WxEntryNotice> g_notice;

}  // namespace

void ShowEntryNotice(wxWindow* entry, const std::string& text) {
    wxWindow* top = entry ? wxGetTopLevelParent(entry) : nullptr;
    if (!top) return;
    if (g_notice && g_notice->GetParent() != top) {
        g_notice->Destroy();
        g_notice = nullptr;
    }
    if (!g_notice) g_notice = new WxEntryNotice(top);
    g_notice->ShowFor(entry, ToWxString(text));
}

std::string ShownEntryNotice() {
    return g_notice ? FromWxString(g_notice->Text()) : std::string();
}
