// Shortening a text to a width, ending it in "...".
#pragma once

#include <functional>
#include <string>

// Width in pixels of a text in the normal font.
using TextMeasure = std::function<int(const std::string& text)>;

// Shortens the text in place to at most `width` pixels: a text of at most
// three characters, a text that fits, or a width too small for "..." stays.
// Otherwise the longest prefix of m characters that fits beside "..." is
// found and the first m - 1 characters (at most n - 3) are kept, followed by
// "...", so the result is never longer than the text.
void ShortenTextToWidth(std::string& text, int width, const TextMeasure& measure);
// The same for a width in grid columns (ScaleColumns).
void ShortenTextToColumns(std::string& text, int columns, const TextMeasure& measure);
