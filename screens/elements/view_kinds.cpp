/*
 * Creates each element kind's control through the GUI system's matching factory, passing the
 * sizes, alignment, target or caption that its element or view holds. Group-focus views hand the
 * focus to a remembered child view, or else to the first focusable element that the element tree
 * search finds. Group views move the focus between their children with the arrow keys: the current
 * view's value is committed first, and its focus is locked during the move. Buttons take a fixed
 * caption from their code, and a button bound to a field shows that field's truth as its
 * selection.
 */
#include "screens/elements/view_kinds.h"

#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"

// ---- Group focus.

bool CGroupFocusView::CanFocus() {
    // A group can be focused only while it has a control and is both shown and enabled; which
    // child really gets the focus is chosen in TakeFocus.
    return GetControl() && IsShown() && IsEnabled();
}

bool CGroupFocusView::TakeFocus() {
    CScreenElement* group = GetElement();
    // A kept view that was hidden, or that no longer lies in the group,
    // gives way to the first focusable element.
    const bool kept = IsLiveView(m_focusView) && group->Contains(m_focusView->GetElement()) &&
                      CScreenElement::CanTakeFocus(m_focusView->GetElement());
    if (!kept) {
        // The search skips hidden views; when it returns nothing or the group itself, no view is
        // remembered and the focus is not taken.
        CScreenElement* first = group->FindNext(nullptr, CScreenElement::CanTakeFocus, CScreenElement::IsHiddenView);
        m_focusView = first && first != group ? first->GetOwnView() : nullptr;
    }
    // Returns false when no focusable child exists or the chosen view refuses the focus; the
    // chosen view stays remembered for the next call.
    return m_focusView && m_focusView->TakeFocus();
}

CControl* CPageView::CreateControl(CGuiSystem& gui) {
    // m_menu picks the task list page control instead of the content control.
    return m_menu ? gui.CreateMenu(this) : gui.CreateContent(this);
}

CControl* CPanelView::CreateControl(CGuiSystem& gui) {
    return gui.CreatePanel(this);
}

// ---- Rows and groups.

void CRowView::Show() {
    const bool wasShown = IsShown();
    CCaptionedView::Show();
    if (wasShown && GetControl()) GetControl()->Show();
}

void CRowView::Hide() {
    const bool wasShown = IsShown();
    CCaptionedView::Hide();
    if (!wasShown && GetControl()) GetControl()->Hide();
}

CControl* CRowView::CreateControl(CGuiSystem& gui) {
    return gui.CreateRow(this, m_rowKind);
}

CControl* CGroupView::CreateControl(CGuiSystem& gui) {
    return m_radio ? gui.CreateRadioGroup(this) : gui.CreateGroup(this);
}

bool CGroupView::ArrowMove(int code) {
    // Codes outside 0 to 3 are not arrow moves inside the group and go to the base handling.
    if (code < 0 || code > 3) return CElementView::ArrowMove(code);
    CElementView* current = GetCurrentView();
    CScreenElement* group = GetElement();
    CScreenElement* from = current ? current->GetElement() : nullptr;
    // The current element's place among the group's children.
    while (from && from->GetParent() != group) from = from->GetParent();
    CScreenElement* target = nullptr;
    if (from && group->GetChildren()) {
        const int count = group->GetChildCount();
        int at = 0;
        while (at < count && group->GetChildren()->GetAt(at) != from) ++at;
        // Stepping by count - 1 modulo count walks backwards: with 5 children and the current one
        // at index 0, codes 0 and 1 try 4, 3, 2, 1, and codes 2 and 3 try 1, 2, 3, 4.
        const int step = code <= 1 ? count - 1 : 1;
        // At most count - 1 other children are tried, so the current child is never its own
        // target.
        for (int i = 1; i < count && !target; ++i) {
            CScreenElement* child = group->GetChildren()->GetAt((at + i * step) % count);
            if (CScreenElement::CanTakeFocus(child)) target = child;
        }
    }
    // With no target, or a current value that failed to commit, the focus stays where it is and
    // the queued messages are shown.
    if (!target || (current && !current->CommitValue())) {
        ShowQueuedMessages(false);
        return false;
    }
    // The lock is held while the target takes the focus; it is released only if the current view
    // still lives, because the move can destroy it.
    if (current) current->SetFocusLock(true);
    const bool moved = ArrowTo(target);
    if (current && IsLiveView(current)) current->SetFocusLock(false);
    return moved;
}

bool CGroupView::ArrowTo(CScreenElement* target) {
    // The base move only gives the focus; the result is whether the target's own view took it.
    return target->GetOwnView()->TakeFocus();
}

