// The walk that copies the message template into the output message: each
// template element is a container (copied, its children walked, repeated by
// its count), a fixed text, or a data path whose value becomes a leaf.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "stdsoap2.h"

class CDomInterface;
class CMessageValueSource;

// The most elements a walk may make: nested counts multiply, and each
// count alone stays within its cap. Every value looked up counts as one
// too, made into an element or not, so that the walk's time is bounded
// as well as its memory.
constexpr long kMaxWalkSteps = 500000;

class CTemplateWalker {
public:
    CTemplateWalker(CDomInterface& dom, const CMessageValueSource& source) : m_dom(dom), m_source(source) {}

    // Walks template element t into the output element out at repetition
    // index; answers whether anything was put out.
    bool WalkTemplate(const soap_dom_element* t, soap_dom_element* out, int index);

    // The output leaves whose text came from a path naming the PIN-digest
    // rule: emptied in the dump copy and wiped before the DOM is freed.
    const std::vector<soap_dom_element*>& DigestElements() const { return m_digestElements; }

    // The output leaves whose text came from a path naming the creation-time
    // rule: the only texts that differ between two builds of the same
    // application.
    const std::vector<soap_dom_element*>& BuildTimeElements() const { return m_buildTimeElements; }

    // Whether the walk stopped because the template asked for more than
    // kMaxWalkSteps elements and look-ups.
    bool TooLarge() const { return m_tooLarge; }

private:
    bool WalkContainer(const soap_dom_element* t, soap_dom_element* out, int repetitions, bool hasVersion,
                       const std::string& version);
    // Where a leaf's text came from, for the lists above.
    struct LeafSource {
        bool digest = false;
        bool buildTime = false;
    };
    bool AppendLeaf(const soap_dom_element* t, soap_dom_element* out, const char* text, LeafSource source);
    // Links element as out's last child in constant time: a counted
    // container can put out many thousands of siblings.
    void Append(soap_dom_element* out, soap_dom_element* element);
    // Counts one step; false (and TooLarge from then on) past the cap.
    bool Step();

    CDomInterface& m_dom;
    const CMessageValueSource& m_source;
    std::vector<soap_dom_element*> m_digestElements;
    std::vector<soap_dom_element*> m_buildTimeElements;
    long m_steps = 0;
    bool m_tooLarge = false;
    // The last child this walk linked under each output element.
    std::unordered_map<const soap_dom_element*, soap_dom_element*> m_lastChildren;
};
