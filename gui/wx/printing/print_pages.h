// The pages of a print output, each a list of print items in drawing order.
// The output and every printout of it share the pages, so a preview keeps
// them after its print job has ended; the last one to go frees them.
#pragma once

#include <cstddef>
#include <vector>

class WxPrintItem;

class CPrintPages {
public:
    CPrintPages() = default;
    // Deletes every item of every page and the parked items.
    ~CPrintPages();
    CPrintPages(const CPrintPages&) = delete;
    CPrintPages& operator=(const CPrintPages&) = delete;

    // Appends an empty page.
    void NewPage();
    // Appends the item to the last page (the first page is made on demand).
    void Add(WxPrintItem* item);
    // Keeps the item without drawing it (printing to a file).
    void Park(WxPrintItem* item);
    // Takes out an item that is going by itself.
    void Remove(const WxPrintItem* item);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The items of page `index` (0-based); empty outside the pages.
    const std::vector<WxPrintItem*>& Page(int index) const;

private:
    std::vector<std::vector<WxPrintItem*>> m_pages;
    std::vector<WxPrintItem*> m_parked;
};
