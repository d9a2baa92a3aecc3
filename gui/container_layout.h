// The arithmetic of the row and group layouts, kept apart from the toolkit:
// a row or group turns the creation positions of its children into a plan
// of nested box and grid sizers with spacers, which the toolkit layer then
// builds from real sizers. The plan keeps the 80-column grid positions
// when wrapped labels or hidden controls later change sizes.
#pragma once

#include <cstddef>
#include <vector>

// One child as the layout sees it: creation position and size in pixels
// and its answers to the layout questions.
struct CLayoutChild {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool stretches = false;     // proportion 1 in its line
    int border = 0;             // pixels above and below; 0 for none
    bool expands = false;       // grows to the line's height
    bool rightAligned = false;  // a label of alignment 512
};

// An item of a planned sizer.
struct CLayoutItem {
    enum Kind { Spacer, Child, Box };
    Kind kind = Spacer;
    int width = 0;       // spacer
    int height = 0;      // spacer
    int index = -1;      // Child: the child's number; Box: the box's number
    int proportion = 0;  // 1 stretches
    bool expand = false;
    int border = 0;  // top and bottom, Child only
};

// A planned sizer: a horizontal or vertical box, or a flexible grid.
struct CLayoutBox {
    enum Kind { Horizontal, Vertical, Grid };
    Kind kind = Horizontal;
    int minWidth = -1;  // -1: none
    int minHeight = -1;
    int gridRows = 0;  // Grid only
    int gridVerticalGap = 0;
    std::vector<CLayoutItem> items;
};

// Boxes are numbered in the order they were made; boxes that ended empty
// and were never placed stay in the list unused.
struct CLayoutPlan {
    std::vector<CLayoutBox> boxes;
    int root = -1;  // -1: no sizer
};

// The row rule: children are added in window order; a child on a new y
// starts a new line band, children on one line are kept at their x by
// line sizers whose minimum widths are the distances between them.
class CRowLayout {
public:
    // A fresh plan: one horizontal line band of minimum height rowHeight.
    void Begin(int rowHeight);
    // Adds the next child; first and last say where it stands among the
    // row's children.
    void Add(int index, const CLayoutChild& child, bool first, bool last);
    // The last band and the row take the content width by the row height.
    void Finish(int contentWidth);
    const CLayoutPlan& Plan() const { return m_plan; }
    // The band the row's children go into now (tests).
    int MainBox() const { return m_mainBox; }

private:
    int NewBox(CLayoutBox::Kind kind);
    CLayoutBox& BoxAt(int box) { return m_plan.boxes[static_cast<std::size_t>(box)]; }
    void AddChildItem(int box, int index, const CLayoutChild& child);
    void AddBox(int into, int box, bool expand);
    void AddSpacer(int into, int width, int height, int proportion);
    bool HasItems(int box) const;
    void NewLine(const CLayoutChild& child, bool first);

    CLayoutPlan m_plan;
    int m_rowHeight = 0;
    int m_gap = 0;
    int m_lineStart = 0;
    int m_lineY = 0;
    int m_lineWidth = 0;
    bool m_firstLine = true;
    int m_mainBox = -1;
    int m_lineBox = -1;
};

// The group rule: one flexible grid; a spacer before each child keeps its
// distance from the previous child; a lower child adds a grid row.
class CGroupLayout {
public:
    void Begin();
    void Add(int index, const CLayoutChild& child);
    const CLayoutPlan& Plan() const { return m_plan; }

private:
    CLayoutPlan m_plan;
    int m_lastY = -1;
    int m_previousRight = 0;
};
