/*
 * Composite screen elements built on a bound group, which holds condition and source references
 * beside the element's own bindings and decides its visibility from its children during Validate.
 * Rows collect the label element their children report while validating, and pass instruction
 * requests back through earlier rows. A balance group keeps its two registered parts summing to
 * its bound total: Validate clears stored parts that no longer add up, and Rebalance derives the
 * other part from an edit and stores both. A period group takes its first two added children as
 * from and to dates and refuses a from date after the to date.
 */
#include "screens/elements/element_group.h"

#include <algorithm>

#include <cmath>
#include <cstdint>

#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/value/value.h"
#include "gui/control.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_input.h"
#include "screens/elements/view_kinds.h"

// ---- CBoundGroupElement.

CBoundGroupElement::~CBoundGroupElement() {
    // The qualified call runs this class's release even where a derived class overrides it,
    // dropping the condition and source references before the base bindings.
    CBoundGroupElement::ReleaseBindings();
}

void CBoundGroupElement::BindCondition(const std::string& name) {
    if (name.empty()) return;
    // Rebinding drops the earlier reference first, so at most one condition reference is held; an
    // empty name keeps the old binding.
    ReleaseReference(m_conditionRef);
    m_conditionRef = AddValueReference(this, name);
}

void CBoundGroupElement::BindSource(const std::string& name) {
    if (name.empty()) return;
    ReleaseReference(m_sourceRef);
    m_sourceRef = AddValueReference(this, name);
}

void CBoundGroupElement::ReleaseBindings() {
    ReleaseReference(m_conditionRef);
    ReleaseReference(m_sourceRef);
    CScreenElement::ReleaseBindings();
}

namespace {

// Labels and explanation toggles only accompany fields, so Validate counts them apart from other
// shown children.
bool GoesWithFields(CScreenElement* element) {
    return dynamic_cast<CLabelElement*>(element) || dynamic_cast<CInstructionToggleElement*>(element);
}

}  // namespace

bool CBoundGroupElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    // The own value reference is reported before the visibility check, so even a hidden group
    // tells its caller it is bound.
    if (hasBinding && GetValueReference()) *hasBinding = true;
    // A hidden group hides its whole subtree and does not validate its children.
    if (!IsVisible()) {
        HideAll();
        return false;
    }
    bool anyShown = false;
    bool anyLabelShown = false;
    bool childBinding = false;
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            bool binding = false;
            // A label or an explanation toggle only goes with the fields
            // beside it: alone it keeps no group shown.
            if (child->Validate(&binding, labelElement)) {
                if (GoesWithFields(child))
                    anyLabelShown = true;
                else
                    anyShown = true;
            }
            // A child's binding counts whether or not that child is shown.
            childBinding = childBinding || binding;
        }
    }
    if (hasBinding && childBinding) *hasBinding = true;
    // Bound children that are all hidden hide the group, the labels beside
    // them included, unless it has a visibility of its own. Without bound
    // children a shown label keeps it; with every child hidden (a heading
    // out of use) it would only leave an empty band.
    const bool shown = anyShown || GetVisibilityReference() || GetChildCount() == 0 || (!childBinding && anyLabelShown);
    if (!shown) {
        HideAll();
        return false;
    }
    if (CElementView* view = GetOwnView()) {
        view->Show();
        // A rule binding or an enabled reference that is false disables the view; without an
        // enabled reference it stays enabled.
        if (IsBoundToRule() || (GetEnabledReference() && !GetEnabledReference()->IsTrue()))
            view->Disable();
        else
            view->Enable();
    }
    return true;
}

bool CBoundGroupElement::IsChanged() {
    // Without a value reference the group always counts as changed.
    return GetValueReference() ? GetValueReference()->IsChanged() : true;
}

CScreenElement* CBoundGroupElement::GetLabelElement() {
    // Only a group with a view of its own defers to its parent; a group without one answers null.
    if (GetOwnView() && GetParent()) return GetParent()->GetLabelElement();
    return nullptr;
}

// ---- Rows, panels, sections.

CRowElement::CRowElement(CRowElement* previousRow) : m_previousRow(previousRow) {
    // The row view is made here so that the row kind calls have a view to reach; without a row
    // view the kind reads as 0.
    SetView(std::make_unique<CRowView>(this));
}

void CRowElement::SetRowKind(int kind) {
    if (auto* view = dynamic_cast<CRowView*>(GetOwnView())) view->SetRowKind(kind);
}

int CRowElement::GetRowKind() const {
    auto* view = dynamic_cast<CRowView*>(GetOwnView());
    return view ? view->GetRowKind() : 0;
}

void CRowElement::DeleteChildren() {
    // Cleared before the children go, so the label pointer never refers to a deleted child.
    m_labelElement = nullptr;
    CBoundGroupElement::DeleteChildren();
}

