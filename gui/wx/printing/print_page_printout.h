// The toolkit's printout of a print output's pages. Before each page it
// scales the 80 x 72 grid to the page within 15 mm margins (whole pixels per
// column and row) and makes a fixed-pitch font of one cell; holding Shift
// while a font is made lets the user choose another. In the test variant
// every page carries the watermark "TEST".
#pragma once

#include <memory>

#include <wx/font.h>
#include <wx/print.h>

class CPrintPages;

class WxPagePrintout : public wxPrintout {
public:
    explicit WxPagePrintout(std::shared_ptr<CPrintPages> pages);

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // The grid of the page being drawn, in pixels of the page.
    int GetColumnWidth() const { return m_columnWidth; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetLeftMargin() const { return m_leftMargin; }
    int GetTopMargin() const { return m_topMargin; }
    const wxFont& GetPageFont() const { return m_font; }

private:
    // Grid, font, mapping and origin for the page; false when the page
    // cannot be drawn (no size, or the font dialog was cancelled).
    bool SetUpPage(wxDC& dc);
    bool MakeFont();
    void DrawWatermark(wxDC& dc, int pageHeight);

    std::shared_ptr<CPrintPages> m_pages;
    wxFont m_font;
    int m_columnWidth = 1;
    int m_rowHeight = 1;
    int m_leftMargin = 0;
    int m_topMargin = 0;
};
