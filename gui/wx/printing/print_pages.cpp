/*
 * Owns the print items of every page and of a parked list as raw pointers, and deletes them all on
 * destruction. Add and Park tell each item its owner; Remove lets an item leave the lists on its
 * own.
 */
#include "gui/wx/printing/print_pages.h"

#include <algorithm>

#include "gui/wx/printing/print_item.h"

namespace {

void DeleteAll(std::vector<WxPrintItem*>& items) {
    // The list is emptied before any item is told or deleted, so a Remove reached while the items
    // go finds nothing left to erase.
    std::vector<WxPrintItem*> going;
    going.swap(items);
    for (WxPrintItem* item : going) {
        item->ForgetPages();
        delete item;
    }
}

// Takes out only the first occurrence; false when the item is absent.
bool Erase(std::vector<WxPrintItem*>& items, const WxPrintItem* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

}  // namespace

CPrintPages::~CPrintPages() {
    for (std::vector<WxPrintItem*>& page : m_pages) DeleteAll(page);
    DeleteAll(m_parked);
}

void CPrintPages::NewPage() {
    m_pages.emplace_back();
}

void CPrintPages::Add(WxPrintItem* item) {
    if (m_pages.empty()) NewPage();
    m_pages.back().push_back(item);
    item->SetPages(this);
}

void CPrintPages::Park(WxPrintItem* item) {
    m_parked.push_back(item);
    item->SetPages(this);
}

void CPrintPages::Remove(const WxPrintItem* item) {
    for (std::vector<WxPrintItem*>& page : m_pages) {
        // The pages are searched first, stopping at the first page that held the item, and only
        // then the parked items.
        if (Erase(page, item)) return;
    }
    Erase(m_parked, item);
}

const std::vector<WxPrintItem*>& CPrintPages::Page(int index) const {
    // A shared empty list, so a page number outside the pages still yields a valid reference with
    // nothing to draw.
    static const std::vector<WxPrintItem*> kNone;
    if (index < 0 || index >= PageCount()) return kNone;
    return m_pages[static_cast<size_t>(index)];
}
