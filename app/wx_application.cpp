#include "app/wx_application.h"

#include <cstdlib>
#include <exception>

#include <wx/apptrait.h>
#include <wx/cmdline.h>
#include <wx/init.h>
#include <wx/settings.h>

#include "app/application_commands.h"
#include "app/screens_main_container.h"
#include "app/send_job.h"
#include "core/archive/archive_failure.h"
#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "form/product_colours.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/link/sender_link.h"
#include "gui/wx/look/wx_path.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/toolkit_assertions.h"
#include "gui/wx/system/toolkit_environment.h"
#include "gui/wx/system/wx_gui_system.h"
#include "platform/program_path.h"
#include "screens/templates/text_template.h"

namespace {

// The product's colours reach the colour slots through the GUI system.
void SetProductColour(int slot, uint32_t rgb) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetColour(slot, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

wxIMPLEMENT_APP(WxApplication);

WxApplication::WxApplication() {
    // Also where the build switched the toolkit's assertions off: a failed
    // one is worth a line on the error output, and never a dialog.
    LogToolkitAssertions();
    // The toolkit starts after its application object is made.
    PrepareToolkitEnvironment();
    SetEnvironmentFactory(CreateFormEnvironment);
    RegisterTextTemplates();
    SetProductColourSetter(SetProductColour);
    SetSenderLinkServerFactory(CreateWxSenderLinkServer);
    SetMessageTransmitter(TransmitElectronicMessage);
    m_start = std::make_unique<CApplicationStart>(*this, CreateGuiSystem, CreateScreensMainContainer);
    BindApplicationCommands(*this, *m_start);
}

WxApplication::~WxApplication() = default;

bool WxApplication::OnInit() {
    RestoreUserEnvironment();
    SetArchiveFailureHandler([this](const std::string& path) { m_start->ArchiveFailed(path); });
    m_start->Run();
    // Every failure has ended the process already.
    return true;
}

int WxApplication::OnExit() {
    m_start->Exit();
    SetArchiveFailureHandler(nullptr);
    return 0;
}

void WxApplication::OnInitCmdLine(wxCmdLineParser& parser) {
    parser.AddOption("o", wxEmptyString, wxEmptyString, wxCMD_LINE_VAL_STRING, 0);
    wxApp::OnInitCmdLine(parser);
}

bool WxApplication::OnCmdLineParsed(wxCmdLineParser& parser) {
    wxString value;
    if (parser.Found("o", &value)) {
        m_optionFile.Assign(value);
        m_start->SetOptionFile(PathFromWx(m_optionFile.GetFullPath()));
    }
    return wxApp::OnCmdLineParsed(parser);
}

void WxApplication::OnUnhandledException() {
    m_start->ShowGeneralError();
}

bool WxApplication::RegisterExitRoutine(void (*routine)()) {
    return std::atexit(routine) == 0;
}

bool WxApplication::ParseCommandLine() {
    return wxApp::OnInit();
}

std::string WxApplication::ProgramFilePath() {
    return ::ProgramFilePath();
}

bool WxApplication::CheckPlatformVersion() {
    // The traits ask the toolkit alone; wxPlatformInfo would also run the
    // distribution's release tools, which costs half a second at every start.
    int major = 0;
    int minor = 0;
    GetTraits()->GetToolkitVersion(&major, &minor);
    if (major > 1 || (major == 1 && minor >= 2)) return true;
    QueueMessage(MessageKindError, kGtkVersionText);
    return false;
}

void WxApplication::GetScreenSize(int& width, int& height) {
    width = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    height = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
}

void WxApplication::CloseSplash() {
    if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
}

void WxApplication::MainWindowReady() {
    // After the events that map and draw the main window.
    CallAfter([this] { CloseSplash(); });
}

void WxApplication::ShowFixedError(const std::string& text, const std::string& title) {
    WxMessageDialog dialog(nullptr, ToWxString(text), ToWxString(title), wxOK | wxICON_HAND);
    dialog.ShowModal();
}

void WxApplication::EndProcess(int code) {
    wxEntryCleanup();
    std::exit(code);
}
