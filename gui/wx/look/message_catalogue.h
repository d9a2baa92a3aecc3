// A message catalogue in the toolkit's binary catalogue format, built in
// memory from pairs of texts, so that no catalogue file has to be installed.
#pragma once

#include <string>
#include <vector>

struct CatalogueText {
    const char* original;
    const char* translation;
};

// The catalogue's bytes (UTF-8 texts, two plural forms); an empty original
// is left out, because that entry is the catalogue's own header.
std::string BuildMessageCatalogue(const std::vector<CatalogueText>& texts);
