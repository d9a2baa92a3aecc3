// The place where an element's next child goes: a column and row on the
// parent's grid, optional limits that wrap or stop the column and row, an
// indent added to the column handed out and the colour pair children take.
#pragma once

#include <cstdint>

// Colour kinds of the script language; kind 7 carries an RGB value.
enum ColourKind : int32_t {
    ColourKindNone = 1,
    ColourKindWhite = 2,
    ColourKindLightPurple = 3,
    ColourKindPurple = 4,
    ColourKindDarkPurple = 5,
    ColourKindYear = 6,
    ColourKindRgb = 7,
};

class CLayoutCursor {
public:
    CLayoutCursor() = default;
    virtual ~CLayoutCursor() = default;

    // -1 means no limit.
    void SetLimits(int columnLimit, int rowLimit);
    int GetColumnLimit() const { return m_columnLimit; }
    int GetRowLimit() const { return m_rowLimit; }
    // Moves the row by n while the advance flag is set.
    void AdvanceRows(int n);
    // Moves the column by n, wrapping into the next rows at the column limit
    // and stopping at the last cell when the row limit is reached.
    void AdvanceColumns(int n);
    // Each clamped to its limit minus one when a limit is set.
    void SetPosition(int column, int row);
    void SetRow(int row) { m_row = row; }
    void SetColumn(int column) { m_column = column; }
    int GetRow() const { return m_row; }
    // The column plus the indent: where the next child goes.
    int GetColumn() const { return m_column + m_indent; }
    // The column without the indent.
    int GetRawColumn() const { return m_column; }
    void SetIndent(int indent) { m_indent = indent; }
    int GetIndent() const { return m_indent; }
    void SetAdvance(bool advance) { m_advance = advance; }
    bool GetAdvance() const { return m_advance; }
    void SetColour(int32_t kind, uint32_t value) {
        m_colourKind = kind;
        m_colourValue = value;
    }
    int32_t GetColourKind() const { return m_colourKind; }
    uint32_t GetColourValue() const { return m_colourValue; }
    // Column 0, row 0, indent 0, advancing, no colour; the limits stay.
    void Reset();

private:
    int m_column = 0;
    int m_row = 0;
    int m_columnLimit = -1;
    int m_rowLimit = -1;
    int m_indent = 0;
    bool m_advance = true;
    int32_t m_colourKind = ColourKindNone;
    uint32_t m_colourValue = 0;
};
