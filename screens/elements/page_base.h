// The target a script is parsed into: screen pages, the task list page and
// print jobs. Each page owns the field registry of its elements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "screens/elements/element.h"

class CFieldRegistry;

// What GetPageKind answers.
enum PageKind : int {
    PageKindBase = 0,
    PageKindScreen = 3,
};

class CPageBase : public CScreenElement {
public:
    CPageBase();
    // Deletes the children with the own registry current, then the registry.
    ~CPageBase() override;

    // ---- Element operations.
    // With the own registry current while the children go.
    void DeleteChildren() override;
    // Validates only while a validation is due, then clears it.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

    // ---- Page operations.
    virtual int GetPageKind() { return PageKindBase; }
    // The script's record statement.
    virtual void SelectRecord(const std::string& path) = 0;
    // The OR of the screen header's button words.
    virtual void ApplyScreenFlags(int32_t flags) = 0;
    virtual int32_t GetScreenFlags() { return 0; }
    // The header's condition on its send button: the button shows only
    // while it holds. Pages without a button bar have nothing to bind.
    virtual void BindSendCondition(const std::string& /*condition*/) {}
    // The element that holds the page's content.
    virtual CScreenElement* GetContent() = 0;
    // The end of a script block; nothing for screens.
    virtual void EndBlock() = 0;
    virtual bool IsPrintTarget() { return false; }
    // Shows the title in the top container's caption.
    virtual void SetTitle(const std::string& title);
    // The column indent rows of this page take (3 on screen pages).
    virtual int GetColumnIndent() { return 0; }

    // ---- Non-virtual.
    // Resets the elements and asks for a validation.
    void Reset() override;
    // The recalculation pass over the registry's value tree.
    void Recalc();
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    CFieldRegistry& GetRegistry() { return *m_registry; }
    bool NeedsValidation() const { return m_needsValidation; }

private:
    bool m_needsValidation = true;
    std::unique_ptr<CFieldRegistry> m_registry;
    std::string m_name;
};

// The page the element lies on (the element itself when it is one), or null.
CPageBase* PageOf(CScreenElement* element);
// Expands the text's "@@" placeholders with the registry of the element's
// page current: its field paths start at that page's record, as the
// element's bindings do, whichever page was opened last. Answers whether
// the text fits; false without an environment.
bool ExpandOnOwnPage(CScreenElement* element, std::string& text, size_t maxLength);
