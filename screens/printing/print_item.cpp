/*
 * Turns each print item either into a GUI print object at base plus its row (DrawOnPage) or into
 * characters in a block's text lines at its own row (DrawOnText). Texts, characters, page numbers
 * and a bitmap's substitute character all go through one helper. That helper calls the GUI's item
 * hook for rows on the page, then checks both the returned control and the GUI's last error. All
 * text output funnels through PutOnLines, which clips to the 80-column grid and adds rows and
 * blanks as needed. Fits compares an item's last row with the page's last row.
 */
#include "screens/printing/print_item.h"

#include <algorithm>

#include "gui/control.h"
#include "gui/gui_system.h"

namespace {

// The line width used when none is given.
constexpr int kDefaultLineWidth = 12;

// Whether the output made the item.
bool Made(CGuiSystem* gui, CControl* control) {
    // A control that comes back while the GUI still holds an error counts as a failure too.
    return control != nullptr && gui->GetLastError() == GuiErrorNone;
}

// A text, character or page number: through the item hook first when it
// lies on the page. The creation that follows clears the hook's code.
bool DrawText(const PrintPageTarget& target, const std::string& text, int row, int column, int style) {
    if (!target.gui) return false;
    // Negative rows skip the hook, so only items that land on the page pass through it.
    if (row >= 0) target.gui->PrintItemHook();
    return Made(target.gui, target.gui->CreatePrintText(target.owner, text, row, column, style));
}

}  // namespace

void PutOnLines(PrintLines& lines, int row, int column, const std::string& text) {
    // Rows above 0 and empty texts write nothing, and the line count stays as it was.
    if (row < 0 || text.empty()) return;
    size_t from = 0;
    if (column < 0) {
        // A negative column drops that many leading characters: "abcde" at column -2 is written as
        // "cde" at column 0. The negation is done on long before the conversion to size_t.
        from = static_cast<size_t>(-static_cast<long>(column));
        column = 0;
    }
    if (from >= text.size() || column >= kPrintColumns) return;
    // Missing rows are added as empty strings: writing row 3 into two lines adds an empty row 2
    // and then row 3.
    if (lines.size() <= static_cast<size_t>(row)) lines.resize(static_cast<size_t>(row) + 1);
    std::string& line = lines[static_cast<size_t>(row)];
    const size_t at = static_cast<size_t>(column);
    // The count is clipped at the right edge: 10 characters at column 75 keep only 5.
    const size_t count = std::min(text.size() - from, static_cast<size_t>(kPrintColumns) - at);
    // Lines are padded with blanks only up to the end of the write; text already beyond that range
    // stays.
    if (line.size() < at + count) line.resize(at + count, ' ');
    line.replace(at, count, text, from, count);
}

bool CPrintItem::Fits(int lastRow, int base) const {
    // With base 50, row 2 and height 1 the item ends on row 52, so it fits when lastRow is 52 or
    // more.
    return base + m_row + Height() - 1 <= lastRow;
}

// ---- Texts and characters.

bool CPrintTextItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    return DrawText(target, m_text, base + GetRow(), GetColumn(), GetStyle());
}

void CPrintTextItem::DrawOnText(PrintLines& lines) const {
    PutOnLines(lines, GetRow(), GetColumn(), m_text);
}

bool CPrintCharItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    return DrawText(target, std::string(1, m_character), base + GetRow(), GetColumn(), GetStyle());
}

void CPrintCharItem::DrawOnText(PrintLines& lines) const {
    PutOnLines(lines, GetRow(), GetColumn(), std::string(1, m_character));
}

// ---- Lines.

CPrintLineItem::CPrintLineItem(int row, int column, int styleWord, int op, int count, int width, int lineStyle,
                               bool horizontal)
    : CPrintItem(row, column, styleWord),
      m_operator(op),
      m_count(std::max(count, 1)),
      m_width(width > 0 ? width : kDefaultLineWidth),
      m_lineStyle(lineStyle),
      m_horizontal(horizontal) {}

