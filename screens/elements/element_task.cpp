/*
 * Runs the entries of a task list. Validate walks the visible sub-tasks and derives each done
 * state from its condition and the tasks under it. It writes the result to the done field and up
 * through the headings, and it enables or disables the view. Companion fields, read from the
 * screen's ".SUR" item, are watched so that a later change marks a finished, inactive task as not
 * done. While companions are read or checked, the task's own person is selected, and the earlier
 * selection is restored afterwards.
 */
#include "screens/elements/element_task.h"

#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "core/text/tokenizer.h"
#include "gui/control.h"
#include "screens/elements/element_container.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/elements/task_list_registry.h"
#include "screens/elements/view_task.h"

namespace {

// Screen names are short.
constexpr size_t kScreenNameLength = 8;
// A screen with this flag lets the user leave for any task.
constexpr int32_t kScreenFlagNoSave = 4096;
// "Taak %s is niet beschikbaar" and the like.
constexpr int kMessageTaskUnavailable = 1602;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Keys are compared by ASCII letters alone, whatever the process locale.
bool SameKey(const std::string& a, const char* b) {
    // Equal only when both strings end together: "abc" against "ABCD" is false.
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return i == a.size() && !b[i];
}

// Restores the person selection when it goes out of scope.
class PersonSelection {
public:
    // Saves the current selection before switching, so the destructor puts back the earlier one,
    // also on early returns.
    explicit PersonSelection(bool applicant) : m_previous(IsScreenPersonApplicant()) { SelectScreenPerson(applicant); }
    ~PersonSelection() { SelectScreenPerson(m_previous); }
    PersonSelection(const PersonSelection&) = delete;
    PersonSelection& operator=(const PersonSelection&) = delete;

private:
    bool m_previous;
};

}  // namespace

CTaskEntry::CTaskEntry(CTaskEntry* owner) : CRowElement(owner), m_owner(owner) {
    SetView(std::make_unique<CTaskView>(this));
    NoteTaskConstructed(this);
}

CTaskEntry::~CTaskEntry() {
    CTaskEntry::ReleaseBindings();
    ForgetTask(this);
}

void CTaskEntry::SetScreenName(const std::string& name) {
    // Longer names are cut to eight characters before the task is appended and its recalculation
    // is bound.
    m_screenName = name.substr(0, kScreenNameLength);
    AppendTask(this);
    BindRecalc();
}

void CTaskEntry::BindDoneField(const std::string& name) {
    if (name.empty()) return;
    // An earlier done field is released before the new one is bound; an empty name keeps the old
    // one.
    ReleaseReference(m_doneField);
    m_doneField = AddValueReference(this, name);
}

void CTaskEntry::AddCompanionItem(const std::string& path) {
    if (std::unique_ptr<CFieldWatch> watch = NewFieldWatch(path)) m_companions.push_back(std::move(watch));
}

std::string CTaskEntry::CompanionKey() const {
    // Record path "r", applicant true and screen "S1" give "r:0:S1".
    return m_recordPath + (m_applicant ? ":0:" : ":1:") + m_screenName;
}

void CTaskEntry::ReadCompanionList() {
    if (!GetValueReference() && !m_doneField) return;
    if (m_screenName.empty()) return;
    CTokenizer tokens;
    if (!tokens.OpenItem((m_screenName + ".SUR").c_str(), "SCR")) return;
    // The old companions are dropped only after the item opened, so a missing item keeps them.
    m_companions.clear();
    // Paths through "aangifte" name the task's own person.
    PersonSelection person(m_applicant);
    const std::string key = CompanionKey();
    // Blocks of: key "{" paths "}". Anything else ends the reading.
    while (tokens.NextToken() == TokenString) {
        // The paths of every block are read, but only those of the block whose key matches are
        // kept.
        const bool ours = SameKey(key, tokens.TokenText());
        if (tokens.NextToken() != TokenOpenBrace) return;
        int token = TokenEnd;
        while ((token = tokens.NextToken()) == TokenString)
            if (ours) AddCompanionItem(tokens.TokenText());
        // A block not closed by "}" stops the reading; the companions added so far stay.
        if (token != TokenCloseBrace) return;
    }
}

void CTaskEntry::UpdateTaskState(bool afterChange) {
    if (m_companions.empty()) return;
    PersonSelection person(m_applicant);
    // After a change, the watches are read only for a task that is done or active.
    if (afterChange && !m_done && !IsActive()) return;
    bool changed = false;
    for (const std::unique_ptr<CFieldWatch>& watch : m_companions) {
        // Without afterChange, each watch is cleared before it is read.
        if (!afterChange) watch->Clear();
        // Every watch reads, so each baseline follows its field.
        if (watch->HasChanged()) changed = true;
    }
    // Only a done task that is not the active one loses its done state.
    if (afterChange && changed && m_done && !IsActive()) {
        m_done = false;
        // Written past the element's store: a store would also take the
        // active screen's own tick.
        if (CFieldReference* mark = GetValueReference()) mark->SetNumber(false, this);
    }
}

void CTaskEntry::Activate() {
    CTaskEntry* previous = GetActiveTask();
    // The previous active task is deselected before this one becomes active and is selected.
    if (previous && previous != this && previous->GetOwnView()) previous->GetOwnView()->Deselect();
    SetActiveTask(this);
    if (CElementView* view = GetOwnView()) view->Select();
    RecordTaskActivation(this);
}

