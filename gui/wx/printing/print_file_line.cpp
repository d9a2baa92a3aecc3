/*
 * Setting the label sends the text as one line to the current print output; with no output
 * current, the GUI last error is set instead.
 */
#include "gui/wx/printing/print_file_line.h"

#include "gui/gui_system.h"
#include "gui/wx/printing/print_output.h"

WxPrintFileLine::WxPrintFileLine() : WxControlBase(nullptr, false) {}

void WxPrintFileLine::SetLabel(const std::string& text) {
    // WriteLine itself sets the error when the file refuses the line.
    if (WxPrintOutput* output = WxPrintOutput::GetCurrent()) {
        output->WriteLine(text);
    } else if (CGuiSystem* gui = GetGuiSystem()) {
        gui->SetLastError(kGuiErrorFailed);
    }
}
