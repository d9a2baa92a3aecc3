// The toolkit's own words in the windows it builds for us (the help window
// with its dialogs, the print preview, printing and its errors), in Dutch:
// the toolkit's own Dutch catalogue (package wx3.2-i18n) when installed,
// with the texts below over it.
//
// The stock button captions are left out of it: translated, a button whose
// caption then equals one ("&Ja" for Yes) would become the platform's stock
// button, drawn with the platform's caption and without our key.
#pragma once

#include <vector>

#include "gui/wx/look/message_catalogue.h"

// Our own texts, toolkit original first; they win over the toolkit's.
const std::vector<CatalogueText>& DutchToolkitTexts();

// Installs the catalogue as the toolkit's translations, once; a later call
// or translations already installed leave them as they are.
void UseDutchToolkitTexts();
