#include "gui/wx/controls/control_note.h"

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_content.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

wxIMPLEMENT_CLASS(WxNoteLabelHandler, wxEvtHandler);
wxIMPLEMENT_CLASS(WxControlNote, wxFrame);

wxBEGIN_EVENT_TABLE(WxNoteLabelHandler, wxEvtHandler) EVT_CHAR(WxNoteLabelHandler::OnChar) wxEND_EVENT_TABLE()

    namespace {
    WxControlNote* g_note = nullptr;
    // The top-level windows the note has followed, each bound once to the
    // note's handlers and never unbound while it lives: the toolkit marks an
    // unbound handler of a window and tidies the window's list at the
    // next search of it, and a search within a search (a window activated
    // moves the focus into itself, and the focus event reaches the window
    // too) then tidies the list under the outer search, which goes on
    // reading the list as it was.
    std::vector<wxWeakRef<wxWindow>> g_followedWindows;
    const char kTitle[] = "Toelichting";
    constexpr int kBorder = 10;
    constexpr int kHeadingPadding = 3;
    // The text wraps within most of the content panel's 64 columns, so the
    // window covers no more than the screen it explains.
    constexpr int kTextColumns = 56;
    // The label's font kind for running text; kind 0 is the screen title's.
    constexpr int kPlainTextFont = 2;
    // Colour slots of the window and of its text.
    constexpr int kBackgroundSlot = 13;
    constexpr int kTextSlot = 14;

    wxBitmap CloseBitmap() {
        CBitmapStore* store = GetBitmapStore();
        return store ? store->GetPicture(NamedPicture::InfoCross) : wxBitmap();
    }

    void FollowFront() {
        if (g_note) g_note->ShowWhileInFront();
    }

}  // namespace

WxControlNote* GetNoteWindow() {
    return g_note;
}

void WxNoteLabelHandler::OnChar(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && event.ShiftDown() && m_target) {
        auto* click = new wxCommandEvent(wxEVT_BUTTON, WxControlNote::kCloseId);
        click->SetEventObject(m_target);
        m_target->GetEventHandler()->QueueEvent(click);
    }
    event.Skip();
}

WxControlNote::WxControlNote() : WxControlBase(this, true) {
    g_note = this;
    WatchTopLevelChain(FollowFront);
}

WxControlNote::~WxControlNote() {
    Follow(nullptr);
    // The label shares the note's owner, which may be gone by the time the
    // toolkit deletes the frame and its children.
    if (m_labelWindow && m_label) m_label->SetOwner(nullptr);
    if (m_labelHandler) {
        if (wxWindow* label = m_labelWindow.get()) label->RemoveEventHandler(m_labelHandler);
        delete m_labelHandler;
        m_labelHandler = nullptr;
    }
    if (g_note == this) {
        g_note = nullptr;
        WatchTopLevelChain(nullptr);
    }
}

