#include "gui/wx/controls/control_popup.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

wxIMPLEMENT_CLASS(WxControlPopup, wxFrame);

namespace {

// How often, and how long, a frame that asked to grow looks for the window
// manager's answer.
constexpr int kSizeWatchMs = 20;
constexpr long kLongestSizeWaitMs = 1000;

}  // namespace

WxControlPopup::WxControlPopup(const std::string& title) : WxTopLevelControl(title, this, true) {}

bool WxControlPopup::Build(CControlOwner* owner) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    WxControlMain* main = gui ? gui->GetMainWindowControl() : nullptr;
    // The pop-up's own size is that of the whole window, frame included; a
    // frame as wide as the main window's is taken off for the client area.
    const wxSize own(ContentWidth() + ScaleLength(4), static_cast<int>(1.3 * ExplanationHeight()));
    wxSize size = own - FrameAllowance(main);
    // A pop-up opens at the size it had when the person last closed it in
    // this session, but never smaller than its own size, so that a frame
    // made small once does not cut off the content every time after.
    m_sizeKey = WxTopLevelControl::GetTitle();
    if (gui) size.IncTo(gui->GetPopupSize(m_sizeKey));
    size.DecTo(LargestClientSize(main));
    const bool system = GetDisplaySettings().IsSystemColourMode();
    StyleBeforeCreation(this, main, GetNormalFont(),
                        system ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT) : ToWxColour(GetColour(19)),
                        system ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE) : ToWxColour(GetColour(10)));
    // Owned by the main window (transient for it): the window manager keeps
    // it over the main window and treats it as the program's own dialog.
    if (!Create(main, GetId(), ToWxString(WxTopLevelControl::GetTitle()), CentredPosition(main, size), size,
                wxDEFAULT_FRAME_STYLE | (main ? wxFRAME_FLOAT_ON_PARENT : 0)))
        return false;
    // The client size, not the whole window's: the toolkit's guess of the
    // frame may be wrong until the window manager reports it.
    SetClientSize(size);
    m_givenSize = size;
    HideUntilShown();
    SetProgramIcon(this);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlPopup::OnClose, this);
    Bind(wxEVT_ACTIVATE, &WxControlPopup::OnActivate, this);
    Bind(wxEVT_DESTROY, &WxControlPopup::OnDestroy, this);
    m_sizeWatch.SetOwner(this);
    Bind(wxEVT_TIMER, &WxControlPopup::OnSizeWatch, this, m_sizeWatch.GetId());
    SetOwner(owner);
    return true;
}

bool WxControlPopup::LayoutChildren() {
    if (GetSizer()) return true;
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (WxControlBase* pane = GetContextPane()) column->Add(pane->GetWindow(), 0, wxEXPAND);
    if (WxControlBase* area = GetContentArea()) column->Add(area->GetWindow(), 1, wxEXPAND);
    SetSizer(column);
    return true;
}

void WxControlPopup::FitToChildren() {
    WxControlBase* area = GetContentArea();
    if (!area || !area->GetWindow()) return;
    wxSizer* sizer = area->GetWindow()->GetSizer();
    wxSize needed = sizer ? sizer->GetMinSize() : area->GetWindow()->GetBestSize();
    WxControlBase* pane = GetContextPane();
    if (pane && pane->GetWindow() && pane->GetWindow()->IsShown()) needed.y += pane->GetWindow()->GetBestSize().y;
    // The frame grows for content larger than it (rows added on the screen
    // would push the button bar out), as far as the screen allows, and
    // never shrinks, so that a size the person chose stays.
    const wxSize current = GetClientSize();
    const wxSize largest = LargestClientSize(GetParent());
    const wxSize size(std::min(std::max(current.x, needed.x), largest.x),
                      std::min(std::max(current.y, needed.y), largest.y));
    if (size != current) {
        if (IsShown()) AwaitWindowManager();
        SetClientSize(size);
        m_givenSize = size;
        // Until it shows, the frame stays centred at its new size; a shown
        // frame that grew past the screen's edge goes back to the centre.
        const wxRect screen = WorkAreaOf(this);
        if (!IsShown() || !screen.Contains(ClientAreaOnScreen(this))) CentreOn(this, GetParent());
    }
    Layout();
    DrawWholeAnew();
}

void WxControlPopup::DrawWholeAnew() {
    // Once the content's new place is settled: under a compositing window
    // manager (metacity) the frame otherwise went on showing what stood in
    // it before wherever nothing was moved into it, until it next changed
    // size.
    CallAfter([this] { Refresh(); });
}

void WxControlPopup::AwaitWindowManager() {
    // A frame that grows is drawn anew once more when the window manager
    // has answered: what the toolkit drew before then, a compositing
    // window manager may not show.
    m_sizeBefore = ReportedSize(this);
    m_askedAt.Start();
    m_sizeWatch.Start(kSizeWatchMs);
}

void WxControlPopup::OnSizeWatch(wxTimerEvent&) {
    // A window manager that keeps the size gives no answer: after a while
    // the frame is drawn at the size it kept.
    if (ReportedSize(this) == m_sizeBefore && m_askedAt.Time() < kLongestSizeWaitMs) return;
    m_sizeWatch.Stop();
    DrawWholeAnew();
}

void WxControlPopup::Activate() {
    SetActiveByte(true);
    Raise();
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlPopup::Deactivate() {
    SetActiveByte(false);
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlPopup::SetStatusText(WxControlBase* control) {
    if (!GetDisplaySettings().IsScreenReaderMode()) {
        if (wxStatusBar* bar = GetStatusBar()) {
            bar->Hide();
            SetStatusBar(nullptr);
            bar->Destroy();
        }
        return;
    }
    if (!GetStatusBar()) CreateStatusBar(2, wxSTB_SIZEGRIP, wxID_ANY, "status_line");
    if (!control) return;
    wxFrame::SetStatusText(ToWxString(control->GetHelpText()), 0);
    wxFrame::SetStatusText(ToWxString(control->GetDescription()), 1);
}

void WxControlPopup::OnClose(wxCloseEvent& event) {
    CControlOwner* owner = GetOwner();
    if (event.CanVeto() && owner && !owner->CanClose()) {
        event.Veto();
        return;
    }
    // A view that agreed may have closed its container, and this window
    // with it.
    if (owner && !GetOwner()) return;
    WxTopLevelControl::Destroy();
}

void WxControlPopup::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (m_activating) return;
    m_activating = true;
    if (event.GetActive()) {
        if (CControl* target = FocusOnActivation(this, m_rememberedFocus)) SetFocusControl(target, true);
        if (m_rememberedFocus) RememberFocus(m_rememberedFocus, false);
        m_rememberedFocus = nullptr;
    } else {
        m_rememberedFocus = GetFocusControl();
        if (m_rememberedFocus) RememberFocus(m_rememberedFocus, true);
    }
    m_activating = false;
}

void WxControlPopup::OnDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() != this) return;
    // Only a size the person gave it: one the program gave it for this
    // opening's content would open the next one as large.
    const wxSize size = GetClientSize();
    if (size == m_givenSize) return;
    if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->KeepPopupSize(m_sizeKey, size);
}
