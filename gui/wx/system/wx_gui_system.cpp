/*
 * Implements the wxWidgets GUI system. The constructor installs its font set, bitmap store,
 * desktop colour lookup and frame-width source as process-wide providers, and the destructor
 * withdraws them after ending the help controller. It creates the top-level pieces (splash, main
 * window, menu, message boxes) and keeps the main window and splash in fields that ForgetControl
 * clears when those controls go. It answers changes in the display settings by rebuilding fonts
 * and bitmaps and sending a look-changed event through the windows. Help opens lazily: StartHelp
 * only checks the book, and GetHelpController opens it on first use.
 */
#include "gui/wx/system/wx_gui_system.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/cshelp.h>
#include <wx/dcmemory.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sysopt.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "core/env/screen_link.h"
#include "core/text/message_queue.h"
#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/control_menu.h"
#include "gui/wx/controls/control_splash.h"
#include "gui/wx/controls/deferred_hides.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/toolkit_texts.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/printing/print_output.h"
#include "gui/wx/system/start_services.h"
#include "gui/wx/system/toolkit_environment.h"
#include "gui/wx/system/wx_message_box.h"
#include "platform/calculator.h"
#include "platform/high_contrast.h"
#include "platform/screen_reader.h"

namespace {

const char kNoCalculatorText[] =
    "Er is geen rekenmachine gevonden.\nInstalleer een rekenmachine (bijvoorbeeld gnome-calculator) om deze "
    "knop te kunnen gebruiken.";

// ProcessEvent runs the window's own handlers synchronously, so the event has been handled when
// the call returns.
void SendLookChanged(wxWindow* window) {
    wxCommandEvent event(ControlEvent::LookChanged, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Children first and the parent last: a window handles the change after every window under it has.
void SendLookChangedDeep(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) SendLookChangedDeep(child);
    SendLookChanged(window);
}

// The desktop's colour of a system index. Bands, the active task and
// default buttons show highlight text on the highlight: where the desktop's
// pair reads less clearly than text needs (the standard theme's selection
// blue under white), the highlight takes a shade that reads.
CColour DesktopColour(int index) {
    const auto system = [](wxSystemColour which) {
        return FromWxColour(wxSystemSettings::GetColour(which));
    };
    const CColour colour = system(static_cast<wxSystemColour>(index));
    // Only the highlight is adjusted; every other index keeps the desktop's own colour.
    if (index != wxSYS_COLOUR_HIGHLIGHT) return colour;
    // Some room above the least contrast: the smoothed strokes of small
    // text show less than their colour.
    return WithContrast(colour, system(wxSYS_COLOUR_HIGHLIGHTTEXT), kReadableContrast + 0.5);
}

}  // namespace

void CreateGuiSystem() {
    // The new system registers itself through SetGuiSystem; ShutDown deletes it.
    SetGuiSystem(new WxGuiSystem);
}

// The unique_ptr members own the fonts and bitmaps; the global setters get raw pointers, which the
// destructor sets to null before the members are freed.
WxGuiSystem::WxGuiSystem() : m_fonts(std::make_unique<CFontSet>()), m_bitmaps(std::make_unique<CBitmapStore>()) {
    SetFontSet(m_fonts.get());
    SetBitmapStore(m_bitmaps.get());
    SetSystemColourLookup(DesktopColour);
    // Clamped at 0, since wxSystemSettings::GetMetric answers -1 for a metric it does not know.
    SetFrameWidthSource([] { return std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X)); });
    InstallFocusHandling();
}

WxGuiSystem::~WxGuiSystem() {
    EndHelpController();
    SetBitmapStore(nullptr);
    SetFontSet(nullptr);
    SetSystemColourLookup(nullptr);
    SetFrameWidthSource(nullptr);
    // The global pointer is cleared only while it still refers to this object.
    if (GetGuiSystem() == this) SetGuiSystem(nullptr);
}

WxGuiSystem* WxGuiSystem::Get() {
    return dynamic_cast<WxGuiSystem*>(GetGuiSystem());
}