bool WxControlNote::Build(CControlOwner* owner) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (!gui) return false;
    wxWindow* main = gui->GetMainWindowControl();
    const long border = GetDisplaySettings().IsSystemColourMode() ? wxBORDER_SIMPLE : wxBORDER_NONE;
    StyleBeforeCreation(this, main, wxNullFont, wxNullColour, ToWxColour(GetColour(kBackgroundSlot)));
    if (!Create(main, GetId(), kTitle, wxDefaultPosition, wxDefaultSize,
                wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | border))
        return false;
    HideUntilShown();

    // The heading colour fills a band over the whole width, with room
    // above and below the heading's letters.
    m_headingBand = new wxPanel(this);
    m_heading = new wxStaticText(m_headingBand, wxID_ANY, kTitle);
    m_close = new wxBitmapButton(m_headingBand, kCloseId, CloseBitmap(), wxDefaultPosition, wxDefaultSize,
                                 wxBORDER_NONE, wxDefaultValidator, "button");
    auto* headingRow = new wxBoxSizer(wxHORIZONTAL);
    headingRow->Add(m_heading, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, kHeadingPadding);
    headingRow->Add(m_close, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kHeadingPadding);
    m_headingBand->SetSizer(headingRow);
    m_column = new wxBoxSizer(wxVERTICAL);
    m_column->Add(m_headingBand, 0, wxEXPAND);
    SetSizer(m_column);

    CCreationContext* context = gui->GetCreationContext();
    CControl* previous = context->GetParent();
    context->SetParent(this);
    m_label = MakeLabel(owner, kTextColumns, 0, kPlainTextFont, kTextSlot);
    context->SetParent(previous);
    if (m_label && m_label->GetWindow()) {
        m_labelWindow = m_label->GetWindow();
        m_labelHandler = new WxNoteLabelHandler(this);
        m_label->GetWindow()->PushEventHandler(m_labelHandler);
    }
    ApplyLook();

    Bind(wxEVT_BUTTON, &WxControlNote::OnCloseButton, this, kCloseId);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlNote::OnClose, this);
    Bind(ControlEvent::LookChanged, &WxControlNote::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlNote::ApplyLook() {
    SetBackgroundColour(ToWxColour(GetColour(kBackgroundSlot)));
    if (m_heading) {
        const CFontSet* fonts = GetFontSet();
        m_heading->SetFont(fonts && fonts->HasFonts() ? fonts->Get(FontKind::Bold) : GetNormalFont().Bold());
        m_heading->SetForegroundColour(ToWxColour(GetColour(15)));
        m_heading->SetBackgroundColour(ToWxColour(GetColour(6)));
        m_headingBand->SetBackgroundColour(ToWxColour(GetColour(6)));
    }
    if (auto* label = dynamic_cast<WxControlLabel*>(m_label)) {
        label->SetForegroundIndex(kTextSlot);
        label->SetBackgroundColour(GetBackgroundColour());
    }
    if (m_close) m_close->SetBitmap(CloseBitmap());
}

void WxControlNote::SetLabel(const std::string& text) {
    if (!m_label) return;
    std::string shown = text;
    if (m_more && m_more->IsOwnerShown() && GetDisplaySettings().IsScreenReaderMode())
        shown += kMoreInformationSentence;
    m_label->SetLabel(shown);
}

std::string WxControlNote::GetLabel() {
    return m_label ? m_label->GetLabel() : std::string();
}

bool WxControlNote::LayoutChildren() {
    for (WxControlBase* child : ChildControls(this)) {
        if (child == m_label ? !m_labelAdded : child != m_more) AddChild(child);
    }
    return true;
}

void WxControlNote::AddChild(CControl* child) {
    auto* control = dynamic_cast<WxControlBase*>(child);
    if (!control || !control->GetWindow() || !m_column) return;
    if (control == m_label) {
        m_column->Add(control->GetWindow(), 1, wxEXPAND | wxALL, kBorder);
        m_labelAdded = true;
    } else if (!m_more) {
        m_column->Add(control->GetWindow(), 0, wxALL, kBorder);
        m_more = control;
    }
}

// The text holds its own line breaks, so the label needs the size of its
// lines. A wrapping GTK label answers a narrower natural width and a height
// for that width, which would cut off the last lines.
void WxControlNote::FitTextLabel() {
    auto* text = dynamic_cast<wxControl*>(m_label ? m_label->GetWindow() : nullptr);
    if (!text) return;
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text->GetLabelText(), &width, &height);
    text->SetMinSize(wxSize(width, height));
}

void WxControlNote::Realize() {
    wxFrame::SetTitle(kTitle);
    if (m_heading) m_heading->SetLabel(kTitle);
    LayoutChildren();
    if (m_label) m_label->Show();
    FitTextLabel();
    const bool screenReader = GetDisplaySettings().IsScreenReaderMode();
    if (screenReader && m_more && m_more->GetWindow() && m_more->GetWindow()->IsShown()) m_more->Hide();
    Layout();
    Fit();
    m_wanted = true;
    Place();
    ShowWhileInFront();
    if (screenReader && m_label && IsShown()) m_label->SetFocus();
}

void WxControlNote::Hide() {
    m_wanted = false;
    WxControlBase::Hide();
}

bool WxControlNote::IsExplainedInFront() const {
    WxTopLevelControl* front = GetTopLevelControl();
    return front && m_explained && front->GetWindow() == m_explained.get();
}

void WxControlNote::ShowWhileInFront() {
    if (IsBeingDeleted()) return;
    const bool show = m_wanted && IsExplainedInFront();
    if (show == IsShown()) return;
    if (show) {
        Place();
        // Over the window it explains, a pop-up too: a window manager may
        // put a window that does not take the focus under the focused one.
        KeepOver(this, m_explained.get());
        // The keys stay with the window the person works in, also where a
        // window manager would hand them to the note: xfwm4 takes a note
        // shown anew before it has handled the showing just before (the
        // explained window's activation stacks it once more) for a window
        // that asks to be activated. Only for a screen reader the note takes
        // the keys, to read its text out.
        gtk_window_set_accept_focus(GTK_WINDOW(GetHandle()), GetDisplaySettings().IsScreenReaderMode());
        ShowWithoutActivating();
    } else {
        wxFrame::Hide();
    }
}

namespace {

// The band of the explained question: the anchor and every shown control
// of its row that stands level with it (a wrapped question text, its field).
wxRect QuestionBand(wxWindow* anchor) {
    const wxRect own = anchor->GetScreenRect();
    wxRect band = own;
    if (wxWindow* row = anchor->GetParent()) {
        for (wxWindow* child : row->GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            const wxRect rect = child->GetScreenRect();
            if (rect.y > own.GetBottom() || rect.GetBottom() < own.y) continue;
            band.SetTop(std::min(band.y, rect.y));
            band.SetBottom(std::max(band.GetBottom(), rect.GetBottom()));
        }
    }
    return band;
}

}  // namespace

