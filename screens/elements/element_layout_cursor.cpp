/*
 * Moves and clamps the layout cursor. Column advances wrap into rows at the column limit, and
 * positions stop at the last cell the limits allow. Reset clears the position, indent and colour
 * but keeps the limits.
 */
#include "screens/elements/element_layout_cursor.h"

#include <algorithm>

void CLayoutCursor::SetLimits(int columnLimit, int rowLimit) {
    m_columnLimit = columnLimit;
    m_rowLimit = rowLimit;
}

void CLayoutCursor::AdvanceRows(int n) {
    if (m_advance) m_row += n;
}

void CLayoutCursor::AdvanceColumns(int n) {
    if (m_columnLimit <= 0) {
        m_column += n;
        return;
    }
    // With a column limit of 4, column 3 plus 6 gives a total of 9: the row moves two down and the
    // column becomes 1.
    const int total = m_column + n;
    m_row += total / m_columnLimit;
    m_column = total % m_columnLimit;
    if (m_rowLimit > 0 && m_row >= m_rowLimit) {
        m_row = m_rowLimit - 1;
        m_column = m_columnLimit - 1;
    }
}

void CLayoutCursor::SetPosition(int column, int row) {
    m_column = m_columnLimit > 0 ? std::min(column, m_columnLimit - 1) : column;
    m_row = m_rowLimit > 0 ? std::min(row, m_rowLimit - 1) : row;
}

void CLayoutCursor::Reset() {
    m_column = 0;
    m_row = 0;
    m_indent = 0;
    m_advance = true;
    m_colourKind = ColourKindNone;
    m_colourValue = 0;
}
