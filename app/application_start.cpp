/*
 * Runs the program's start as a fixed chain of steps and its exit as one teardown. Any failing
 * step of Run hands over to FatalStartError, which shows the queued messages or a fixed text, runs
 * ShutDownApplication and ends the process. The guard, main container and message presenter live
 * in file-level state, so the exit routine reaches them without a start object.
 */
#include "app/application_start.h"

#include <algorithm>
#include <memory>

#include "app/send_job.h"
#include "app/start_host.h"
#include "core/archive/archive_failure.h"
#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/util/path_text.h"
#include "gui/gui_message_presenter.h"
#include "gui/gui_system.h"

// Shown by FatalStartError when nothing is queued; also queued when the program file is missing.
const char kCannotStartText[] = "Kan programma niet starten.\nDe applicatie is mogelijk niet goed ge\xEFnstalleerd!";
const char kCannotStartTitle[] = "Fout!";
const char kResolutionText[] =
    "Om dit programma te kunnen gebruiken moet\nde computer zo zijn ingesteld dat minimaal de "
    "beeldscherm-resolutie 800x600x256 (Super-VGA) ondersteund wordt.";
const char kGtkVersionText[] = "Dit programma vereist GTK versie 1.2 of hoger";

namespace {

const char kGeneralErrorText[] = "Er is een fout opgetreden";
const char kInfoTitle[] = "Informatie";

// CheckEnvironment needs both: 1024x768 passes, 1024x599 fails.
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;
// Room given to ExpandText for the information text, and the bound the extra message must stay
// under.
constexpr size_t kInfoTextSize = 1024;
constexpr int kInfoExtraMessage = 1820;
// Follows the file error when the last document cannot be read.
constexpr int kLastDocumentUnreadable = 2006;
// The data folder cannot be read: nothing is saved in it.
constexpr int kDataFolderUnreadable = 2007;

// Set by GuardSingleApplication; cleared by Exit, FatalStartError and the destructor only when it
// holds that same start.
CApplicationStart* g_runningApplication = nullptr;
// Owned here rather than by the start, so the exit routine can reach it without one.
std::unique_ptr<CStartMainContainer> g_mainContainer;
std::unique_ptr<CGuiMessagePresenter> g_presenter;

// The folder of a path with its separator; "./" when the path names none.
std::string FolderOf(const std::string& path) {
    // With separator '/': "/opt/app /prog" gives "/opt/app/" once the trailing space is trimmed;
    // "prog" gives "./".
    const size_t slash = path.rfind(GetPathSeparator());
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const size_t end = folder.find_last_not_of(' ');
    folder = end == std::string::npos ? std::string() : folder.substr(0, end + 1);
    if (folder.empty()) folder = ".";
    return folder + GetPathSeparator();
}

// A last document that cannot be read stays as it is, and the person hears
// why the program starts with an empty application; true when said. Nothing
// is said when there is none or it is gone; one in use was reported by the
// probe.
bool ReportUnreadableLastDocument(CProgramEnvironment& environment, DocumentFileError error, const std::string& path) {
    if (path.empty() || error == DocumentFileError::None || error == DocumentFileError::NotFound ||
        error == DocumentFileError::InUse)
        return false;
    QueueMessage(MessageKindError,
                 environment.FileErrorText(error, path) + environment.MessageText(kLastDocumentUnreadable));
    return true;
}

void ShowEveryQueuedMessage() {
    while (PendingMessageCount() > 0) {
        if (CQueuedMessage* message = PopMessage()) message->Show();
    }
}

}  // namespace

CStartMainContainer* GetStartMainContainer() {
    return g_mainContainer.get();
}

void ShutDownApplication() {
    // Moving the container out first means a second run finds none and skips its Shutdown.
    if (std::unique_ptr<CStartMainContainer> container = std::move(g_mainContainer)) container->Shutdown();
    // Document and environment steps run only while an environment exists, so a start that failed
    // before StartEnvironment still tears down.
    if (HasEnvironment()) CloseDocument();
    if (CGuiSystem* gui = GetGuiSystem()) gui->ShutDown();
    g_presenter.reset();
    if (HasEnvironment()) StopEnvironment();
}

