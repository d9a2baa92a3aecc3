#include "gui/character_filter.h"

#include "core/util/windows1252.h"

namespace {

bool IsUnsupported(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || IsUndefinedWindows1252Byte(byte);
}

}  // namespace

int FilterUnsupportedCharacters(std::string& text, bool multiLine) {
    int changed = 0;
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!IsUnsupported(static_cast<unsigned char>(c)) || (c == '\n' && multiLine)) {
            text[kept++] = c;
            continue;
        }
        ++changed;
        // A Windows line end is one break, a lone carriage return is one.
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            c = '\n';
        }
        if (c == '\n' && multiLine) {
            text[kept++] = '\n';
        } else if (c == '\n' || c == '\t') {
            // A gap between words stays a gap.
            text[kept++] = ' ';
        }
    }
    text.resize(kept);
    return changed;
}
