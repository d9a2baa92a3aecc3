/*
 * Lays out printed items onto pages. Added items go into a header, footer or body band, depending
 * on whether StartHeader/EndHeader or StartFooter/EndFooter is open. Each flush draws the body
 * below the current row and starts a new page when an item or a keep group would pass the last row
 * above the footer. A file-scope page counter is shared by all composers, reset by each new one
 * and advanced by NewPage and Finish. In text-file mode the body becomes lines written through one
 * file-line control, kept until destruction. Finish draws the last footer and ends the document.
 */
#include "screens/printing/print_composer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "gui/control.h"
#include "gui/gui_system.h"

namespace {

// Counts finished pages for the process rather than per composer; GetPageCounter reads it and
// Target hands it to items.
int g_pageCounter = 0;

// The lowest and highest row of a band's counted items; false when none.
bool RowSpan(const std::vector<std::unique_ptr<CPrintItem>>& items, int* low, int* high) {
    *low = INT_MAX;
    *high = INT_MIN;
    for (const auto& item : items) {
        if (!item->IsCounted()) continue;
        *low = std::min(*low, item->GetRow());
        *high = std::max(*high, item->GetRow());
    }
    // With no counted items low stays INT_MAX and high stays INT_MIN, so this comparison reports
    // an empty band.
    return *low <= *high;
}

int BandHeight(const std::vector<std::unique_ptr<CPrintItem>>& items) {
    int low = 0;
    int high = 0;
    // Counted rows 3 to 5 give a height of 3; a band without counted items has height 0.
    return RowSpan(items, &low, &high) ? high - low + 1 : 0;
}

}  // namespace

int CPageComposer::GetPageCounter() {
    return g_pageCounter;
}

CPageComposer::CPageComposer(CPrintProgress& progress, CGuiSystem& gui, CControlOwner* owner, bool textFile)
    : m_progress(progress), m_gui(gui), m_owner(owner), m_textFile(textFile) {
    // Each new composer restarts the shared counter.
    g_pageCounter = 0;
}

CPageComposer::~CPageComposer() {
    ReleaseFileLine();
}

void CPageComposer::ReleaseFileLine() {
    // The member is cleared before Destroy, so it never points at a destroyed control.
    CControl* line = m_fileLine;
    m_fileLine = nullptr;
    if (line) line->Destroy();
}

void CPageComposer::AddItem(std::unique_ptr<CPrintItem> item) {
    if (!item) return;
    if (m_inHeader) {
        // Header and footer items never belong to a keep group; body items take the current
        // nesting depth.
        item->SetKeepLevel(0);
        m_header.push_back(std::move(item));
    } else if (m_inFooter) {
        item->SetKeepLevel(0);
        m_footer.push_back(std::move(item));
    } else {
        item->SetKeepLevel(m_keepLevel);
        m_body.push_back(std::move(item));
    }
}

void CPageComposer::StartHeader() {
    m_header.clear();
    m_headerHeight = 0;
    m_inHeader = true;
}

void CPageComposer::EndHeader() {
    m_inHeader = false;
    m_headerHeight = BandHeight(m_header);
}

void CPageComposer::StartFooter() {
    m_footer.clear();
    m_footerHeight = 0;
    m_inFooter = true;
}

void CPageComposer::EndFooter() {
    m_inFooter = false;
    m_footerHeight = BandHeight(m_footer);
}

void CPageComposer::BeginKeep() {
    ++m_keepLevel;
}

void CPageComposer::EndKeep() {
    if (m_keepLevel > 0) --m_keepLevel;
    // The end marker is added even when no keep was open; it carries the level after the
    // decrement, which FlushPages uses to lower its moved level.
    AddItem(std::make_unique<CPrintGroupEndItem>());
}

void CPageComposer::DiscardBodyAfter(size_t mark) {
    // A mark at or past the end leaves the body unchanged.
    if (mark < m_body.size()) m_body.erase(m_body.begin() + static_cast<std::ptrdiff_t>(mark), m_body.end());
}

bool CPageComposer::GuiFailed() const {
    return m_gui.GetLastError() != GuiErrorNone;
}

PrintPageTarget CPageComposer::Target() const {
    PrintPageTarget target;
    target.gui = &m_gui;
    target.owner = m_owner;
    target.finishedPages = g_pageCounter;
    return target;
}

int CPageComposer::PageLength() {
    m_gui.PrintItemHook();
    // The hook reports the page length in rows through the last-error slot, which is then cleared
    // so the length is not taken as a failure.
    const int rows = m_gui.GetLastError();
    m_gui.ClearErrorOnly();
    return rows;
}

bool CPageComposer::Flush() {
    // The body is cleared whether or not drawing succeeded.
    const bool done = m_textFile ? FlushText() : FlushPages();
    m_body.clear();
    return done;
}

bool CPageComposer::DrawBand(const ItemList& band, int base) {
    int low = 0;
    int high = 0;
    if (!RowSpan(band, &low, &high)) return true;
    const PrintPageTarget target = Target();
    for (const auto& item : band) {
        // Items get base - low as their offset: a footer whose lowest row is 2, drawn at base 60,
        // gets offset 58.
        if (item->IsCounted() && !item->DrawOnPage(target, base - low)) return false;
    }
    return true;
}

