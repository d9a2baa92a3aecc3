#include "test_page.h"

#include "screens/field_reference.h"
#include "screens/view_kinds.h"

namespace screentest {

TestPage::TestPage(bool withView) {
    if (withView) SetView(std::make_unique<CPageView>(this, false));
    m_content = new CPanelElement();
    AddChild(m_content, true);
}

void TestPage::SelectRecord(const std::string& path) {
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

TestContainer::TestContainer(TestPage* page) {
    AddChild(page, true);
    SetScreenPage(page);
}

}  // namespace screentest