void ResetApplicationStartForTesting() {
    g_runningApplication = nullptr;
    g_mainContainer.reset();
    g_presenter.reset();
}

CApplicationStart::CApplicationStart(CStartHost& host, GuiSystemFactory createGui,
                                     MainContainerFactory createMainContainer)
    : m_host(host), m_createGui(createGui), m_createMainContainer(createMainContainer) {}

CApplicationStart::~CApplicationStart() {
    if (g_runningApplication == this) g_runningApplication = nullptr;
}

bool CApplicationStart::Run() {
    // A second start fails; the guard is cleared too, so the attempt after it may register.
    if (!GuardSingleApplication()) {
        FatalStartError(true);
        return false;
    }
    // What a program ended during a send left behind.
    RemoveLeftLinkFolders();
    // Without a factory the start goes on only if a GUI system already exists.
    if (m_createGui) m_createGui();
    if (!GetGuiSystem()) {
        FatalStartError(true);
        return false;
    }
    g_presenter = std::make_unique<CGuiMessagePresenter>();

    // The splash comes up only once the program data is found and the platform and screen pass;
    // archives and main container follow it.
    bool ok = LocateProgramData() && CheckEnvironment();
    if (ok) {
        GetGuiSystem()->CreateSplash();
        ok = GetEnvironment()->OpenComponentArchives() && CreateMainContainer();
    }
    if (!ok) {
        FatalStartError(true);
        return false;
    }
    // ChooseStartDocument relies on ShowTaskList having counted the messages the first screen
    // queued.
    if (!InitProgramData() || !ShowTaskList() || !ChooseStartDocument()) {
        FatalStartError(true);
        return false;
    }
    m_host.MainWindowReady();
    // Whatever the steps queued, warnings included, is shown only after the host has the main
    // window.
    ShowEveryQueuedMessage();
    return true;
}

void CApplicationStart::Exit() {
    ShutDownApplication();
    if (g_runningApplication == this) g_runningApplication = nullptr;
}

bool CApplicationStart::GuardSingleApplication() {
    if (g_runningApplication) {
        g_runningApplication = nullptr;
        return false;
    }
    g_runningApplication = this;
    // FatalStartError ends the process, so true follows only when EndProcess returns.
    if (!m_host.RegisterExitRoutine(ShutDownApplication)) FatalStartError(true);
    return true;
}

bool CApplicationStart::LocateProgramData() {
    // A failed parse queues nothing here; FatalStartError then shows the fixed text unless
    // something else is queued.
    if (!m_host.ParseCommandLine()) return false;
    const std::string programFile = m_host.ProgramFilePath();
    if (programFile.empty() || !FileExists(programFile)) {
        QueueMessage(MessageKindError, kCannotStartText);
        return false;
    }
    return StartEnvironment(FolderOf(programFile));
}

bool CApplicationStart::CheckEnvironment() {
    if (!m_host.CheckPlatformVersion()) return false;
    int width = 0, height = 0;
    m_host.GetScreenSize(width, height);
    if (width >= kMinimumWidth && height >= kMinimumHeight) return true;
    QueueMessage(MessageKindError, kResolutionText, nullptr, MessageButtonsOk);
    return false;
}

bool CApplicationStart::CreateMainContainer() {
    CGuiSystem* gui = GetGuiSystem();
    if (!gui->StartUp()) {
        // The failure's text is queued already.
        gui->GetLastError();
        return false;
    }
    // No factory means no main container, and the start fails.
    if (!m_createMainContainer) return false;
    g_mainContainer = m_createMainContainer();
    const bool hasView = g_mainContainer && g_mainContainer->CreateControls();
    // A GUI error raised while the controls were made fails the step even when a view exists.
    return hasView && gui->GetLastError() == GuiErrorNone;
}

bool CApplicationStart::InitProgramData() {
    CProgramEnvironment* environment = GetEnvironment();
    const bool loaded = environment->LoadAmountsAndInitialise();
    // Session state loads even when the amounts failed; only the first result counts.
    environment->LoadSessionState();
    return loaded;
}

