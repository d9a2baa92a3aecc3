#include "gui/wx/printing/print_preview_frame.h"

#include "gui/wx/controls/control_events.h"
#include "gui/wx/printing/print_output.h"

wxIMPLEMENT_CLASS(WxPreviewFrame, wxPreviewFrame);

WxPreviewFrame::WxPreviewFrame(wxPrintPreviewBase* preview, WxPrintOutput* output, wxWindow* parent,
                               const wxString& title, const wxPoint& position, const wxSize& size)
    : wxPreviewFrame(preview, parent, title, position, size, wxDEFAULT_FRAME_STYLE, "frame"), m_output(output) {
    Bind(wxEVT_CLOSE_WINDOW, &WxPreviewFrame::OnClose, this);
    Bind(ControlEvent::PreviewShown, &WxPreviewFrame::OnShown, this);
}

WxPreviewFrame::~WxPreviewFrame() {
    if (WxPrintOutput* output = m_output) {
        m_output = nullptr;
        output->ForgetPreviewFrame();
    }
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
