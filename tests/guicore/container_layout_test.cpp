// The row and group layout rules without a toolkit: where the children of
// a row end up when the planned box sizers are laid out, and what the plan
// of a group's grid holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "gui/container_layout.h"

namespace {

// A small box layout after the toolkit's rules for box sizers: an item
// takes its natural size, a box at least its minimum size, and what a
// horizontal box has to spare goes to its stretching items by proportion.
// Children sit at the top of their band.
class PlanPlacer {
public:
    PlanPlacer(const CLayoutPlan& plan, const std::vector<CLayoutChild>& children)
        : m_plan(plan), m_children(children) {}

    // Lays out the root box at the given width; child number -> (x, y).
    std::map<int, std::pair<int, int>> Place(int width) {
        m_placed.clear();
        if (m_plan.root >= 0) PlaceBox(m_plan.root, 0, 0, width);
        return m_placed;
    }

    int Width(int box) const {
        const CLayoutBox& b = m_plan.boxes[static_cast<size_t>(box)];
        int width = 0;
        for (const CLayoutItem& item : b.items) {
            const int w = ItemWidth(item);
            width = b.kind == CLayoutBox::Horizontal ? width + w : std::max(width, w);
        }
        return std::max(width, b.minWidth);
    }

    int Height(int box) const {
        const CLayoutBox& b = m_plan.boxes[static_cast<size_t>(box)];
        int height = 0;
        for (const CLayoutItem& item : b.items) {
            const int h = ItemHeight(item);
            height = b.kind == CLayoutBox::Vertical ? height + h : std::max(height, h);
        }
        return std::max(height, b.minHeight);
    }

private:
    int ItemWidth(const CLayoutItem& item) const {
        switch (item.kind) {
            case CLayoutItem::Spacer:
                return std::max(0, item.width);
            case CLayoutItem::Child:
                return m_children[static_cast<size_t>(item.index)].width;
            case CLayoutItem::Box:
                return Width(item.index);
        }
        return 0;
    }
    int ItemHeight(const CLayoutItem& item) const {
        switch (item.kind) {
            case CLayoutItem::Spacer:
                return std::max(0, item.height);
            case CLayoutItem::Child:
                return m_children[static_cast<size_t>(item.index)].height + 2 * item.border;
            case CLayoutItem::Box:
                return Height(item.index);
        }
        return 0;
    }

    void PlaceItem(const CLayoutItem& item, int x, int y, int width) {
        if (item.kind == CLayoutItem::Child) m_placed[item.index] = {x, y + item.border};
        if (item.kind == CLayoutItem::Box) PlaceBox(item.index, x, y, width);
    }

    void PlaceBox(int box, int x, int y, int width) {
        const CLayoutBox& b = m_plan.boxes[static_cast<size_t>(box)];
        if (b.kind == CLayoutBox::Vertical) {
            for (const CLayoutItem& item : b.items) {
                PlaceItem(item, x, y, item.expand ? width : ItemWidth(item));
                y += ItemHeight(item);
            }
            return;
        }
        int natural = 0, proportions = 0;
        for (const CLayoutItem& item : b.items) {
            natural += ItemWidth(item);
            proportions += item.proportion;
        }
        const int spare = std::max(0, width - natural);
        for (const CLayoutItem& item : b.items) {
            int w = ItemWidth(item);
            if (proportions > 0) w += spare * item.proportion / proportions;
            PlaceItem(item, x, y, w);
            x += w;
        }
    }

