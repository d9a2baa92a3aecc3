// The page that shows one screen: its content panel and, below it, the
// commit bar whose buttons follow the screen's flags.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/page_base.h"

class CCommitBar;
class CPanelElement;

class CScreenPage : public CPageBase {
public:
    // Appends the content panel (64 columns, 50 rows), then the commit bar.
    CScreenPage();

    // ---- Page operations.
    int GetPageKind() override { return PageKindScreen; }
    // The script's record statement: binds the content to the record and
    // makes it the registry's current record.
    void SelectRecord(const std::string& path) override;
    // Shows or hides the container's context pane, then builds the commit
    // bar from the flags.
    void ApplyScreenFlags(int32_t flags) override;
    // The commit bar's flags; 0 without one.
    int32_t GetScreenFlags() override;
    void BindSendCondition(const std::string& condition) override;
    CScreenElement* GetContent() override;
    void EndBlock() override {}
    int GetColumnIndent() override { return 3; }

    // ---- Element operations.
    void DeleteChildren() override;
    // Resets, validates and redraws the page.
    bool OnChildChanged(CScreenElement* child) override;
    // With flag 64 the focus starts on the commit bar's last button.
    CScreenElement* FocusNext(CScreenElement* from) override;
    void SetColour(int32_t kind, uint32_t value) override;
    // TAB wraps from the page's last element to its first, and back.
    CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) override;
    CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) override;

    // The same as SelectRecord.
    void BindRecord(const std::string& path) { SelectRecord(path); }
    bool IsRecordValid() const { return m_recordValid; }
    CCommitBar* GetCommitBar() const { return m_commitBar; }
    // The page's last element, following the last shown children down.
    CScreenElement* FindLastShown();

private:
    CPanelElement* m_content = nullptr;
    CCommitBar* m_commitBar = nullptr;
    bool m_recordValid = false;
};
