/*
 * Copies a message template into an output DOM by recursion. WalkTemplate reads each element's
 * markers and either hands a container to WalkContainer, or turns a fixed text or a data path's
 * value into a leaf through AppendLeaf. WalkContainer makes one output element per repetition and
 * walks the children with that repetition's index. Every new element and every value look-up
 * passes through Step, whose shared counter stops the whole walk once kMaxWalkSteps is passed.
 */
#include "submission/template_walker.h"

#include <algorithm>
#include <string_view>

#include "core/value/secret_text.h"
#include "submission/dom_interface.h"
#include "submission/message_value_source.h"
#include "submission/template_markers.h"

namespace {

// The threshold between the two list forms of a counted leaf.
constexpr int kSiblingForm = 1000;

// Element texts that stand for "nothing to send here".
bool GivesNothing(std::string_view text) {
    // This is a prefix match, so "undefined value" also gives nothing; a text shorter than the
    // word yields a shorter substr and never matches.
    for (std::string_view word : {"niad", "undefined", "dnmref niet ingevuld"}) {
        if (text.substr(0, word.size()) == word) return true;
    }
    return false;
}

// Either form marks a path that takes a repetition index; without one the path is read once,
// whatever its count.
bool HasPlaceholder(const std::string& path) {
    return path.find("(i)") != std::string::npos || path.find("(0)") != std::string::npos;
}

bool NamesDigestRule(const std::string& path) {
    return path.find("XMLPinCode") != std::string::npos;
}

bool NamesBuildTimeRule(const std::string& path) {
    return path.find("XMLDatumTijdAanmaak") != std::string::npos;
}

}  // namespace

bool CTemplateWalker::WalkTemplate(const soap_dom_element* t, soap_dom_element* out, int index) {
    // Once the step cap is hit, every later call returns false at once, so the rest of the
    // template is skipped.
    if (t == nullptr || out == nullptr || t->name == nullptr || m_tooLarge) return false;
    const CTemplateMarkers markers = ReadTemplateAttributes(t);
    if (markers.container) return WalkContainer(t, out, markers.count, markers.hasVersion, markers.version);

    CSecretText value;
    LeafSource source;
    if (markers.fixed) {
        std::string text = DomElementText(t);
        CMessageValueSource::SanitizeText(text);
        value = text;
    } else {
        const std::string path = DomElementText(t);
        if (GivesNothing(path)) return false;
        source.digest = NamesDigestRule(path);
        source.buildTime = NamesBuildTimeRule(path);
        const bool placeholder = HasPlaceholder(path);
        bool found = false;
        if (markers.count == 0 || !placeholder) {
            // Not repeated by its own count: only in the first repetition.
            if (index == 0) found = Step() && m_source.EvaluateTemplateText(path, -1, value);
        } else if (markers.count <= kSiblingForm) {
            // With count 3 under a container repeated three times, indexes 0, 1 and 2 each look up
            // their own value; index 3 or more gives none.
            if (index < markers.count) found = Step() && m_source.EvaluateTemplateText(path, index, value);
        } else {
            // One sibling per index that has a value, written as it stands.
            bool wrote = false;
            // A count above kSiblingForm encodes how many indexes to try: count 1003 looks up i =
            // 0, 1 and 2. Step runs before each look-up, so a look-up that finds nothing still
            // counts.
            for (int i = 0; i <= markers.count - kSiblingForm - 1 && Step(); ++i) {
                if (m_source.EvaluateTemplateText(path, i, value) && AppendLeaf(t, out, value.c_str(), source))
                    wrote = true;
            }
            return wrote;
        }
        if (!found) return false;
    }

    if (markers.count > kSiblingForm) return true;
    // Only the exact text "NIL" stands for an empty element; a real value
    // that merely begins with those letters is sent as it is.
    return AppendLeaf(t, out, value == "NIL" ? "" : value.c_str(), source);
}

bool CTemplateWalker::WalkContainer(const soap_dom_element* t, soap_dom_element* out, int repetitions, bool hasVersion,
                                    const std::string& version) {
    bool wrote = false;
    // A count of 0 still makes one copy. Once any repetition has put something out, wrote stays
    // true. An element left without children is never appended.
    for (int k = 0; k < std::max(repetitions, 1); ++k) {
        soap_dom_element* element = Step() ? m_dom.NewElement(t->nstr, t->name, nullptr) : nullptr;
        if (element == nullptr) return false;
        if (hasVersion && !DomSetAttribute(element, "version", version)) return false;
        for (const soap_dom_element* child = t->elts; child != nullptr; child = child->next) {
            if (WalkTemplate(child, element, k)) wrote = true;
        }
        if (wrote && element->elts != nullptr) Append(out, element);
    }
    return wrote;
}

bool CTemplateWalker::AppendLeaf(const soap_dom_element* t, soap_dom_element* out, const char* text,
                                 LeafSource source) {
    soap_dom_element* element = Step() ? m_dom.NewElement(nullptr, t->name, text) : nullptr;
    if (element == nullptr) return false;
    Append(out, element);
    if (source.digest) m_digestElements.push_back(element);
    if (source.buildTime) m_buildTimeElements.push_back(element);
    return true;
}

void CTemplateWalker::Append(soap_dom_element* out, soap_dom_element* element) {
    // For a parent not yet in the map, operator[] adds it with nullptr, which DomAppendChild takes
    // as no child yet.
    soap_dom_element*& last = m_lastChildren[out];
    DomAppendChild(out, element, last);
    last = element;
}

bool CTemplateWalker::Step() {
    // No later call resets the flag, so the whole walk stops, not just the current branch.
    if (++m_steps > kMaxWalkSteps) m_tooLarge = true;
    return !m_tooLarge;
}
