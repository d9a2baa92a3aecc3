// The drawings of rules, sum lines and arrows on a screen, as line segments
// in the control's own pixels, and their tool tips.
#pragma once

#include <string>
#include <vector>

// Operators of a sum line.
enum LineOperator : int {
    LineOperatorNone = 0,
    LineOperatorMinus = 1,
    LineOperatorPlus = 2,
    LineOperatorDivide = 3,
    LineOperatorTimes = 4,
};

struct CLineSegment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const CLineSegment& other) const {
        return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
    }
};

// The width and height of a line control: a sum line is 9 x ScaleLength (8)
// + 7 wide and 5 high with an operator, 1 without; a vertical line 1 x 0.
void LineSize(bool sumLine, int op, int& width, int& height);
// The segments of a line of w x h pixels.
std::vector<CLineSegment> LineSegments(bool sumLine, int op, int width, int height);
// "Optellijn" with " -", " +", " /" or " x" for a sum line, "Vertikale lijn"
// for a vertical line.
std::string LineToolTip(bool sumLine, int op);

// An arrow of w x h pixels with its picture (pw x ph) at the end: the
// segments down and across and where the picture goes.
struct CArrowShape {
    std::vector<CLineSegment> lines;
    int pictureX = 0;
    int pictureY = 0;
};
CArrowShape ArrowShape(int width, int height, int pictureWidth, int pictureHeight);
