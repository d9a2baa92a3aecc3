/*
 * Draws an arrow on a page grid scaled by the printout's column width and row height: a vertical
 * stem at the start column, a shaft along the end row's middle, and a filled triangular head.
 */
#include "gui/wx/printing/print_arrow.h"

#include <wx/dc.h>

#include "gui/wx/printing/print_page_printout.h"

WxPrintArrow::WxPrintArrow(int row, int column, int styleWord, int endRow, int endColumn, int style)
    : m_row(row), m_column(column), m_styleWord(styleWord), m_endRow(endRow), m_endColumn(endColumn), m_style(style) {
    (void)m_styleWord;
    (void)m_style;
}

bool WxPrintArrow::DrawOnPage(WxPagePrintout& printout) {
    wxDC* dc = printout.GetDC();
    // Without a device context nothing is drawn, and the item reports false.
    if (!dc) return false;
    const int columnWidth = printout.GetColumnWidth();
    const int rowHeight = printout.GetRowHeight();
    const int x = m_column * columnWidth;
    const int y2 = m_endRow * rowHeight + rowHeight / 2;
    const int endX = m_endColumn * columnWidth;
    // The head takes the last column before the end column, seen from the start.
    const int headX = m_endColumn < m_column ? endX + columnWidth : endX - columnWidth;
    dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc->DrawLine(x, rowHeight * m_row + columnWidth, x, y2);
    dc->DrawLine(x, y2, headX, y2);
    // Example: with a column width of 10, start column 2 and end column 5, endX is 50 and headX is
    // 40, so the triangle's base stands at x 40 and its point at x 50.
    const wxPoint head[] = {{headX, y2 - rowHeight / 2}, {headX, y2 + rowHeight / 2}, {endX, y2}};
    dc->SetBrush(*wxBLACK_BRUSH);
    dc->DrawPolygon(3, head);
    // Pen and brush are reset so that later items do not draw with them.
    dc->SetBrush(wxNullBrush);
    dc->SetPen(wxNullPen);
    return true;
}
