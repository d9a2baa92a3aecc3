/*
 * Radio groups, list boxes with their options, and check boxes, each storing its choice through
 * the bound field reference of the group, list or box, or of an ancestor. Options come from the
 * script or from FillFromSource, which reads value and caption lines from a source reference. A
 * click, key or arrow reaches the group's OnChildChanged, ChooseByKey or Choose, which store the
 * option's value. On success the Click event runs; on refusal every option's caption is refreshed,
 * so the views show the stored value again. While a value is being stored, g_choosing (set by
 * CChoosingGuard) makes the selection and focus events that storing raises do nothing.
 */
#include "screens/elements/element_choice.h"

#include <algorithm>

#include "core/text/message_queue.h"
#include "gui/control.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_kinds.h"

namespace {

// Choice groups and lists keep room for at least this many cells.
constexpr int kMinColumns = 64;
constexpr int kMinRows = 50;
// A source answers its lines one per read until an empty one. A source
// that never ends gives at most this many options.
constexpr int kMaxSourceLines = 1000;
// The text stored for "no choice".
const char kEmptyChoice[] = " ";

// The option being stored: a toolkit event that a selection or a focus
// move raises meanwhile changes nothing.
const CScreenElement* g_choosing = nullptr;

class CChoosingGuard {
public:
    // Saves the outer value and restores it on destruction, so nested guards unwind correctly and
    // an early return still clears the flag.
    explicit CChoosingGuard(const CScreenElement* option) : m_previous(g_choosing) { g_choosing = option; }
    ~CChoosingGuard() { g_choosing = m_previous; }
    CChoosingGuard(const CChoosingGuard&) = delete;
    CChoosingGuard& operator=(const CChoosingGuard&) = delete;

private:
    const CScreenElement* m_previous;
};

std::string BoundValue(CScreenElement* element) {
    CFieldReference* bound = element->FindBoundAncestor();
    return bound ? std::string(std::string_view(bound->GetText())) : std::string();
}

// Reads the source's lines ("<type letter><value>\t<caption>") and hands
// each value and caption on.
template <class MakeOption>
void ReadSource(CBoundGroupElement* group, MakeOption make) {
    CFieldReference* condition = group->GetConditionReference();
    CFieldReference* source = group->GetSourceReference();
    // No source, or a condition reference that holds false, adds no options.
    if (!source || (condition && !condition->IsTrue())) return;
    for (int i = 0; i < kMaxSourceLines; ++i) {
        char letter = '0';
        // The line is built as the type letter followed by the text read. Example: letter 'A' and
        // text "12\tRed" give "A12\tRed", with the tab at 3, value "12" and caption "Red". An
        // empty text leaves a one-character line and ends the reading. A line without a tab is
        // skipped but still counts toward kMaxSourceLines.
        std::string line(1, ' ');
        line += std::string_view(source->GetText(&letter));
        line[0] = letter;
        if (line.size() < 2) break;
        const size_t tab = line.find('\t', 1);
        if (tab == std::string::npos) continue;
        make(line.substr(1, tab - 1), line.substr(tab + 1));
    }
}

void SelectOption(CScreenElement* element, bool on) {
    CElementView* view = element->GetOwnView();
    CControl* control = view ? view->GetControl() : nullptr;
    // Elements without a view, or whose control is not created, are left alone.
    if (!control) return;
    if (on)
        control->Select();
    else
        control->Deselect();
}

char Lower(char c) {
    // ASCII letters only; other Windows-1252 bytes compare unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the caption marks the character with "&" ("&&" is a plain "&").
bool MarksKey(const std::string& caption, int character) {
    // Only the first single "&" decides, and a "&" as the last character marks nothing. Example:
    // "Salt && &Pepper" with 'p' skips the "&&" and matches at "&P".
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Lower(caption[i + 1]) == Lower(static_cast<char>(character));
    }
    return false;
}

template <class Option>
void ForEachOption(CScreenElement* group, void (*act)(Option*)) {
    if (ElementList* children = group->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next())
            if (auto* option = dynamic_cast<Option*>(child)) act(option);
    }
}

void RefreshOption(CScreenElement* option) {
    if (CElementView* view = option->GetOwnView()) {
        // Marking the caption stale first makes the option views' RefreshCaption overrides run,
        // and these set the selection from the stored value.
        view->MarkCaptionStale();
        view->RefreshCaption();
    }
}

