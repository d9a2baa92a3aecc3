/*
 * The base screen element: a tree node that owns its children, its view, optional message and
 * event lists, an instruction toggle and a layout cursor, and holds up to four field references
 * (value, visibility, enabled and recalc). Validation walks the tree and shows, hides, enables or
 * disables views from those references. Event firing visits children in order and stops as soon as
 * the running element or the child generation changes. Focus moves search the tree in either
 * direction and skip the subtrees of hidden views. Stores go through the value reference, then
 * mark the active task not done and notify the parent.
 */
#include "screens/elements/element.h"

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/value/wipe.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"

namespace {

// Without an environment, only "@@" counts as a placeholder.
bool TextHasPlaceholders(const std::string& text) {
    if (HasEnvironment()) return GetEnvironment()->HasPlaceholders(text);
    return text.find("@@") != std::string::npos;
}

}  // namespace

CScreenElement::CScreenElement() = default;

CScreenElement::~CScreenElement() {
    // A dying element must not stay the running element, because FireEvent compares against it
    // after each child.
    if (GetRunningElement() == this) SetRunningElement(nullptr);
    // Leaving the parent's list keeps the parent's loops from ever reaching a deleted child.
    if (m_parent) m_parent->DetachChild(this);
    DeleteOwnedParts();
    m_view.reset();
    m_cursor.reset();
    m_labelText.reset();
}

void CScreenElement::DeleteOwnedParts() {
    DeleteChildList();
    // The toggle's owner is cleared before the delete, so the toggle's destructor does not call
    // back into this element while it is being torn down.
    if (m_toggle) {
        CInstructionToggleElement* toggle = m_toggle;
        m_toggle = nullptr;
        toggle->SetOwnerElement(nullptr);
        delete toggle;
    }
    m_messages.reset();
    m_events.reset();
    // Called from the destructor, this resolves to the base version; derived destructors release
    // their own references first.
    ReleaseBindings();
}

void CScreenElement::DetachChild(CScreenElement* child) {
    if (m_children) m_children->Remove(child);
    // The child's parent is cleared even when there is no list to remove it from.
    child->m_parent = nullptr;
}

void CScreenElement::DeleteChildList() {
    if (!m_children) return;
    // Each child leaves the list as it dies.
    while (CScreenElement* child = m_children->GetFirst()) delete child;
    m_children.reset();
}

// ---- Tree.

void CScreenElement::AddChild(CScreenElement* child, bool append) {
    if (!child) return;
    if (!m_children) m_children = std::make_unique<ElementList>();
    // When append is false the child goes first; a child added to an empty list is appended either
    // way.
    if (append || m_children->GetCount() == 0)
        m_children->Append(child);
    else
        m_children->InsertBefore(child, m_children->GetFirst());
    child->m_parent = this;
    // With a layout cursor, the child takes the cursor's current column, row and colours and loses
    // any it had before.
    if (m_cursor) {
        child->m_column = m_cursor->GetColumn();
        child->m_row = m_cursor->GetRow();
        child->m_colourKind = m_cursor->GetColourKind();
        child->m_colourValue = m_cursor->GetColourValue();
    }
}

bool CScreenElement::HasChildren() const {
    // This stays true after DeleteChildren, which empties the list but keeps it.
    return m_children != nullptr;
}

ElementList* CScreenElement::GetChildren() {
    return m_children.get();
}

int CScreenElement::GetChildCount() const {
    return m_children ? m_children->GetCount() : 0;
}

void CScreenElement::DeleteChildren() {
    // Raising the generation lets a FireEvent loop that is walking these children notice that they
    // were replaced.
    ++m_childGeneration;
    if (m_children) {
        while (CScreenElement* child = m_children->GetFirst()) delete child;
    }
    if (m_view) m_view->DestroyControl();
    if (m_cursor) m_cursor->Reset();
    if (m_events) m_events->DeleteChildren();
    if (m_messages) m_messages->DeleteChildren();
}

