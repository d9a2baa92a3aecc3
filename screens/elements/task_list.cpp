/*
 * Keeps the program-wide task list in file globals: the tasks with a screen name in naming order,
 * the first and last entries built, the active task and an activation recorder. Entries report to
 * it through the registry functions at the bottom. Navigation reads it through FirstValidTask and
 * GetNextTask. GetNextTask walks the element tree instead of the naming list, so its order is the
 * display order.
 */
#include "screens/elements/task_list.h"

#include <algorithm>

#include "screens/elements/element_task.h"
#include "screens/elements/task_list_registry.h"
#include "screens/elements/view.h"

namespace {

// In the order AppendTask first saw them. AppendTask skips a task that is already listed, so each
// task appears once.
std::vector<CTaskEntry*> g_tasks;
CTaskEntry* g_firstTask = nullptr;
CTaskEntry* g_lastTask = nullptr;
CTaskEntry* g_activeTask = nullptr;
TaskActivationRecorder g_recorder = nullptr;

// The element that holds the top-level tasks of the task's list.
CScreenElement* TaskTreeRoot(CTaskEntry* task) {
    // Climbs while the element is a task and has a parent. It stops at the first ancestor that is
    // not a task, or at a task without a parent.
    CScreenElement* root = task;
    while (root->GetParent() && dynamic_cast<CTaskEntry*>(root)) root = root->GetParent();
    return root;
}

// Depth first, each element before its children, which puts a heading ahead of its sub-tasks.
void CollectTasks(CScreenElement* element, std::vector<CTaskEntry*>& tasks) {
    if (auto* task = dynamic_cast<CTaskEntry*>(element)) tasks.push_back(task);
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) CollectTasks(child, tasks);
    }
}

// The tasks of the active task's list in display order (headings before
// their sub-tasks).
std::vector<CTaskEntry*> TasksInDisplayOrder(CTaskEntry* active) {
    std::vector<CTaskEntry*> tasks;
    CollectTasks(TaskTreeRoot(active), tasks);
    return tasks;
}

bool CanTakeFocus(CTaskEntry* task) {
    return CScreenElement::CanTakeFocus(task);
}

}  // namespace

void ReadAllCompanionLists() {
    for (size_t i = 0; i < g_tasks.size(); ++i) {
        g_tasks[i]->ReadCompanionList();
        // ReadCompanionList may shrink the list, so the index is checked again before the task is
        // used.
        if (i < g_tasks.size()) g_tasks[i]->UpdateTaskState(false);
    }
}

void UpdateTaskStates(bool afterChange) {
    for (size_t i = 0; i < g_tasks.size(); ++i) g_tasks[i]->UpdateTaskState(afterChange);
}

CTaskEntry* FirstValidTask() {
    for (CTaskEntry* task : g_tasks)
        if (task->IsVisible() && task->IsEnabled()) return task;
    // Falls back to a hidden or disabled first task rather than to none.
    return g_tasks.empty() ? nullptr : g_tasks.front();
}

// The search goes round the list once: when it comes back to the active
// task without finding another, the active task stays.
CTaskEntry* GetNextTask(bool forward) {
    CTaskEntry* active = g_activeTask;
    if (!active) return nullptr;
    // Moving forward from the last entry built, or backward from the first, stays put: the search
    // never wraps past them.
    if (active == (forward ? g_lastTask : g_firstTask)) return active;
    const std::vector<CTaskEntry*> tasks = TasksInDisplayOrder(active);
    const size_t count = tasks.size();
    // The active task lies under the root that TaskTreeRoot found, so it is among the collected
    // tasks.
    const size_t start = static_cast<size_t>(std::find(tasks.begin(), tasks.end(), active) - tasks.begin());
    for (size_t step = 1; step < count; ++step) {
        // With 4 tasks and the active one at index 1, step 1 looks at index 2 going forward and at
        // index 0 going backward. Adding count before subtracting keeps the unsigned index from
        // going below zero.
        CTaskEntry* found = tasks[forward ? (start + step) % count : (start + count - step) % count];
        if (!found->IsEnabled()) continue;
        if (forward) {
            // A done task is taken only when it is the last one built.
            if (CanTakeFocus(found) && (!found->IsDone() || found == g_lastTask)) return found;
        } else if (!found->IsDone() || found == g_firstTask) {
            return found;
        }
    }
    return active;
}

void ClearTaskList() {
    // Only the list is emptied: the first, last and active entries keep their values.
    g_tasks.clear();
}

const std::vector<CTaskEntry*>& GetTaskEntries() {
    return g_tasks;
}

CTaskEntry* GetFirstTaskEntry() {
    return g_firstTask;
}

CTaskEntry* GetLastTaskEntry() {
    return g_lastTask;
}

CTaskEntry* GetActiveTask() {
    return g_activeTask;
}

void SetActiveTask(CTaskEntry* task) {
    g_activeTask = task;
}

void SetTaskActivationRecorder(TaskActivationRecorder recorder) {
    g_recorder = recorder;
}

void ResetTaskListForTesting() {
    g_tasks.clear();
    g_firstTask = g_lastTask = g_activeTask = nullptr;
    g_recorder = nullptr;
}

// ---- The entries' bookkeeping.

void NoteTaskConstructed(CTaskEntry* task) {
    g_lastTask = task;
    // The first entry stays until ForgetTask drops it.
    if (!g_firstTask) g_firstTask = task;
}

void AppendTask(CTaskEntry* task) {
    if (std::find(g_tasks.begin(), g_tasks.end(), task) == g_tasks.end()) g_tasks.push_back(task);
}

void ForgetTask(CTaskEntry* task) {
    // Removes every copy of the task and clears any global that points to it, so nothing keeps the
    // destroyed entry.
    g_tasks.erase(std::remove(g_tasks.begin(), g_tasks.end(), task), g_tasks.end());
    if (g_firstTask == task) g_firstTask = nullptr;
    if (g_lastTask == task) g_lastTask = nullptr;
    if (g_activeTask == task) g_activeTask = nullptr;
}

void RecordTaskActivation(CTaskEntry* task) {
    // Without a recorder the activation goes unrecorded.
    if (g_recorder) g_recorder(task);
}