// The lock is released and the system deregistered before delete this; after the delete only
// wxTheApp and wxLog are touched, never a member.
void WxGuiSystem::ShutDown() {
    ReleaseSingleInstance();
    SetGuiSystem(nullptr);
    delete this;
    // Windows that went with the GUI system finish their going.
    if (wxTheApp) wxTheApp->SafeYieldFor(nullptr, wxEVT_CATEGORY_ALL);
    // Log output is flushed between the two yields, so events queued while it is written are
    // handled as well.
    wxLog::FlushActive();
    if (wxTheApp) wxTheApp->SafeYieldFor(nullptr, wxEVT_CATEGORY_ALL);
}

void WxGuiSystem::EndHelpController() {
    // Quit closes the help window before its controller is deleted; the null pointer makes a
    // second call do nothing.
    if (!m_helpController) return;
    m_helpController->Quit();
    delete m_helpController;
    m_helpController = nullptr;
}

// ---- Creation operations.

CControl* WxGuiSystem::NotMade() {
    // Shared failure path of the creators: it records the failed error and gives the null they
    // return.
    SetLastError(kGuiErrorFailed);
    return nullptr;
}

CControl* WxGuiSystem::CreateSplash() {
    ClearLastError();
    // No splash at 8 bits of colour or fewer, or for a screen reader; this null sets no error,
    // unlike NotMade.
    if (wxDisplayDepth() <= 8 || GetDisplaySettings().IsScreenReaderMode()) return nullptr;
    auto* splash = new WxControlSplash;
    if (!splash->Build()) {
        splash->Destroy();
        return nullptr;
    }
    // Kept here and published through SetSplashField; ForgetControl drops the member when the
    // splash goes.
    m_splash = splash;
    SetSplashField(splash);
    return splash;
}

CControl* WxGuiSystem::CreateMainWindow(CControlOwner* owner, const std::string& title) {
    ClearLastError();
    auto* window = new WxControlMain(title);
    if (!window->Build(owner)) {
        window->WxTopLevelControl::Destroy();
        return NotMade();
    }
    // Kept for CloseMainWindow, scaling and colour events, and published through
    // SetMainWindowField.
    m_mainWindow = window;
    SetMainWindowField(window);
    return window;
}

CControl* WxGuiSystem::CreateMenu(CControlOwner* owner) {
    ClearLastError();
    auto* menu = new WxControlMenu;
    if (!menu->BindOwner(owner)) {
        menu->WxControlBase::Destroy();
        return NotMade();
    }
    return menu;
}

CMessageBox* WxGuiSystem::CreateMessageBox(CControlOwner* owner, const std::string& text, MessageKind kind,
                                           MessageButtons buttons, const std::string& title, int helpTopic) {
    ClearLastError();
    // A message box has no failure path here; its owner is set after construction.
    auto* box = new WxMessageBox(text, kind, buttons, title, helpTopic);
    box->SetOwner(owner);
    return box;
}

// ---- Everything else.

void WxGuiSystem::ForgetControl(CControl* control) {
    // Base bookkeeping first; then a matching cached pointer is cleared, so later calls find null
    // instead of the gone control.
    CGuiSystemBase::ForgetControl(control);
    if (control && control == static_cast<CControl*>(m_mainWindow)) m_mainWindow = nullptr;
    if (control && control == static_cast<CControl*>(m_splash)) m_splash = nullptr;
}

void WxGuiSystem::BeginControlBatch(CControl* holder) {
    // dynamic_cast gives null for a holder that is not a WxControlBase, and BeginDeferredHides
    // receives that null as it is.
    BeginDeferredHides(dynamic_cast<WxControlBase*>(holder));
}

void WxGuiSystem::EndControlBatch() {
    EndDeferredHides();
}

bool WxGuiSystem::StartFonts() {
    // Fonts are made at the display scale; the euro code of the chosen set is published only once
    // they exist.
    if (!m_fonts->CreateFonts(GetDisplaySettings().GetScale())) return false;
    SetEuroCode(m_fonts->GetChoice().euroCode);
    return true;
}

bool WxGuiSystem::IsSecondInstance() {
    return CheckSingleInstance();
}

