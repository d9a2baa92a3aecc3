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

protected:
    // The toolkit's bar, with our caption on its close button.
    void CreateControlBar() override;

private:
    void OnClose(wxCloseEvent& event);
    void OnShown(wxCommandEvent& event);

    WxPrintOutput* m_output;

    wxDECLARE_CLASS(WxPreviewFrame);
};
