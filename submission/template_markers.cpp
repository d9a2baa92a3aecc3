/*
 * Reads the marker attributes of a DOM element into a CTemplateMarkers. Attribute names are
 * matched by their beginning, and maxOccurs and version also read their text through
 * DomAttributeText. A later attribute of the same kind overwrites an earlier one, and a null
 * element gives default markers.
 */
#include "submission/template_markers.h"

#include <cstring>

#include "submission/dom_interface.h"

namespace {

bool BeginsWith(const char* name, const char* word) {
    // Matches by prefix, so a name such as "containerX" also counts as container.
    return std::strncmp(name, word, std::strlen(word)) == 0;
}

// Leading decimal digits; anything else first gives 0.
int ReadCount(const std::string& text) {
    long count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        count = count * 10 + (c - '0');
        // Capping inside the loop keeps count from overflowing long: a long run of digits returns
        // kMaxTemplateCount as soon as it passes it.
        if (count > kMaxTemplateCount) return kMaxTemplateCount;
    }
    return static_cast<int>(count);
}

}  // namespace

CTemplateMarkers ReadTemplateAttributes(const soap_dom_element* element) {
    CTemplateMarkers markers;
    if (element == nullptr) return markers;
    for (const soap_dom_attribute* attribute = element->atts; attribute != nullptr; attribute = attribute->next) {
        const char* name = attribute->name;
        if (name == nullptr) continue;
        if (BeginsWith(name, "container")) {
            markers.container = true;
        } else if (BeginsWith(name, "fixed")) {
            markers.fixed = true;
        } else if (BeginsWith(name, "maxOccurs")) {
            markers.count = ReadCount(DomAttributeText(attribute));
        } else if (BeginsWith(name, "version")) {
            markers.hasVersion = true;
            std::string value = DomAttributeText(attribute);
            // A version of 64 characters or more is stored as empty, while hasVersion stays true.
            markers.version = value.size() < 64 ? value : std::string();
        }
    }
    return markers;
}
