// A text picture of a screen element tree for tests: one line per element,
// indented two spaces per level, with its class, place, colour, text,
// bindings and the attributes of its kind; message lists and event lists
// follow their element as "messages" and "events" blocks. Compare a built
// tree against the expected text in one assertion.
//
// Example line:
//   CInputElement 12,3 colour=2/0 value=aangever.sNaam vis=!aangever.bKeuze() input=Text width=10 max=10
#pragma once

#include <string>

class CScreenElement;

namespace screentest {

// The whole subtree below and including element.
std::string DumpTree(CScreenElement* element);
// One element's line, without indentation or line break.
std::string DumpElement(CScreenElement* element);

}  // namespace screentest
