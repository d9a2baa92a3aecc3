// An arrow of a printed page: down (or up) from its start to the middle of
// the end row, then along that row to a filled head at the end column.
#pragma once

#include "gui/wx/printing/print_item.h"

class WxPrintArrow : public WxPrintItem {
public:
    WxPrintArrow(int row, int column, int styleWord, int endRow, int endColumn, int style);

    bool DrawOnPage(WxPagePrintout& printout) override;

private:
    int m_row;
    int m_column;
    int m_styleWord;
    int m_endRow;
    int m_endColumn;
    int m_style;
};
