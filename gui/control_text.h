// Help and description texts of controls: "@@" placeholders are expanded
// with the currency shown as its symbol; other texts are used unchanged.
#pragma once

#include <string>

std::string ExpandControlText(const std::string& text);
