// The expansion itself: reading markers, putting their replacements in
// (cut to the room the text leaves), the global context and its nesting,
// and the link through which the environment reaches it.
#include "screens/templates/text_template.h"

#include <algorithm>

#include "core/env/template_link.h"

namespace {

constexpr int kFullWidth = 256;
const char kEllipsis[] = "...";
constexpr size_t kEllipsisLength = 3;

// The global context, and the one an expansion runs in now (a nested
// expansion's own while it runs).
std::unique_ptr<CTextTemplate> g_context;
CTextTemplate* g_running = nullptr;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int TwoDigits(std::string_view text, size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

struct Marker {
    bool field = false;
    int number = 0;  // phrase
    int width = kFullWidth;
    size_t open = 0;    // field: offset of its "<" from the "@@"
    size_t length = 0;  // from "@@" up to and including the last character
};

// Reads the marker at text[at], which starts with "@@". Two digits then
// "<" start a field of that width, "<" alone one of full width; two digits
// are a phrase, four digits a phrase with its width in front. Any other
// count of digits, another character or a field without ">" cannot be read.
bool ReadMarker(std::string_view text, size_t at, Marker& marker) {
    const size_t first = at + 2;
    size_t end = first;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const size_t digits = end - first;
    const bool opensField = end < text.size() && text[end] == '<';

    if ((digits == 0 || digits == 2) && opensField) {
        const size_t close = text.find('>', end);
        if (close == std::string_view::npos) return false;
        marker.field = true;
        if (digits == 2) marker.width = TwoDigits(text, first);
        marker.open = end - at;
        marker.length = close + 1 - at;
        return true;
    }
    if (digits == 2) {
        marker.number = TwoDigits(text, first);
        marker.length = 4;
        return true;
    }
    if (digits == 4) {
        marker.width = TwoDigits(text, first);
        marker.number = TwoDigits(text, first + 2);
        marker.length = 6;
        return true;
    }
    return false;
}

// Cuts a replacement that would not leave the text within maxLength: to the
// room that keeps the whole text at maxLength - 2 characters, its last three
// "..."; a room too small for the dots keeps only the room.
void CutToRoom(std::string& replacement, size_t rest, size_t maxLength) {
    if (rest + replacement.size() + 1 <= maxLength) return;
    const size_t room = maxLength > rest + 2 ? maxLength - rest - 2 : 0;
    if (room < kEllipsisLength) {
        replacement.resize(std::min(room, replacement.size()));
        return;
    }
    replacement.resize(room - kEllipsisLength);
    replacement += kEllipsis;
}

// The environment's way in.
class CTextTemplateLink : public CTemplateLink {
public:
    void CreateContext() override { CreateTemplateContext(); }
    void DeleteContext() override { DeleteTemplateContext(); }
    bool ExpandPlaceholders(std::string& text, size_t maxLength) override {
        return ::ExpandPlaceholders(text, maxLength);
    }
    void SetCurrencyMode(int mode) override { ::SetCurrencyMode(mode); }
    int GetCurrencyMode() override { return ::GetCurrencyMode(); }
    bool FormatFieldValue(std::string& text, size_t room, char letter, const std::string& format) override {
        return ::FormatFieldValue(text, room, letter, format, "EUR", 'e');
    }
};

CTextTemplateLink g_link;

}  // namespace

// ---- CTextTemplate.

CTextTemplate::CTextTemplate() = default;
CTextTemplate::~CTextTemplate() = default;

bool CTextTemplate::ExpandWith(std::string& text, size_t maxLength) {
    if (IsExpanding()) {
        CTextTemplate nested;
        return nested.ExpandWith(text, maxLength);
    }
    m_working = std::make_unique<std::string>(text);
    CTextTemplate* outer = g_running;
    g_running = this;
    const bool fits = Expand(maxLength);
    g_running = outer;
    text = std::move(*m_working);
    m_working.reset();
    return fits;
}

bool CTextTemplate::Expand(size_t maxLength) {
    if (maxLength == 0) return false;
    std::string& text = *m_working;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find("@@", from);
        if (at == std::string::npos) break;
        Marker marker;
        if (!ReadMarker(text, at, marker)) return false;
        std::string replacement;
        if (marker.field)
            replacement = ExpandFieldPlaceholder(
                std::string_view(text).substr(at + marker.open, marker.length - marker.open), marker.width);
        else
            Phrase(marker.number, replacement, marker.width);
        CutToRoom(replacement, text.size() - marker.length, maxLength);
        text.replace(at, marker.length, replacement);
        // What was put in is never read for markers again.
        from = at + replacement.size();
    }
    return text.size() <= maxLength;
}

// ---- The global context.

void CreateTemplateContext() {
    if (!g_context) g_context = std::make_unique<CTextTemplate>();
}

void DeleteTemplateContext() {
    g_context.reset();
}

bool HasPlaceholders(std::string_view text) {
    return !text.empty() && text.find("@@") != std::string_view::npos;
}

bool ExpandPlaceholders(std::string& text, size_t maxLength) {
    if (!HasPlaceholders(text) || maxLength == 0) return false;
    CTextTemplate* context = g_context.get();
    if (context && !g_running) return context->ExpandWith(text, maxLength);
    CTextTemplate nested;
    return nested.ExpandWith(text, maxLength);
}

void SetCurrencyMode(int mode) {
    CTextTemplate* context = g_running ? g_running : g_context.get();
    if (context) context->SetCurrencyMode(mode);
}

int GetCurrencyMode() {
    const CTextTemplate* context = g_running ? g_running : g_context.get();
    return context ? context->GetCurrencyMode() : 0;
}

// ---- Registration.

CTemplateLink* RegisterTextTemplates() {
    return SetTemplateLink(&g_link);
}

void ResetTextTemplatesForTesting() {
    g_running = nullptr;
    g_context.reset();
    if (GetTemplateLink() == &g_link) SetTemplateLink(nullptr);
}
