// The task list as a whole: every task entry with a screen name, the active
// task, the first and last entries built, the choice of the first and the
// next task, the companion lists and the hook through which activations are
// recorded in the navigation history.
#pragma once

#include <vector>

class CTaskEntry;

// Reads every task's companion list in list order and sets the baselines of
// its watched fields.
void ReadAllCompanionLists();
// Updates every task's watched state; with afterChange a watched field that
// changed takes a done task that is not active back to not done.
void UpdateTaskStates(bool afterChange);
// The first task in list order that is visible and enabled, else the first
// task of the list; null without tasks.
CTaskEntry* FirstValidTask();
// The task to move to from the active task, forward or backward; the active
// task when the search finds no other.
CTaskEntry* GetNextTask(bool forward);
// Empties the list of tasks (the task list page's children are going).
void ClearTaskList();

// The entries with a screen name, in the order their names were set.
const std::vector<CTaskEntry*>& GetTaskEntries();
// The first and the last task entry built (separators included).
CTaskEntry* GetFirstTaskEntry();
CTaskEntry* GetLastTaskEntry();
// The active task (none until one is activated). Setting it directly
// neither selects views nor records history: CTaskEntry::Activate does.
CTaskEntry* GetActiveTask();
void SetActiveTask(CTaskEntry* task);

// Called by CTaskEntry::Activate after the task became active; the main
// container registers its history here (null: nothing is recorded).
using TaskActivationRecorder = void (*)(CTaskEntry* task);
void SetTaskActivationRecorder(TaskActivationRecorder recorder);

// No tasks, no first, last or active entry and no recorder: the state of a
// fresh process.
void ResetTaskListForTesting();
