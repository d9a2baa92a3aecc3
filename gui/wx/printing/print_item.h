// The base of the items a print output collects for its pages: each one
// draws itself on a printed page scaled to the 80 x 72 grid. Items belong to
// the print output that was current when they were made; they bind no owner,
// because the pages outlive the print job that composed them.
#pragma once

#include "gui/wx/controls/control_base.h"

class CPrintPages;
class WxPagePrintout;

class WxPrintItem : public WxControlBase {
public:
    WxPrintItem();
    // Leaves the pages that hold the item.
    ~WxPrintItem() override;

    // Joins the current print output's current page, once.
    void Realize() override;
    // As Realize; answers 1.
    int Output() override;
    // Draws the item on the printout's page; false when it cannot be drawn.
    virtual bool DrawOnPage(WxPagePrintout& printout) = 0;

    // The pages let go of the item before they delete it.
    void ForgetPages() { m_pages = nullptr; }
    void SetPages(CPrintPages* pages) { m_pages = pages; }

private:
    CPrintPages* m_pages = nullptr;
    bool m_joined = false;
};
