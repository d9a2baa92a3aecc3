/*
 * Runs one print job for the screen elements hung below it. Start sets up the cursor, a composer
 * and the progress dialog; then each block's elements call PutText, AddLine and the other placers,
 * which all pass through AddItem. AddItem tracks the bottom row and hands each item to the
 * composer. Flush ends a block by printing the children and then laying the block out or
 * discarding it, and Finish closes the job. The composer calls back into UpdateProgress as pages
 * start and blocks end, and that is where a cancel in the dialog is noticed.
 */
#include "screens/printing/print_document.h"

#include <algorithm>
#include <utility>

#include "core/env/environment.h"
#include "gui/gui_system.h"
#include "screens/containers/progress_task.h"
#include "screens/elements/element_simple.h"
#include "screens/script/lexer.h"
#include "screens/script/parser.h"

namespace {

// The progress dialog's title message.
constexpr int kPrintTitleMessage = 16151;
// Room for a text with its "@@" placeholders filled in.
constexpr size_t kExpansionRoom = 1024;

const char kPageText[] = "Pagina: ";
const char kStepPrompt[] = "Druk op OK voor de volgende pagina";
// Set by Finish: the first when the print succeeded, the second when it was cancelled or failed,
// or when no composer was ever made.
const char kPrinted[] = "Print is aangemaakt";
const char kAborted[] = "Print is afgebroken";

// "&&" becomes "&"; a single "&" (a menu accelerator mark) goes.
std::string WithoutAccelerators(const std::string& text) {
    // Example: "a&&b&c" gives "a&bc". A lone "&" at the end is dropped as well, because nothing
    // follows it.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

}  // namespace

CPrintDocument::CPrintDocument() {
    CreateProgressDialog();
    m_progress = CreateProgressTask(0, kPrintTitleMessage, {100});
}

CPrintDocument::~CPrintDocument() {
    if (m_progress) {
        if (m_cancelled) m_progress->SetCancelled(true);
        m_progress->HideButtons();
        CloseProgressDialog();
        m_progress->Close();
        m_progress.reset();
    }
    // The composer holds a raw pointer to m_itemOwner, so the composer must be destroyed before
    // the item owner.
    m_composer.reset();
    m_itemOwner.reset();
}

// ---- The print.

bool CPrintDocument::Start(bool textFile) {
    CLayoutCursor* cursor = GetLayoutCursor();
    cursor->SetLimits(kPrintColumns, -1);
    cursor->Reset();
    // These flags are reset so that the same document can run a further print after an earlier
    // one.
    m_bottomRow = 0;
    m_step = false;
    m_cancelled = false;
    m_failed = false;
    m_textFile = textFile;
    CGuiSystem* gui = GetGuiSystem();
    if (!gui) return false;
    // The item owner is made on the first Start and kept for later ones; every composer gets the
    // same owner.
    if (!m_itemOwner) m_itemOwner = std::make_unique<CElementView>(this);
    m_composer = std::make_unique<CPageComposer>(*this, *gui, m_itemOwner.get(), textFile);
    if (!textFile) {
        gui->StartPrintDocument();
        if (gui->GetLastError() != GuiErrorNone) return false;
    }
    if (m_progress) m_progress->SetPercent(0);
    ShowProgressDialog();
    return true;
}

bool CPrintDocument::Flush() {
    bool flushed = m_composer != nullptr;
    if (m_composer) {
        // The mark is taken before the children print, so a discard drops only this block's items
        // and leaves earlier body items alone.
        const size_t mark = m_composer->BodyMark();
        m_bottomRow = 0;
        int bound = 0;
        int filled = 0;
        bool printed = false;
        if (ElementList* children = GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) {
                int childBound = 0;
                int childFilled = 0;
                if (child->Print(this, &childBound, &childFilled)) printed = true;
                bound += childBound;
                filled += childFilled;
            }
        }
        // A block about nothing filled in is not printed.
        const bool discard = !printed || (bound > 0 && filled == 0);
        if (discard) m_composer->DiscardBodyAfter(mark);
        GetLayoutCursor()->Reset();
        m_bottomRow = 0;
        // A discarded block leaves flushed true, so an empty block is not a failure.
        if (!discard) flushed = m_composer->Flush();
    }
    // The children go even without a composer, so the next block starts with none.
    DeleteChildren();
    CGuiSystem* gui = GetGuiSystem();
    // A GUI error left from any earlier call also makes this block fail.
    return flushed && gui && gui->GetLastError() == GuiErrorNone;
}

