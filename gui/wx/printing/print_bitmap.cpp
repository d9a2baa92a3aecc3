/*
 * A bitmap print item: Load fetches the named picture from the bitmap store, and DrawOnPage places
 * it at its column, vertically centred on its row.
 */
#include "gui/wx/printing/print_bitmap.h"

#include <wx/dc.h>

#include "gui/colour.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/printing/print_page_printout.h"

WxPrintBitmap::WxPrintBitmap(int row, int column, const std::string& bitmapName)
    : m_row(row), m_column(column), m_name(bitmapName) {}

bool WxPrintBitmap::Load() {
    CBitmapStore* store = GetBitmapStore();
    if (!store || m_name.empty()) return false;
    const wxBitmap bitmap =
        store->LoadBitmapFile(m_name, true, CColour::Invalid(), CColour::Invalid(), CColour::Invalid());
    // The store's empty picture counts as no picture, just like an invalid bitmap.
    if (store->IsEmptyPicture(bitmap) || !bitmap.IsOk()) return false;
    m_bitmap = bitmap;
    return true;
}

bool WxPrintBitmap::DrawOnPage(WxPagePrintout& printout) {
    wxDC* dc = printout.GetDC();
    if (!dc || !m_bitmap.IsOk()) return false;
    const int rowHeight = printout.GetRowHeight();
    // Example: with a row height of 20, row 3 and a bitmap 16 high, y is 60 + 10 - 8 - 1 = 61.
    const int y = m_row * rowHeight + rowHeight / 2 - m_bitmap.GetHeight() / 2 - 1;
    // The last argument draws the bitmap with its mask, so its transparent parts are left
    // unpainted.
    dc->DrawBitmap(m_bitmap, m_column * printout.GetColumnWidth(), y, true);
    return true;
}
