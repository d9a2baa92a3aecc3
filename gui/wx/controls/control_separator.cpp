/*
 * Paints the bitmap store's menu-line picture, tiled across the width of a row whose own height is
 * set to 0, and takes the picture's size as its best size.
 */
#include "gui/wx/controls/control_separator.h"

#include <wx/dc.h>

#include "gui/wx/look/bitmap_store.h"

wxIMPLEMENT_CLASS(WxControlSeparator, WxControlTask);

namespace {

wxBitmap LinePicture() {
    CBitmapStore* store = GetBitmapStore();
    return store ? store->GetPicture(NamedPicture::MenuLine) : wxBitmap();
}

}  // namespace

bool WxControlSeparator::Create(CControlOwner* owner) {
    if (!CreateRow(owner)) return false;
    SetRowHeight(0);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    return true;
}

void WxControlSeparator::PaintContents(wxDC& dc) {
    const wxBitmap line = LinePicture();
    if (!line.IsOk() || line.GetWidth() <= 0) return;
    const int width = GetClientSize().x;
    // Each copy is followed by a one-pixel gap: a 10-pixel picture in a 25-pixel row is drawn at x
    // = 0, 11 and 22.
    for (int x = 0; x < width; x += line.GetWidth() + 1) dc.DrawBitmap(line, x, 0, true);
}

wxSize WxControlSeparator::DoGetBestSize() const {
    const wxBitmap line = LinePicture();
    // Without a store or picture the separator asks for no space at all.
    return line.IsOk() ? line.GetSize() : wxSize(0, 0);
}