void CPrintDocument::UpdateProgress(int page, bool prompt) {
    if (m_progress) {
        if (page > 0) {
            const std::string text = kPageText + std::to_string(page);
            m_progress->SetMessage(text.c_str());
            // The wait for OK happens only in step mode and only when the composer asks for a
            // prompt.
            if (m_step && prompt) m_progress->SetMessageAndWait(kStepPrompt);
        } else if (const int percent = ScriptProgressPercent(); percent > 0) {
            // After the parse the share reads 0: the bar does not go back.
            m_progress->SetPercent(percent);
        }
    }
    // Without a dialog nobody could stop the print: it stops itself.
    if (!m_progress || m_progress->Poll()) {
        m_cancelled = true;
        AbortScriptParse();
    }
}

bool CPrintDocument::Finish() {
    bool result = true;
    if (m_composer) {
        // Text files never started an output document, so there is nothing to end for them.
        if (!m_textFile) result = m_composer->Finish();
        m_composer.reset();
        // A cancel or a failure turns even a successful page finish into false.
        result = result && !m_cancelled && !m_failed;
        if (m_progress) m_progress->SetMessage(result ? kPrinted : kAborted);
    } else if (m_progress) {
        m_progress->SetMessage(kAborted);
    }
    if (m_progress) m_progress->SetPercent(100);
    DeleteChildren();
    return result;
}

void CPrintDocument::CloseProgress() {
    if (!m_progress) return;
    // This sets only the task's cancel flag, not m_cancelled. Because m_progress becomes null, the
    // destructor then skips the dialog.
    m_progress->SetCancelled(true);
    m_progress->HideButtons();
    CloseProgressDialog();
    m_progress->Close();
    m_progress.reset();
}

void CPrintDocument::ReleaseTextOutput() {
    if (m_composer) m_composer->ReleaseFileLine();
}

// ---- Placing items.

void CPrintDocument::AddItem(std::unique_ptr<CPrintItem> item) {
    if (!m_composer || !item) return;
    // m_bottomRow is one past the lowest row used. A zero-height item still counts its own row:
    // row 5 with height 0 gives 6.
    m_bottomRow = std::max(m_bottomRow, item->GetRow() + std::max(item->Height(), 1));
    m_composer->AddItem(std::move(item));
}

void CPrintDocument::PutText(const std::string* text, int rowOffset, int columnOffset, int style, int alignment,
                             int width, bool expand) {
    if (!text) return;
    std::string shown = WithoutAccelerators(*text);
    if (expand && HasEnvironment() && GetEnvironment()->HasPlaceholders(shown))
        GetEnvironment()->ExpandText(shown, kExpansionRoom, true);
    CLayoutCursor* cursor = GetLayoutCursor();
    int row = cursor->GetRow() + rowOffset;
    const int column = cursor->GetColumn() + columnOffset;
    // Right alignment: at column 20, "12,50" (length 5) starts at column 15. This case never
    // wraps.
    if (alignment == 1) {
        const int length = static_cast<int>(shown.size());
        AddItem(std::make_unique<CPrintTextItem>(row, column - length, style, std::move(shown)));
        return;
    }
    // Example: at column 70 a 15-character text has only 10 columns of room, so its width becomes
    // 10. At column 80 or beyond the width is at most 0, and the text is not wrapped at all.
    const int room = kPrintColumns - column;
    if (width == 0) width = static_cast<int>(shown.size());
    if (room < width) width = room;
    size_t start = 0;
    bool first = true;
    // The <= lets an empty text pass through once, and its empty piece adds no item.
    while (start <= shown.size()) {
        size_t end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        std::string line = shown.substr(start, end - start);
        // Each line breaks at its last blank within the width, else hard.
        do {
            std::string piece;
            if (width <= 0 || static_cast<int>(line.size()) <= width) {
                piece = std::move(line);
                line.clear();
            } else {
                // Example: with width 10, "aaaa bbbbbb cc" finds the blank at 4, giving "aaaa" and
                // then "bbbbbb cc". The blank at the break is dropped.
                const size_t blank = line.rfind(' ', static_cast<size_t>(width));
                if (blank != std::string::npos) {
                    piece = line.substr(0, blank);
                    line.erase(0, blank + 1);
                } else {
                    piece = line.substr(0, static_cast<size_t>(width));
                    line.erase(0, static_cast<size_t>(width));
                }
            }
            // Every piece after the first moves the row and the cursor down one, whether it comes
            // from a wrap or from a "\n".
            if (!first) {
                ++row;
                cursor->AdvanceRows(1);
            }
            first = false;
            if (!piece.empty()) AddItem(std::make_unique<CPrintTextItem>(row, column, style, std::move(piece)));
        } while (!line.empty());
        if (end >= shown.size()) break;
        start = end + 1;
    }
}

