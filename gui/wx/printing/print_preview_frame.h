// The toolkit's preview frame for one print output. Closing it destroys that
// output (if the print job has not already), and the preview's printouts
// free the pages when the frame goes.
#pragma once

#include <wx/print.h>

class WxPrintOutput;

class WxPreviewFrame : public wxPreviewFrame {
public:
    // Named "frame".
    WxPreviewFrame(wxPrintPreviewBase* preview, WxPrintOutput* output, wxWindow* parent, const wxString& title,
                   const wxPoint& position, const wxSize& size);
    ~WxPreviewFrame() override;

    // The output went first.
    void ForgetOutput() { m_output = nullptr; }
    WxPrintOutput* GetOutput() const { return m_output; }
    wxPrintPreviewBase* GetPreview() const { return m_printPreview; }

private:
    void OnClose(wxCloseEvent& event);
    void OnShown(wxCommandEvent& event);

    WxPrintOutput* m_output;

    wxDECLARE_CLASS(WxPreviewFrame);
};