// ---- The views.

// Radio options show whether they are the group's value; activation
// clears the choice; a typed letter chooses by mnemonic.
class CRadioOptionView : public CRadioView {
public:
    explicit CRadioOptionView(CRadioOptionElement* option) : CRadioView(option), m_option(option) {}

    void RefreshCaption() override {
        // Selection follows the group's stored value, so a refresh after a refused store shows the
        // old choice again. An option outside a radio group only refreshes its caption.
        if (auto* group = Group()) SelectOption(m_option, group->GetChosenValue() == m_option->GetValue());
        CRadioView::RefreshCaption();
    }
    bool OnActivate() override {
        auto* group = Group();
        return group && group->ClearChoice();
    }
    bool NotifyParentKey(int code) override {
        auto* group = Group();
        return group && group->ChooseByKey(m_option, code);
    }

private:
    CRadioGroupElement* Group() const { return dynamic_cast<CRadioGroupElement*>(m_option->GetParent()); }

    CRadioOptionElement* m_option;
};

// The radio group hands the focus to the chosen option, else the first
// option that can take it. An arrow key chooses the option it moves to, as
// on the desktop.
class CRadioGroupView : public CGroupView {
public:
    explicit CRadioGroupView(CRadioGroupElement* group) : CGroupView(group, true), m_group(group) {}

    bool TakeFocus() override {
        CScreenElement* target = m_group->TabStopOption();
        // Falls back to the group view's own focus when no option can take it.
        return target ? target->GetOwnView()->TakeFocus() : CGroupView::TakeFocus();
    }

protected:
    bool ArrowTo(CScreenElement* target) override {
        auto* option = dynamic_cast<CRadioOptionElement*>(target);
        // An arrow move stores the option's value at once; targets that are not radio options move
        // as in any group.
        return option ? m_group->Choose(option) : CGroupView::ArrowTo(target);
    }

private:
    CRadioGroupElement* m_group;
};

// List options: selected when they are the list's value; a click stores,
// activation clears the list's choice.
class CListOptionView : public COptionView {
public:
    explicit CListOptionView(COptionElement* option) : COptionView(option), m_option(option) {}

    void RefreshCaption() override {
        COptionView::RefreshCaption();
        // Only ever selects: an option whose value is not the chosen one keeps whatever selection
        // its control has.
        if (auto* list = List())
            if (list->GetChosenValue() == m_option->GetValue()) SelectOption(m_option, true);
    }
    bool OnActivate() override {
        auto* list = List();
        return list && list->ClearChoice(m_option);
    }
    bool OnClickedFocus() override { return m_option->OnClick(); }

private:
    CListBoxElement* List() const { return dynamic_cast<CListBoxElement*>(m_option->GetParent()); }

    COptionElement* m_option;
};

// A check box shows the bound truth.
class CCheckView : public CCheckBoxView {
public:
    explicit CCheckView(CScreenElement* box) : CCheckBoxView(box) {}

    void RefreshCaption() override {
        CFieldReference* bound = GetElement()->FindBoundAncestor();
        // Without a bound reference the box shows unselected.
        SelectOption(GetElement(), bound && bound->IsTrue());
        CCheckBoxView::RefreshCaption();
    }
};

}  // namespace

// ---- Radio groups.

CRadioGroupElement::CRadioGroupElement(int columns, int rows) : m_columns(columns), m_rows(rows) {
    // Layout limits are never below kMinColumns by kMinRows: a group of 10 by 3 cells gets limits
    // of 64 by 50, while one of 80 columns gets a column limit of 80.
    GetLayoutCursor()->SetLimits(std::max(columns, kMinColumns), std::max(rows, kMinRows));
    SetView(std::make_unique<CRadioGroupView>(this));
}

std::string CRadioGroupElement::GetChosenValue() {
    return BoundValue(this);
}

void CRadioGroupElement::FillFromSource() {
    ReadSource(this, [this](const std::string& value, const std::string& caption) {
        auto* option = new CRadioOptionElement();
        AddChild(option, true);
        option->SetValue(value);
        option->SetText(caption);
    });
}

