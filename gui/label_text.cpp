/*
 * Prepares label text for a width measured by a caller-supplied function. Lines are split at
 * newlines, wrapped at blanks, optionally broken inside long words or shortened with "...", then
 * joined again. Each step works line by line on the pieces SplitLines gives and JoinLines puts
 * back together.
 */
#include "gui/label_text.h"

#include <utility>
#include <vector>

namespace {

const std::wstring kEllipsis = L"...";

template <typename Text>
Text Doubled(const Text& text) {
    Text result;
    result.reserve(text.size() + 4);
    // Each ampersand is doubled, so "A&B" becomes "A&&B".
    for (const auto c : text) {
        result += c;
        if (c == '&') result += c;
    }
    return result;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    // n newlines give n + 1 lines: an empty text gives one empty line and a trailing newline gives
    // a trailing empty line, so JoinLines restores the text.
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        lines.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) return lines;
        start = end + 1;
    }
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += L'\n';
        text += lines[i];
    }
    return text;
}

// Appends the line's pieces, each as long as fits, broken at blanks.
void WrapLine(const std::wstring& line, int width, const WideTextMeasure& measure, std::vector<std::wstring>& out) {
    // A line that already fits is kept as it is, blanks included.
    if (measure(line) <= width) {
        out.push_back(line);
        return;
    }
    // If "aa bb" fits but "aa bb cc" does not, "aa bb cc" becomes "aa bb" and "cc".
    size_t start = 0;
    while (start < line.size()) {
        // The last blank before which the piece still fits.
        size_t fit = std::wstring::npos;
        size_t blank = line.find(L' ', start);
        for (;;) {
            const size_t end = blank == std::wstring::npos ? line.size() : blank;
            // The fit point moves on blank by blank while the piece from start still fits; an
            // empty piece always counts as fitting.
            if (end > start && measure(line.substr(start, end - start)) > width) break;
            fit = end;
            if (blank == std::wstring::npos) break;
            blank = line.find(L' ', blank + 1);
        }
        const size_t firstWord = line.find_first_not_of(L' ', start);
        if (fit == std::wstring::npos || firstWord == std::wstring::npos || firstWord >= fit) {
            // A word wider than the width stands alone.
            const size_t end = firstWord == std::wstring::npos ? std::wstring::npos : line.find(L' ', firstWord);
            fit = end == std::wstring::npos ? line.size() : end;
        }
        // The blanks at a break go with it.
        size_t pieceEnd = fit;
        while (pieceEnd > start && line[pieceEnd - 1] == L' ') --pieceEnd;
        out.push_back(line.substr(start, pieceEnd - start));
        // The next piece starts at the first non-blank after the break; trailing blanks end the
        // loop.
        start = line.find_first_not_of(L' ', fit);
        if (start == std::wstring::npos) break;
    }
}

// Appends the line in pieces that fit, a word broken where it must.
void BreakLine(std::wstring line, int width, const WideTextMeasure& measure, std::vector<std::wstring>& out) {
    while (line.size() > 1 && measure(line) > width) {
        // At least one character a line, or a narrow width would never end.
        size_t fit = 1;
        while (fit < line.size() && measure(line.substr(0, fit + 1)) <= width) ++fit;
        // A path reads best broken after one of its folders.
        const size_t slash = line.rfind(L'/', fit - 1);
        // The cut goes after the last slash inside the fitting prefix, unless that slash is the
        // first character: "/usr/local/share" with 12 characters fitting is cut after
        // "/usr/local/".
        const size_t cut = slash != std::wstring::npos && slash > 0 ? slash + 1 : fit;
        out.push_back(line.substr(0, cut));
        line.erase(0, cut);
    }
    out.push_back(std::move(line));
}

}  // namespace

std::string DoubleAmpersands(const std::string& text) {
    return Doubled(text);
}

std::wstring DoubleAmpersands(const std::wstring& text) {
    return Doubled(text);
}

std::wstring WrapLines(const std::wstring& text, int width, const WideTextMeasure& measure) {
    std::vector<std::wstring> wrapped;
    for (const std::wstring& line : SplitLines(text)) WrapLine(line, width, measure, wrapped);
    return JoinLines(wrapped);
}

std::wstring WrapEveryWord(const std::wstring& text, int width, const WideTextMeasure& measure) {
    // A width of 0 or less leaves the text unchanged; otherwise blanks are tried first, and only
    // lines still too wide are broken inside a word.
    if (width <= 0) return text;
    std::vector<std::wstring> broken;
    for (std::wstring& line : SplitLines(WrapLines(text, width, measure)))
        BreakLine(std::move(line), width, measure, broken);
    return JoinLines(broken);
}

bool ShortenLines(std::wstring& text, int width, const WideTextMeasure& measure) {
    // The room left for text beside the ellipsis: a width of 50 with "..." measuring 10 leaves 40.
    const int room = width - measure(kEllipsis);
    // Nothing fits beside "..." (cutting would never end).
    if (room < 0) return false;
    std::vector<std::wstring> lines = SplitLines(text);
    bool cut = false;
    for (std::wstring& line : lines) {
        // A line wider than the width loses characters from its end until the rest fits in the
        // room, then takes the ellipsis.
        if (measure(line) <= width) continue;
        while (!line.empty() && measure(line) > room) line.pop_back();
        line += kEllipsis;
        cut = true;
    }
    // The text is rewritten only when a line was cut, and the answer tells whether that happened.
    if (cut) text = JoinLines(lines);
    return cut;
}

std::wstring FitLabelText(const std::wstring& text, int width, const WideTextMeasure& measure) {
    if (width <= 0) return text;
    std::wstring fitted = WrapLines(text, width, measure);
    // Lines still too wide after wrapping are cut short with the ellipsis; whether any line was
    // cut is not needed here.
    ShortenLines(fitted, width, measure);
    return fitted;
}
