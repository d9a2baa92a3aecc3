// The page that shows the task list.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/page_base.h"

class CPanelElement;

class CMenuPage : public CPageBase {
public:
    // Appends the content panel (32 columns, 50 rows).
    CMenuPage();
    // Empties the task list and the history with the tasks.
    ~CMenuPage() override;

    // ---- Page operations; the task list has no record and no flags.
    void SelectRecord(const std::string&) override {}
    void ApplyScreenFlags(int32_t) override {}
    CScreenElement* GetContent() override;
    void EndBlock() override {}

    // ---- Element operations.
    // Empties the task list, deletes the tasks and clears the history.
    void DeleteChildren() override;
    // A task other than the active one asks the container to go to it.
    bool OnChildChanged(CScreenElement* child) override;
    CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) override;
    CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) override;

private:
    CPanelElement* m_content = nullptr;
};
