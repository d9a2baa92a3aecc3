// Text templates: "@@" markers in screen, print and message texts replaced
// when the text is shown. "@@NN" is phrase NN, "@@WWNN" phrase NN cut to WW
// columns, "@@<path>" and "@@WW<path>" a document field, optionally
// formatted: "@@<~f%.2f~path>". Values put into a text are never expanded
// again. The engine reaches the environment through its template link
// (RegisterTextTemplates).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CTemplateLink;

// One expansion context: the text being expanded and the currency mode.
class CTextTemplate {
public:
    CTextTemplate();
    ~CTextTemplate();
    CTextTemplate(const CTextTemplate&) = delete;
    CTextTemplate& operator=(const CTextTemplate&) = delete;

    // Expands the markers of text with this context; see ExpandPlaceholders.
    bool ExpandWith(std::string& text, size_t maxLength);
    // True while an expansion runs in this context.
    bool IsExpanding() const { return m_working != nullptr; }

    // 0 default, 1 symbol or sign, 3 always the three-letter code.
    void SetCurrencyMode(int mode) { m_currencyMode = mode; }
    int GetCurrencyMode() const { return m_currencyMode; }

    // The text of phrase number, shortened to width columns; false (out
    // empty) for a number without a phrase.
    static bool Phrase(int number, std::string& out, int width);
    // Dots between the thousands of the part before the last "," (which is
    // normalised, FormatNumberText); the decimal part stays as it is.
    static void InsertThousandsDots(std::string& text);

private:
    // Replaces the markers of the working text; false at the first marker
    // that cannot be read, or when the result is longer than maxLength.
    bool Expand(size_t maxLength);

    std::unique_ptr<std::string> m_working;
    int m_currencyMode = 0;
};

// ---- The global context.

// Creates the global context (kept when it exists) / deletes it.
void CreateTemplateContext();
void DeleteTemplateContext();
// Not empty and holding "@@".
bool HasPlaceholders(std::string_view text);
// Expands the markers of text in place; true when the result is at most
// maxLength characters. False and nothing changed when there is no "@@" or
// maxLength is 0. A marker that cannot be read stops the expansion with
// false and keeps the rest of the text. An expansion started while another
// runs (or without a global context) gets a fresh context of its own.
bool ExpandPlaceholders(std::string& text, size_t maxLength);
// The currency mode of the context expanding now, else of the global one;
// 0 and no effect without either.
void SetCurrencyMode(int mode);
int GetCurrencyMode();

// ---- Parts of the expansion.

// The text of a field placeholder ("<path>" or "<~letter[format]~path>",
// both brackets included), at most 255 characters, shortened to width
// columns. Paths resolve like screen names: "/" from the root, otherwise
// from the current record of the current registry.
std::string ExpandFieldPlaceholder(std::string_view placeholder, int width);
// Formats text in place by the format letter (see text_template_fields.cpp);
// what the number letters print stays within room characters. format may
// be empty (none); a format text of another form than
// IsTemplateNumberFormat accepts counts as none. False when room is 0.
bool FormatFieldValue(std::string& text, size_t room, char letter, std::string_view format,
                      std::string_view currencyCode, char currencySign);

// ---- Registration.

// Makes the template engine the environment's template link; call before
// the environment starts. Answers the link registered before.
CTemplateLink* RegisterTextTemplates();
// Deletes the global context and takes the link back when it is ours: the
// state of a fresh process.
void ResetTextTemplatesForTesting();
