// The toolkit's print preview whose print button prints the way the print
// output does: a print file readable by its owner only, and a failure told
// in one message of ours instead of the toolkit's error box.
#pragma once

#include <wx/print.h>

class WxPrintPreview : public wxPrintPreview {
public:
    WxPrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintDialogData* data)
        : wxPrintPreview(preview, printout, data) {}

    // Prints through the printer dialog when interactive; a failure other
    // than a cancel is shown at once.
    bool Print(bool interactive) override;
};
