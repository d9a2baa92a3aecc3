/*
 * Converts colours to and from packed and HTML forms, and adjusts a colour until it reaches a
 * contrast ratio against a background, using the relative luminance and contrast ratio of the WCAG
 * definition. WithContrast mixes the colour step by step towards black or white.
 */
#include "gui/colour.h"

#include <cmath>
#include <cstdio>

CColour ColourFromWord(uint32_t value) {
    // Example: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF; the top byte is ignored and the
    // result is always valid.
    return CColour::Rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::string HtmlColourText(const CColour& colour) {
    char text[8];
    // Eight bytes hold '#', six digits and the terminator; alpha and validity are not written.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return text;
}

namespace {

double Luminance(const CColour& colour) {
    const auto channel = [](uint8_t value) {
        const double c = value / 255.0;
        // The sRGB channel linearised with the WCAG threshold.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}

uint8_t Mix(uint8_t from, uint8_t to, double share) {
    // The difference is computed as int, so mixing towards 0 works; share runs from 0 to 1 and
    // rounds to the nearest value.
    return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

}  // namespace

double ContrastRatio(const CColour& a, const CColour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The added 0.05 keeps the ratio finite for black: black against white gives 1.05 / 0.05 = 21.
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

CColour WithContrast(const CColour& colour, const CColour& against, double ratio) {
    if (!colour.valid || !against.valid || ContrastRatio(colour, against) >= ratio) return colour;
    // An invalid colour or background comes back unchanged; a background with luminance above 0.18
    // is answered with darker shades, any other with lighter ones.
    const uint8_t target = Luminance(against) > 0.18 ? 0 : 255;
    // Shares of black or white in steps of one percent: the first that
    // reads is the nearest to the colour.
    for (int percent = 1; percent <= 100; ++percent) {
        const double share = percent / 100.0;
        const CColour shade = CColour::Rgb(Mix(colour.red, target, share), Mix(colour.green, target, share),
                                           Mix(colour.blue, target, share));
        if (ContrastRatio(shade, against) >= ratio) return shade;
    }
    // Reached only when even pure black or white falls short of the ratio.
    return CColour::Rgb(target, target, target);
}