bool CScreenElement::CreateControls() {
    CGuiSystem* gui = GetGuiSystem();
    if (m_view) {
        m_view->Create();
        // Creation stops at the first view that leaves a GUI error, and later siblings are not
        // created.
        if (gui && gui->GetLastError() != GuiErrorNone) return false;
    }
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next())
            if (!child->CreateControls()) return false;
    }
    if (m_messages) return m_messages->CreateControls();
    return true;
}

void CScreenElement::DestroyControls() {
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next()) child->DestroyControls();
    }
    if (m_messages) m_messages->DestroyControls();
    if (m_view) m_view->DestroyControl();
}

void CScreenElement::Refresh() {
    if (m_view) m_view->MarkCaptionStale();
    if (!m_children) return;
    CPointerListIterator<CScreenElement> it(*m_children);
    while (CScreenElement* child = it.Next()) child->Refresh();
}

// Unlike the group version, the base validation ignores what each child returns and does not pass
// child bindings up.
bool CScreenElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    if (hasBinding && m_valueRef) *hasBinding = true;
    if (!IsVisible()) {
        HideAll();
        return false;
    }
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next()) {
            bool childBinding = false;
            child->Validate(&childBinding, labelElement);
        }
    }
    if (m_view) {
        m_view->Show();
        // The view is disabled when its value comes from a rule or when the enabled field is
        // false; otherwise a visible element is enabled.
        if (m_boundToRule || (m_enabledRef && !m_enabledRef->IsTrue()))
            m_view->Disable();
        else
            m_view->Enable();
    }
    return true;
}

bool CScreenElement::RaiseMessages() {
    // Only an element whose own view is hidden raises nothing; an element without a view still
    // checks its children.
    if (m_view && !m_view->IsShown()) return false;
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next())
            if (child->RaiseMessages() && HighestMessageKind() == MessageKindError) return true;
    }
    // Text that fails validation moves the focus here and counts as raised.
    if (!ValidateText(nullptr)) {
        if (m_view) m_view->TakeFocus();
        return true;
    }
    return m_messages ? m_messages->Validate(nullptr, nullptr) : false;
}

bool CScreenElement::FireEvent(int code) {
    // A hidden element skips an event and reports success, except for save and init events, which
    // reach hidden parts too.
    if (m_view && code != ScreenEventSave && code != ScreenEventInit && !m_view->IsShown()) return true;
    if (m_children) {
        CScreenElement* previous = GetRunningElement();
        SetRunningElement(this);
        const unsigned generation = m_childGeneration;
        for (int i = 0;; ++i) {
            // The child is looked up by position on each round, so the list is read afresh after a
            // child's action changes it.
            CScreenElement* child = m_children->GetAt(i);
            if (!child) break;
            const bool passed = child->FireEvent(code);
            // An action that replaced the screen may have deleted this
            // element: once it is no longer running, touch nothing of it.
            if (GetRunningElement() != this) return true;
            // A changed generation means DeleteChildren ran during the event and the old children
            // are gone.
            if (m_childGeneration != generation) return true;
            if (!passed) {
                // A failing child stops the walk, and the previous running element is restored
                // before false is returned.
                SetRunningElement(previous);
                return false;
            }
        }
        SetRunningElement(previous);
    }
    // The element's own events run only after every child has passed.
    return m_events ? m_events->FireEvent(code) : true;
}

bool CScreenElement::IsVisible() {
    // The visibility field wins, then the value field's active state; an unbound element is
    // visible.
    if (m_visibilityRef) return m_visibilityRef->IsTrue();
    if (m_valueRef) return m_valueRef->IsActive();
    return true;
}

bool CScreenElement::IsEnabled() {
    if (m_enabledRef) return m_enabledRef->IsTrue();
    // Without an enabled field, an element is enabled exactly when it is visible.
    return IsVisible();
}

bool CScreenElement::HasValue() {
    return m_valueRef && m_valueRef->HasValue();
}

bool CScreenElement::IsChanged() {
    return m_valueRef && m_valueRef->IsChanged();
}

void CScreenElement::HideAll() {
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next()) child->HideAll();
    }
    if (m_view) m_view->Hide();
}

