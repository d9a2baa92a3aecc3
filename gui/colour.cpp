#include "gui/colour.h"

#include <cstdio>

CColour ColourFromWord(uint32_t value) {
    return CColour::Rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::string HtmlColourText(const CColour& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return text;
}
