#include "gui/wx/printing/print_preview_frame.h"

#include "gui/wx/controls/control_events.h"
#include "gui/wx/printing/print_output.h"

namespace {

const char kCloseCaption[] = "&Sluiten";

}  // namespace

wxIMPLEMENT_CLASS(WxPreviewFrame, wxPreviewFrame);

WxPreviewFrame::WxPreviewFrame(wxPrintPreviewBase* preview, WxPrintOutput* output, wxWindow* parent,
                               const wxString& title, const wxPoint& position, const wxSize& size)
    // Owned by the main window (transient for it), as the program's pop-ups.
    : wxPreviewFrame(preview, parent, title, position, size,
                     wxDEFAULT_FRAME_STYLE | (parent ? wxFRAME_FLOAT_ON_PARENT : 0), "frame"),
      m_output(output) {
    Bind(wxEVT_CLOSE_WINDOW, &WxPreviewFrame::OnClose, this);
    Bind(ControlEvent::PreviewShown, &WxPreviewFrame::OnShown, this);
}

WxPreviewFrame::~WxPreviewFrame() {
    if (WxPrintOutput* output = m_output) {
        m_output = nullptr;
        output->ForgetPreviewFrame();
    }
}

void WxPreviewFrame::CreateControlBar() {
    wxPreviewFrame::CreateControlBar();
    // Its caption is the toolkit's stock "&Close", which the Dutch toolkit
    // texts leave alone; the button's own id is not a stock one, so a
    // caption of ours stays as it is.
    if (wxWindow* close = m_controlBar->FindWindow(wxID_PREVIEW_CLOSE)) close->SetLabel(kCloseCaption);
}

void WxPreviewFrame::OnClose(wxCloseEvent& event) {
    if (WxPrintOutput* output = m_output) {
        m_output = nullptr;
        output->PreviewClosed();
    }
    // The toolkit's frame enables the other windows again and goes.
    event.Skip();
}

void WxPreviewFrame::OnShown(wxCommandEvent&) {
    Raise();
}
