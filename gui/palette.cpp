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

    // A slot whose colour is in the palette already (from the picture or
    // placed for an earlier slot) needs no entry; slots without a valid
    // colour have nothing to place.
    auto present = [&entries](const CColour& colour) {
        for (const CColour& entry : entries) {
            if (entry.SameRgb(colour)) return true;
        }
        return false;
    };
    size_t nextFree = 0;
    for (const CColour& slot : slotColours) {
        if (!slot.valid || present(slot)) continue;
        while (nextFree < entries.size() && used[nextFree]) ++nextFree;
        if (nextFree == entries.size()) break;
        entries[nextFree] = CColour::Rgb(slot.red, slot.green, slot.blue);
        used[nextFree] = true;
    }
    return entries;
}
