// A picture of the resources on a printed page, vertically centred on its
// row. It is read when the item is made; an item whose picture cannot be
// had is not made.
#pragma once

#include <string>

#include <wx/bitmap.h>

#include "gui/wx/printing/print_item.h"

class WxPrintBitmap : public WxPrintItem {
public:
    WxPrintBitmap(int row, int column, const std::string& bitmapName);

    // Reads the picture; false when there is none of that name.
    bool Load();
    bool DrawOnPage(WxPagePrintout& printout) override;

private:
    int m_row;
    int m_column;
    std::string m_name;
    wxBitmap m_bitmap;
};
