// A message catalogue in the toolkit's binary catalogue format, built in
// memory from pairs of texts, so that no catalogue file has to be installed;
// and read back, so that an installed one can be taken over in part.
#pragma once

#include <map>
#include <string>
#include <vector>

struct CatalogueText {
    const char* original;
    const char* translation;
};

// Original to translation; a text with plural forms holds its forms
// separated by NUL characters.
using CatalogueEntries = std::map<std::string, std::string>;

// The catalogue's bytes (UTF-8 texts, two plural forms); an empty original
// is left out, because that entry is the catalogue's own header.
std::string BuildMessageCatalogue(const std::vector<CatalogueText>& texts);
std::string BuildMessageCatalogue(const CatalogueEntries& entries);

// The entries of a catalogue's bytes, its header entry left out; false (and
// nothing read) when the bytes are no whole catalogue.
bool ReadMessageCatalogue(const std::string& bytes, CatalogueEntries& entries);
