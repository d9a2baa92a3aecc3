// A horizontal or vertical line of a printed page, with the sign of its
// operator behind a horizontal one.
#pragma once

#include "gui/wx/printing/print_item.h"

class WxPrintLine : public WxPrintItem {
public:
    // Width in columns; line style 0 solid, 1 dotted, 2 short dashes,
    // 3 dot-dash, 4 long dashes; operator 1 to 4 is "-", "+", "/", "x".
    WxPrintLine(int row, int column, int styleWord, int op, int count, int width, int lineStyle, bool horizontal);

    bool DrawOnPage(WxPagePrintout& printout) override;

private:
    int m_row;
    int m_column;
    int m_styleWord;
    int m_operator;
    int m_count;
    int m_width;
    int m_lineStyle;
    bool m_horizontal;
};
