/*
 * Copies each run of text before a "%s", then the value in its place; the search resumes two
 * characters on, so "a%s%sb" with "x" gives "axxb".
 */
#include "core/text/placeholder.h"

std::string ReplacePlaceholder(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size() + value.size());
    size_t from = 0;
    for (size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", from)) {
        out.append(text, from, at - from);
        out.append(value);
        from = at + 2;
    }
    out.append(text, from, std::string_view::npos);
    return out;
}
