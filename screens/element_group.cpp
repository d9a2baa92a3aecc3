/*
 * Group elements that bind to fields and decide whether to show themselves from their children.
 * CBoundGroupElement adds a condition and a source reference to the base bindings; each is
 * released before rebinding and again on teardown. Its Validate walks the children, records
 * whether any is bound and whether any is shown, and hides the whole subtree when bound children
 * are all hidden. Rows collect the first labelled child while validating and pass instruction
 * requests back along the chain of earlier rows. Period groups treat their first two children as
 * the from and to ends, and balance groups keep the first and second registered part.
 */
#include "screens/element_group.h"

#include <algorithm>

#include "screens/element_simple.h"
#include "screens/field_reference.h"
#include "screens/view_kinds.h"

// ---- CBoundGroupElement.

CBoundGroupElement::~CBoundGroupElement() {
    // The qualified call runs this class's own release: the condition and source references are
    // unsubscribed first, then the base bindings.
    CBoundGroupElement::ReleaseBindings();
}

namespace {

// The member is cleared before Unsubscribe runs, so the element never holds a reference that is
// being torn down; a null reference stays null and nothing is called.
void Release(CFieldReference*& reference, CScreenElement* element) {
    CFieldReference* held = reference;
    reference = nullptr;
    if (held) held->Unsubscribe(element);
}

}  // namespace

void CBoundGroupElement::BindCondition(const std::string& name) {
    // An empty name keeps the current binding instead of clearing it.
    if (name.empty()) return;
    // The old reference is released first, so the element is never subscribed twice for the
    // condition.
    Release(m_conditionRef, this);
    m_conditionRef = AddValueReference(this, name);
}

void CBoundGroupElement::BindSource(const std::string& name) {
    if (name.empty()) return;
    Release(m_sourceRef, this);
    m_sourceRef = AddValueReference(this, name);
}

void CBoundGroupElement::ReleaseBindings() {
    Release(m_conditionRef, this);
    Release(m_sourceRef, this);
    // The base release runs last and clears the value, visibility, enabled and recalc references.
    CScreenElement::ReleaseBindings();
}

// hasBinding tells the caller whether this group or any descendant is bound; labelElement is
// passed down unchanged so that a label child can claim it. The result is true when the group ends
// up shown.
bool CBoundGroupElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    // This is set before the visibility check, so a hidden bound group still counts as bound for
    // its parent.
    if (hasBinding && GetValueReference()) *hasBinding = true;
    if (!IsVisible()) {
        HideAll();
        return false;
    }
    bool anyShown = false;
    bool childBinding = false;
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            bool binding = false;
            // Every child is validated even after one has shown, so each child's view is shown or
            // hidden and enabled or disabled.
            if (child->Validate(&binding, labelElement)) anyShown = true;
            childBinding = childBinding || binding;
        }
    }
    if (hasBinding && childBinding) *hasBinding = true;
    // Bound children that are all hidden hide the group, unless it has a
    // visibility of its own.
    const bool shown = anyShown || GetVisibilityReference() || GetChildCount() == 0 || !childBinding;
    // Example: two bound children, both hidden, and no visibility reference give anyShown false
    // and childBinding true, so shown is false and the group hides. A lone unbound label child
    // gives childBinding false, so the group stays shown.
    if (!shown) {
        HideAll();
        return false;
    }
    // Only the group's own view is handled here; the children's views were set during the loop.
    if (CElementView* view = GetOwnView()) {
        view->Show();
        // The view is disabled when its value comes from a rule or when the enabled field is
        // false, which is the same test the base Validate uses.
        if (IsBoundToRule() || (GetEnabledReference() && !GetEnabledReference()->IsTrue()))
            view->Disable();
        else
            view->Enable();
    }
    return true;
}

bool CBoundGroupElement::IsChanged() {
    // A group without a value reference always counts as changed.
    return GetValueReference() ? GetValueReference()->IsChanged() : true;
}