CControl* CListBoxView::CreateControl(CGuiSystem& gui) {
    // The cast is unchecked, so this view must only be made for a list box element.
    auto* list = static_cast<CListBoxElement*>(GetElement());
    return gui.CreateListbox(this, list->GetColumns());
}

CControl* COptionView::CreateControl(CGuiSystem& gui) {
    return gui.CreateListOption(this, GetCaption());
}

// ---- Texts and drawings.

CControl* CLabelView::CreateControl(CGuiSystem& gui) {
    // Width and alignment stay 0 unless they were set before the control is created.
    return gui.CreateLabel(this, m_width, m_alignment, m_fontKind);
}

CControl* CHotspotView::CreateControl(CGuiSystem& gui) {
    // A hotspot gets the GUI system's null control; its link target is answered by GetLinkTarget
    // instead.
    return gui.CreateNullControl();
}

bool CClickView::OnClickedFocus() {
    // Returns whatever the element's click reports.
    return GetElement()->OnClick();
}

CControl* CCheckBoxView::CreateControl(CGuiSystem& gui) {
    return gui.CreateCheckbox(this, static_cast<CCheckBoxElement*>(GetElement())->GetWidth());
}

CControl* CRadioView::CreateControl(CGuiSystem& gui) {
    // Radio options pass 0 where check boxes pass their element's width.
    return gui.CreateRadio(this, 0);
}

CControl* CInstructionView::CreateControl(CGuiSystem& gui) {
    return gui.CreateInstruction(this);
}

CControl* CInstructionView::GetAnchorControl() {
    // Null when there is no explained element, when that element has no view, or when its view
    // finds no control.
    auto* toggle = static_cast<CInstructionToggleElement*>(GetElement());
    CScreenElement* explained = toggle->GetExplainedElement();
    CElementView* view = explained ? explained->GetView() : nullptr;
    return view ? view->FindControl() : nullptr;
}

CControl* CLineView::CreateControl(CGuiSystem& gui) {
    auto* line = static_cast<CLineElement*>(GetElement());
    return gui.CreateLine(this, line->GetLength(), line->IsHorizontal(), line->GetOperator());
}

CControl* CArrowView::CreateControl(CGuiSystem& gui) {
    auto* arrow = static_cast<CArrowElement*>(GetElement());
    return gui.CreateArrow(this, arrow->GetTargetColumn(), arrow->GetTargetRow(), false);
}

CControl* CBitmapView::CreateControl(CGuiSystem& gui) {
    return gui.CreateBitmap(this);
}

// ---- Buttons.

const char* ButtonCaption(int code) {
    // Stop and quit share one caption.
    switch (code) {
        case ButtonCalculator:
            return "Rekenmachine";
        case ButtonHelp:
            return "Help";
        case ButtonStop:
        case ButtonQuit:
            return "Stoppen";
        case ButtonPrint:
            return "Printen";
        case ButtonAccept:
            return "Akkoord";
        case ButtonContinue:
            return "Ga verder";
        case ButtonOpen:
            return "Open bestand";
        case ButtonCancel:
            return "Annuleren";
        case ButtonNext:
            return "Volgende";
        case ButtonPrevious:
            return "Vorige";
        case ButtonSettings:
            return "Instellingen";
        case ButtonMoreInformation:
            return "Meer informatie";
        default:
            return nullptr;
    }
}

CControl* CButtonView::CreateControl(CGuiSystem& gui) {
    auto* button = static_cast<CButtonElement*>(GetElement());
    // A text with placeholders starts empty and is filled on the first refresh.
    const std::string text = HasTemplate() ? std::string() : CCaptionedView::GetCaption();
    return gui.CreateButton(this, button->GetCode(), text);
}

std::string CButtonView::GetSpokenDescription() {
    // dynamic_cast, unlike the unchecked casts elsewhere in this file, gives an empty description
    // when the element is not a button.
    auto* button = dynamic_cast<CButtonElement*>(GetElement());
    return button ? button->GetDeclaration() : std::string();
}

void CButtonView::RefreshCaption() {
    if (CControl* control = GetControl()) {
        // Only a button that has a bound ancestor field shows a selection: the field's truth
        // selects or deselects the control.
        if (CFieldReference* bound = GetElement()->FindBoundAncestor()) {
            if (bound->IsTrue())
                control->Select();
            else
                control->Deselect();
        }
    }
    // The base refresh runs even when there is no control or no bound field.
    CClickView::RefreshCaption();
}
