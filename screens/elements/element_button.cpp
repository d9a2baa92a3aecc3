/*
 * Push buttons of every code. The constructor gives each button a button view and its caption,
 * Validate shows print and open buttons by their shown flag, and OnClick either acts itself
 * (pop-up, plus, toggle) or passes the code to the parent's OnButton. The plus button adds one to
 * the bound value. It then moves the focus into any new focusable element that change produced, by
 * comparing the focusable lists taken before and after. GetDeclaration walks the declaring screen
 * for its opening text and stops at the first element that could take the focus.
 */
#include "screens/elements/element_button.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message_queue.h"
#include "gui/control.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_kinds.h"

// Only a print button starts with its shown flag off; every other code starts shown. A code for
// which ButtonCaption gives no text leaves the caption unset.
CButtonElement::CButtonElement(int32_t code) : m_code(code), m_shownFlag(code != ButtonPrint) {
    SetView(std::make_unique<CButtonView>(this));
    if (const char* caption = ButtonCaption(code)) GetOwnView()->SetCaption(caption);
}

namespace {

// A pop-up or plus button acts only when the value being typed passes its
// check; a refusal shows why.
bool CurrentTextPasses() {
    // With no current view there is nothing being typed to check, so the click goes ahead.
    CElementView* current = GetCurrentView();
    return !current || current->CheckCurrentText(true);
}

// The elements of the tree that can take the focus, in display order.
void CollectFocusable(CScreenElement* element, std::vector<CScreenElement*>& found) {
    // Pre-order: a parent comes before its children, as in display order, so the first new entry
    // after a plus click is the first field of what was added.
    if (CScreenElement::CanTakeFocus(element)) found.push_back(element);
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) CollectFocusable(child, found);
    }
}

std::vector<CScreenElement*> FocusableElements(CScreenElement* root) {
    std::vector<CScreenElement*> found;
    CollectFocusable(root, found);
    return found;
}

CScreenElement* RootOf(CScreenElement* element) {
    while (element->GetParent()) element = element->GetParent();
    return element;
}

// The leading whole number of a text; 0 for a text that is no number.
long long WholeNumber(std::string_view text) {
    // strtoll needs a null-terminated text, which a string_view does not promise, hence the copy.
    // Leading blanks are skipped and trailing non-digits ignored: "12 kg" gives 12, "abc" gives 0,
    // and a number beyond the long long range also gives 0.
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE) return 0;
    return value;
}

}  // namespace

bool CButtonElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    // Only print and open buttons take the path below. hasBinding is left as the caller set it,
    // and each child's own binding flag is discarded.
    if (m_code != ButtonPrint && m_code != ButtonOpen) return CScreenElement::Validate(hasBinding, labelElement);
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            bool childBinding = false;
            child->Validate(&childBinding, labelElement);
        }
    }
    if (CElementView* view = GetOwnView()) {
        if (m_shownFlag)
            view->Show();
        else
            view->Hide();
        CFieldReference* enabled = GetEnabledReference();
        // No enabled reference means enabled; a reference that is present but false disables the
        // button.
        if (enabled && !enabled->IsTrue())
            view->Disable();
        else
            view->Enable();
    }
    return m_shownFlag;
}

bool CButtonElement::OpensScreen() {
    CEventList* events = FindEventList();
    return events && events->HasOpeningClick();
}

namespace {

enum class Opening { Found, Question, None };

// Searches the element's shown subtree in screen order for the first plain
// text; a Tab stop met first ends the search without one.
Opening FindOpeningText(CScreenElement* element, std::string& text) {
    CElementView* view = element->GetOwnView();
    // A hidden view answers None for its whole subtree, so the caller moves on to the next sibling
    // rather than ending the search.
    if (view && !view->IsShown()) return Opening::None;
    if (auto* label = dynamic_cast<CLabelElement*>(element)) {
        // Styled labels and blank captions (empty or only spaces) are passed over the same way.
        if (label->GetLabelStyle() != LabelStylePlain) return Opening::None;
        const std::string caption = label->GetViewCaption();
        if (caption.find_first_not_of(' ') == std::string::npos) return Opening::None;
        text = caption;
        return Opening::Found;
    }
    // A field that can take the focus and comes before any text ends the whole search: Question is
    // not None, so every caller returns it at once.
    if (view && view->CanFocus()) return Opening::Question;
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            const Opening found = FindOpeningText(child, text);
            if (found != Opening::None) return found;
        }
    }
    return Opening::None;
}

}  // namespace

std::string CButtonElement::GetDeclaration() {
    std::string text;
    if (!m_declaringScreen || FindOpeningText(m_declaringScreen, text) != Opening::Found) return std::string();
    return text;
}

bool CButtonElement::OnClick() {
    switch (m_code) {
        case ButtonPopup:
            if (!CurrentTextPasses()) return false;
            if (CElementView* view = GetOwnView()) view->TakeFocus();
            if (!FireEvent(ScreenEventClick)) {
                ShowQueuedMessages(false);
                return false;
            }
            return true;
        case ButtonPlus: {
            if (!CurrentTextPasses()) return false;
            if (CElementView* view = GetOwnView()) view->TakeFocus();
            CFieldReference* bound = FindBoundAncestor();
            if (!bound) return false;
            // Example: a bound text of "3" gives "4"; an empty or non-numeric text counts as 0 and
            // gives "1".
            const std::string text = std::to_string(WholeNumber(std::string_view(bound->GetText())) + 1);
            CScreenElement* root = RootOf(this);
            // Taken before storing, since the store and OnChildChanged can rebuild the tree;
            // anything focusable afterwards that is not in this list counts as added.
            const std::vector<CScreenElement*> before = FocusableElements(root);
            // The new text must pass the reference's check before it is stored; either refusal
            // ends the click with nothing more done.
            if (!bound->ValidateText(&text, this) || !bound->SetText(text, this)) return false;
            if (!OnChildChanged(this)) return false;
            // The person goes on in what the button added: its first field
            // takes the focus. Nothing added: the focus stays on the button.
            for (CScreenElement* element : FocusableElements(root)) {
                if (std::find(before.begin(), before.end(), element) != before.end()) continue;
                element->GetOwnView()->TakeFocus();
                break;
            }
            return true;
        }
        case ButtonToggle: {
            CFieldReference* bound = FindBoundAncestor();
            if (!bound) return false;
            const bool old = bound->IsTrue();
            // The flipped truth is stored as the number 1 or 0. The control is then selected or
            // deselected to show the new state, not the old one.
            if (!bound->SetNumber(!old, this)) return false;
            if (CControl* control = GetOwnView() ? GetOwnView()->GetControl() : nullptr) {
                if (old)
                    control->Deselect();
                else
                    control->Select();
            }
            return OnChildChanged(this);
        }
        default:
            // Every other code is handled by an ancestor's OnButton; a button with no parent
            // counts as handled.
            return GetParent() ? GetParent()->OnButton(m_code) : true;
    }
}
