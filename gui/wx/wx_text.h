// The one pair of conversions between the model's texts (Windows-1252 bytes
// in std::string) and the toolkit's strings. Nothing else in the windowing
// layer converts texts.
#pragma once

#include <string>

#include <wx/string.h>

// Every byte becomes its Windows-1252 character; the five bytes that code
// page leaves undefined become U+FFFD.
wxString ToWxString(const std::string& text);
wxString ToWxString(const char* text);
// Every character becomes its Windows-1252 byte; a character without one
// becomes "?".
std::string FromWxString(const wxString& text);