bool CRadioGroupElement::OnChildChanged(CScreenElement* child) {
    auto* option = dynamic_cast<CRadioOptionElement*>(child);
    if (!option || option->GetParent() != this) return CBoundGroupElement::OnChildChanged(child);
    // A store is already running: the selection and focus events it raises are ignored and count
    // as accepted.
    if (g_choosing) return true;
    CChoosingGuard guard(option);
    // Taken before the store, because the store's notifications or the Click action may delete the
    // option; IsLiveView then tells whether the view still exists.
    CElementView* optionView = option->GetOwnView();
    const bool stored = StoreThroughReference(option->GetValue(), true);
    if (stored) {
        // A Click action may replace the screen, this group included.
        if (!FireEvent(ScreenEventClick)) ShowQueuedMessages(false);
    } else {
        // Refused: each option refreshes, and its RefreshCaption selects it only when it holds the
        // stored value.
        ForEachOption<CRadioOptionElement>(this, [](CRadioOptionElement* each) { RefreshOption(each); });
    }
    if (IsLiveView(optionView)) optionView->TakeFocus();
    return stored;
}

bool CRadioGroupElement::ChooseByKey(CRadioOptionElement* from, int character) {
    ElementList* children = GetChildren();
    if (!children || g_choosing) return false;
    const int count = children->GetCount();
    // When from is not among the children, start ends at count and the search below begins at
    // index 0.
    int start = 0;
    while (start < count && children->GetAt(start) != from) ++start;
    CRadioOptionElement* found = nullptr;
    // Looks from the option after from, wrapping round and ending with from itself. Example: with
    // three options and from at index 1, it checks indexes 2, 0 and 1.
    for (int i = 1; i <= count && !found; ++i) {
        auto* option = dynamic_cast<CRadioOptionElement*>(children->GetAt((start + i) % count));
        if (option && MarksKey(option->GetViewCaption(), character)) found = option;
    }
    if (!found) return false;
    // Choosing the option already stored stores nothing.
    if (found->GetValue() == GetChosenValue()) return true;
    CChoosingGuard guard(found);
    ForEachOption<CRadioOptionElement>(this, [](CRadioOptionElement* each) { SelectOption(each, false); });
    CElementView* foundView = found->GetOwnView();
    if (StoreThroughReference(found->GetValue(), true)) {
        if (IsLiveView(foundView)) SelectOption(found, true);
    } else {
        ForEachOption<CRadioOptionElement>(this, [](CRadioOptionElement* each) { RefreshOption(each); });
    }
    // True whenever some option marks the key, whether or not its value was stored.
    return true;
}

bool CRadioGroupElement::Choose(CRadioOptionElement* option) {
    CElementView* view = option->GetOwnView();
    // Already chosen: only moves the focus, and answers false when the option has no view.
    if (option->GetValue() == GetChosenValue()) return view && view->TakeFocus();
    // What the toolkit does to the options on a click; a refused value
    // shows the stored choice again.
    ForEachOption<CRadioOptionElement>(this, [](CRadioOptionElement* each) { SelectOption(each, false); });
    SelectOption(option, true);
    return option->OnClick();
}

CScreenElement* CRadioGroupElement::TabStopOption() {
    // The first focusable option holding the stored value, else the first focusable child of any
    // kind; null when no child can take the focus.
    const std::string chosen = GetChosenValue();
    CScreenElement* first = nullptr;
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            if (!CanTakeFocus(child)) continue;
            auto* option = dynamic_cast<CRadioOptionElement*>(child);
            if (option && option->GetValue() == chosen) return child;
            if (!first) first = child;
        }
    }
    return first;
}

CScreenElement* CRadioGroupElement::FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) {
    // Entering from before the group offers the tab stop option first, unless skip holds for the
    // group or accept refuses the option.
    if (!from && !(skip && skip(this))) {
        CScreenElement* stop = TabStopOption();
        if (stop && (!accept || accept(stop))) return stop;
    }
    // When leaving from an option, or entering when the stop was not taken, the search goes on in
    // the parent after the group, so Tab never reaches the group's other options. A group at the
    // root answers null.
    if (!from || from->GetParent() == this) return GetParent() ? GetParent()->FindNext(this, accept, skip) : nullptr;
    return CBoundGroupElement::FindNext(from, accept, skip);
}

