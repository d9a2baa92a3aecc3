/*
 * Task list entries and the process-wide registry that tracks them. Building an entry records it
 * as the last entry built, and as the first if none exists yet. Setting a screen name appends the
 * entry to the named list and subscribes it to recalculation. The destructor removes the entry
 * from the list and clears each global that points at it. Marking an entry not done clears its
 * mark, and for a sub-task it then marks the nearest enclosing task entry as well.
 */
#include "screens/element_task.h"

#include <algorithm>

#include "screens/field_reference.h"
#include "screens/view_kinds.h"

namespace {

// Screen names are short.
constexpr size_t kScreenNameLength = 8;

CTaskEntry* g_firstTask = nullptr;
CTaskEntry* g_lastTask = nullptr;
CTaskEntry* g_activeTask = nullptr;
std::vector<CTaskEntry*> g_tasks;

}  // namespace

CTaskEntry::CTaskEntry(CTaskEntry* predecessor) : CRowElement(predecessor), m_owner(predecessor) {
    // This replaces the row view that the CRowElement constructor made.
    SetView(std::make_unique<CTaskView>(this, false));
    g_lastTask = this;
    if (!g_firstTask) g_firstTask = this;
}

CTaskEntry::~CTaskEntry() {
    CTaskEntry::ReleaseBindings();
    // Erase-remove drops every copy of this entry, since each SetScreenName call appends it again.
    g_tasks.erase(std::remove(g_tasks.begin(), g_tasks.end(), this), g_tasks.end());
    if (g_firstTask == this) g_firstTask = nullptr;
    if (g_lastTask == this) g_lastTask = nullptr;
    if (g_activeTask == this) g_activeTask = nullptr;
}

void CTaskEntry::SetScreenName(const std::string& name) {
    // Example: "ABCDEFGHIJ" is stored as "ABCDEFGH"; shorter names are copied whole.
    m_screenName = name.substr(0, kScreenNameLength);
    // Each call appends, even when the entry is already in the list.
    g_tasks.push_back(this);
    BindRecalc();
}

void CTaskEntry::BindDoneField(const std::string& name) {
    if (name.empty()) return;
    // The field is cleared before it is unsubscribed, and an empty name keeps the current done
    // field.
    CFieldReference* held = m_doneField;
    m_doneField = nullptr;
    if (held) held->Unsubscribe(this);
    m_doneField = AddValueReference(this, name);
}

void CTaskEntry::AddCompanionItem(const std::string& path) {
    // A null watch is not stored, so the companion count only counts watches that were made.
    if (std::unique_ptr<CFieldWatch> watch = NewFieldWatch(path)) m_companions.push_back(std::move(watch));
}

void CTaskEntry::MarkNotDone() {
    m_done = false;
    // The value reference holds the done mark; false is written with no element given as the
    // source.
    if (CFieldReference* mark = GetValueReference()) mark->SetNumber(false, nullptr);
    if (!m_subTask) return;
    // Only a sub-task passes the mark upward. The nearest enclosing task entry repeats the step,
    // so the mark climbs for as long as each heading is itself a sub-task.
    for (CScreenElement* up = GetParent(); up; up = up->GetParent())
        if (auto* heading = dynamic_cast<CTaskEntry*>(up)) {
            heading->MarkNotDone();
            return;
        }
}

void CTaskEntry::ReleaseBindings() {
    CFieldReference* held = m_doneField;
    m_doneField = nullptr;
    if (held) held->Unsubscribe(this);
    CRowElement::ReleaseBindings();
}

CSeparatorEntry::CSeparatorEntry(CTaskEntry* predecessor) : CTaskEntry(predecessor) {
    SetView(std::make_unique<CTaskView>(this, true));
}

CTaskEntry* GetFirstTaskEntry() {
    return g_firstTask;
}

CTaskEntry* GetLastTaskEntry() {
    return g_lastTask;
}

const std::vector<CTaskEntry*>& GetTaskEntries() {
    return g_tasks;
}

CTaskEntry* GetActiveTask() {
    return g_activeTask;
}

void SetActiveTask(CTaskEntry* task) {
    g_activeTask = task;
}

void ClearTaskList() {
    // Only the named list is emptied; the first, last and active pointers are kept.
    g_tasks.clear();
}

void ResetTaskListForTesting() {
    g_tasks.clear();
    // Unlike ClearTaskList, this also forgets the first, last and active entries.
    g_firstTask = g_lastTask = g_activeTask = nullptr;
}
