/*
 * Implements the print output. The constructor makes it current and offers a PDF print-to-file
 * path. Items join through AddItem, either onto pages or, in file mode, parked while text lines go
 * to the file. Output then previews or prints; a preview frame owns the output's end through
 * PreviewClosed, and the destructor closes the file and lets the frame go.
 */
#include "gui/wx/printing/print_output.h"

#include <wx/print.h>

#include "core/text/message_queue.h"
#include "core/util/path_text.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/printing/print_item.h"
#include "gui/wx/printing/print_page_printout.h"
#include "gui/wx/printing/print_pages.h"
#include "gui/wx/printing/print_preview.h"
#include "gui/wx/printing/print_preview_frame.h"
#include "gui/wx/printing/print_run.h"
#include "gui/wx/system/wx_gui_system.h"
#include "platform/documents_folder.h"

namespace {

// Queued as information when the person cancels the printer dialog.
const char kPrintCancelled[] = "U hebt de afdruk afgebroken.";

// Set by each new output and cleared only by the destructor of the output it points to.
WxPrintOutput* g_current = nullptr;

void SetGuiError(int code) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetLastError(code);
}

void ClearGuiError() {
    if (CGuiSystem* gui = GetGuiSystem()) gui->ClearErrorOnly();
}

wxWindow* MainWindow() {
    WxGuiSystem* gui = WxGuiSystem::Get();
    return gui ? gui->GetMainWindowControl() : nullptr;
}

}  // namespace

WxPrintOutput::WxPrintOutput(const std::string& printName) : WxControlBase(nullptr, false) {
    // A full range from 1 to 9999 stands until Output knows the page count.
    m_dialogData.SetMinPage(1);
    m_dialogData.SetMaxPage(9999);
    m_dialogData.SetFromPage(1);
    m_dialogData.SetToPage(9999);
    // A print to file goes where the program's own one goes, named after
    // what is printed.
    const bool named = !printName.empty() && printName.find('/') == std::string::npos;
    const std::string documents = DocumentsFolder();
    // Without a documents folder, no file is offered.
    if (!documents.empty())
        OfferPrintFile(m_dialogData.GetPrintData(),
                       documents + "/" + PathFromText(named ? printName : kTitle) + ".pdf");
    g_current = this;
}

WxPrintOutput::~WxPrintOutput() {
    if (m_file.IsOpen() && !CloseFile()) SetGuiError(kGuiErrorFailed);
    // The frame is told to forget this output so that it does not call back into a destroyed
    // object.
    if (WxPreviewFrame* frame = m_previewFrame) {
        m_previewFrame = nullptr;
        frame->ForgetOutput();
    }
    // Printouts hold their own shared references, so the pages live on while a printout still uses
    // them.
    m_pages.reset();
    if (g_current == this) g_current = nullptr;
}

WxPrintOutput* WxPrintOutput::GetCurrent() {
    return g_current;
}

void WxPrintOutput::SetLabel(const std::string& text) {
    m_fileName = PrintFileName(text);
}

void WxPrintOutput::Realize() {
    if (!IsPrintingToFile()) {
        // The page list is made lazily; in file mode it is not made here.
        if (!m_pages) m_pages = std::make_shared<CPrintPages>();
        return;
    }
    // A refusal (Cancel on the overwrite question) queues nothing.
    if (m_file.Open(m_fileName) != CPrintTextFile::OpenResult::Opened) SetGuiError(kGuiErrorFailed);
}

void WxPrintOutput::NewPage() {
    // In file mode there are no pages to break.
    if (m_pages && !IsPrintingToFile()) m_pages->NewPage();
}

void WxPrintOutput::AddItem(WxPrintItem* item) {
    // In file mode, items are parked, so they are kept but never drawn.
    if (!m_pages) m_pages = std::make_shared<CPrintPages>();
    if (IsPrintingToFile())
        m_pages->Park(item);
    else
        m_pages->Add(item);
}

bool WxPrintOutput::WriteLine(const std::string& text) {
    // Cleared first so that a successful write leaves no stale error behind.
    ClearGuiError();
    if (m_file.WriteLine(text)) return true;
    SetGuiError(kGuiErrorFailed);
    return false;
}

bool WxPrintOutput::CloseFile() {
    return m_file.Close();
}

int WxPrintOutput::GetPageCount() const {
    // File mode counts as zero pages.
    return m_pages && !IsPrintingToFile() ? m_pages->PageCount() : 0;
}

WxPagePrintout* WxPrintOutput::MakePrintout() const {
    // Without pages, the printout gets an empty page list.
    return new WxPagePrintout(m_pages ? m_pages : std::make_shared<CPrintPages>());
}

int WxPrintOutput::Output() {
    // Lines are already written one by one, so there is nothing left to output.
    if (IsPrintingToFile()) return 1;
    const int pages = GetPageCount();
    // With zero pages, the earlier range stays.
    if (pages > 0) {
        m_dialogData.SetMinPage(1);
        m_dialogData.SetMaxPage(pages);
        m_dialogData.SetFromPage(1);
        m_dialogData.SetToPage(pages);
    }
    const bool done = m_preview ? ShowPreview() : Print();
    if (done) return 1;
    SetGuiError(kGuiErrorFailed);
    return 0;
}

bool WxPrintOutput::ShowPreview() {
    // One frame per output: it is what frees the output when it closes.
    if (m_previewFrame) {
        m_previewFrame->Raise();
        return true;
    }
    // Two printouts: one for the preview and one for printing from the preview window.
    auto* preview = new WxPrintPreview(MakePrintout(), MakePrintout(), &m_dialogData);
    if (!preview->IsOk()) {
        delete preview;
        QueueMessage(MessageKindError, PrintProblemText(std::string()));
        return false;
    }
    wxWindow* main = MainWindow();
    wxSize size(600, 650);
    // Three quarters of the main window's width at its full height; with no main window, 600 by
    // 650.
    if (main) size = wxSize(main->GetSize().GetWidth() * 3 / 4, main->GetSize().GetHeight());
    auto* frame =
        new WxPreviewFrame(preview, this, main, ToWxString(std::string(kTitle)), CentredPosition(main, size), size);
    m_previewFrame = frame;
    frame->Initialize();
    frame->Show();
    // Posted instead of sent, so the event is handled after Show has returned.
    wxCommandEvent shown(ControlEvent::PreviewShown);
    wxPostEvent(frame, shown);
    return true;
}

bool WxPrintOutput::Print() {
    wxPrinter printer(&m_dialogData);
    std::unique_ptr<WxPagePrintout> printout(MakePrintout());
    // Only the first Print passes true as the prompt flag; later calls pass false.
    const bool prompt = m_firstPrint;
    m_firstPrint = false;
    m_printedFile.clear();
    const PrintRunOutcome outcome = RunPrinter(printer, MainWindow(), printout.get(), prompt);
    if (outcome.printed) {
        // The dialog's choices are kept for the next print.
        m_dialogData = printer.GetPrintDialogData();
        m_printedFile = outcome.file;
        return true;
    }
    if (outcome.refused) return false;  // its message is queued
    // A cancel is the person's own choice: information, not an error.
    if (outcome.cancelled)
        QueueMessage(MessageKindInfo, kPrintCancelled);
    else
        QueueMessage(MessageKindError, PrintProblemText(outcome.problem));
    return false;
}

void WxPrintOutput::PreviewClosed() {
    // Cleared before Destroy so that the destructor does not call ForgetOutput on the closing
    // frame.
    m_previewFrame = nullptr;
    Destroy();
}
