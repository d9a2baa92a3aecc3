// The marker attributes of a message template element. An attribute counts
// when its name begins with the marker word, so "fixedText" is the fixed
// marker and "maxOccursKind" the repetition count.
#pragma once

#include <string>

#include "stdsoap2.h"

struct CTemplateMarkers {
    // Copied, and its children walked.
    bool container = false;
    // Its own text goes into the message as it stands.
    bool fixed = false;
    // "maxOccurs": a decimal count; 0 when absent or not digits.
    int count = 0;
    // "version": the output element gets a "version" attribute with this
    // value (empty when the template's value is 64 characters or longer).
    bool hasVersion = false;
    std::string version;
};

// Counts above this are read as this: a template cannot ask for a loop
// that never ends.
constexpr int kMaxTemplateCount = 100000;

CTemplateMarkers ReadTemplateAttributes(const soap_dom_element* element);
