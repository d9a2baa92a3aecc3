// A text of a printed page at its grid place, in the page font.
#pragma once

#include <string>

#include <wx/string.h>

#include "gui/wx/printing/print_item.h"

class WxPrintText : public WxPrintItem {
public:
    WxPrintText(const std::string& text, int row, int column, int style);

    bool DrawOnPage(WxPagePrintout& printout) override;

private:
    wxString m_text;  // converted once, drawn on every rendering of the page
    int m_row;
    int m_column;
    int m_style;
};
