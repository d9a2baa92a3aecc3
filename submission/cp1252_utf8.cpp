#include "submission/cp1252_utf8.h"

#include "core/util/windows1252.h"

// The five bytes Windows-1252 leaves undefined keep the C1 code point of
// the same number both ways, so that every byte survives the round trip.
std::string Cp1252ToUtf8(std::string_view text) {
    return Windows1252ToUtf8(text);
}

std::string Utf8ToCp1252(std::string_view text) {
    return Utf8ToWindows1252(text);
}