void CScreenElement::ShowInstruction() {
    // The request climbs the parent chain until an element with a shown toggle clicks it; if the
    // root has none, nothing happens.
    if (m_toggle && m_toggle->GetOwnView() && m_toggle->GetOwnView()->IsShown())
        m_toggle->OnClick();
    else if (m_parent)
        m_parent->ShowInstruction();
}

CElementView* CScreenElement::GetView() {
    if (m_view) return m_view.get();
    // An element without a view uses the nearest ancestor's view.
    return m_parent ? m_parent->GetView() : nullptr;
}

CScreenElement* CScreenElement::GetLabelElement() {
    return nullptr;
}

CLayoutCursor* CScreenElement::GetLayoutCursor() {
    // The cursor is made on first use and kept for later calls.
    if (!m_cursor) m_cursor = std::make_unique<CLayoutCursor>();
    return m_cursor.get();
}

void CScreenElement::SetColumn(int column) {
    m_column = column;
}

int CScreenElement::GetColumn() const {
    return m_column;
}

void CScreenElement::SetColour(int32_t kind, uint32_t value) {
    m_colourKind = kind;
    m_colourValue = value;
}

void CScreenElement::SetDecimals(int) {}
void CScreenElement::SetMaxLength(int) {}
void CScreenElement::SetCharClass(int) {}
void CScreenElement::SetWidth(int) {}

void CScreenElement::SetExplanationIndex(int32_t index) {
    m_explanationIndex = index;
}

int32_t CScreenElement::GetExplanationIndex(bool askParent) {
    // Zero means unset. Example: an element with 0 whose parent has 5 returns 5 when askParent is
    // true; an unset chain up to the root returns -1.
    if (m_explanationIndex != 0) return m_explanationIndex;
    if (askParent && m_parent) return m_parent->GetExplanationIndex(true);
    return -1;
}

void CScreenElement::SetStyle(uint8_t style) {
    m_style = style;
}

uint8_t CScreenElement::GetStyle() const {
    return m_style;
}

// ---- Clicks, values and storing.

bool CScreenElement::OnClick() {
    // A click is reported to the parent as a change of this element.
    return OnChildChanged(this);
}

bool CScreenElement::OnButton(int) {
    return true;
}

bool CScreenElement::OnChildChanged(CScreenElement* child) {
    // The change bubbles up to the root, which accepts it.
    return m_parent ? m_parent->OnChildChanged(child) : true;
}

bool CScreenElement::ValidateText(const std::string* text) {
    return m_parent ? m_parent->ValidateText(text) : true;
}

bool CScreenElement::StoreText() {
    return ValidateText(nullptr);
}

// ---- Focus and traversal.

bool CScreenElement::CanTakeFocus(CScreenElement* element) {
    CElementView* view = element->GetOwnView();
    return view && view->CanFocus();
}

bool CScreenElement::IsNotShown(CScreenElement* element) {
    CElementView* view = element->GetOwnView();
    return !view || !view->IsShown();
}

bool CScreenElement::IsHiddenView(CScreenElement* element) {
    CElementView* view = element->GetOwnView();
    // Unlike IsNotShown, this does not treat an element without a view as hidden, so sections are
    // searched.
    return view && !view->IsShown();
}

// The focus moves skip the subtrees of hidden views only: an element without
// a view of its own (a section) does not hide the fields inside it.
CScreenElement* CScreenElement::FocusNext(CScreenElement* from) {
    // A given start element runs the search from its own position.
    if (from) return from->FocusNext(nullptr);
    CScreenElement* target = FindNext(nullptr, CanTakeFocus, IsHiddenView);
    // The search can end on the root or on an element that does not qualify, so focus is taken
    // only by an accepted element that has its own view.
    if (target && target->GetOwnView() && CanTakeFocus(target)) target->GetOwnView()->TakeFocus();
    return target;
}

