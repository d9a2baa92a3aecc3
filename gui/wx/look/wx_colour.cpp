/*
 * Converts colours between CColour and wxColour; invalid maps to wxNullColour and back, and the
 * way back drops alpha.
 */
#include "gui/wx/look/wx_colour.h"

wxColour ToWxColour(const CColour& colour) {
    if (!colour.valid) return wxNullColour;
    return wxColour(colour.red, colour.green, colour.blue, colour.alpha);
}

CColour FromWxColour(const wxColour& colour) {
    if (!colour.IsOk()) return CColour::Invalid();
    return CColour::Rgb(colour.Red(), colour.Green(), colour.Blue());
}
