// The children's screen the screen benchmarks work on, and the page and
// container it is shown in: a content page as the screen loader fills it,
// which resets and validates itself after a stored change as the screen
// page does, in a container that runs the recalculation pass.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/element_container.h"
#include "screens/elements/page_base.h"

class CPanelElement;

// A loop over ten child rows with three inputs, four rule-bound displays
// and three messages each (30 inputs, 40 displays, 30 messages).
extern const char* const kChildScreen;

class BenchPage : public CPageBase {
public:
    BenchPage();

    void SelectRecord(const std::string& path) override;
    void ApplyScreenFlags(int32_t) override {}
    CScreenElement* GetContent() override;
    void EndBlock() override {}
    int GetColumnIndent() override { return 3; }
    void DeleteChildren() override;
    // Resets and validates anew, so every element reads its states again.
    bool OnChildChanged(CScreenElement* child) override;

private:
    CPanelElement* m_content;
};

// The top container with the page as its screen page; navigation does nothing.
class BenchContainer : public CElementContainer {
public:
    BenchContainer();

    BenchPage& Page() { return *m_page; }

    bool Accept() override { return false; }
    bool Continue() override { return false; }
    bool Cancel() override { return false; }
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    bool OpenContent(const std::string&, const std::string&) override { return false; }
    bool Close() override { return false; }

private:
    BenchPage* m_page;
};

// Bound elements below element whose field name did not resolve.
int CountUnresolved(CScreenElement* element);
