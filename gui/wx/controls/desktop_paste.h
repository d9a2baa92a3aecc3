// The desktop's pastes past the clipboard: the middle button pastes the
// primary selection (the text last selected anywhere), and a text dragged
// onto an entry drops into it. The toolkit inserts both itself, past the
// entry's paste handling; these hand them to the entry first.
#pragma once

#include <wx/string.h>

class WxControlIText;

// Whether the desktop pastes the primary selection at a middle click.
bool MiddleClickPastes();
// The primary selection's text; empty when it holds none.
wxString PrimarySelectionText();
// A text dropped onto the entry goes to its PlaceText; what the entry
// leaves to the toolkit, the toolkit drops as ever. For an entry that
// takes pastes in its own way.
void RouteDropsToEntry(WxControlIText& entry);