bool CTaskEntry::IsCollapsed() const {
    CTaskEntry* active = GetActiveTask();
    if (!active) return true;
    if (active == this) return false;
    // A heading stays open when the active task is its sub-task, or a sub-task of one of its
    // sub-tasks.
    if (active->IsSubTask()) {
        CScreenElement* parent = active->GetParent();
        if (parent == this) return false;
        if (parent && parent->GetParent() == this) return false;
    }
    return true;
}

void CTaskEntry::MarkNotDone() {
    m_done = false;
    if (CFieldReference* mark = GetValueReference()) mark->SetNumber(false, nullptr);
    // The not-done mark runs up through every heading above.
    if (CTaskEntry* heading = GetHeading()) heading->MarkNotDone();
}

bool CTaskEntry::IsDoneConditionTrue() {
    CFieldReference* condition = GetValueReference();
    return condition && condition->IsTrue();
}

CTaskEntry* CTaskEntry::GetHeading() const {
    // Only a sub-task has a heading, and only when its parent is a task entry.
    return m_subTask ? dynamic_cast<CTaskEntry*>(GetParent()) : nullptr;
}

void CTaskEntry::SetDoneChain(bool done) {
    if (m_doneField) m_doneField->SetNumber(done, nullptr);
    // Only a task that is not done takes its heading with it.
    if (!done)
        if (CTaskEntry* heading = GetHeading()) heading->SetDoneChain(false);
}

void CTaskEntry::ShowDoneState() {
    if (CElementView* view = GetOwnView())
        if (CControl* control = view->GetControl()) control->SetModified(m_done);
}

bool CTaskEntry::Validate(bool* hasBinding, CScreenElement** /*labelElement*/) {
    // A binding is reported even when the entry turns out hidden.
    if (hasBinding && GetValueReference()) *hasBinding = true;
    if (!IsVisible()) {
        HideAll();
        return false;
    }
    bool done = IsDoneConditionTrue();
    bool anyVisible = false;
    bool allDone = true;
    if (ElementList* children = GetChildren()) {
        const bool collapsed = IsCollapsed();
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            auto* sub = dynamic_cast<CTaskEntry*>(child);
            if (!sub) continue;
            CElementView* view = sub->GetOwnView();
            if (!sub->IsVisible()) {
                // Hidden sub-tasks count neither as visible nor as not done.
                sub->HideAll();
                continue;
            }
            if (collapsed) {
                // Its own sub-tasks go with it, or they would stay on
                // screen under a folded heading.
                sub->HideAll();
            } else {
                if (view) view->Show();
                // Only an unfolded sub-task with children validates its own level.
                if (sub->HasChildren()) sub->Validate(nullptr, nullptr);
            }
            anyVisible = true;
            bool subDone = sub->IsDoneConditionTrue();
            // A sub-task is done only when its own condition and each task directly under it hold:
            // conditions true, true and false give not done.
            if (ElementList* grandChildren = sub->GetChildren()) {
                CPointerListIterator<CScreenElement> below(*grandChildren);
                while (CScreenElement* element = below.Next())
                    if (auto* task = dynamic_cast<CTaskEntry*>(element); task && !task->IsDoneConditionTrue())
                        subDone = false;
            }
            sub->m_done = subDone;
            sub->ShowDoneState();
            if (!subDone) allDone = false;
        }
    }
    m_heading = anyVisible;
    // With no visible sub-task, the entry's own condition alone decides; otherwise any sub-task
    // that is not done makes the entry not done.
    if (anyVisible && !allDone) done = false;
    m_done = done;
    SetDoneChain(done);
    ShowDoneState();
    if (CElementView* view = GetOwnView()) {
        view->Show();
        CFieldReference* enabled = GetEnabledReference();
        // The active task is never disabled, even when its enabled condition fails.
        if (!IsActive() && enabled && !enabled->IsTrue())
            view->Disable();
        else
            view->Enable();
    }
    return true;
}

void CTaskEntry::Refresh() {
    CElementView* view = GetOwnView();
    if (view && !IsActive()) {
        const bool usable = IsVisible() && IsEnabled();
        // A hidden view is only ever enabled here, never disabled.
        if (view->IsShown()) {
            if (usable)
                view->Enable();
            else
                view->Disable();
        } else if (usable) {
            view->Enable();
        }
    }
    CRowElement::Refresh();
}

bool CTaskEntry::OnClick() {
    CElementContainer* top = GetTopContainer();
    CPageBase* screen = top ? top->GetScreenPage() : nullptr;
    // On a screen with the no-save flag, every task can be chosen, including hidden or disabled
    // ones.
    const bool anyTask = screen && (screen->GetScreenFlags() & kScreenFlagNoSave) != 0;
    CFieldReference* enabled = GetEnabledReference();
    if (!anyTask && (!IsVisible() || (enabled && !enabled->IsTrue()))) {
        const char* text = NumberedMessageText(kMessageTaskUnavailable);
        // The text's placeholder takes the task's caption; a missing text is treated as empty.
        ShowMessageNow(MessageKindWarning, ReplacePlaceholder(text ? text : "", GetViewCaption()), this,
                       MessageButtonsOk);
        return false;
    }
    if (IsActive()) return true;
    // Switching to the task is left to the parent; an entry without a parent answers false.
    return GetParent() ? GetParent()->OnChildChanged(this) : false;
}

void CTaskEntry::Reset() {
    m_done = false;
    CRowElement::Reset();
}

void CTaskEntry::ReleaseBindings() {
    ReleaseReference(m_doneField);
    CRowElement::ReleaseBindings();
}

CSeparatorEntry::CSeparatorEntry(CTaskEntry* owner) : CTaskEntry(owner) {
    // Sets a separator view after the base constructor has set the task view.
    SetView(std::make_unique<CSeparatorView>(this));
}
