// The program palette of 256-colour displays: the background picture's
// palette with the colour slots it lacks put into its duplicate entries.
#pragma once

#include <array>
#include <vector>

#include "gui/colour.h"

using PaletteEntries = std::array<CColour, 256>;

// `picture` holds the picture's palette entries (missing or invalid ones
// count as black); `slotColours` the colour slots in slot order (invalid
// slots take no place). Every slot colour the picture lacks takes the next
// duplicate entry, as long as duplicates remain.
PaletteEntries BuildProgramPalette(const std::vector<CColour>& picture, const std::vector<CColour>& slotColours);
