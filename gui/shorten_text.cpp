#include "gui/shorten_text.h"

#include <algorithm>

#include "gui/display_settings.h"

namespace {

const std::string kEllipsis = "...";

}  // namespace

void ShortenTextToWidth(std::string& text, int width, const TextMeasure& measure) {
    const size_t n = text.size();
    if (n <= kEllipsis.size()) return;
    if (measure(text) <= width) return;
    const int ellipsisWidth = measure(kEllipsis);
    if (ellipsisWidth > width) return;

    const int room = width - ellipsisWidth;
    size_t m = n;
    while (m > 1 && measure(text.substr(0, m)) > room) --m;
    // One character less than the prefix that fits, and never longer than
    // the text it replaces.
    const size_t kept = std::min(m - 1, n - kEllipsis.size());
    text = text.substr(0, kept) + kEllipsis;
}

void ShortenTextToColumns(std::string& text, int columns, const TextMeasure& measure) {
    ShortenTextToWidth(text, ScaleColumns(columns), measure);
}
