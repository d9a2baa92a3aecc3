// Colours of the windowing layer as the toolkit's colours.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "gui/colour.h"

// wxNullColour for an invalid colour.
wxColour ToWxColour(const CColour& colour);
CColour FromWxColour(const wxColour& colour);
