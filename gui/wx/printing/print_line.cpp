/*
 * Draws a solid or patterned line, horizontal or vertical, on the page grid, with an operator sign
 * beyond a horizontal line's right end.
 */
#include "gui/wx/printing/print_line.h"

#include <wx/dc.h>

#include "gui/wx/printing/print_page_printout.h"

namespace {

// Style 0, and any value outside 1 to 4, gives a solid pen.
wxPenStyle PenStyleOf(int lineStyle) {
    switch (lineStyle) {
        case 1:
            return wxPENSTYLE_DOT;
        case 2:
            return wxPENSTYLE_SHORT_DASH;
        case 3:
            return wxPENSTYLE_DOT_DASH;
        case 4:
            return wxPENSTYLE_LONG_DASH;
        default:
            return wxPENSTYLE_SOLID;
    }
}

}  // namespace

WxPrintLine::WxPrintLine(int row, int column, int styleWord, int op, int count, int width, int lineStyle,
                         bool horizontal)
    : m_row(row),
      m_column(column),
      m_styleWord(styleWord),
      m_operator(op),
      m_count(count),
      m_width(width),
      m_lineStyle(lineStyle),
      m_horizontal(horizontal) {
    (void)m_styleWord;
    (void)m_count;
}

bool WxPrintLine::DrawOnPage(WxPagePrintout& printout) {
    wxDC* dc = printout.GetDC();
    if (!dc) return false;
    const int columnWidth = printout.GetColumnWidth();
    const int rowHeight = printout.GetRowHeight();
    const int x = m_column * columnWidth;
    const int y = m_row * rowHeight;
    const int length = m_width * columnWidth;
    dc->SetPen(wxPen(*wxBLACK, 1, PenStyleOf(m_lineStyle)));
    if (m_horizontal) {
        // Example: with a column width of 10, a row height of 20, column 4, row 2, width 6 and
        // operator 2, the line runs from x 40 to x 100 at y 40, and "+" is drawn at (105, 30).
        static const char* const kSigns[] = {"-", "+", "/", "x"};
        // Operators outside 1 to 4 draw no sign.
        if (m_operator >= 1 && m_operator <= 4)
            dc->DrawText(kSigns[m_operator - 1], x + length + columnWidth / 2, y - rowHeight / 2);
        dc->DrawLine(x, y, x + length, y);
    } else {
        dc->DrawLine(x, y, x, y + length);
    }
    // The pen is reset so that later items do not inherit the line style.
    dc->SetPen(wxNullPen);
    return true;
}