bool CRowElement::Validate(bool* hasBinding, CScreenElement**) {
    // The caller's label slot is ignored: each validation restarts the row's own label element and
    // lets the children fill it.
    m_labelElement = nullptr;
    return CBoundGroupElement::Validate(hasBinding, &m_labelElement);
}

void CRowElement::ShowInstruction() {
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            auto* toggle = dynamic_cast<CInstructionToggleElement*>(child);
            // Only a toggle whose view is shown counts; the first such toggle is clicked and the
            // search ends.
            if (toggle && toggle->GetOwnView() && toggle->GetOwnView()->IsShown()) {
                toggle->OnClick();
                return;
            }
        }
    }
    // Without a shown toggle the request moves to earlier rows; the first row falls back to the
    // group's default.
    if (m_previousRow)
        m_previousRow->ShowInstruction();
    else
        CBoundGroupElement::ShowInstruction();
}

CPanelElement::CPanelElement() {
    SetView(std::make_unique<CPanelView>(this));
}

void CPanelElement::PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) {
    CLayoutCursor* cursor = GetLayoutCursor();
    // The cursor is saved, moved to indent 0 and column 0 of the child's row for the insertion,
    // then restored, so later placement continues where it was.
    const CLayoutCursor saved = *cursor;
    cursor->SetIndent(0);
    cursor->SetColumn(0);
    cursor->SetRow(child->GetRow());
    AddChild(toggle, false);
    *cursor = saved;
}

bool CPanelElement::Print(CPrintDocument*, int*, int*) {
    // Prints nothing and reports success, leaving both counts untouched.
    return true;
}

CSectionElement::CSectionElement(const std::string& name, const std::string& text) : m_name(name), m_text(text) {}

// ---- Distributions and periods.

CBalanceGroupElement::CBalanceGroupElement(int columns, int rows) : m_columns(columns), m_rows(rows) {
    SetView(std::make_unique<CGroupView>(this, false));
}

void CBalanceGroupElement::RegisterPart(CScreenElement* part) {
    // A third registration replaces the second part.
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
    // Every child is added, but only the first two become the from and to dates.
    if (!m_from)
        m_from = child;
    else if (!m_to)
        m_to = child;
}

bool CPeriodGroupElement::HasValue() {
    return m_from && m_to && m_from->HasValue() && m_to->HasValue();
}

bool CPeriodGroupElement::IsChanged() {
    return (m_from && m_from->IsChanged()) || (m_to && m_to->IsChanged());
}

// ---- Balance.

namespace {

// Parts that differ from the total by less than this add up.
constexpr double kEpsilon = 2.220446e-16;
// The message of a text that is no number.
constexpr int kNumberMessage = 1013;
// The period's order messages.
constexpr int kFromAfterTo = 1002;
constexpr int kToBeforeFrom = 1003;

std::string BoundText(CScreenElement* element) {
    CFieldReference* reference = element ? element->GetValueReference() : nullptr;
    // Empty without an element or a value reference.
    return reference ? std::string(std::string_view(reference->GetText())) : std::string();
}

// What the element's control holds, in the form that is stored.
std::string TypedText(CScreenElement* element) {
    CElementView* view = element->GetOwnView();
    if (!view) return std::string();
    std::string text = view->GetCaption();
    view->ToStoredText(text);
    return text;
}

double Number(const std::string& text) {
    return TextToNumber(text, true);
}

bool AddsUp(const std::string& a, const std::string& b, double total) {
    // Both empty adds up and one empty does not. Example: "30" and "70" with total 100 differ by
    // 0, below the epsilon, so they add up.
    if (a.empty() && b.empty()) return true;
    if (a.empty() || b.empty()) return false;
    return std::fabs(Number(a) + Number(b) - total) < kEpsilon;
}

// Puts a number text into the part's control as shown.
void ShowInPart(CScreenElement* part, const std::string& text) {
    CElementView* view = part->GetOwnView();
    if (!view) return;
    // A view with a control gets the text as its label, one without gets it as its caption.
    if (CControl* control = view->GetControl())
        control->SetLabel(text);
    else
        view->SetCaption(text);
}

int DecimalsOf(CScreenElement* part) {
    auto* input = dynamic_cast<CInputElement*>(part);
    // A part that is no input element is formatted without decimals.
    return input ? input->GetInputView()->GetDecimals() : 0;
}

}  // namespace

bool CBalanceGroupElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    CScreenElement* parts[2] = {m_firstPart, m_secondPart};
    // Only checked when both parts exist and are bound.
    if (parts[0] && parts[1] && parts[0]->GetValueReference() && parts[1]->GetValueReference()) {
        const std::string a = BoundText(parts[0]);
        const std::string b = BoundText(parts[1]);
        const double total = Number(BoundText(this));
        if (!AddsUp(a, b, total)) {
            // Only non-empty parts are cleared, so a pair that is already empty stores nothing.
            if (!a.empty()) parts[0]->StoreThroughReference(std::string(), false);
            if (!b.empty()) parts[1]->StoreThroughReference(std::string(), false);
        }
    }
    return CBoundGroupElement::Validate(hasBinding, labelElement);
}

