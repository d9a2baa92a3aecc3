/*
 * Returns the text unchanged unless it holds "@@" and an environment exists. In that case the
 * environment expands a copy in place.
 */
#include "gui/control_text.h"

#include "core/env/environment.h"

std::string ExpandControlText(const std::string& text) {
    if (text.find("@@") == std::string::npos || !HasEnvironment()) return text;
    std::string expanded = text;
    GetEnvironment()->ExpandText(expanded, 1023, true);
    return expanded;
}
