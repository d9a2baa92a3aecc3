// A line of the print-to-file text: setting its label writes the label as a
// line into the current print output's file. It belongs to its maker, who
// destroys it.
#pragma once

#include <string>

#include "gui/wx/controls/control_base.h"

class WxPrintFileLine : public WxControlBase {
public:
    WxPrintFileLine();

    // Writes the text; a failed write leaves the GUI last error 1.
    void SetLabel(const std::string& text) override;
};