bool WxGuiSystem::StartHelp() {
    EndHelpController();
    // An open controller is ended first; the flag only says that the book's file can be read.
    m_helpBookFound = InitHelpSystem();
    return m_helpBookFound;
}

wxHtmlHelpController* WxGuiSystem::GetHelpController() {
    // A controller already open is returned as it is; with none open and no readable book, null
    // comes back without a message.
    if (m_helpController || !m_helpBookFound) return m_helpController;
    // Asked for once: a book that does not open is said once, not at every key.
    m_helpBookFound = false;
    m_helpController = OpenHelpBook();
    if (!m_helpController) ShowMessageNow(MessageKindError, kNoHelpText);
    return m_helpController;
}

void WxGuiSystem::ConfigureToolkit() {
    // Platform texts first, then the toolkit's own; the answer of UseDutchPlatformTexts is not
    // needed here.
    UseDutchPlatformTexts();
    UseDutchToolkitTexts();
    // An interval of -1 stops periodic update-UI events; the process-specified modes send
    // update-UI and idle events only to windows that ask for them.
    wxUpdateUIEvent::SetUpdateInterval(-1);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxSystemOptions::SetOption("msw.window.no-clip-children", 1);
}

bool WxGuiSystem::DetectScreenReader() {
    return IsScreenReaderRunning();
}

bool WxGuiSystem::DetectHighContrast() {
    return IsHighContrastOn();
}

void WxGuiSystem::SetBusy(CControl*, bool on) {
    ClearLastError();
    // Busy cursors nest in wxWidgets; the wxIsBusy check keeps an off without a matching on from
    // ending a cursor that is not there.
    if (on) {
        wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    } else if (wxIsBusy()) {
        wxEndBusyCursor();
    }
}

bool WxGuiSystem::IsBusy() {
    return wxIsBusy();
}

void WxGuiSystem::CloseMainWindow() {
    ClearLastError();
    if (!m_mainWindow) return;
    // wxHelpProvider::Set returns the previous provider, which is deleted; the controller and the
    // book flag go too, so help does not reopen while the window closes.
    delete wxHelpProvider::Set(nullptr);
    EndHelpController();
    m_helpBookFound = false;
    // Close(true) forces the close, so the window cannot veto it.
    m_mainWindow->Close(true);
}

void WxGuiSystem::NewPrintPage() {
    ClearLastError();
    // Without a current print output this does nothing.
    if (WxPrintOutput* output = WxPrintOutput::GetCurrent()) output->NewPage();
}

std::string WxGuiSystem::GetVersionText() {
    ClearLastError();
    // The toolkit actually linked, not the one compiled against.
    return FromWxString(wxGetOsDescription()) + ".\n" + FromWxString(wxGetLibraryVersionInfo().GetVersionString()) +
           ".";
}

bool WxGuiSystem::OpenUrl(const std::string& url, int flags) {
    ClearLastError();
    return wxLaunchDefaultBrowser(ToWxString(url), flags);
}

bool WxGuiSystem::CopyToClipboard(const std::string& text) {
    ClearLastError();
    // The locker opens the clipboard for this scope and closes it on return; SetData takes
    // ownership of the new data object.
    wxClipboardLocker locker;
    if (!locker) return false;
    return wxTheClipboard->SetData(new wxTextDataObject(ToWxString(text)));
}

bool WxGuiSystem::IsModifierKeyDown(int key) {
    return ::IsModifierKeyDown(key);
}

WxControlSplash* WxGuiSystem::GetSplash() {
    ClearLastError();
    return m_splash;
}

void WxGuiSystem::CloseSplash() {
    // Reading the member into a local makes a missing splash a no-op.
    if (WxControlSplash* splash = m_splash) splash->Destroy();
}

void WxGuiSystem::ApplyDisplaySettings() {
    // Does nothing until StartFonts has made fonts; after that the fonts are rebuilt at the
    // current scale and the windows are told.
    if (!m_fonts->HasFonts()) return;
    m_fonts->DeleteFonts();
    m_fonts->CreateFonts(GetDisplaySettings().GetScale());
    SetEuroCode(m_fonts->GetChoice().euroCode);
    BroadcastLookChanged(m_mainWindow);
}

