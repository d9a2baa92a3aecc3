// The toolkit's own words in the windows it builds for us (the help window
// with its dialogs, the print preview, printing errors), in Dutch.
//
// The toolkit's full Dutch catalogue is not loaded: it also translates the
// stock button captions, and a button whose caption then equals one ("&Ja"
// for Yes) becomes the platform's stock button, drawn in the desktop's
// language and without our key. This catalogue holds none of those captions.
#pragma once

#include <vector>

#include "gui/wx/look/message_catalogue.h"

// Every text the catalogue translates, toolkit original first.
const std::vector<CatalogueText>& DutchToolkitTexts();

// Installs the catalogue as the toolkit's translations, once; a later call
// or translations already installed leave them as they are.
void UseDutchToolkitTexts();
