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
// Keeps a bar in the colours of its slots when the system colours change
// (the mode switched): its text colour from the one slot (none: -1), its
// background from the other.
void FollowSlotColours(wxWindow* window, int foregroundSlot, int backgroundSlot);

// The colours a row or panel takes from the creation context's colour pair:
// the parent's text colour, and as background the pair's explicit colour,
// the slot it names, or else the parent's.
class PairColours {
public:
    // The creation context's pair.
    static PairColours OfCreationContext();
    // The background under that parent; invalid when it is the parent's and
    // there is no parent.
    wxColour Background(const wxWindow* parent) const;
    // Colours the made window again (after a change of look).
    void Apply(wxWindow* window) const;

private:
    bool m_explicit = false;
    wxColour m_colour;
    int m_slot = -1;  // -1: the parent's
};