CScreenElement* CRadioGroupElement::FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) {
    // Not the group itself either: taking the focus it would hand it back
    // to its stop option.
    if (from && from->GetParent() == this) return GetParent() ? GetParent()->FindPrevious(this, accept, skip) : nullptr;
    return CBoundGroupElement::FindPrevious(from, accept, skip);
}

CScreenElement* CRadioGroupElement::FindLastDescendant(ElementTest stop) {
    // Backward entry also lands on the tab stop option rather than the last option, and stop is
    // not applied to it.
    if (CScreenElement* option = TabStopOption()) return option;
    return CBoundGroupElement::FindLastDescendant(stop);
}

bool CRadioGroupElement::ClearChoice() {
    // The choice is cleared by storing the blank kEmptyChoice; the options are deselected only
    // after that store succeeds.
    if (!StoreThroughReference(kEmptyChoice, true)) return false;
    ForEachOption<CRadioOptionElement>(this, [](CRadioOptionElement* each) { SelectOption(each, false); });
    return true;
}

CRadioOptionElement::CRadioOptionElement() {
    SetView(std::make_unique<CRadioOptionView>(this));
}

// ---- List boxes.

CListBoxElement::CListBoxElement(int columns, int rows) {
    SetSize(columns, rows);
    SetView(std::make_unique<CListBoxView>(this));
}

void CListBoxElement::SetSize(int columns, int rows) {
    m_columns = columns;
    m_rows = rows;
    CLayoutCursor* cursor = GetLayoutCursor();
    // Limits only grow: each is the largest of the current limit, the new size and the minimum. So
    // SetSize(10, 3) after SetSize(100, 3) keeps a column limit of 100.
    cursor->SetLimits(std::max(cursor->GetColumnLimit(), std::max(columns, kMinColumns)),
                      std::max(cursor->GetRowLimit(), std::max(rows, kMinRows)));
}

std::string CListBoxElement::GetChosenValue() {
    return BoundValue(this);
}

void CListBoxElement::FillFromSource() {
    ReadSource(this, [this](const std::string& value, const std::string& caption) {
        auto* option = new COptionElement();
        AddChild(option, true);
        option->SetValue(value);
        option->SetText(caption);
    });
}

bool CListBoxElement::OnChildChanged(CScreenElement* child) {
    auto* option = dynamic_cast<COptionElement*>(child);
    if (!option || option->GetParent() != this) return CBoundGroupElement::OnChildChanged(child);
    if (g_choosing) return true;
    CChoosingGuard guard(option);
    CElementView* optionView = option->GetOwnView();
    CElementView* listView = GetOwnView();
    // A refused value makes each option's view show the stored choice again.
    if (!StoreThroughReference(option->GetValue(), true)) {
        ForEachOption<COptionElement>(this, [](COptionElement* each) { RefreshOption(each); });
        return false;
    }
    // The store's notifications may have rebuilt the list; if the option's view is gone, the
    // method ends here with the value stored.
    if (!IsLiveView(optionView)) return true;
    SelectOption(option, true);
    // The option takes the focus when it can; otherwise the list takes it, if its view still
    // exists.
    if (optionView->CanFocus())
        optionView->TakeFocus();
    else if (IsLiveView(listView))
        listView->TakeFocus();
    return true;
}

bool CListBoxElement::ClearChoice(COptionElement* option) {
    CElementView* listView = GetOwnView();
    CElementView* optionView = option->GetOwnView();
    if (!StoreThroughReference(kEmptyChoice, true)) return false;
    // Only this option is deselected; the list's view then gets the focus when still live.
    if (IsLiveView(optionView)) SelectOption(option, false);
    if (IsLiveView(listView)) listView->TakeFocus();
    return true;
}

COptionElement::COptionElement() {
    SetView(std::make_unique<CListOptionView>(this));
}

// ---- Check boxes.

CCheckBoxElement::CCheckBoxElement(bool bold) : m_bold(bold) {
    SetView(std::make_unique<CCheckView>(this));
}

bool CCheckBoxElement::OnClick() {
    CFieldReference* bound = FindBoundAncestor();
    if (!bound) return false;
    CElementView* view = GetOwnView();
    // Stores the flipped bound truth; without a bound reference on this box or above it, the click
    // does nothing and answers false.
    if (!SetBoolean(!bound->IsTrue(), true)) return false;
    if (IsLiveView(view)) view->TakeFocus();
    return true;
}
