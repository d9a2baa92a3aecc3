/*
 * Draws a text item at its grid cell in whatever font the printout set up for the page.
 */
#include "gui/wx/printing/print_text.h"

#include <wx/dc.h>

#include "gui/wx/look/wx_text.h"
#include "gui/wx/printing/print_page_printout.h"

WxPrintText::WxPrintText(const std::string& text, int row, int column, int style)
    : m_text(ToWxString(text)), m_row(row), m_column(column), m_style(style) {
    (void)m_style;
}

bool WxPrintText::DrawOnPage(WxPagePrintout& printout) {
    wxDC* dc = printout.GetDC();
    if (!dc) return false;
    // Positions are page pixels from the top-left margin: row 3, column 10 on a 26 by 36 pixel
    // cell lands at (260, 108).
    dc->DrawText(m_text, m_column * printout.GetColumnWidth(), m_row * printout.GetRowHeight());
    return true;
}