CScreenElement* CScreenElement::FocusPrevious(CScreenElement* from) {
    if (from) return from->FocusPrevious(nullptr);
    CScreenElement* target = FindPrevious(nullptr, CanTakeFocus, IsHiddenView);
    if (target && target->GetOwnView() && CanTakeFocus(target)) target->GetOwnView()->TakeFocus();
    return target;
}

// With from null the search starts inside this element at its first child; an element with no
// children or a skipped element hands over to its parent. With from given, the search looks for
// the sibling after from.
CScreenElement* CScreenElement::FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) {
    if (!from) {
        if (GetChildCount() == 0 || (skip && skip(this)))
            return m_parent ? m_parent->FindNext(this, accept, skip) : this;
        CScreenElement* first = m_children->GetFirst();
        if (!accept || accept(first)) return first;
        return first->FindNext(nullptr, accept, skip);
    }
    if (skip && skip(this)) return m_parent ? m_parent->FindNext(this, accept, skip) : nullptr;
    CScreenElement* next = nullptr;
    bool found = false;
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next()) {
            if (found) {
                next = child;
                break;
            }
            // found records that the previous child was from, so the next round takes the sibling
            // after it.
            found = child == from;
        }
    }
    if (next) {
        if (!accept || accept(next)) return next;
        // A rejected sibling is searched inside, and then past it through its parents.
        return next->FindNext(nullptr, accept, skip);
    }
    // With no later sibling, the search moves up one level.
    if (m_parent) return m_parent->FindNext(this, accept, skip);
    // The end of the tree: stay on from when it qualifies. Going back inside
    // from would only search what was searched already.
    return accept && !accept(from) ? nullptr : from;
}

CScreenElement* CScreenElement::FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) {
    // Starting with from null, the previous element lies before this one, so the parent is asked.
    if (!from) return m_parent ? m_parent->FindPrevious(this, accept, skip) : this;
    if (skip && skip(this)) return m_parent ? m_parent->FindPrevious(this, accept, skip) : nullptr;
    CScreenElement* before = nullptr;
    if (m_children) {
        CPointerListIterator<CScreenElement> it(*m_children);
        while (CScreenElement* child = it.Next()) {
            // before ends as the sibling just before from, or null when from is first.
            if (child == from) break;
            before = child;
        }
    }
    if (before) {
        // The deepest last element of the preceding sibling comes just before from; the descent
        // stops at a skipped element without entering it.
        CScreenElement* candidate = before->FindLastDescendant(skip);
        if (!accept || accept(candidate)) return candidate;
        return candidate->FindPrevious(nullptr, accept, skip);
    }
    // With no earlier sibling, the parent itself is the previous element.
    if (!accept || accept(this)) return this;
    if (m_parent) return m_parent->FindPrevious(this, accept, skip);
    return accept && !accept(from) ? nullptr : from;
}

namespace {

// A wrapping search restarts once; a second restart means nothing qualifies.
int g_wrapDepth = 0;

struct WrapGuard {
    WrapGuard() { ++g_wrapDepth; }
    ~WrapGuard() { --g_wrapDepth; }
};

}  // namespace

CScreenElement* CScreenElement::FindNextWrapping(CScreenElement* from, ElementTest accept, ElementTest skip) {
    if (from && IsLastChild(from)) {
        // A restart that happens inside another restart gives up, so a tree where nothing
        // qualifies does not loop forever.
        if (g_wrapDepth > 0) return nullptr;
        WrapGuard guard;
        // From this element's last child, the search restarts at its first descendant instead of
        // climbing.
        return CScreenElement::FindNext(nullptr, accept, skip);
    }
    return CScreenElement::FindNext(from, accept, skip);
}

CScreenElement* CScreenElement::FindPreviousWrapping(CScreenElement* from, ElementTest accept, ElementTest skip) {
    if (from && IsFirstChild(from)) {
        if (g_wrapDepth > 0) return nullptr;
        WrapGuard guard;
        // Wrapping backwards starts at this element's deepest last descendant.
        CScreenElement* candidate = FindLastDescendant(skip);
        if (!accept || accept(candidate)) return candidate;
        return candidate->FindPrevious(nullptr, accept, skip);
    }
    return CScreenElement::FindPrevious(from, accept, skip);
}

