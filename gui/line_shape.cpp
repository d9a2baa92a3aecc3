/*
 * Works out the geometry of line controls and arrows as segments in the control's own pixels, plus
 * the line tool tip. LineSize gives the size, and LineSegments is then called with that width and
 * height. Every value comes only from the arguments; nothing is shared between calls.
 */
#include "gui/line_shape.h"

#include "gui/display_settings.h"

void LineSize(bool sumLine, int op, int& width, int& height) {
    if (sumLine) {
        // If ScaleLength (8) gives 8, the width is 9 * 8 + 7 = 79.
        width = 9 * ScaleLength(8) + 7;
        height = op != LineOperatorNone ? 5 : 1;
    } else {
        width = 1;
        height = 0;
    }
}

std::vector<CLineSegment> LineSegments(bool sumLine, int op, int w, int h) {
    if (!sumLine) return {{0, 0, 0, h}};
    if (op == LineOperatorNone) return {{0, 0, w, 0}};
    // The main rule stops at w - 7, which leaves the right-hand six pixels for the operator sign.
    // With h = 5 it runs at y = 2.
    const int c = h / 2;
    std::vector<CLineSegment> lines = {{0, c, w - 7, c}};
    // This slash rises from the bottom-left of the sign area to one pixel above the top. Times
    // adds the opposite diagonal to it, so the two cross as an "x".
    const CLineSegment divide{w - 6, h, w, -1};
    switch (op) {
        case LineOperatorMinus:
            lines.push_back({w - 5, c, w, c});
            break;
        case LineOperatorPlus:
            lines.push_back({w - 5, c, w, c});
            lines.push_back({w - 3, 0, w - 3, h});
            break;
        case LineOperatorDivide:
            lines.push_back(divide);
            break;
        case LineOperatorTimes:
            lines.push_back(divide);
            lines.push_back({w - 5, 0, w, h});
            break;
        default:
            break;
    }
    return lines;
}

std::string LineToolTip(bool sumLine, int op) {
    if (!sumLine) return "Vertikale lijn";
    static const char* const kOperators[] = {"", " -", " +", " /", " x"};
    // An op outside 0 to 4 gives plain "Optellijn".
    return std::string("Optellijn") + (op >= 0 && op <= 4 ? kOperators[op] : "");
}

CArrowShape ArrowShape(int width, int height, int pictureWidth, int pictureHeight) {
    CArrowShape shape;
    // The horizontal leg sits pictureHeight / 2 + 2 above the bottom. With height 20 and picture
    // height 10, b = 13 and the picture starts at y = 8, so it is centred on the leg.
    const int b = height - (pictureHeight / 2 + 2);
    shape.lines = {{0, 0, 0, b}, {0, b, width, b}};
    shape.pictureX = width - pictureWidth;
    shape.pictureY = b - pictureHeight / 2;
    return shape;
}
