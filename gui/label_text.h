// Preparing the text of a label, check box or radio button for its width:
// ampersands doubled so that they show as themselves, lines wrapped at
// blanks and lines that still do not fit cut and ended in "..." (or, for a
// message, broken inside the word). The texts
// are the toolkit's characters (converted from Windows-1252 first), so that
// every cut falls between characters and widths are measured as shown.
#pragma once

#include <functional>
#include <string>

// Width in pixels of a text in the control's font.
using WideTextMeasure = std::function<int(const std::wstring& text)>;

// Every "&" doubled.
std::string DoubleAmpersands(const std::string& text);
std::wstring DoubleAmpersands(const std::wstring& text);

// Breaks every line of the text at blanks so that each line fits the width;
// a word wider than the width stands on a line of its own. Lines are joined
// with "\n"; a line that fits is kept as it is.
std::wstring WrapLines(const std::wstring& text, int width, const WideTextMeasure& measure);

// Every line still wider than the width loses characters from its end until
// it fits beside "...", which is appended. A width narrower than "..."
// itself leaves the lines as they are. Answers whether a line was cut.
bool ShortenLines(std::wstring& text, int width, const WideTextMeasure& measure);

// WrapLines, then every line still wider than the width broken into pieces
// that fit: after the last "/" that fits, else after the last character
// that fits. Nothing is cut, so a message with a long path keeps all of it.
// Nothing for a width of 0 or less.
std::wstring WrapEveryWord(const std::wstring& text, int width, const WideTextMeasure& measure);

// WrapLines, then ShortenLines; nothing for a width of 0 or less.
std::wstring FitLabelText(const std::wstring& text, int width, const WideTextMeasure& measure);
