/*
 * Task list views pass the task control's questions about headings, sub-tasks, ticks and activity
 * on to their task entry. They create task or separator controls through the GUI system.
 */
#include "screens/elements/view_task.h"

#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_task.h"

CTaskView::CTaskView(CTaskEntry* task) : CCaptionedView(task), m_task(task) {}

bool CTaskView::OnClickedFocus() {
    // The click can rebuild the task list, so the view first checks that it still lives before
    // asking whether it is the current view.
    m_task->OnClick();
    return IsLiveView(this) && GetCurrentView() == this;
}

bool CTaskView::IsHeading() {
    return m_task->IsHeading();
}

bool CTaskView::IsSubTask() {
    return m_task->IsSubTask();
}

bool CTaskView::IsDone() {
    return m_task->IsDone();
}

bool CTaskView::IsActiveTask() {
    return m_task->IsActive();
}

bool CTaskView::IsTickable() {
    return m_task->GetValueReference() != nullptr;
}

CControl* CTaskView::CreateControl(CGuiSystem& gui) {
    return gui.CreateTask(this);
}

CControl* CSeparatorView::CreateControl(CGuiSystem& gui) {
    return gui.CreateSeparator(this);
}

void CSeparatorView::Show() {
    const bool wasShown = IsShown();
    CTaskView::Show();
    if (wasShown && GetControl()) GetControl()->Show();
}

void CSeparatorView::Hide() {
    const bool wasShown = IsShown();
    CTaskView::Hide();
    if (!wasShown && GetControl()) GetControl()->Hide();
}
