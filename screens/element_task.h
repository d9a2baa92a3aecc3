// Entries of the task list: each names a screen, the person whose data it
// shows and optionally a record; separators draw a line between groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/element_group.h"

class CFieldWatch;

class CTaskEntry : public CRowElement {
public:
    // predecessor: the last task entry built before this one (or none).
    explicit CTaskEntry(CTaskEntry* predecessor);
    ~CTaskEntry() override;

    // Copies the name (at most 8 characters) and registers for every
    // recalculation pass.
    void SetScreenName(const std::string& name);
    const std::string& GetScreenName() const { return m_screenName; }
    void SetApplicant(bool applicant) { m_applicant = applicant; }
    bool IsApplicant() const { return m_applicant; }
    void SetSubTask(bool subTask) { m_subTask = subTask; }
    bool IsSubTask() const { return m_subTask; }
    void SetRecordPath(const std::string& path) { m_recordPath = path; }
    const std::string& GetRecordPath() const { return m_recordPath; }
    // Registers the done field in the value tree.
    void BindDoneField(const std::string& name);
    CFieldReference* GetDoneField() const { return m_doneField; }
    // The field whose value chooses among the sub-tasks.
    void BindChoiceField(const std::string& name) { BindCondition(name); }
    // Adds a watch for the path; nothing for an empty, unresolved or
    // UnsavedField path.
    virtual void AddCompanionItem(const std::string& path);
    int GetCompanionCount() const { return static_cast<int>(m_companions.size()); }
    // The predecessor given at construction.
    virtual CTaskEntry* GetOwner() const { return m_owner; }
    bool IsDone() const { return m_done; }
    // Clears the tick and writes false to the done mark; a sub-task clears
    // the marks of the headings above it too.
    void MarkNotDone();
    bool IsHeading() const { return m_heading; }

    void ReleaseBindings() override;

private:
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

// A line between groups of tasks; never takes the focus.
class CSeparatorEntry : public CTaskEntry {
public:
    explicit CSeparatorEntry(CTaskEntry* predecessor);
};

// The first and last task entries built and the list of all entries with a
// screen name, in the order their names were set.
CTaskEntry* GetFirstTaskEntry();
CTaskEntry* GetLastTaskEntry();
const std::vector<CTaskEntry*>& GetTaskEntries();
// The active task (none until one is activated).
CTaskEntry* GetActiveTask();
void SetActiveTask(CTaskEntry* task);
// Forgets the list, the first, last and active entries.
void ClearTaskList();
void ResetTaskListForTesting();
