// A window's font and colours, given before its native part is made.
//
// The toolkit parses a new style sheet for a made window at each font or
// colour it gets, and once more for each it takes over from its parent as
// it is made. Given before, they all go into the one style made with the
// window; the control's later calls with the same values change nothing,
// so a change of look still recolours it.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

class wxWindow;

// Stores the font and colours on the not yet created window. Without a
// font of its own it takes its parent's, and a control that takes its
// parent's text colour takes it here too, as the toolkit would at the
// making; a missing colour stays the toolkit's.
void StyleBeforeCreation(wxWindow* window, const wxWindow* parent, const wxFont& font, const wxColour& foreground,
                         const wxColour& background);
