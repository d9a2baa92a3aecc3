/*
 * Turns children, given in window order with their creation positions, into numbered boxes of a
 * plan. Begin must come first in CRowLayout. Add then tracks the open line box, its start x and
 * covered width, and the current band. NewLine wraps the root in a vertical column of bands on the
 * first change of y, and Finish sizes the last band. CGroupLayout puts every child into one grid,
 * each preceded by a spacer. The number -1 means no box, and the add helpers ignore it.
 */
#include "gui/container_layout.h"

#include <algorithm>

// ---- Row.

int CRowLayout::NewBox(CLayoutBox::Kind kind) {
    CLayoutBox box;
    box.kind = kind;
    m_plan.boxes.push_back(box);
    // A box's number is its index in the plan's list. Boxes are never removed before the next
    // Begin, so numbers stay valid.
    return static_cast<int>(m_plan.boxes.size()) - 1;
}

void CRowLayout::AddChildItem(int box, int index, const CLayoutChild& child) {
    if (box < 0) return;
    CLayoutItem item;
    item.kind = CLayoutItem::Child;
    item.index = index;
    item.proportion = child.stretches ? 1 : 0;
    item.border = child.border;
    item.expand = child.expands;
    BoxAt(box).items.push_back(item);
}

void CRowLayout::AddBox(int into, int box, bool expand) {
    if (into < 0 || box < 0) return;
    CLayoutItem item;
    item.kind = CLayoutItem::Box;
    item.index = box;
    item.expand = expand;
    BoxAt(into).items.push_back(item);
}

void CRowLayout::AddSpacer(int into, int width, int height, int proportion) {
    if (into < 0) return;
    CLayoutItem item;
    item.width = width;
    item.height = height;
    item.proportion = proportion;
    BoxAt(into).items.push_back(item);
}

bool CRowLayout::HasItems(int box) const {
    // A negative number, meaning no box, counts as empty.
    return box >= 0 && !m_plan.boxes[static_cast<size_t>(box)].items.empty();
}

void CRowLayout::Begin(int rowHeight) {
    m_plan = CLayoutPlan();
    m_rowHeight = rowHeight;
    m_mainBox = NewBox(CLayoutBox::Horizontal);
    BoxAt(m_mainBox).minWidth = 0;
    BoxAt(m_mainBox).minHeight = rowHeight;
    m_plan.root = m_mainBox;
    m_firstLine = true;
    m_gap = 0;
    m_lineStart = 0;
    m_lineY = 0;
    m_lineWidth = 0;
    m_lineBox = -1;
}

void CRowLayout::NewLine(const CLayoutChild& child, bool first) {
    // Only the first change of y wraps the root. Later lines append bands to that same vertical
    // root.
    if (m_firstLine) {
        // The row becomes a column of line bands.
        const int root = NewBox(CLayoutBox::Vertical);
        AddBox(root, m_mainBox, true);
        m_plan.root = root;
        m_firstLine = false;
    }
    // The ending band gets the distance between its line and the new child as its minimum height;
    // lines at y 0 and 28 give 28.
    BoxAt(m_mainBox).minHeight = child.y - m_lineY;
    // A pending line box is closed with its covered width and placed in the old band before a
    // fresh line starts.
    if (!first) {
        if (m_lineBox >= 0) {
            BoxAt(m_lineBox).minWidth = m_lineWidth;
            AddBox(m_mainBox, m_lineBox, false);
        }
        m_lineBox = NewBox(CLayoutBox::Horizontal);
        m_lineWidth = 0;
        m_lineStart = 0;
    }
    m_mainBox = NewBox(CLayoutBox::Horizontal);
    BoxAt(m_mainBox).minWidth = 0;
    BoxAt(m_mainBox).minHeight = m_rowHeight;
    AddBox(m_plan.root, m_mainBox, true);
    m_lineY = child.y;
}

