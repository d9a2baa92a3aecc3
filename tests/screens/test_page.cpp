/*
 * Implements the test page and container: the page adds its content panel as a child, swaps its
 * own registry in only around record selection, and resets and validates after each child change
 * and on Show.
 */
#include "test_page.h"

#include "screens/elements/field_reference.h"
#include "screens/elements/view_kinds.h"
#include "support/fake_gui_system.h"

namespace screentest {

TestPage::TestPage(bool withView) {
    if (withView) SetView(std::make_unique<CPageView>(this, false));
    m_content = new CPanelElement();
    AddChild(m_content, true);
}

void TestPage::SelectRecord(const std::string& path) {
    // The caller's registry comes back afterwards, so only this selection uses the page's
    // registry.
    CFieldRegistry* previous = SetCurrentRegistry(&GetRegistry());
    SelectCurrentRecord(path);
    SetCurrentRegistry(previous);
}

void TestPage::DeleteChildren() {
    m_content = nullptr;
    CPageBase::DeleteChildren();
}

bool TestPage::OnChildChanged(CScreenElement*) {
    ++changes;
    Reset();
    bool hasBinding = false;
    Validate(&hasBinding, nullptr);
    return true;
}

void TestPage::MakeCurrent() {
    SetCurrentRegistry(&GetRegistry());
}

void TestPage::Show() {
    CreateControls();
    Reset();
    bool hasBinding = false;
    Validate(&hasBinding, nullptr);
}

TestContainer::TestContainer() : m_page(new TestPage()) {
    AddChild(m_page, true);
    SetScreenPage(m_page);
}

void OnlyEntriesFocusable(FakeGuiSystem& gui) {
    for (FakeControl* control : gui.Controls()) {
        const std::string& kind = control->Kind();
        // Needs at least one character before "Entry", so a kind of just "Entry" is not made
        // focusable.
        const bool entry = kind.size() > 5 && kind.compare(kind.size() - 5, 5, "Entry") == 0;
        control->SetFocusable(entry || kind == "Button" || kind == "Checkbox" || kind == "Radio");
    }
}

}  // namespace screentest