bool CApplicationStart::ShowTaskList() {
    const int waiting = PendingMessageCount();
    const bool shown = g_mainContainer && g_mainContainer->ShowTaskList();
    // Worked: 2 waiting before, 5 after gives 3; the max keeps the count at 0 if the queue shrank.
    m_firstScreenMessages = std::max(0, PendingMessageCount() - waiting);
    return shown;
}

bool CApplicationStart::ChooseStartDocument() {
    CProgramEnvironment* environment = GetEnvironment();
    // A transaction still open is committed before the document is chosen; a new one is begun at
    // the end.
    if (environment->InTransaction()) environment->CommitTransaction();
    bool result = true;
    CDocumentBase* document = GetCurrentDocument();
    DocumentFileError unreadable = DocumentFileError::None;
    // Stale saves are removed by the current document's file name before its path is probed.
    if (document) environment->RemoveStaleSaves(document->GetFileName());
    if (document && document->ProbeCurrentPath(unreadable)) {
        // The reload below runs the first screen's start actions again for
        // the opened document: what they said before goes unshown.
        for (; m_firstScreenMessages > 0 && PendingMessageCount() > 0; --m_firstScreenMessages) PopMessage();
        // The option file is opened only when its header reads; otherwise the last document is
        // reopened.
        if (!m_optionFile.empty() && environment->ReadForeignDocumentHeader(m_optionFile, CDocumentHeaderOutputs{})) {
            result = environment->OpenDocumentVia(m_optionFile, true);
        } else {
            ShowQueuedMessages(true);
            result = environment->OpenDocument(document->GetPath(), true);
        }
        environment->ReloadScreens();
    } else if (document && ReportUnreadableLastDocument(*environment, unreadable, document->GetPath())) {
        // The new document must not take the unreadable one's name.
        result = false;
    }
    if (!result) environment->InitialiseDocument();
    if (!environment->InTransaction()) environment->BeginTransaction();
    if (!environment->IsDataFolderReadable()) {
        // Queued as a warning and shown with the rest once the start finishes.
        QueueMessage(MessageKindWarning,
                     ReplacePlaceholder(environment->MessageText(kDataFolderUnreadable),
                                        TextFromPath(environment->GetDataFolder())),
                     nullptr, MessageButtonsOk);
    }
    // Always true: a failed open falls back to a fresh document instead of stopping the start.
    return true;
}

void CApplicationStart::FatalStartError(bool showFixedText) {
    // Queued messages win over the fixed text; with showFixedText false and nothing queued,
    // nothing is shown.
    if (PendingMessageCount() > 0) {
        ShowEveryQueuedMessage();
    } else if (showFixedText) {
        m_host.CloseSplash();
        m_host.ShowFixedError(kCannotStartText, kCannotStartTitle);
    }
    // The exit routine runs while the toolkit still stands; from the exit
    // list it then finds nothing left to do.
    ShutDownApplication();
    if (g_runningApplication == this) g_runningApplication = nullptr;
    // Exit code 1; when EndProcess returns (tests), Run returns false.
    m_host.EndProcess(1);
}

void CApplicationStart::ShowInfoBox() {
    // Does nothing before the environment starts or once it has stopped.
    if (!HasEnvironment()) return;
    CProgramEnvironment* environment = GetEnvironment();
    std::string text = "@@00";
    environment->ExpandText(text, kInfoTextSize, true);
    const std::string extra = environment->MessageText(kInfoExtraMessage);
    // Worked: 1000 expanded and 30 extra gives 1031, not under 1024, so the extra is dropped; with
    // 20 extra, 1021 fits.
    if (text.size() + extra.size() + 1 < kInfoTextSize) text += extra;
    ShowMessageNow(MessageKindInfo, text, nullptr, MessageButtonsDefault, kInfoTitle);
}

void CApplicationStart::ShowMainHelp() {
    if (g_mainContainer) g_mainContainer->ShowHelp();
}

void CApplicationStart::ShowGeneralError() {
    m_host.ShowFixedError(kGeneralErrorText, kCannotStartTitle);
}

void CApplicationStart::ArchiveFailed(const std::string& path) {
    // Unlike FatalStartError, queued messages stay unshown and the guard is not cleared.
    m_host.CloseSplash();
    m_host.ShowFixedError(kArchiveFailureText, path);
    ShutDownApplication();
    m_host.EndProcess(1);
}
