#include "screens/elements/question_label.h"

#include <string>

#include "screens/elements/element_choice.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/view.h"

namespace {

bool IsShown(CScreenElement* element) {
    CElementView* view = element->GetOwnView();
    return !view || view->IsShown();
}

// A label a person sees: shown, with more than blanks.
bool IsSeenLabel(CScreenElement* element) {
    if (!dynamic_cast<CLabelElement*>(element) || !element->GetOwnView() || !element->GetOwnView()->IsShown())
        return false;
    return element->GetViewCaption().find_first_not_of(' ') != std::string::npos;
}

bool IsChoice(CScreenElement* element) {
    return dynamic_cast<CCheckBoxElement*>(element) || dynamic_cast<CRadioOptionElement*>(element) ||
           dynamic_cast<CRadioGroupElement*>(element);
}

bool IsInside(CScreenElement* element, CScreenElement* ancestor) {
    for (CScreenElement* up = element->GetParent(); up; up = up->GetParent())
        if (up == ancestor) return true;
    return false;
}

// The row the element stands in; `inRow` becomes the row's child that holds it.
CRowElement* RowOf(CScreenElement* element, CScreenElement*& inRow) {
    for (inRow = element; inRow->GetParent(); inRow = inRow->GetParent())
        if (auto* row = dynamic_cast<CRowElement*>(inRow->GetParent())) return row;
    return nullptr;
}

// The last label seen before the child in the row.
CScreenElement* LabelBefore(CRowElement* row, CScreenElement* child) {
    CScreenElement* label = nullptr;
    ElementList* children = row->GetChildren();
    if (!children) return nullptr;
    CPointerListIterator<CScreenElement> it(*children);
    while (CScreenElement* sibling = it.Next()) {
        if (sibling == child) return label;
        if (IsSeenLabel(sibling)) label = sibling;
    }
    return nullptr;
}

// What the shown children of a row are: a question standing alone (labels
// and explanation toggles only: answers its first label), or options
// without a label of their own.
struct RowContents {
    CScreenElement* question = nullptr;
    bool onlyChoices = true;
};

RowContents ContentsOf(CRowElement* row) {
    RowContents contents;
    bool onlyQuestion = true;
    CScreenElement* firstLabel = nullptr;
    if (ElementList* children = row->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            if (!IsShown(child)) continue;
            if (IsSeenLabel(child)) {
                if (!firstLabel) firstLabel = child;
                contents.onlyChoices = false;
            } else if (dynamic_cast<CInstructionToggleElement*>(child) || dynamic_cast<CLabelElement*>(child)) {
                // Beside a question or an option alike.
            } else if (IsChoice(child)) {
                onlyQuestion = false;
            } else {
                onlyQuestion = false;
                contents.onlyChoices = false;
            }
        }
    }
    if (onlyQuestion) contents.question = firstLabel;
    return contents;
}

}  // namespace

CScreenElement* FindQuestionLabel(CScreenElement* element) {
    if (!element || element->GetOwnLabelText()) return nullptr;
    CScreenElement* inRow = nullptr;
    CRowElement* row = RowOf(element, inRow);
    if (row) {
        if (CScreenElement* label = LabelBefore(row, inRow)) return label;
    }
    if (CScreenElement* label = element->FindLabelSource()) return label;
    if (!row || !IsChoice(inRow)) return nullptr;
    for (CRowElement* above = row->GetPreviousRow(); above; above = above->GetPreviousRow()) {
        // Rows of a section that an option above opened.
        if (!IsShown(above) || (above->GetParent() != row->GetParent() && IsInside(above, row->GetParent()))) continue;
        const RowContents contents = ContentsOf(above);
        if (contents.question) return contents.question;
        if (!contents.onlyChoices) return nullptr;
    }
    return nullptr;
}
