// The text-template engine as the environment uses it: the context created
// at start-up and deleted at shut-down, expansion of "@@" markers in place,
// and the value formatter behind amount texts. The engine registers itself;
// without it texts are left as they are.
#pragma once

#include <cstddef>
#include <string>

class CTemplateLink {
public:
    virtual ~CTemplateLink() = default;

    virtual void CreateContext() = 0;
    virtual void DeleteContext() = 0;
    // Expands the markers of text in place; true when the result is at most
    // maxLength characters.
    virtual bool ExpandPlaceholders(std::string& text, size_t maxLength) = 0;
    // 0 default, 3 always the three-letter currency code.
    virtual void SetCurrencyMode(int mode) = 0;
    virtual int GetCurrencyMode() = 0;
    // Formats text in place by the format letter and optional format text;
    // false when there is nothing to format.
    virtual bool FormatFieldValue(std::string& text, size_t room, char letter, const std::string& format) = 0;
};

// Registers the link (null to remove it); answers the previous one.
CTemplateLink* SetTemplateLink(CTemplateLink* link);
CTemplateLink* GetTemplateLink();