void CPrintDocument::AddLine(int rowOffset, int columnOffset, int styleWord, int op, int count, int lineStyle,
                             int width, bool horizontal) {
    CLayoutCursor* cursor = GetLayoutCursor();
    AddItem(std::make_unique<CPrintLineItem>(cursor->GetRow() + rowOffset, cursor->GetColumn() + columnOffset,
                                             styleWord, op, count, width, lineStyle, horizontal));
}

void CPrintDocument::AddArrow(int rowOffset, int columnOffset, int style, int endRowOffset, int endColumn,
                              int arrowStyle) {
    CLayoutCursor* cursor = GetLayoutCursor();
    // The start and end rows are both offsets from the same cursor row, read once.
    const int row = cursor->GetRow();
    AddItem(std::make_unique<CPrintArrowItem>(row + rowOffset, cursor->GetColumn() + columnOffset, style,
                                              row + endRowOffset, cursor->GetColumn() + endColumn, arrowStyle));
}

void CPrintDocument::AddBitmap(const std::string& file, char substitute, int rowOffset, int columnOffset, int style) {
    CLayoutCursor* cursor = GetLayoutCursor();
    AddItem(std::make_unique<CPrintBitmapItem>(cursor->GetRow() + rowOffset, cursor->GetColumn() + columnOffset, style,
                                               file, substitute));
}

void CPrintDocument::PageBreak() {
    if (m_textFile) return;
    CLayoutCursor* cursor = GetLayoutCursor();
    // A page break sits at the cursor itself, with no offset.
    AddItem(std::make_unique<CPrintPageBreakItem>(cursor->GetRow(), cursor->GetColumn()));
}

void CPrintDocument::AddPageNumber(int rowOffset, int columnOffset) {
    CLayoutCursor* cursor = GetLayoutCursor();
    AddItem(std::make_unique<CPrintPageNumberItem>(cursor->GetRow() + rowOffset, cursor->GetColumn() + columnOffset));
}

void CPrintDocument::BeginKeep() {
    if (m_composer) m_composer->BeginKeep();
}

void CPrintDocument::EndKeep() {
    if (m_composer) m_composer->EndKeep();
}

size_t CPrintDocument::BeginSection() {
    // Without a composer the mark is 0, and EndSection then does nothing.
    return m_composer ? m_composer->BodyMark() : 0;
}

void CPrintDocument::EndSection(bool discard, size_t mark) {
    if (discard && m_composer) m_composer->DiscardBodyAfter(mark);
}

void CPrintDocument::StartBand(PrintBandKind kind) {
    if (!m_composer) return;
    // Any kind other than PrintBandFooter opens the header.
    if (kind == PrintBandFooter)
        m_composer->StartFooter();
    else
        m_composer->StartHeader();
}

void CPrintDocument::EndBand(PrintBandKind kind) {
    if (!m_composer) return;
    if (kind == PrintBandFooter)
        m_composer->EndFooter();
    else
        m_composer->EndHeader();
}

// ---- Element operations.

void CPrintDocument::PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) {
    CLayoutCursor* cursor = GetLayoutCursor();
    // The cursor is saved and restored so that placing the toggle leaves the print position,
    // indent and column as they were.
    const CLayoutCursor saved = *cursor;
    cursor->SetIndent(0);
    cursor->SetColumn(0);
    cursor->SetRow(child->GetRow());
    AddChild(toggle, false);
    *cursor = saved;
}
