// The shapes of sum lines, vertical lines and arrows, and the lines' tool
// tips, without a display.
#include <gtest/gtest.h>

#include <vector>

#include "gui/line_shape.h"

namespace {

TEST(LineShapeTest, SumLinesEndInTheirOperator) {
    // A sum line of 79 x 5: middle row 2, the rule up to 72.
    const struct {
        bool sumLine;
        int op;
        int height;
        std::vector<CLineSegment> expected;
        const char* toolTip;
    } cases[] = {
        {false, 0, 30, {{0, 0, 0, 30}}, "Vertikale lijn"},
        {true, 0, 1, {{0, 0, 79, 0}}, "Optellijn"},
        {true, 1, 5, {{0, 2, 72, 2}, {74, 2, 79, 2}}, "Optellijn -"},
        {true, 2, 5, {{0, 2, 72, 2}, {74, 2, 79, 2}, {76, 0, 76, 5}}, "Optellijn +"},
        {true, 3, 5, {{0, 2, 72, 2}, {73, 5, 79, -1}}, "Optellijn /"},
        {true, 4, 5, {{0, 2, 72, 2}, {73, 5, 79, -1}, {74, 0, 79, 5}}, "Optellijn x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, LineSegments(c.sumLine, c.op, 79, c.height)) << c.toolTip;
        EXPECT_EQ(c.toolTip, LineToolTip(c.sumLine, c.op));
    }
    // An operator the script should not give draws only the rule.
    EXPECT_EQ((std::vector<CLineSegment>{{0, 2, 72, 2}}), LineSegments(true, 9, 79, 5));
    EXPECT_EQ("Optellijn", LineToolTip(true, 9));
}

TEST(LineShapeTest, ArrowsGoDownThenAcrossToTheirPicture) {
    // 100 x 40 with a picture of 8 x 10: the bottom stroke at 40 - 7.
    const CArrowShape shape = ArrowShape(100, 40, 8, 10);
    EXPECT_EQ((std::vector<CLineSegment>{{0, 0, 0, 33}, {0, 33, 100, 33}}), shape.lines);
    EXPECT_EQ(92, shape.pictureX);
    EXPECT_EQ(28, shape.pictureY);
}

}  // namespace
