// A page and a container for the screens' tests, standing in for the screen
// page and the main container: the page holds a content panel (its body),
// keeps its record, flags and title, and wraps TAB searches like a screen
// page; after a stored change it resets, validates and redraws. The
// container holds the page as its screen page and counts its navigation.
#pragma once

#include <string>
#include <vector>

#include "screens/elements/element_container.h"
#include "screens/elements/element_group.h"
#include "screens/elements/page_base.h"

class FakeGuiSystem;

namespace screentest {

class TestPage : public CPageBase {
public:
    // With a view (a content control) unless asked otherwise.
    explicit TestPage(bool withView = true);

    void SelectRecord(const std::string& path) override;
    void ApplyScreenFlags(int32_t flags) override { m_flags = flags; }
    int32_t GetScreenFlags() override { return m_flags; }
    CScreenElement* GetContent() override { return m_content; }
    void EndBlock() override { ++endBlocks; }
    void SetTitle(const std::string& title) override { titles.push_back(title); }
    int GetColumnIndent() override { return 3; }
    void DeleteChildren() override;
    bool OnChildChanged(CScreenElement* child) override;
    CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) override {
        return FindNextWrapping(from, accept, skip);
    }
    CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) override {
        return FindPreviousWrapping(from, accept, skip);
    }

    // Makes the page's registry current, so elements can bind.
    void MakeCurrent();
    // Creates the controls and validates the page anew.
    void Show();

    std::vector<std::string> titles;
    int endBlocks = 0;
    int changes = 0;

private:
    CPanelElement* m_content = nullptr;
    int32_t m_flags = 0;
};

class TestContainer : public CElementContainer {
public:
    // Makes its screen page (a child of the container).
    TestContainer();

    TestPage& Page() { return *m_page; }

    bool Accept() override { return ++accepts, true; }
    bool Continue() override { return ++continues, true; }
    bool Cancel() override { return true; }
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    bool OpenContent(const std::string&, const std::string&) override { return false; }
    bool Close() override { return false; }

    int accepts = 0;
    int continues = 0;

private:
    TestPage* m_page;
};

// Controls of the fake take the focus by default; only entries, buttons,
// check boxes and radio options do on screen.
void OnlyEntriesFocusable(FakeGuiSystem& gui);

}  // namespace screentest
