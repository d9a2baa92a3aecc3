/*
 * Builds the task list page on a 32 by 50 panel and turns a change of a task entry into a GoTo on
 * the nearest enclosing container, or else on the top container. Deleting the children or
 * destroying the page also clears the navigation history, so its task pointers do not outlive the
 * task list.
 */
#include "screens/containers/page_menu.h"

#include "screens/containers/navigation_history.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_task.h"
#include "screens/elements/view_kinds.h"

namespace {

// The grid the task list is laid out on.
constexpr int kMenuColumns = 32;
constexpr int kMenuRows = 50;

}  // namespace

CMenuPage::CMenuPage() {
    SetView(std::make_unique<CPageView>(this, true));
    m_content = new CPanelElement();
    m_content->GetLayoutCursor()->SetLimits(kMenuColumns, kMenuRows);
    AddChild(m_content, true);
}

CMenuPage::~CMenuPage() {
    ClearTaskList();
    GetNavigationHistory().Clear();
}

CScreenElement* CMenuPage::GetContent() {
    return m_content;
}

void CMenuPage::DeleteChildren() {
    ClearTaskList();
    // Nulled before the base deletes the children, so GetContent never returns the deleted panel.
    m_content = nullptr;
    CPageBase::DeleteChildren();
    GetNavigationHistory().Clear();
}

bool CMenuPage::OnChildChanged(CScreenElement* child) {
    auto* task = dynamic_cast<CTaskEntry*>(child);
    // Non-task children and the task that is already active need no navigation and count as
    // accepted.
    if (!task || task == GetActiveTask()) return true;
    CElementContainer* container = nullptr;
    for (CScreenElement* up = GetParent(); up && !container; up = up->GetParent())
        container = dynamic_cast<CElementContainer*>(up);
    if (!container) container = GetTopContainer();
    return container && container->GoTo(task);
}

CScreenElement* CMenuPage::FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindNextWrapping(from, accept, skip);
}

CScreenElement* CMenuPage::FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindPreviousWrapping(from, accept, skip);
}