// Lines skip the item hook. The constructor has already made count at least 1 and given width 12
// when it was 0 or negative.
bool CPrintLineItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    if (!target.gui) return false;
    return Made(target.gui, target.gui->CreatePrintLine(target.owner, base + GetRow(), GetColumn(), GetStyle(),
                                                        m_operator, m_count, m_width, m_lineStyle, m_horizontal));
}

std::string CPrintLineItem::AsText() const {
    // Vertical lines are always '|'. For horizontal lines the repeated unit follows the line
    // style, with '-' for style 0, 2 and any other unlisted value.
    const char* pattern = "-";
    if (!m_horizontal)
        pattern = "|";
    else if (m_lineStyle == 1)
        pattern = ".";
    else if (m_lineStyle == 3)
        pattern = "-.";
    else if (m_lineStyle == 4)
        pattern = "-..";
    const std::string unit(pattern);
    std::string text;
    text.reserve(static_cast<size_t>(m_width) + 2);
    // The unit repeats one character at a time and is cut at the width: style 3 with width 5 gives
    // "-.-.-".
    for (int i = 0; i < m_width; ++i) text += unit[static_cast<size_t>(i) % unit.size()];
    static const char kSigns[] = {'-', '+', '/', 'x'};
    // Operators outside 1 to 4 add nothing; operator 2 on a solid width-3 line gives "--- +".
    if (m_operator >= 1 && m_operator <= 4) {
        text += ' ';
        text += kSigns[m_operator - 1];
    }
    return text;
}

void CPrintLineItem::DrawOnText(PrintLines& lines) const {
    PutOnLines(lines, GetRow(), GetColumn(), AsText());
}

// ---- Arrows.

bool CPrintArrowItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    if (!target.gui) return false;
    // The end row is offset by base, just like the start row.
    return Made(target.gui, target.gui->CreatePrintArrow(target.owner, base + GetRow(), GetColumn(), GetStyle(),
                                                         base + m_endRow, m_endColumn, m_arrowStyle));
}

void CPrintArrowItem::DrawOnText(PrintLines& lines) const {
    const int column = GetColumn();
    const int low = std::min(GetRow(), m_endRow);
    const int high = std::max(GetRow(), m_endRow);
    for (int row = low; row <= high; ++row) {
        if (row != m_endRow) PutOnLines(lines, row, column, "|");
    }
    const int from = std::min(column, m_endColumn);
    // The dash run stops two columns short so the head can sit at end column minus one. From
    // column 5 to end column 10 this gives dashes at 5 to 8 and '>' at 9. From column 10 to end
    // column 5 it gives dashes at 5 to 8 and '<' at 4.
    const int to = std::max(column, m_endColumn) - 2;
    for (int at = from; at <= to; ++at) PutOnLines(lines, m_endRow, at, "-");
    PutOnLines(lines, m_endRow, m_endColumn - 1, m_endColumn < column ? "<" : ">");
}

// ---- Bitmaps.

bool CPrintBitmapItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    if (!target.gui) return false;
    const int row = base + GetRow();
    if (row >= 0) target.gui->PrintItemHook();
    if (Made(target.gui, target.gui->CreatePrintBitmap(target.owner, row, GetColumn(), m_file))) return true;
    // A picture the output cannot have still leaves its mark.
    target.gui->ClearErrorOnly();
    return DrawText(target, std::string(1, m_substitute), row, GetColumn(), GetStyle());
}

void CPrintBitmapItem::DrawOnText(PrintLines& lines) const {
    PutOnLines(lines, GetRow(), GetColumn(), std::string(1, m_substitute));
}

// ---- Page numbers.

std::string CPrintPageNumberItem::PageText(int finishedPages) {
    // The unsigned sum gives the page on show. One-digit numbers get one leading blank, so page 1
    // is " 1" and page 12 is "12".
    std::string text = std::to_string(static_cast<unsigned>(finishedPages) + 1U);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text;
}

bool CPrintPageNumberItem::DrawOnPage(const PrintPageTarget& target, int base) const {
    return DrawText(target, PageText(target.finishedPages), base + GetRow(), GetColumn(), GetStyle());
}

void CPrintPageNumberItem::DrawOnText(PrintLines& lines) const {
    // The text path has no page count, so a page number written here is always " 1".
    PutOnLines(lines, GetRow(), GetColumn(), PageText(0));
}
