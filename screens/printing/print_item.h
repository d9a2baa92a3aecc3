// The items a page composer lays out: texts, characters, lines, arrows,
// bitmaps, page numbers, page breaks and the ends of keep groups. Each item
// knows its place relative to its block (or band), how many rows it takes,
// how to create itself on the print output and how to write itself into
// the 80-column lines of a text file.
#pragma once

#include <string>
#include <vector>

class CControlOwner;
class CGuiSystem;

// The rows of a text-file block; each as long as its content.
using PrintLines = std::vector<std::string>;

// The width of a text line and of the page grid.
constexpr int kPrintColumns = 80;

// What an item needs to create itself on the print output.
struct PrintPageTarget {
    CGuiSystem* gui = nullptr;
    CControlOwner* owner = nullptr;
    // Finished pages so far; the page being drawn is this plus 1.
    int finishedPages = 0;
};

class CPrintItem {
public:
    CPrintItem(int row, int column, int style) : m_row(row), m_column(column), m_style(style) {}
    virtual ~CPrintItem() = default;
    CPrintItem(const CPrintItem&) = delete;
    CPrintItem& operator=(const CPrintItem&) = delete;

    // Whether the item ends on or above lastRow when its block starts at base.
    virtual bool Fits(int lastRow, int base) const;
    // Creates the output's item at row base + row; false on a GUI failure.
    virtual bool DrawOnPage(const PrintPageTarget& target, int base) const = 0;
    // Writes itself into the block's text lines.
    virtual void DrawOnText(PrintLines& lines) const = 0;
    // Rows taken.
    virtual int Height() const { return 1; }
    // Whether the item takes part in the layout.
    virtual bool IsCounted() const { return true; }
    virtual bool IsGroupEnd() const { return false; }
    virtual bool IsPageBreak() const { return false; }

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    int GetStyle() const { return m_style; }
    int GetKeepLevel() const { return m_keepLevel; }
    void SetKeepLevel(int level) { m_keepLevel = level; }

private:
    int m_row;
    int m_column;
    int m_style;
    int m_keepLevel = 0;
};

class CPrintTextItem : public CPrintItem {
public:
    CPrintTextItem(int row, int column, int style, std::string text)
        : CPrintItem(row, column, style), m_text(std::move(text)) {}
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};

class CPrintCharItem : public CPrintItem {
public:
    CPrintCharItem(int row, int column, int style, char character)
        : CPrintItem(row, column, style), m_character(character) {}
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;

private:
    char m_character;
};

// A horizontal or vertical line of width columns (12 when not given), with
// an optional operator sign behind it (1 "-", 2 "+", 3 "/", 4 "x").
class CPrintLineItem : public CPrintItem {
public:
    CPrintLineItem(int row, int column, int styleWord, int op, int count, int width, int lineStyle, bool horizontal);
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;
    // The line as text: the run of characters and the operator.
    std::string AsText() const;

private:
    int m_operator;
    int m_count;
    int m_width;
    int m_lineStyle;
    bool m_horizontal;
};

// An arrow from its place down (or up) its column to the end row, then
// along the end row to the end column.
class CPrintArrowItem : public CPrintItem {
public:
    CPrintArrowItem(int row, int column, int style, int endRow, int endColumn, int arrowStyle)
        : CPrintItem(row, column, style), m_endRow(endRow), m_endColumn(endColumn), m_arrowStyle(arrowStyle) {}
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;
    int Height() const override { return m_endRow - GetRow(); }

private:
    int m_endRow;
    int m_endColumn;
    int m_arrowStyle;
};

// A picture; when the output cannot draw it, the substitute character.
class CPrintBitmapItem : public CPrintItem {
public:
    CPrintBitmapItem(int row, int column, int style, std::string file, char substitute)
        : CPrintItem(row, column, style), m_file(std::move(file)), m_substitute(substitute) {}
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;

private:
    std::string m_file;
    char m_substitute;
};

// The number of the page it is drawn on.
class CPrintPageNumberItem : public CPrintItem {
public:
    CPrintPageNumberItem(int row, int column) : CPrintItem(row, column, 0) {}
    bool DrawOnPage(const PrintPageTarget& target, int base) const override;
    void DrawOnText(PrintLines& lines) const override;
    // " 1" for page 1: at least two characters.
    static std::string PageText(int finishedPages);
};

// Never fits, so the page ends before it; draws nothing.
class CPrintPageBreakItem : public CPrintItem {
public:
    CPrintPageBreakItem(int row, int column) : CPrintItem(row, column, 0) {}
    bool Fits(int, int) const override { return false; }
    bool DrawOnPage(const PrintPageTarget&, int) const override { return true; }
    void DrawOnText(PrintLines&) const override {}
    bool IsPageBreak() const override { return true; }
};

// Where a keep group ended; its keep level is the outer one.
class CPrintGroupEndItem : public CPrintItem {
public:
    CPrintGroupEndItem() : CPrintItem(0, 0, 0) {}
    bool Fits(int, int) const override { return true; }
    bool DrawOnPage(const PrintPageTarget&, int) const override { return true; }
    void DrawOnText(PrintLines&) const override {}
    bool IsCounted() const override { return false; }
    bool IsGroupEnd() const override { return true; }
};

// Writes the text into the lines at row and column: the line is padded with
// blanks up to the column; whatever lies left of column 0, above row 0 or
// right of the last column is left out.
void PutOnLines(PrintLines& lines, int row, int column, const std::string& text);
