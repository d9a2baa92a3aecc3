// The picture builder's built-in bitmap font: 5 pixels wide, 7 above the
// base line and 2 below it, for the few texts drawn into pictures.
#pragma once

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 9;
// Horizontal distance from one character to the next, in font pixels.
constexpr int kGlyphAdvance = 6;

// The glyph of a character: kGlyphHeight rows of kGlyphWidth characters,
// '#' lit; null for a character the font lacks.
const char* const* FindGlyph(char character);