    const CLayoutPlan& m_plan;
    const std::vector<CLayoutChild>& m_children;
    std::map<int, std::pair<int, int>> m_placed;
};

CLayoutChild Child(int x, int y, int width, int height, bool rightAligned = false) {
    CLayoutChild child;
    child.x = x;
    child.y = y;
    child.width = width;
    child.height = height;
    child.rightAligned = rightAligned;
    return child;
}

CLayoutPlan PlanRow(const std::vector<CLayoutChild>& children, int rowHeight, int contentWidth) {
    CRowLayout layout;
    layout.Begin(rowHeight);
    for (size_t i = 0; i < children.size(); ++i)
        layout.Add(static_cast<int>(i), children[i], i == 0, i + 1 == children.size());
    layout.Finish(contentWidth);
    return layout.Plan();
}

TEST(RowLayoutTest, ChildrenKeepTheirCreationPositionsWhateverTheirWidths) {
    // Content 500 pixels wide, 6 pixels a column, rows of 14 pixels.
    const struct {
        const char* what;
        std::vector<CLayoutChild> children;
    } cases[] = {
        {"one child", {Child(60, 0, 40, 14)}},
        {"two children 10 columns apart", {Child(0, 0, 40, 14), Child(60, 0, 90, 14)}},
        {"three on a line, the middle one narrower than its room",
         {Child(12, 0, 30, 14), Child(120, 0, 20, 14), Child(300, 0, 100, 14)}},
        {"four on a line", {Child(0, 0, 10, 14), Child(60, 0, 10, 14), Child(120, 0, 10, 14), Child(180, 0, 50, 14)}},
    };
    for (const auto& c : cases) {
        const CLayoutPlan plan = PlanRow(c.children, 14, 500);
        const auto placed = PlanPlacer(plan, c.children).Place(500);
        for (size_t i = 0; i < c.children.size(); ++i) {
            ASSERT_TRUE(placed.count(static_cast<int>(i))) << c.what << ": child " << i << " was not placed";
            EXPECT_EQ(c.children[i].x, placed.at(static_cast<int>(i)).first) << c.what << ": child " << i;
        }
    }
}

TEST(RowLayoutTest, ALowerChildStartsABandAsHighAsTheDistance) {
    // Two lines 28 pixels apart in a row of three 14-pixel grid rows.
    const std::vector<CLayoutChild> children = {Child(0, 0, 40, 14), Child(60, 0, 40, 14), Child(30, 28, 40, 14),
                                                Child(90, 28, 40, 14)};
    const CLayoutPlan plan = PlanRow(children, 42, 500);
    ASSERT_EQ(CLayoutBox::Vertical, plan.boxes[static_cast<size_t>(plan.root)].kind);
    const auto placed = PlanPlacer(plan, children).Place(500);
    const std::pair<int, int> expected[] = {{0, 0}, {60, 0}, {30, 28}, {90, 28}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], placed.at(i)) << "child " << i;
}

TEST(RowLayoutTest, AFirstChildBelowTheTopIsPushedDownByAnEmptyBand) {
    const std::vector<CLayoutChild> children = {Child(24, 14, 40, 14), Child(90, 14, 40, 14)};
    const auto placed = PlanPlacer(PlanRow(children, 28, 500), children).Place(500);
    EXPECT_EQ(std::make_pair(24, 14), placed.at(0));
    EXPECT_EQ(std::make_pair(90, 14), placed.at(1));
}

TEST(RowLayoutTest, ARightAlignedLabelAtTheEndIsPushedRightByAStretchSpacer) {
    // The label's x is where its right edge ends up.
    const std::vector<CLayoutChild> children = {Child(0, 0, 40, 14), Child(300, 0, 60, 14, true)};
    const CLayoutPlan plan = PlanRow(children, 14, 500);
    const auto placed = PlanPlacer(plan, children).Place(500);
    EXPECT_EQ(300 - 60, placed.at(1).first);
    const CLayoutBox& main = plan.boxes[static_cast<size_t>(plan.root)];
    ASSERT_EQ(1u, main.items.size());
    const CLayoutBox& line = plan.boxes[static_cast<size_t>(main.items[0].index)];
    ASSERT_EQ(4u, line.items.size());
    EXPECT_EQ(1, line.items[2].proportion) << "the spacer before the label stretches";
    EXPECT_EQ(CLayoutItem::Child, line.items[3].kind);
}

