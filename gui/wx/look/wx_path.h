// The pair of conversions between paths and the toolkit's strings. A path
// keeps the file system's bytes (UTF-8) and is no text of the program's, so
// it never goes through the text conversions of wx_text.h: a folder named
// with a letter the program's characters lack is still found.
#pragma once

#include <string>

#include <wx/string.h>

wxString PathToWx(const std::string& path);
std::string PathFromWx(const wxString& path);
