/*
 * Draws the frames of text entries by letting each child that is a WxControlIText draw its own,
 * and supplies the currency and percent pictures along with the widths of the margins that hold
 * them. Each margin width is cached in a file-level value that stays 0 until first asked for. It
 * then keeps the picture width plus 2 until its reset function sets it back to 0.
 */
#include "gui/wx/controls/entry_frame.h"

#include <wx/dc.h>
#include <wx/window.h>

#include "gui/colour_table.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/wx_colour.h"

namespace {

int g_currencyMargin = 0;
int g_percentMargin = 0;

}  // namespace

void DrawEntryFrame(wxDC& dc, wxWindow* entry) {
    if (auto* text = dynamic_cast<WxControlIText*>(entry)) text->DrawFrame(dc);
}

void DrawEntryFrames(wxDC& dc, wxWindow* parent) {
    if (!parent) return;
    for (wxWindow* child : parent->GetChildren()) DrawEntryFrame(dc, child);
}

wxBitmap CurrencyPicture(const std::string& code) {
    CBitmapStore* store = GetBitmapStore();
    if (!store) return wxNullBitmap;
    return store->LoadCurrencyBitmap(code, true, GetColour(3), GetColour(19), CColour::Invalid());
}

wxBitmap PercentPicture() {
    CBitmapStore* store = GetBitmapStore();
    return store ? store->GetPicture(NamedPicture::PercentSign) : wxNullBitmap;
}

int CurrencyMargin() {
    // 0 means not measured yet. Without a picture the width is still 2, so a missing store is not
    // asked again until the reset. A 16-pixel picture gives 18.
    if (g_currencyMargin == 0) {
        const wxBitmap picture = CurrencyPicture("EUR");
        g_currencyMargin = (picture.IsOk() ? picture.GetWidth() : 0) + 2;
    }
    return g_currencyMargin;
}

void ResetCurrencyMargin() {
    g_currencyMargin = 0;
}

int PercentMargin() {
    if (g_percentMargin == 0) {
        const wxBitmap picture = PercentPicture();
        g_percentMargin = (picture.IsOk() ? picture.GetWidth() : 0) + 2;
    }
    return g_percentMargin;
}

void ResetPercentMargin() {
    g_percentMargin = 0;
}

void DrawMarginPicture(wxDC& dc, const wxRect& margin, const wxColour& fill, const wxBitmap& picture,
                       bool rightAligned) {
    // The clipper restores the previous clipping when it goes out of scope, after the pen and
    // brush are cleared.
    wxDCClipper clip(dc, margin);
    if (fill.IsOk()) {
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(margin);
    }
    if (picture.IsOk()) {
        // Right-aligned, the picture's last column is the margin's last: a margin at x 10 with
        // width 20 and a 16-wide picture give x 14. Left-aligned gives x 11.
        const int x = rightAligned ? margin.GetRight() + 1 - picture.GetWidth() : margin.x + 1;
        const int y = margin.y + margin.height / 2 - picture.GetHeight() / 2 - (rightAligned ? 0 : 1);
        dc.DrawBitmap(picture, x, y, true);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
