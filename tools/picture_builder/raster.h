// Flat drawing on a picture: every shape sets the pixels whose centres it
// covers to one palette index, without smoothing, so that drawn colours stay
// exact.
#pragma once

#include <string>
#include <vector>

#include "tools/picture_builder/picture.h"

struct PicturePoint {
    int x = 0;
    int y = 0;
};

void FillRect(Picture& picture, uint8_t index, int x, int y, int width, int height);
// The ellipse inside the rectangle.
void FillEllipse(Picture& picture, uint8_t index, int x, int y, int width, int height);
// Even-odd filling of the closed polygon through the points (corner
// coordinates: a pixel is inside when its centre is).
void FillPolygon(Picture& picture, uint8_t index, const std::vector<PicturePoint>& points);
// A straight stroke of the given width between two pixel centres, with
// round ends.
void DrawLine(Picture& picture, uint8_t index, int width, PicturePoint from, PicturePoint to);
// Text in the built-in font, each font pixel a scale x scale block, its top
// left at (x, y). False, drawing nothing, when the font lacks a character;
// missing then holds that character.
bool DrawText(Picture& picture, uint8_t index, int x, int y, int scale, const std::string& text, char& missing);