bool CBalanceGroupElement::ValidateText(const std::string*) {
    if (!m_firstPart || !m_secondPart) return true;
    // Compares the texts typed in the controls, not the stored ones, with the stored total.
    return AddsUp(TypedText(m_firstPart), TypedText(m_secondPart), Number(BoundText(this)));
}

bool CBalanceGroupElement::StoreText() {
    bool stored = true;
    for (CScreenElement* part : {m_firstPart, m_secondPart}) {
        if (!part) continue;
        // A part that fails to store does not stop the other; its control keeps its modified mark.
        if (!part->StoreThroughReference(TypedText(part), false)) {
            stored = false;
            continue;
        }
        if (CControl* control = part->GetOwnView() ? part->GetOwnView()->GetControl() : nullptr)
            control->SetModified(false);
    }
    return stored;
}

bool CBalanceGroupElement::Rebalance(CScreenElement* part, bool addOne) {
    // The part must be one of the two registered parts; any other element is refused.
    CScreenElement* other = part == m_firstPart ? m_secondPart : part == m_secondPart ? m_firstPart : nullptr;
    if (!other) return false;
    const std::string typed = TypedText(part);
    // Garbage would read as 0 and silently move the whole total.
    if (!IsNumberText(&typed)) {
        QueueMessage(MessageKindError, NumberedMessageText(kNumberMessage), part);
        return false;
    }
    // Example with total 100: typed "30" shows 30 and 70; typed "150" or "-5" falls outside
    // 0..100, so the part shows 100 and the other 0.
    if (!typed.empty() || addOne) {
        const double total = Number(BoundText(this));
        double x = Number(typed) + (addOne ? 1 : 0);
        if (x < 0 || x > total) x = total;
        ShowInPart(part, NumberToTextFormatted(x, DecimalsOf(part)));
        ShowInPart(other, NumberToTextFormatted(total - x, DecimalsOf(other)));
    } else {
        // Emptying a part without a click empties the other part too.
        ShowInPart(other, std::string());
    }
    // When the check or the store fails, both controls get their captions refreshed from their
    // views.
    if (!part->ValidateText(nullptr) || !StoreText()) {
        for (CScreenElement* each : {part, other})
            if (CElementView* view = each->GetOwnView()) view->RefreshCaption();
        return false;
    }
    // Calls the base notification directly, passing the edited part.
    CBoundGroupElement::OnChildChanged(part);
    return true;
}

// ---- Periods.

namespace {

// A date as year, month, day from its stored form ("31122008" or "3112");
// false for an empty or unreadable text (the field's own check judges it).
bool ReadPeriodDate(CScreenElement* element, int key[3]) {
    const std::string text = TypedText(element);
    // Only four or eight digits are read; anything else leaves the judging to the field's own
    // check.
    if (text.size() != 4 && text.size() != 8) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto two = [&text](size_t at) {
        return (text[at] - '0') * 10 + (text[at + 1] - '0');
    };
    // Example: "31122008" gives {2008, 12, 31}; "3112" gives {0, 12, 31}.
    key[0] = text.size() == 8 ? two(4) * 100 + two(6) : 0;
    key[1] = two(2);
    key[2] = two(0);
    return true;
}

// From on or before to; true when either is empty. Full dates compare
// with their years, day-months within the year.
bool PeriodInOrder(CScreenElement* from, CScreenElement* to) {
    int a[3];
    int b[3];
    if (!ReadPeriodDate(from, a) || !ReadPeriodDate(to, b)) return true;
    // When either date has no year, only month and day compare. Example: from "3112" and to
    // "01012009" compare 12 against 1, so they are out of order.
    if (a[0] == 0 || b[0] == 0) a[0] = b[0] = 0;
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    // Equal dates are in order.
    return true;
}

}  // namespace

bool CPeriodGroupElement::ValidateText(const std::string*) {
    if (!m_from || !m_to || PeriodInOrder(m_from, m_to)) return true;
    // The field being edited picks the message; when it is neither date, the from-date message is
    // queued about no field.
    CElementView* current = GetCurrentView();
    CScreenElement* editing = current ? current->GetElement() : nullptr;
    if (editing == m_to)
        QueueMessage(MessageKindError, NumberedMessageText(kToBeforeFrom), m_to);
    else
        QueueMessage(MessageKindError, NumberedMessageText(kFromAfterTo), editing == m_from ? m_from : nullptr);
    return false;
}