void WxGuiSystem::BroadcastLookChanged(wxWindow* window) {
    // Every top-level window and all its descendants get the event; then the given window gets it
    // once more, even when it was among them.
    for (wxWindow* top : wxTopLevelWindows) SendLookChangedDeep(top);
    if (window) SendLookChanged(window);
}

void WxGuiSystem::SendColoursChanged() {
    if (!m_mainWindow) return;
    // A system-colour event of our own, processed at once by the main window's handler.
    wxSysColourChangedEvent event;
    event.SetEventObject(m_mainWindow);
    m_mainWindow->GetEventHandler()->ProcessEvent(event);
}

void WxGuiSystem::ToggleFullScreen() {
    if (m_mainWindow) m_mainWindow->SetFullScreen(!m_mainWindow->IsFullScreen());
}

wxSize WxGuiSystem::GetPopupSize(const std::string& title) const {
    // A size kept in the enlarged window is no size for the window's own
    // scale, nor the other way round.
    const auto kept = m_popupSizes.find(title);
    // Sizes are keyed by title with the ScaleLength(100) of their time: a size kept when it was
    // 150 and asked for when it is 100 gives wxDefaultSize.
    if (kept == m_popupSizes.end() || kept->second.scale != ScaleLength(100)) return wxDefaultSize;
    return kept->second.clientSize;
}

void WxGuiSystem::KeepPopupSize(const std::string& title, const wxSize& clientSize) {
    // Keeping again under the same title overwrites the earlier size.
    m_popupSizes[title] = KeptSize{clientSize, ScaleLength(100)};
}

int WxGuiSystem::RunCalculator() {
    // Raised and Started both answer 1; with no calculator installed a message is shown; a failed
    // start answers 0 without one.
    switch (OpenCalculator()) {
        case CalculatorResult::Raised:
        case CalculatorResult::Started:
            return 1;
        case CalculatorResult::NoneInstalled:
            ShowMessageNow(MessageKindInfo, kNoCalculatorText);
            return 0;
        case CalculatorResult::StartFailed:
            break;
    }
    return 0;
}

int WxGuiSystem::ShowHelpSection(int section) {
    wxHtmlHelpController* help = GetHelpController();
    if (!help) return 0;
    // A section below 1 shows the contents page; any other opens that numbered section.
    const bool shown = section < 1 ? help->DisplayContents() : help->Display(section);
    return shown ? 1 : 0;
}

int WxGuiSystem::MeasureText(const std::string& text) {
    // A 1x1 memory bitmap gives a DC to measure with in the normal font; only the width is
    // returned.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(GetNormalFont());
    return dc.GetTextExtent(ToWxString(text)).x;
}

void WxGuiSystem::OnScalingChanged() {
    const bool on = GetDisplaySettings().IsScalingOn();
    // With scaling on, the main window goes full screen and its client size sets the scale factor;
    // with it off, the window leaves full screen.
    if (m_mainWindow) {
        m_mainWindow->SetFullScreen(on);
        const wxSize size = m_mainWindow->GetClientSize();
        GetDisplaySettings().ComputeScaleFactor(size.x, size.y);
    }
    // The window may reach its new size only later; its size event applies
    // the scale again then.
    ApplyNewScale();
}

void WxGuiSystem::ApplyNewScale() {
    // Bitmaps are cleared before the fonts are rebuilt and the main page remade, so what is drawn
    // next uses the new scale.
    m_bitmaps->ClearBitmaps();
    ApplyDisplaySettings();
    if (CScreenLink* screens = GetScreenLink()) screens->RemakeMainPage();
    if (m_mainWindow) m_mainWindow->Refresh(true);
}

void WxGuiSystem::OnSystemColourModeChanged() {
    SendColoursChanged();
}

void WxGuiSystem::OnToolTipsChanged() {
    // Tool tips are switched on or off for the whole process.
    wxToolTip::Enable(GetDisplaySettings().AreToolTipsOn());
}