TEST(RowLayoutTest, RowSizeAndTheGapAsTheRowMeasuresIt) {
    // A row without children keeps only its height; the caller gives an
    // empty row of height 0 no sizer at all.
    CRowLayout empty;
    empty.Begin(28);
    empty.Finish(500);
    const CLayoutBox& band = empty.Plan().boxes[static_cast<size_t>(empty.Plan().root)];
    EXPECT_EQ(500, band.minWidth);
    EXPECT_EQ(28, band.minHeight);
    EXPECT_TRUE(band.items.empty());

    // The first child's spacer is its x; a lone right-aligned child gets
    // a line of that width instead.
    const CLayoutPlan lone = PlanRow({Child(72, 0, 30, 14)}, 14, 500);
    const CLayoutItem& spacer = lone.boxes[static_cast<size_t>(lone.root)].items.at(0);
    EXPECT_EQ(CLayoutItem::Spacer, spacer.kind);
    EXPECT_EQ(72, spacer.width);
    EXPECT_EQ(10, spacer.height);
    const CLayoutPlan right = PlanRow({Child(72, 0, 30, 14, true)}, 14, 500);
    const CLayoutItem& line = right.boxes[static_cast<size_t>(right.root)].items.at(0);
    ASSERT_EQ(CLayoutItem::Box, line.kind);
    EXPECT_EQ(72, right.boxes[static_cast<size_t>(line.index)].minWidth);
}

TEST(RowLayoutTest, AChildInsideTheLineSoFarWidensTheLine) {
    // The second child starts inside the first one's width.
    const std::vector<CLayoutChild> children = {Child(0, 0, 100, 14), Child(60, 0, 40, 14)};
    const CLayoutPlan plan = PlanRow(children, 14, 500);
    const CLayoutBox& main = plan.boxes[static_cast<size_t>(plan.root)];
    ASSERT_EQ(1u, main.items.size());
    const CLayoutBox& wider = plan.boxes[static_cast<size_t>(main.items[0].index)];
    ASSERT_EQ(2u, wider.items.size());
    EXPECT_EQ(CLayoutItem::Box, wider.items[0].kind);
    EXPECT_EQ(60, plan.boxes[static_cast<size_t>(wider.items[0].index)].minWidth);
    EXPECT_EQ(1, wider.items[1].index);
}

TEST(RowLayoutTest, ChildAnswersGoIntoTheirItems) {
    CLayoutChild entry = Child(0, 0, 80, 20);
    entry.border = 2;
    entry.expands = true;
    CLayoutChild heading = Child(0, 0, 80, 20);
    heading.stretches = true;
    CRowLayout layout;
    layout.Begin(14);
    layout.Add(0, entry, true, true);
    const CLayoutItem& item = layout.Plan().boxes[0].items.at(1);
    EXPECT_EQ(2, item.border);
    EXPECT_TRUE(item.expand);
    EXPECT_EQ(0, item.proportion);
    layout.Begin(14);
    layout.Add(0, heading, true, true);
    EXPECT_EQ(1, layout.Plan().boxes[0].items.at(1).proportion);
}

TEST(GroupLayoutTest, SpacersKeepDistancesAndALowerChildAddsAGridRow) {
    CGroupLayout layout;
    layout.Begin();
    layout.Add(0, Child(10, 0, 50, 14));
    layout.Add(1, Child(100, 0, 50, 14));
    EXPECT_EQ(1, layout.Plan().boxes[0].gridRows);
    EXPECT_EQ(0, layout.Plan().boxes[0].gridVerticalGap);
    layout.Add(2, Child(20, 14, 50, 14));
    const CLayoutBox& grid = layout.Plan().boxes[0];
    EXPECT_EQ(CLayoutBox::Grid, grid.kind);
    EXPECT_EQ(2, grid.gridRows);
    EXPECT_EQ(10, grid.gridVerticalGap);
    ASSERT_EQ(6u, grid.items.size());
    // Spacers: x of the first, distance from the previous right edge, and
    // the x again at the start of a new grid row.
    EXPECT_EQ(10, grid.items[0].width);
    EXPECT_EQ(40, grid.items[2].width);
    EXPECT_EQ(20, grid.items[4].width);
    EXPECT_EQ(0, grid.items[4].height);
    EXPECT_EQ(2, grid.items[5].index);
}

}  // namespace
