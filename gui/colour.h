// A colour as the windowing layer keeps it: red, green, blue and alpha,
// or invalid (no colour).
#pragma once

#include <cstdint>
#include <string>

struct CColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
    bool valid = false;

    static CColour Rgb(int red, int green, int blue) {
        return CColour{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255, true};
    }
    static CColour Invalid() { return CColour{}; }

    // Same red, green and blue (alpha and validity aside).
    bool SameRgb(const CColour& other) const { return red == other.red && green == other.green && blue == other.blue; }
    bool operator==(const CColour& other) const {
        return valid == other.valid && (!valid || (SameRgb(other) && alpha == other.alpha));
    }
    bool operator!=(const CColour& other) const { return !(*this == other); }
};

// A colour from a 32-bit value with red in the low byte, then green, then blue.
CColour ColourFromWord(uint32_t value);
// "#RRGGBB" in upper-case hexadecimal.
std::string HtmlColourText(const CColour& colour);

// The contrast ratio text needs against its background to read clearly.
constexpr double kReadableContrast = 4.5;
// The contrast ratio of two colours by their relative luminance, from 1
// (the same) to 21 (black and white).
double ContrastRatio(const CColour& a, const CColour& b);
// The colour itself when it stands out from `against` by the ratio, else
// the least darker (or, against a dark colour, lighter) shade of it that
// does.
CColour WithContrast(const CColour& colour, const CColour& against, double ratio);