CScreenElement* CBoundGroupElement::GetLabelElement() {
    // A group with its own view hands the question to its parent; a group without a view has no
    // label.
    if (GetOwnView() && GetParent()) return GetParent()->GetLabelElement();
    return nullptr;
}

// ---- Rows, panels, sections.

CRowElement::CRowElement(CRowElement* previousRow) : m_previousRow(previousRow) {
    SetView(std::make_unique<CRowView>(this));
}

void CRowElement::SetRowKind(int kind) {
    // The cast is checked because a subclass can replace the view (task entries do). A view that
    // is not a row view ignores the kind, and the kind then reads back as 0.
    if (auto* view = dynamic_cast<CRowView*>(GetOwnView())) view->SetRowKind(kind);
}

int CRowElement::GetRowKind() const {
    auto* view = dynamic_cast<CRowView*>(GetOwnView());
    return view ? view->GetRowKind() : 0;
}

void CRowElement::DeleteChildren() {
    // This is cleared before the children die, so the row never points at a deleted label.
    m_labelElement = nullptr;
    CBoundGroupElement::DeleteChildren();
}

bool CRowElement::Validate(bool* hasBinding, CScreenElement**) {
    // The slot is cleared on each pass and handed down, so the first shown label with text in this
    // row wins; the caller's slot is ignored.
    m_labelElement = nullptr;
    return CBoundGroupElement::Validate(hasBinding, &m_labelElement);
}

void CRowElement::ShowInstruction() {
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            // Only a direct child that is an instruction toggle with a shown view is clicked, and
            // the first one found ends the search.
            auto* toggle = dynamic_cast<CInstructionToggleElement*>(child);
            if (toggle && toggle->GetOwnView() && toggle->GetOwnView()->IsShown()) {
                toggle->OnClick();
                return;
            }
        }
    }
    // Without such a toggle, the request moves to the previous row and then along that chain; the
    // first row falls back to the base behaviour, which asks its own toggle and then its parents.
    if (m_previousRow)
        m_previousRow->ShowInstruction();
    else
        CBoundGroupElement::ShowInstruction();
}

CPanelElement::CPanelElement() {
    SetView(std::make_unique<CPanelView>(this));
}

void CPanelElement::PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) {
    const int row = child->GetRow();
    // AddChild can copy the layout cursor's column and row into the toggle, so the position is set
    // afterwards. The row is the child's own row and the column is always 0.
    AddChild(toggle, false);
    toggle->SetColumn(0);
    toggle->SetRow(row);
}

bool CPanelElement::Print(CPrintDocument*, int*, int*) {
    // Panels print nothing of their own and report success.
    return true;
}

CSectionElement::CSectionElement(const std::string& name, const std::string& text) : m_name(name), m_text(text) {}

// ---- Distributions and periods.

CBalanceGroupElement::CBalanceGroupElement(int columns, int rows) : m_columns(columns), m_rows(rows) {
    SetView(std::make_unique<CGroupView>(this, false));
}

void CBalanceGroupElement::RegisterPart(CScreenElement* part) {
    // The first call sets the first part; every later call overwrites the second part.
    if (!m_firstPart)
        m_firstPart = part;
    else
        m_secondPart = part;
}

CPeriodGroupElement::CPeriodGroupElement(int columns, int rows) : m_columns(columns), m_rows(rows) {
    SetView(std::make_unique<CGroupView>(this, false));
}

void CPeriodGroupElement::AddChild(CScreenElement* child, bool append) {
    CBoundGroupElement::AddChild(child, append);
    // Only the first two children added become the from and to ends; later children are added but
    // are not tracked.
    if (!m_from)
        m_from = child;
    else if (!m_to)
        m_to = child;
}

bool CPeriodGroupElement::HasValue() {
    // A period has a value only when both ends exist and both ends have values.
    return m_from && m_to && m_from->HasValue() && m_to->HasValue();
}

bool CPeriodGroupElement::IsChanged() {
    // The period counts as changed if either end changed; a missing end counts as unchanged.
    return (m_from && m_from->IsChanged()) || (m_to && m_to->IsChanged());
}
