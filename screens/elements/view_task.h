// The views of task list entries: a task shows its caption with a tick and
// answers the task control's questions; a separator draws a line and never
// takes the focus.
#pragma once

#include "screens/elements/view.h"

class CTaskEntry;

class CTaskView : public CCaptionedView {
public:
    explicit CTaskView(CTaskEntry* task);

    // Runs the task's click; answers whether this view is the current one.
    bool OnClickedFocus() override;
    bool IsHeading() override;
    bool IsSubTask() override;
    // The tick.
    bool IsDone() override;
    bool IsActiveTask() override;
    // Bound to a field, the task can be ticked.
    bool IsTickable() override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
    CTaskEntry* GetTask() const { return m_task; }

private:
    CTaskEntry* m_task;
};

class CSeparatorView : public CTaskView {
public:
    explicit CSeparatorView(CTaskEntry* separator) : CTaskView(separator) {}

    bool CanFocus() override { return false; }
    bool IsShownAndEnabled() override { return false; }
    // Always passed to the control.
    void Show() override;
    void Hide() override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};
