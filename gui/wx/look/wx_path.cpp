/*
 * Converts paths through the toolkit's file-name conversion; a failed conversion back gives an
 * empty string.
 */
#include "gui/wx/look/wx_path.h"

wxString PathToWx(const std::string& path) {
    return wxString(path.c_str(), *wxConvFileName);
}

std::string PathFromWx(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data()) : std::string();
}