void CRowLayout::Add(int index, const CLayoutChild& child, bool first, bool last) {
    const int x = child.x;
    // The gap is the distance from the previous child's x as the row has
    // always measured it; only the first child's gap (its x) is used.
    m_gap = x - m_gap;
    if (child.y != m_lineY) NewLine(child, first);

    if (first) {
        // A row of one child: a right-aligned label sits in a box whose minimum width is its x,
        // and any other child follows a fixed spacer of that width.
        if (last) {
            if (child.rightAligned) {
                const int line = NewBox(CLayoutBox::Horizontal);
                BoxAt(line).minWidth = m_gap;
                AddChildItem(line, index, child);
                AddBox(m_mainBox, line, false);
            } else {
                AddSpacer(m_mainBox, m_gap, 10, 0);
                AddChildItem(m_mainBox, index, child);
            }
        } else if (child.rightAligned) {
            const int line = NewBox(CLayoutBox::Horizontal);
            BoxAt(line).minWidth = m_gap;
            AddChildItem(line, index, child);
            AddBox(m_mainBox, line, true);
            m_lineBox = NewBox(CLayoutBox::Horizontal);
            m_lineStart = x;
            m_lineWidth = 0;
        } else {
            m_lineBox = NewBox(CLayoutBox::Horizontal);
            AddSpacer(m_lineBox, m_gap, 10, 0);
            AddChildItem(m_lineBox, index, child);
            m_lineStart = 0;
            // The line covers 0 to the child's right edge; x 40 with width 60 covers 100.
            m_lineWidth = m_gap + child.width;
        }
        return;
    }

    if (m_lineBox < 0) m_lineBox = NewBox(CLayoutBox::Horizontal);
    const int offset = x - m_lineStart;
    if (offset < m_lineWidth) {
        // The child lies inside what the line already covers: the line so
        // far becomes the first part of a wider line.
        BoxAt(m_lineBox).minWidth = offset;
        const int wider = NewBox(CLayoutBox::Horizontal);
        if (HasItems(m_lineBox)) AddBox(wider, m_lineBox, true);
        // Only the last child places the wider line; otherwise it stays open for further children.
        if (last) AddBox(m_mainBox, wider, true);
        m_lineBox = wider;
        // Example: start 0, covered 100, child at x 80 of width 50 gives offset 80 and covered
        // width 130.
        m_lineWidth = std::max(m_lineWidth, x + child.width - m_lineStart);
        AddChildItem(m_lineBox, index, child);
        return;
    }

    // The closed line spans from its start to this child's x, and a stretching spacer fills what
    // its children leave; start 40 and x 200 give a minimum width of 160.
    if (m_lineStart != x) AddSpacer(m_lineBox, 0, 0, 1);
    BoxAt(m_lineBox).minWidth = offset;
    // A right-aligned child closes the current line at its right end; any other child opens the
    // next line.
    if (child.rightAligned) AddChildItem(m_lineBox, index, child);
    if (HasItems(m_lineBox)) AddBox(m_mainBox, m_lineBox, true);
    if (last) {
        // A last ordinary child goes straight into the band, and -1 marks that no line is open.
        if (!child.rightAligned) AddChildItem(m_mainBox, index, child);
        m_lineBox = -1;
        return;
    }
    m_lineBox = NewBox(CLayoutBox::Horizontal);
    m_lineStart = x;
    if (child.rightAligned) {
        m_lineWidth = 0;
    } else {
        m_lineWidth = child.width;
        AddChildItem(m_lineBox, index, child);
    }
}

void CRowLayout::Finish(int contentWidth) {
    // Without Begin there is no band to size.
    if (m_mainBox < 0) return;
    BoxAt(m_mainBox).minWidth = contentWidth;
    BoxAt(m_mainBox).minHeight = m_rowHeight;
}

// ---- Group.

void CGroupLayout::Begin() {
    m_plan = CLayoutPlan();
    CLayoutBox grid;
    grid.kind = CLayoutBox::Grid;
    // A grid made with no columns has one row.
    grid.gridRows = 1;
    m_plan.boxes.push_back(grid);
    m_plan.root = 0;
    m_lastY = -1;
    m_previousRight = 0;
}

void CGroupLayout::Add(int index, const CLayoutChild& child) {
    // Add without Begin starts the plan itself.
    if (m_plan.root < 0) Begin();
    CLayoutBox& grid = m_plan.boxes[0];
    // The spacer is the distance from the previous child's right edge; a child ending at 100 and
    // one at x 130 give 30.
    int gap = child.x - m_previousRight;
    m_previousRight = child.x + child.width;
    // A larger y adds a grid row with a vertical gap of 10 and measures the spacer from the left
    // edge instead. The first child only records its y, and a smaller y stays in the current row.
    if (child.y > m_lastY) {
        if (m_lastY != -1) {
            ++grid.gridRows;
            grid.gridVerticalGap = 10;
            gap = child.x;
        }
        m_lastY = child.y;
    }
    // A default item is a spacer, so the grid holds two items per child.
    CLayoutItem spacer;
    spacer.width = gap;
    grid.items.push_back(spacer);
    CLayoutItem item;
    item.kind = CLayoutItem::Child;
    item.index = index;
    item.border = child.border;
    item.expand = child.expands;
    grid.items.push_back(item);
}
