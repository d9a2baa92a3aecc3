/*
 * Draws a shared set of print pages through the toolkit's printout. The page range comes from the
 * page count. Before each page, SetUpPage derives margins and an 80 x 72 character grid from the
 * page's pixel and millimetre sizes, makes or reuses a one-cell font, and maps the device context
 * so items draw in page pixels measured from the top-left margin. Each item of the page then draws
 * itself through the printout's grid getters, so SetUpPage must run before any item of that page
 * is drawn.
 */
#include "gui/wx/printing/print_page_printout.h"

#include <wx/dc.h>
#include <wx/fontdlg.h>

#include "core/env/environment.h"
#include "gui/gui_system_base.h"
#include "gui/keys.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/printing/print_item.h"
#include "gui/wx/printing/print_output.h"
#include "gui/wx/printing/print_pages.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 72;
constexpr int kMarginMm = 15;
const char kTestVariant[] = "TEST";

// False also when the GUI system is not a CGuiSystemBase.
bool IsShiftDown() {
    auto* gui = dynamic_cast<CGuiSystemBase*>(GetGuiSystem());
    return gui && gui->IsModifierKeyDown(ModifierKeyShift);
}

bool IsTestVariant() {
    return HasEnvironment() && GetEnvironment()->GetVariantCodeText() == kTestVariant;
}

}  // namespace

WxPagePrintout::WxPagePrintout(std::shared_ptr<CPrintPages> pages)
    : wxPrintout(WxPrintOutput::kTitle), m_pages(std::move(pages)) {}

bool WxPagePrintout::HasPage(int page) {
    return page >= 1 && page <= m_pages->PageCount();
}

void WxPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    wxPrintout::GetPageInfo(minPage, maxPage, pageFrom, pageTo);
    // With no pages the toolkit's defaults stay; otherwise pages 1 to PageCount are both offered
    // and selected.
    if (m_pages->PageCount() == 0) return;
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = m_pages->PageCount();
}

bool WxPagePrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    // A page that cannot be set up stays blank; the other pages still print.
    if (!SetUpPage(*dc)) return true;
    // The toolkit numbers pages from 1 and the page list from 0; Page gives an empty list for a
    // number outside the pages. An item that fails to draw stops only the rest of this page.
    for (WxPrintItem* item : m_pages->Page(page - 1)) {
        if (!item->DrawOnPage(*this)) break;
    }
    return true;
}

bool WxPagePrintout::SetUpPage(wxDC& dc) {
    int width = 0, height = 0, widthMm = 0, heightMm = 0;
    GetPageSizePixels(&width, &height);
    GetPageSizeMM(&widthMm, &heightMm);
    if (width <= 0 || height <= 0 || widthMm <= 0 || heightMm <= 0) return false;
    // Millimetres to pixels: a page 2480 pixels and 210 mm wide gets 15 * 2480 / 210 = 177 pixels
    // of margin, then (2480 - 354) / 80 = 26 pixels per column, with the remainder left unused on
    // the right.
    m_leftMargin = kMarginMm * width / widthMm;
    m_topMargin = kMarginMm * height / heightMm;
    const int columnWidth = (width - 2 * m_leftMargin) / kColumns;
    const int rowHeight = (height - 2 * m_topMargin) / kRows;
    if (columnWidth < 1 || rowHeight < 1) return false;
    // A font cleared after a cancelled dialog forces MakeFont again even when the cell size has
    // not changed.
    if (columnWidth != m_columnWidth || rowHeight != m_rowHeight || !m_font.IsOk()) {
        m_columnWidth = columnWidth;
        m_rowHeight = rowHeight;
        if (!MakeFont()) return false;
    }

    dc.SetMapMode(wxMM_TEXT);
    // The preview draws into a picture smaller than the page.
    int deviceWidth = 0, deviceHeight = 0;
    dc.GetSize(&deviceWidth, &deviceHeight);
    // Scales page pixels to the device's pixels, since a preview device is smaller than the page.
    // The origin is given in device units, so the margin is scaled by hand.
    const double scaleX = deviceWidth > 0 ? static_cast<double>(deviceWidth) / width : 1.0;
    const double scaleY = deviceHeight > 0 ? static_cast<double>(deviceHeight) / height : 1.0;
    dc.SetUserScale(scaleX, scaleY);
    dc.SetDeviceOrigin(static_cast<wxCoord>(m_leftMargin * scaleX), static_cast<wxCoord>(m_topMargin * scaleY));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    // The watermark comes before the page font is set, because DrawWatermark leaves its own font
    // selected.
    if (IsTestVariant()) DrawWatermark(dc, height);
    dc.SetFont(m_font);
    return true;
}

bool WxPagePrintout::MakeFont() {
    const wxSize cell(m_columnWidth, m_rowHeight);
    CFontSet* fonts = GetFontSet();
    // Falls back to the default encoding when there is no font set, or when the chosen encoding
    // gives no valid font.
    const wxFontEncoding encoding = fonts ? fonts->GetChoice().encoding : wxFONTENCODING_DEFAULT;
    m_font = wxFont(cell, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString, encoding);
    if (!m_font.IsOk())
        m_font = wxFont(cell, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                        wxFONTENCODING_DEFAULT);
    // Without Shift the made font is final. With Shift the font dialog opens from it, parented to
    // the main window when there is one.
    if (!IsShiftDown()) return m_font.IsOk();

    wxFontData data;
    data.SetInitialFont(m_font);
    WxGuiSystem* gui = WxGuiSystem::Get();
    wxFontDialog dialog(gui ? gui->GetMainWindowControl() : nullptr, data);
    if (dialog.ShowModal() != wxID_OK) {
        // Asked again for the next page.
        m_font = wxNullFont;
        return false;
    }
    m_font = dialog.GetFontData().GetChosenFont();
    return m_font.IsOk();
}

void WxPagePrintout::DrawWatermark(wxDC& dc, int pageHeight) {
    const wxColour text = dc.GetTextForeground();
    // The height is a fifth of the page and the width is left to the toolkit. The text runs at 45
    // degrees from three quarters down the page, and the caller's text colour is put back
    // afterwards.
    const wxFont mark(wxSize(0, pageHeight / 5), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    dc.SetFont(mark);
    dc.SetTextForeground(wxColour(192, 192, 192));
    dc.DrawRotatedText(kTestVariant, 0, pageHeight * 3 / 4, 45);
    dc.SetTextForeground(text);
}
