// The page composer lays a print's items out on pages of 80 columns and 72
// rows: a header band on top of every page, a footer band at the bottom,
// blocks of body items in between, keep groups moved whole to a fresh page
// when they do not fit. For a text file it writes each block as plain lines
// instead.
//
// What a print layout (section "PRT", screen script language) writes for
// each of these:
// - header and footer bands: `printheader { items }` and
//   `printfooter { items }`, optionally with a record path in angle
//   brackets after the keyword; a later band replaces the earlier one.
// - keep groups: every screen block `{ ... }` is kept together on one page,
//   and so is every section `[condition] { ... }` inside it; a group longer
//   than a page moves once and then breaks item by item.
// - page breaks: `@(FF)` or `@(FF, [condition])`; page numbers: `@(##)`
//   (on a row of its own at the top level, or as an item of a row).
// - records: `<path>` alone selects the record the next blocks print;
//   `#include <path> NAME` prints screen NAME for that record, and a
//   record that is not active skips the rest of the include.
// A block whose bound fields are all empty prints nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "screens/printing/print_item.h"

class CControl;
class CControlOwner;
class CGuiSystem;

// Told about pages as they start and blocks as they end.
class CPrintProgress {
public:
    virtual ~CPrintProgress() = default;
    // page above 0: that page starts (prompt: wait in step mode); 0: a
    // block ended.
    virtual void UpdateProgress(int page, bool prompt) = 0;
};

class CPageComposer {
public:
    // Resets the page counter. textFile: blocks become text lines.
    CPageComposer(CPrintProgress& progress, CGuiSystem& gui, CControlOwner* owner, bool textFile);
    // Destroys the file-line item when one was made.
    ~CPageComposer();
    CPageComposer(const CPageComposer&) = delete;
    CPageComposer& operator=(const CPageComposer&) = delete;

    // To the header or footer while one is being printed (keep level 0),
    // otherwise to the body with the current keep level.
    void AddItem(std::unique_ptr<CPrintItem> item);
    // A band replaces the earlier band of its kind; its height is the row
    // span of its counted items.
    void StartHeader();
    void EndHeader();
    void StartFooter();
    void EndFooter();
    void BeginKeep();
    // Adds a group end at the outer level.
    void EndKeep();
    // The number of body items, and dropping those added after it.
    size_t BodyMark() const { return m_body.size(); }
    void DiscardBodyAfter(size_t mark);

    // Lays the body items out on pages (or writes them as text lines) and
    // deletes them; false on a GUI failure.
    bool Flush();
    // Ends the last page and the document on the output.
    bool Finish();
    // Destroys the file-line item (before the output it writes to goes).
    void ReleaseFileLine();

    int GetCurrentRow() const { return m_currentRow; }
    int GetHeaderHeight() const { return m_headerHeight; }
    int GetFooterHeight() const { return m_footerHeight; }
    int GetKeepLevel() const { return m_keepLevel; }
    // Pages finished since the last composer was made.
    static int GetPageCounter();

private:
    using ItemList = std::vector<std::unique_ptr<CPrintItem>>;

    bool FlushPages();
    bool FlushText();
    // Asks the output how many rows a page has.
    int PageLength();
    // Draws a band's items from base on (its lowest row at base).
    bool DrawBand(const ItemList& band, int base);
    // Footer, end of page, progress, next page and its header.
    bool NewPage(int pageLength);
    // Whether the counted items of the keep group starting at index fit.
    bool GroupFits(size_t index, int base, int lastRow) const;
    bool GuiFailed() const;
    PrintPageTarget Target() const;

    CPrintProgress& m_progress;
    CGuiSystem& m_gui;
    CControlOwner* m_owner;
    bool m_textFile;
    ItemList m_header;
    ItemList m_footer;
    ItemList m_body;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
    int m_currentRow = 0;
    bool m_inHeader = false;
    bool m_inFooter = false;
    int m_keepLevel = 0;
    // Whether body items lie on the page being drawn.
    bool m_pageHasBody = false;
    CControl* m_fileLine = nullptr;
};
