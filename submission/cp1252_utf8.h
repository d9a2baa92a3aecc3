#pragma once

#include <string>
#include <string_view>

// Conversion between the model's Windows-1252 texts and the UTF-8 texts that
// the XML layer keeps in its DOM.

std::string Cp1252ToUtf8(std::string_view text);
// Characters without a Windows-1252 form, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);