CScreenElement* CScreenElement::FindLastDescendant(ElementTest stop) {
    if (GetChildCount() == 0) return this;
    CScreenElement* last = m_children->GetLast();
    // A stop element is returned without entering it.
    if (stop && stop(last)) return last;
    return last->FindLastDescendant(stop);
}

bool CScreenElement::IsFirstChild(CScreenElement* child) {
    if (child) return m_children && m_children->GetFirst() == child;
    // Without a child argument, this asks whether this element is first at every level up; the
    // root counts as first.
    return m_parent ? m_parent->IsFirstChild(this) : true;
}

bool CScreenElement::IsLastChild(CScreenElement* child) {
    if (child) return m_children && m_children->GetLast() == child;
    return m_parent ? m_parent->IsLastChild(this) : true;
}

bool CScreenElement::Contains(CScreenElement* element) {
    // With a null element, the answer is true only when this element has a parent.
    if (!element) return m_parent != nullptr;
    // The walk starts at the element's parent, so an element never contains itself.
    for (CScreenElement* up = element->m_parent; up; up = up->m_parent)
        if (up == this) return true;
    return false;
}

// ---- Printing, resets, bindings.

bool CScreenElement::Print(CPrintDocument*, int*, int*) {
    // The base prints nothing and reports false; panels override this to report true.
    return false;
}

void CScreenElement::Reset() {
    if (!m_children) return;
    CPointerListIterator<CScreenElement> it(*m_children);
    while (CScreenElement* child = it.Next()) child->Reset();
}

void CScreenElement::ReleaseReference(CFieldReference*& reference) {
    CFieldReference* held = reference;
    reference = nullptr;
    if (held) held->Unsubscribe(this);
}

void CScreenElement::ReleaseBindings() {
    ReleaseReference(m_valueRef);
    ReleaseReference(m_visibilityRef);
    ReleaseReference(m_enabledRef);
    ReleaseReference(m_recalcRef);
    // The rule flag belongs to the value reference, so it is cleared along with it.
    m_boundToRule = false;
}

CMessageList* CScreenElement::GetMessageList() {
    if (!m_messages) {
        m_messages = std::make_unique<CMessageList>();
        m_messages->m_parent = this;
    }
    return m_messages.get();
}

CInstructionToggleElement* CScreenElement::CreateInstructionToggle() {
    // An element has at most one toggle, and later calls return the same one.
    if (m_toggle) return m_toggle;
    m_toggle = new CInstructionToggleElement();
    m_toggle->SetOwnerElement(this);
    if (m_parent) m_parent->PlaceChild(this, m_toggle);
    return m_toggle;
}

CInstructionToggleElement* CScreenElement::GetInstructionToggle() {
    return m_toggle;
}

void CScreenElement::PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) {
    if (!m_parent) return;
    const int row = m_row;
    m_row += child->GetRow();
    // Example: a child at row 2 inside a group at row 3 reaches the group's parent with the
    // group's row at 5; the row goes back to 3 afterwards. Panels end the climb by placing the
    // toggle.
    m_parent->PlaceChild(this, toggle);
    m_row = row;
}

CEventList* CScreenElement::GetEventList() {
    if (!m_events) {
        m_events = std::make_unique<CEventList>();
        m_events->m_parent = this;
    }
    return m_events.get();
}

// ---- Bindings.

void CScreenElement::BindValue(const std::string& name) {
    if (name.empty()) return;
    ReleaseReference(m_valueRef);
    // The flag is cleared before rebinding, so it stays false when no reference results.
    m_boundToRule = false;
    m_valueRef = AddValueReference(this, name);
    m_boundToRule = m_valueRef && m_valueRef->GetMemberKind() == MemberKindRule;
}

void CScreenElement::BindVisibility(const std::string& name) {
    if (name.empty()) return;
    ReleaseReference(m_visibilityRef);
    m_visibilityRef = AddVisibilityReference(this, name);
}

void CScreenElement::BindEnabled(const std::string& name) {
    if (name.empty()) return;
    ReleaseReference(m_enabledRef);
    m_enabledRef = AddEnabledReference(this, name);
}

