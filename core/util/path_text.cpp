/*
 * Both directions go straight through the Windows-1252 converters, with nothing added.
 */
#include "core/util/path_text.h"

#include "core/util/windows1252.h"

std::string PathFromText(std::string_view text) {
    return Windows1252ToUtf8(text);
}

std::string TextFromPath(std::string_view path) {
    return Utf8ToWindows1252(path);
}
