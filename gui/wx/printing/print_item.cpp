/*
 * The base of the print items: Realize joins the current print output once, and the destructor
 * takes the item off the pages that hold it.
 */
#include "gui/wx/printing/print_item.h"

#include "gui/wx/printing/print_output.h"
#include "gui/wx/printing/print_pages.h"

WxPrintItem::WxPrintItem() : WxControlBase(nullptr, false) {}

WxPrintItem::~WxPrintItem() {
    if (CPrintPages* pages = m_pages) {
        // The item's own pointer is cleared before Remove, so it no longer refers to the pages
        // while they drop it.
        m_pages = nullptr;
        pages->Remove(this);
    }
}

void WxPrintItem::Realize() {
    // Once joined, further calls do nothing; without a current output nothing joins, and a later
    // call tries again.
    if (m_joined) return;
    if (WxPrintOutput* output = WxPrintOutput::GetCurrent()) {
        output->AddItem(this);
        m_joined = true;
    }
}

int WxPrintItem::Output() {
    Realize();
    return 1;
}
