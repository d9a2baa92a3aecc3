// The one pair of conversions between the model's texts (Windows-1252 bytes
// in std::string) and the toolkit's strings. Nothing else in the windowing
// layer converts texts.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

#include "core/value/secret_text.h"

// Every byte becomes its Windows-1252 character; the five bytes that code
// page leaves undefined become U+FFFD.
wxString ToWxString(const std::string& text);
wxString ToWxString(const char* text);
wxString ToWxString(std::string_view text);
// Every character becomes its Windows-1252 byte; a character without one
// becomes "?".
std::string FromWxString(const wxString& text);

// What a person typed, in the model's alphabet: a character without a
// Windows-1252 byte becomes its plain letters ("l" for ł) or, when it has
// none, is left out; `adjusted` counts those characters. Into a text that
// wipes its bytes, for an entry's text, which may be a PIN or a password.
CSecretText SecretFromTypedWxString(const wxString& text, int& adjusted);
// Zeroes the toolkit string's whole buffer, then empties it.
void WipeWxString(wxString& text);
