// Entries of the task list: each names a screen, the person whose data it
// shows and optionally a record; it shows a tick when the screen is done,
// holds its sub-tasks as children and watches the fields of its companion
// list. Separators draw a line between groups of tasks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/elements/element_group.h"
#include "screens/elements/task_list.h"

class CFieldWatch;

class CTaskEntry : public CRowElement {
public:
    // owner: the last task entry built before this one (or none). The entry
    // becomes the last task built, and the first when none is recorded.
    explicit CTaskEntry(CTaskEntry* owner);
    // Leaves the task list; the active task is cleared when it is this one.
    ~CTaskEntry() override;

    // Copies the name (at most 8 characters), appends the task to the list
    // of all tasks and registers it for every recalculation pass.
    void SetScreenName(const std::string& name);
    const std::string& GetScreenName() const { return m_screenName; }
    void SetApplicant(bool applicant) { m_applicant = applicant; }
    bool IsApplicant() const { return m_applicant; }
    void SetSubTask(bool subTask) { m_subTask = subTask; }
    bool IsSubTask() const { return m_subTask; }
    void SetRecordPath(const std::string& path) { m_recordPath = path; }
    const std::string& GetRecordPath() const { return m_recordPath; }
    // Binds the done mark: the task's value (its done condition) and the
    // done field the task state writes back are the same field.
    void BindDoneField(const std::string& name);
    CFieldReference* GetDoneField() const { return m_doneField; }
    // The field whose value chooses among the sub-tasks.

    // Adds a watch for the path; nothing for an empty, unresolved or
    // UnsavedField path.
    virtual void AddCompanionItem(const std::string& path);
    int GetCompanionCount() const { return static_cast<int>(m_companions.size()); }
    // The predecessor given at construction.
    virtual CTaskEntry* GetOwner() const { return m_owner; }
    // The key of the task's block in its screen's companion list: record
    // path, ":0:" (applicant) or ":1:" (partner), screen name.
    std::string CompanionKey() const;
    // Reads the task's block of the item "<screen>.SUR" of the screens
    // archive; a malformed token ends the reading.
    void ReadCompanionList();
    // Visits the watched fields with the task's person selected: without
    // afterChange they take their baselines; with it a change takes a done
    // task that is not active back to not done.
    void UpdateTaskState(bool afterChange);

    // Deselects the previous active task, selects this one and records it
    // through the activation recorder.
    void Activate();
    bool IsActive() const { return GetActiveTask() == this; }
    // Whether the sub-tasks are hidden: they show only under the heading
    // that holds the active task.
    bool IsCollapsed() const;
    // The tick.
    bool IsDone() const { return m_done; }
    // At least one sub-task is visible.
    bool IsHeading() const { return m_heading; }
    // Clears the tick and writes false to the done mark; a sub-task clears
    // the marks of the headings above it too.
    void MarkNotDone();

    // ---- Element operations.
    // The task state: done, heading, sub-task visibility, enabled state.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // Re-applies the enabled state of a task that is not active.
    void Refresh() override;
    // Refuses a hidden or disabled task with message 1602; any task but the
    // active one asks its parent to go to it.
    bool OnClick() override;
    // Clears the tick, then resets the children.
    void Reset() override;
    void ReleaseBindings() override;

private:
    // The done condition: the value reference is true.
    bool IsDoneConditionTrue();
    // Writes the done field; a false value goes up to the headings.
    void SetDoneChain(bool done);
    // The task control shows the tick as its modified flag.
    void ShowDoneState();
    // The heading this sub-task belongs to, or none.
    CTaskEntry* GetHeading() const;

    CTaskEntry* m_owner;
    std::vector<std::unique_ptr<CFieldWatch>> m_companions;
    std::string m_screenName;
    bool m_applicant = true;
    bool m_subTask = false;
    bool m_done = false;
    bool m_heading = false;
    CFieldReference* m_doneField = nullptr;
    std::string m_recordPath;
};

// A line between groups of tasks; never takes the focus and is never
// enabled for selection.
class CSeparatorEntry : public CTaskEntry {
public:
    explicit CSeparatorEntry(CTaskEntry* owner);

    bool IsEnabled() override { return false; }
};
