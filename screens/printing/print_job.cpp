/*
 * Runs one print. It loads the layout text, creates the output view and starts the document. It
 * then parses the script with the job as target, so each finished block is flushed through
 * EndBlock. Afterwards a text file is closed first, so that its write errors are known; then the
 * document is finished and a printer or preview output is shown. Errors travel through the message
 * queue, and a run that fails with nothing queued is turned into a cancel that answers true.
 * RunPrintLayout wraps a run: it hides and later restores a pop-up and announces a written file.
 */
#include "screens/printing/print_job.h"

#include <memory>

#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_container.h"
#include "screens/elements/field_reference.h"
#include "screens/printing/print_document.h"
#include "screens/script/parser.h"

namespace {

const char kPrintSection[] = "PRT";
// The print could not start; the layout did not parse.
constexpr int kStartFailedMessage = 16217;
constexpr int kLayoutFailedMessage = 16119;
// Where the text file went.
constexpr int kFileWrittenMessage = 2919;

bool GuiFailed() {
    CGuiSystem* gui = GetGuiSystem();
    // A missing GUI also counts as a failure.
    return !gui || gui->GetLastError() != GuiErrorNone;
}

void ClearGuiError() {
    if (CGuiSystem* gui = GetGuiSystem()) gui->ClearErrorOnly();
}

void QueueError(int message) {
    // A message is queued only when none is pending, so an earlier message is never joined by a
    // later one.
    if (PendingMessageCount() == 0) QueueMessage(MessageKindError, NumberedMessageText(message));
}

}  // namespace

// ---- The view.

CPrintJobView::CPrintJobView(CScreenElement* element, const std::string& fileName, bool preview,
                             const std::string& printName)
    : CElementView(element), m_fileName(fileName), m_preview(preview), m_printName(printName) {}

CControl* CPrintJobView::CreateControl(CGuiSystem& gui) {
    return gui.CreatePrintOutput(this, m_fileName, m_preview, m_printName);
}

// ---- The job.

CPrintJob::CPrintJob() : m_document(new CPrintDocument()) {
    // The document is added as a child with the flag true; the defaulted destructor does not
    // delete m_document itself.
    AddChild(m_document, true);
}

CPrintJob::~CPrintJob() = default;

CPrintJobView* CPrintJob::GetPrintView() const {
    // Before Prepare has set a view, GetOwnView may give null.
    return static_cast<CPrintJobView*>(GetOwnView());
}

CScreenElement* CPrintJob::GetContent() {
    return m_document;
}

void CPrintJob::SelectRecord(const std::string& path) {
    SelectCurrentRecord(path);
}

void CPrintJob::EndBlock() {
    m_document->UpdateProgress(0, false);
    if (!m_document->Flush()) {
        // A failed flush that queued no message is taken as a cancel. Either way the parse is
        // aborted.
        if (PendingMessageCount() == 0) m_document->SetCancelled(true);
        AbortScriptParse();
    }
}

bool CPrintJob::Prepare(bool stepFlag, const std::string& fileName, bool preview, const std::string& printName) {
    // A view set by an earlier call is kept, along with its file name and preview flag.
    if (!GetOwnView()) SetView(std::make_unique<CPrintJobView>(this, fileName, preview, printName));
    CPrintJobView* view = GetPrintView();
    // The error is cleared first, so that GuiFailed reflects only the creation of the control.
    ClearGuiError();
    view->Create();
    if (GuiFailed() || !view->GetControl()) {
        m_document->SetCancelled(true);
        return false;
    }
    // The document is told whether it writes text lines or page objects.
    if (!m_document->Start(view->IsTextFile())) {
        QueueError(kStartFailedMessage);
        m_document->SetCancelled(true);
        return false;
    }
    m_document->SetStepMode(stepFlag);
    if (GuiFailed()) {
        m_document->SetCancelled(true);
        return false;
    }
    return true;
}

bool CPrintJob::CloseTextFile() {
    m_document->ReleaseTextOutput();
    ClearGuiError();
    // The count taken before the close shows whether destroying the output queued a message.
    const int queued = PendingMessageCount();
    // The output's label is the file's full path.
    m_writtenFile = GetPrintView()->GetControl()->GetLabel();
    GetPrintView()->DestroyControl();
    // The output reports a file it could not write in full by a message.
    if (!GuiFailed() && PendingMessageCount() == queued) return true;
    m_document->SetFailed();
    return false;
}

bool CPrintJob::Run(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                    const std::string& printName) {
    CRegistryScope scope(&GetRegistry());
    std::string text;
    CTextServices* services = GetTextServices();
    // A missing text service or layout answers false, with no view created and nothing queued.
    if (!services || !services->LoadItemText(layoutName.c_str(), kPrintSection, text)) return false;
    SetName(layoutName);

    bool ok = Prepare(stepFlag, fileName, preview, printName);
    // Parsing runs only after a successful Prepare. A parse failure queues message 16119 unless
    // the document is already cancelled.
    if (ok && !ParseScript(text.c_str(), this, true)) {
        if (!m_document->IsCancelled()) QueueError(kLayoutFailedMessage);
        ok = false;
    }
    m_document->UpdateProgress(0, false);

    ClearGuiError();
    CPrintJobView* view = GetPrintView();
    // A text file is closed only while its control exists, so a Prepare that created no control
    // skips the close.
    const bool textFile = view && view->IsTextFile() && view->GetControl();
    if (textFile && !CloseTextFile()) ok = false;
    // Finish runs on every path. Only a finished, successful printer or preview run is shown.
    if (!m_document->Finish()) {
        ok = false;
    } else if (ok && view && !view->IsTextFile()) {
        if (preview) m_document->CloseProgress();
        if (CControl* output = view->GetControl()) {
            output->Show();
            // A print to file through the printer dialog names its file.
            m_writtenFile = output->GetLabel();
        }
        if (GuiFailed()) ok = false;
    }
    // A failed run reports no written file.
    if (!ok) m_writtenFile.clear();

    // For example, a failed EndBlock flush with no message queued ends here as a cancel, and the
    // caller gets true.
    if (!ok && PendingMessageCount() == 0) {
        // A cancelled print is no error for the caller.
        m_document->SetCancelled(true);
        return true;
    }
    return ok;
}

bool RunPrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                    const std::string& printName) {
    CElementContainer* top = GetTopContainer();
    // Only a top container other than the main one is hidden during the print.
    CElementView* hidden = top && top != GetMainContainer() ? top->GetOwnView() : nullptr;
    if (hidden) hidden->Hide();
    bool result = false;
    std::string written;
    {
        // The job's progress dialog goes with the job, before any message.
        CPrintJob job;
        // The job is destroyed at the end of this scope, before any queued message is shown.
        result = job.Run(layoutName, stepFlag, fileName, preview, printName);
        written = job.GetWrittenFile();
    }
    // The hidden pop-up is shown again only if it is still the top container.
    if (!result) {
        ShowQueuedMessages(false);
        // The pop-up that asked for the print stays, to be corrected.
        if (hidden && GetTopContainer() == top) hidden->Show();
    } else if (!written.empty()) {
        // The file's path fills the placeholder of message 2919.
        ShowMessageNow(MessageKindInfo,
                       ReplacePlaceholder(NumberedMessageText(kFileWrittenMessage), TextFromPath(written)));
    }
    return result;
}
