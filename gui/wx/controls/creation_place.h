// Where the creation context puts the next control: its parent window and
// position, and the colour its colour pair names.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxWindow;

// The window of the creation context's parent control, or null.
wxWindow* CreationParentWindow();
// The creation context's position.
wxPoint CreationPosition();

// A colour pair's colour slot: code 2 slot 22, 3 slot 10, 4 slot 9, 5 slot
// 7, 6 slot 2; any other code `fallback` (code 7 is the explicit colour).
int ColourSlotOfPair(uint32_t code, int fallback);
// The explicit colour of code 7: red in the low byte, then green and blue.
wxColour ExplicitColour(uint32_t value);
