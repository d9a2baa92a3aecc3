/*
 * Holds a fixed table of colour-slot and colour pairs and hands each entry, in table order, to a
 * setter the program installs; the setter is kept in a file-local pointer, so
 * SetProductColourSetter must be called before ApplyProductColours.
 */
#include "form/product_colours.h"

namespace {

ProductColourSetter g_setter = nullptr;

}  // namespace

const CProductColour kProductColours[] = {
    {28, 0xFFDD00}, {5, 0xC5392A},  {16, 0xC5392A}, {17, 0xFFFFFF}, {0, 0x753335},  {1, 0x753335},
    {25, 0xE69894}, {10, 0xFFFFFF}, {9, 0xFAE7E0},  {13, 0xFAF1F0}, {15, 0xF8DCCE}, {14, 0x5C2E3B},
    {19, 0x5C2E3B}, {4, 0x5C2E3B},  {20, 0x5C2E3B}, {7, 0xF2B99C},  {2, 0xF8DCCE},  {23, 0xFAE7E0},
    {18, 0xC5392A}, {21, 0x5C2E3B}, {8, 0x5C2E3B},  {6, 0x5C2E3B},  {11, 0xF2B99C},
};

// The count is computed from the array, so entries can be added without changing it.
const size_t kProductColourCount = sizeof kProductColours / sizeof kProductColours[0];

void SetProductColourSetter(ProductColourSetter setter) {
    g_setter = setter;
}

void ApplyProductColours() {
    if (!g_setter) return;
    for (const CProductColour& colour : kProductColours) g_setter(colour.slot, colour.rgb);
}
