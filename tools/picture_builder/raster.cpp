/*
 * Rasterises filled rectangles, ellipses and polygons, thick lines and bitmap text into a
 * Picture's palette indices. Ellipses, polygons and lines are tested at pixel centres (column +
 * 0.5, row + 0.5). Pixels are written through Picture::Set, which clips, so shapes may lie partly
 * outside the picture. Text is drawn as one scaled FillRect square for each set cell of a glyph.
 */
#include "tools/picture_builder/raster.h"

#include <algorithm>
#include <cmath>

#include "tools/picture_builder/tiny_font.h"

void FillRect(Picture& picture, uint8_t index, int x, int y, int width, int height) {
    // The loop bounds are clamped to the picture, so a rectangle at x = -3 with width 5 covers
    // only columns 0 and 1; a zero or negative size draws nothing.
    for (int row = std::max(y, 0); row < std::min(y + height, picture.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, picture.width); ++column)
            picture.Set(column, row, index);
    }
}

void FillEllipse(Picture& picture, uint8_t index, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A pixel is set when its centre, divided by the radii, lies within the unit circle. In a 4 by
    // 4 ellipse at 0,0, the corner centre gives dx = dy = -0.75 and a sum of 1.125, so the corner
    // stays unset.
    const double radiusX = width / 2.0, radiusY = height / 2.0;
    const double centreX = x + radiusX, centreY = y + radiusY;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const double dx = (column + 0.5 - centreX) / radiusX;
            const double dy = (row + 0.5 - centreY) / radiusY;
            if (dx * dx + dy * dy <= 1.0) picture.Set(column, row, index);
        }
    }
}

void FillPolygon(Picture& picture, uint8_t index, const std::vector<PicturePoint>& points) {
    if (points.size() < 3) return;
    for (int row = 0; row < picture.height; ++row) {
        const double sampleY = row + 0.5;
        std::vector<double> crossings;
        for (size_t i = 0; i < points.size(); ++i) {
            const PicturePoint& a = points[i];
            const PicturePoint& b = points[(i + 1) % points.size()];
            // An edge counts only when the sample line separates its two ends; horizontal edges
            // never do, and the half-open test counts a shared vertex once.
            if ((a.y <= sampleY) == (b.y <= sampleY)) continue;
            crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Pairs of sorted crossings bound the filled spans, so overlapping parts of a
        // self-crossing polygon follow the even-odd rule.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int column = 0; column < picture.width; ++column) {
                const double sampleX = column + 0.5;
                if (sampleX >= crossings[i] && sampleX < crossings[i + 1]) picture.Set(column, row, index);
            }
        }
    }
}

void DrawLine(Picture& picture, uint8_t index, int width, PicturePoint from, PicturePoint to) {
    const double half = width / 2.0;
    const double ax = from.x + 0.5, ay = from.y + 0.5, bx = to.x + 0.5, by = to.y + 0.5;
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const double px = column + 0.5, py = row + 0.5;
            // t projects the pixel centre onto the segment and is clamped to its ends, which gives
            // round caps; a zero-length line becomes a disc of diameter width.
            double t = lengthSquared > 0 ? ((px - ax) * dx + (py - ay) * dy) / lengthSquared : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
            if (ex * ex + ey * ey <= half * half) picture.Set(column, row, index);
        }
    }
}

// Every character is checked before anything is drawn; each glyph then advances the pen by
// kGlyphAdvance × scale pixels.
bool DrawText(Picture& picture, uint8_t index, int x, int y, int scale, const std::string& text, char& missing) {
    for (char character : text) {
        if (!FindGlyph(character)) {
            missing = character;
            return false;
        }
    }
    int left = x;
    for (char character : text) {
        const char* const* rows = FindGlyph(character);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (rows[row][column] == '#')
                    FillRect(picture, index, left + column * scale, y + row * scale, scale, scale);
            }
        }
        left += kGlyphAdvance * scale;
    }
    return true;
}