void CScreenElement::BindRecalc() {
    // There is no empty-name guard here, and each call replaces the recalc reference.
    ReleaseReference(m_recalcRef);
    m_recalcRef = AddRecalcReference(this);
}

void CScreenElement::SetValueReference(CFieldReference* reference) {
    ReleaseReference(m_valueRef);
    m_valueRef = reference;
    m_boundToRule = reference && reference->GetMemberKind() == MemberKindRule;
}

void CScreenElement::SetView(std::unique_ptr<CElementView> view) {
    m_view = std::move(view);
}

void CScreenElement::SetText(const std::string& text) {
    const bool placeholders = TextHasPlaceholders(text);
    // Placeholder text subscribes the element to recalculation even when it has no view, and the
    // view keeps the text as a template.
    if (placeholders) BindRecalc();
    if (!m_view) return;
    if (placeholders)
        m_view->SetTemplateCaption(text);
    else
        m_view->SetCaption(text);
}

std::string CScreenElement::GetViewCaption() {
    return m_view ? m_view->GetCaption() : std::string();
}

namespace {

// After a successful store: the active task needs revisiting unless the
// field is an unsaved one, and the parent hears of the change.
void AfterStore(CScreenElement* element, CFieldReference* reference, bool notifyParent) {
    // Unsaved fields leave the active task alone.
    if (reference->GetMemberKind() != MemberKindUnsavedField) {
        CTaskEntry* task = GetActiveTask();
        // A store made by the active task itself does not reopen that task.
        if (task && task != element) task->MarkNotDone();
    }
    if (notifyParent && element->GetParent()) element->GetParent()->OnChildChanged(element);
}

}  // namespace

bool CScreenElement::StoreThroughReference(const std::string& text, bool notifyParent) {
    if (!m_valueRef) return false;
    CFieldReference* reference = m_valueRef;
    if (reference->SetText(text, this)) {
        AfterStore(this, reference, notifyParent);
        return true;
    }
    // The held value may be a PIN: the copy is wiped once compared.
    std::string held(std::string_view(reference->GetText()));
    if (m_view) m_view->ToStoredText(held);
    const bool same = held == text;
    WipeText(held);
    return same;
}

bool CScreenElement::SetBoolean(bool value, bool notifyParent) {
    if (!m_valueRef) return false;
    CFieldReference* reference = m_valueRef;
    // A failed numeric store counts as success when the field already holds the same value.
    if (!reference->SetNumber(value, this)) return reference->IsTrue() == value;
    AfterStore(this, reference, notifyParent);
    return true;
}

CFieldReference* CScreenElement::FindBoundAncestor() {
    // The search starts at this element itself, so its own value reference wins over an
    // ancestor's.
    for (CScreenElement* e = this; e; e = e->m_parent)
        if (e->m_valueRef) return e->m_valueRef;
    return nullptr;
}

CFieldReference* CScreenElement::FindEnabledAncestor() {
    for (CScreenElement* e = this; e; e = e->m_parent)
        if (e->m_enabledRef) return e->m_enabledRef;
    return nullptr;
}

void CScreenElement::SetLabelText(const std::string& text) {
    m_labelText = std::make_unique<std::string>(text);
}

std::string CScreenElement::GetLabelText() {
    // Explicit label text wins; otherwise the caption of the nearest ancestor's label element is
    // used, or an empty string.
    if (m_labelText) return *m_labelText;
    CScreenElement* label = FindLabelSource();
    return label ? label->GetViewCaption() : std::string();
}

CScreenElement* CScreenElement::FindLabelSource() {
    if (m_labelText) return nullptr;
    for (CScreenElement* up = m_parent; up; up = up->m_parent)
        if (CScreenElement* label = up->GetLabelElement()) return label;
    return nullptr;
}

void CScreenElement::RefreshControl() {
    // Only a view whose control has been created is refreshed.
    if (m_view && m_view->GetControl()) m_view->GetControl()->RefreshAll();
}
