// Filling the "%s" of a message text. Message texts come from an archive and
// are never used as printf formats: the value is put in literally and no other
// "%" sequence of the text means anything.
#pragma once

#include <string>
#include <string_view>

// The text with every "%s" replaced by value; the value itself is not scanned.
std::string ReplacePlaceholder(std::string_view text, std::string_view value);