bool CPageComposer::NewPage(int pageLength) {
    // The footer takes the page's last rows: a page length of 66 and a footer height of 2 give a
    // base of 64.
    if (!DrawBand(m_footer, pageLength - m_footerHeight)) return false;
    m_gui.EndPrintPage();
    if (GuiFailed()) return false;
    m_progress.UpdateProgress(g_pageCounter + 2, true);
    m_gui.NewPrintPage();
    if (GuiFailed()) return false;
    ++g_pageCounter;
    m_pageHasBody = false;
    if (!DrawBand(m_header, 0)) return false;
    // Body rows resume right below the header.
    m_currentRow = m_headerHeight;
    return true;
}

bool CPageComposer::GroupFits(size_t index, int base, int lastRow) const {
    // A group runs from index up to the first item with a lower keep level; every counted item in
    // it must fit.
    const int level = m_body[index]->GetKeepLevel();
    for (size_t i = index; i < m_body.size(); ++i) {
        const CPrintItem& item = *m_body[i];
        if (item.GetKeepLevel() < level) break;
        if (item.IsCounted() && !item.Fits(lastRow, base)) return false;
    }
    return true;
}

bool CPageComposer::FlushPages() {
    if (m_body.empty()) return true;
    const int pageLength = PageLength();
    // Row 0 means no page has been started yet, so the first page's header is drawn before any
    // body item.
    if (m_currentRow == 0) {
        if (!DrawBand(m_header, 0)) return false;
        m_currentRow = m_headerHeight;
    }
    int base = m_currentRow;
    int bottom = m_currentRow;
    int movedLevel = 0;
    bool drawn = false;
    // The last usable body row: a page length of 66 and a footer of 2 rows give 63.
    const int lastRow = pageLength - m_footerHeight - 1;
    for (size_t i = 0; i < m_body.size(); ++i) {
        const CPrintItem& item = *m_body[i];
        const int level = item.GetKeepLevel();
        if (item.IsGroupEnd()) {
            // A group end lowers movedLevel so that a later group at that level can again be moved
            // once.
            movedLevel = std::min(movedLevel, level);
            continue;
        }
        if (!item.IsCounted()) continue;
        m_currentRow = base + item.GetRow();
        // A group that does not fit starts a new page, once; on a page that
        // holds nothing of the body yet a move would only leave it blank.
        if (level > movedLevel && m_pageHasBody && !GroupFits(i, base, lastRow)) {
            if (!NewPage(pageLength)) return false;
            // The base is chosen so that this item lands on the first row below the new page's
            // header.
            base = m_currentRow - item.GetRow();
            bottom = m_currentRow;
            drawn = false;
            movedLevel = level;
        }
        // A page break ends even a fresh page.
        if (!item.Fits(lastRow, base) && (m_pageHasBody || item.IsPageBreak())) {
            if (!NewPage(pageLength)) return false;
            base = m_currentRow - item.GetRow();
            bottom = m_currentRow;
            drawn = false;
        }
        m_currentRow = base + item.GetRow();
        if (!item.DrawOnPage(Target(), base)) return false;
        // A page-break item neither marks the page as holding body nor lowers the bottom.
        if (item.IsPageBreak()) continue;
        m_pageHasBody = true;
        drawn = true;
        bottom = std::max(bottom, m_currentRow);
    }
    m_body.clear();
    // The next block starts below the lowest item drawn, even when this
    // block took one row only.
    m_currentRow = drawn ? bottom + 1 : bottom;
    m_progress.UpdateProgress(0, false);
    return true;
}

bool CPageComposer::FlushText() {
    PrintLines lines;
    for (const auto& item : m_body) {
        // Only counted items are rendered into lines.
        if (item->IsCounted()) item->DrawOnText(lines);
    }
    m_body.clear();
    if (lines.empty()) return true;
    if (!m_fileLine) {
        // Created on the first flush that has lines and reused by later flushes; the destructor
        // releases it.
        m_fileLine = m_gui.CreatePrintFileLine(m_owner);
        if (!m_fileLine || GuiFailed()) {
            m_fileLine = nullptr;
            return false;
        }
    }
    for (const std::string& line : lines) {
        m_fileLine->SetLabel(line);
        // Nothing more is written after the first failed line.
        if (GuiFailed()) return false;
    }
    m_progress.UpdateProgress(0, false);
    return true;
}

bool CPageComposer::Finish() {
    // Kept to tell whether this call finished a page, so that progress is reported only then.
    const int before = g_pageCounter;
    if (!m_textFile) {
        // An open page still needs its footer and counts as finished; text mode draws no footers
        // and has no document to end.
        if (m_currentRow != 0) {
            if (!DrawBand(m_footer, PageLength() - m_footerHeight)) return false;
            ++g_pageCounter;
        }
        m_gui.EndPrintDocument();
        if (GuiFailed()) return false;
    }
    if (g_pageCounter != before) m_progress.UpdateProgress(g_pageCounter, false);
    m_progress.UpdateProgress(0, false);
    return true;
}