// At the right of the content area of the anchor's window, just below the
// explained question, or just above it when the room below is too small, so
// that the question and its field stay in sight; never over the commit bar:
// the Akkoord button stays in sight.
void WxControlNote::Place() {
    CControlOwner* owner = GetOwner();
    auto* anchor = dynamic_cast<WxControlBase*>(owner ? owner->GetAnchorControl() : nullptr);
    wxWindow* target = anchor ? anchor->GetWindow() : nullptr;
    wxWindow* top = target ? wxGetTopLevelParent(target) : GetParent();
    Follow(top);
    auto* window = dynamic_cast<WxTopLevelControl*>(ControlFromWindow(top));
    WxControlBase* area = window ? window->GetContentArea() : nullptr;
    if (!area || !area->GetWindow()) {
        if (target) Move(target->GetScreenRect().x - GetSize().x - 1, target->GetScreenRect().y - 1);
        return;
    }
    const wxSize own = GetSize();
    const wxRect content = area->GetWindow()->GetScreenRect();
    int bottom = content.GetBottom() + 1;
    auto* scrolled = dynamic_cast<WxControlContent*>(area);
    WxControlBase* bar = scrolled ? scrolled->GetCommitBar() : nullptr;
    if (bar && bar->GetWindow() && bar->GetWindow()->IsShown())
        bottom = std::min(bottom, bar->GetWindow()->GetScreenRect().y);
    const int windowTop = top->GetScreenPosition().y + top->GetClientAreaOrigin().y;
    int y = content.y;
    if (target) {
        const wxRect band = QuestionBand(target);
        if (band.GetBottom() + 2 + own.y <= bottom)
            y = band.GetBottom() + 2;
        else if (band.y - 1 - own.y >= std::max(windowTop, content.y))
            y = band.y - 1 - own.y;
        else
            y = band.y - 1;
    }
    y = std::min(y, bottom - own.y);
    // A note taller than the room above the bar rises over the window's
    // upper parts, but not above the window.
    y = std::max(y, windowTop);
    Move(content.GetRight() - own.x, y);
}

void WxControlNote::Follow(wxWindow* top) {
    m_explained = top;
    if (!top) return;
    g_followedWindows.erase(std::remove_if(g_followedWindows.begin(), g_followedWindows.end(),
                                           [](const wxWeakRef<wxWindow>& window) { return !window; }),
                            g_followedWindows.end());
    for (const wxWeakRef<wxWindow>& window : g_followedWindows)
        if (window.get() == top) return;
    g_followedWindows.emplace_back(top);
    top->Bind(wxEVT_MOVE, &WxControlNote::ForwardMovedOrSized);
    top->Bind(wxEVT_SIZE, &WxControlNote::ForwardMovedOrSized);
    top->Bind(wxEVT_ACTIVATE, &WxControlNote::ForwardActivated);
}

void WxControlNote::ForwardMovedOrSized(wxEvent& event) {
    if (g_note && event.GetEventObject() == g_note->m_explained.get())
        g_note->OnExplainedMovedOrSized(event);
    else
        event.Skip();
}

void WxControlNote::ForwardActivated(wxActivateEvent& event) {
    if (g_note && event.GetEventObject() == g_note->m_explained.get())
        g_note->OnExplainedActivated(event);
    else
        event.Skip();
}

// The window's parts have their new places only after its own handlers ran.
void WxControlNote::OnExplainedMovedOrSized(wxEvent& event) {
    event.Skip();
    if (m_placePending) return;
    m_placePending = true;
    CallAfter([this] {
        m_placePending = false;
        if (IsShown()) Place();
    });
}

// A window manager raises the activated window over its siblings; the note
// stands over the window it explains. It is shown anew rather than raised:
// raising a window asks the window manager to activate it, and the keys
// would leave the question the person works in.
void WxControlNote::OnExplainedActivated(wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive()) return;
    CallAfter([this] {
        if (!IsShown() || IsBeingDeleted()) return;
        wxFrame::Hide();
        ShowWithoutActivating();
    });
}

void WxControlNote::AskOwnerToClose() {
    if (CControlOwner* owner = GetOwner()) owner->OnClickedFocus();
}

void WxControlNote::OnCloseButton(wxCommandEvent&) {
    AskOwnerToClose();
}

void WxControlNote::OnClose(wxCloseEvent& event) {
    if (event.CanVeto()) {
        event.Veto();
        AskOwnerToClose();
        return;
    }
    WxControlBase::Destroy();
}

void WxControlNote::OnLookChanged(wxCommandEvent& event) {
    ApplyLook();
    Layout();
    Fit();
    event.Skip();
}
