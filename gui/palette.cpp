#include "gui/palette.h"

#include <cstddef>

PaletteEntries BuildProgramPalette(const std::vector<CColour>& picture, const std::vector<CColour>& slotColours) {
    PaletteEntries entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool readable = i < picture.size() && picture[i].valid;
        entries[i] = readable ? CColour::Rgb(picture[i].red, picture[i].green, picture[i].blue) : CColour::Rgb(0, 0, 0);
    }

    // Later copies of an entry are free to take a missing slot colour.
    std::array<bool, 256> used;
    used.fill(true);
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (used[j] && entries[j].SameRgb(entries[i])) used[j] = false;
        }
    }

    // Slots without a valid colour have nothing to place.
    std::vector<bool> missing(slotColours.size());
    for (size_t s = 0; s < slotColours.size(); ++s) {
        missing[s] = slotColours[s].valid;
        for (const CColour& entry : entries) {
            if (missing[s] && entry.SameRgb(slotColours[s])) missing[s] = false;
        }
    }

    size_t nextFree = 0;
    for (size_t s = 0; s < slotColours.size(); ++s) {
        if (!missing[s]) continue;
        while (nextFree < entries.size() && used[nextFree]) ++nextFree;
        if (nextFree == entries.size()) break;
        entries[nextFree] = CColour::Rgb(slotColours[s].red, slotColours[s].green, slotColours[s].blue);
        used[nextFree] = true;
    }
    return entries;
}
