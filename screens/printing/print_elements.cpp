// How the screen elements print themselves through the print document: the
// groups and rows that stack their items, the texts, choices, lines and
// arrows, the input fields in their display form, and the print layout's
// own bands and markers.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/value/secret_text.h"
#include "gui/label_text.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_print.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_input.h"
#include "screens/elements/view_kinds.h"
#include "screens/printing/print_document.h"

namespace {

// The lines above and below a screen title.
constexpr int kTitleLineWidth = 78;
// The narrowest field a printed amount is right-aligned in.
constexpr int kAmountField = 11;
// How far the right part of a distribution lies from its left part.
constexpr int kRightPartShift = 3;

void Count(int* counter) {
    if (counter) ++*counter;
}

// Prints a group's children on the group's place. A group that printed
// nothing, or whose bound fields are all empty, is taken back: its items go
// and the print position returns to where it began. isRow: what was kept
// moves the position below it (at least the row's own height).
bool PrintGroup(CScreenElement* group, CPrintDocument* printer, int* boundCount, int* filledCount, bool isRow,
                int rowHeight) {
    if (!printer) return false;
    if (!group->IsVisible()) {
        // A hidden answer still counts as bound, so that a row about it
        // alone (its question's text) is not printed either.
        if (group->GetValueReference()) Count(boundCount);
        return false;
    }
    CLayoutCursor* cursor = printer->GetLayoutCursor();
    const int startRow = cursor->GetRow();
    const int startColumn = cursor->GetRawColumn();
    const int outerBottom = printer->GetBottomRow();
    const size_t mark = printer->BeginSection();
    int bound = 0;
    int filled = 0;
    if (group->GetValueReference()) {
        ++bound;
        if (group->HasValue()) ++filled;
    }
    cursor->SetRow(startRow + group->GetRow());
    cursor->SetColumn(startColumn + group->GetColumn());
    printer->SetBottomRow(cursor->GetRow());
    bool printed = false;
    if (ElementList* children = group->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            if (child->Print(printer, &bound, &filled)) printed = true;
        }
    }
    const int bottom = printer->GetBottomRow();
    const bool keep = printed && (bound == 0 || filled > 0);
    printer->EndSection(!keep, mark);
    cursor->SetColumn(startColumn);
    if (!keep) {
        cursor->SetRow(startRow);
        printer->SetBottomRow(outerBottom);
    } else {
        if (isRow)
            cursor->SetRow(std::max(bottom, startRow + rowHeight));
        else
            cursor->SetRow(cursor->GetRow() - group->GetRow());
        printer->SetBottomRow(std::max(outerBottom, std::max(bottom, cursor->GetRow())));
    }
    if (boundCount) *boundCount += bound;
    if (filledCount) *filledCount += filled;
    return keep;
}

// A caption of the element at its place; false when there is none.
bool PrintCaption(CScreenElement* element, CPrintDocument* printer, int width, int alignment) {
    const std::string caption = element->GetViewCaption();
    if (caption.empty()) return false;
    const int column = alignment == 1 && width > 0 ? element->GetColumn() + width : element->GetColumn();
    printer->PutText(&caption, element->GetRow(), column, element->GetStyle(), alignment, width, true);
    return true;
}

}  // namespace

// ---- Groups.

bool CBoundGroupElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    return PrintGroup(this, printer, boundCount, filledCount, false, 0);
}

bool CRowElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    return PrintGroup(this, printer, boundCount, filledCount, true, GetRowKind());
}

bool CSectionElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    if (!printer || !IsVisible()) return false;
    const size_t mark = printer->BeginSection();
    printer->BeginKeep();
    const bool printed = PrintGroup(this, printer, boundCount, filledCount, false, 0);
    printer->EndKeep();
    // The group end of a section that left nothing goes too.
    if (!printed) printer->EndSection(true, mark);
    return printed;
}

// ---- Texts, choices, lines and arrows.

bool CLabelElement::Print(CPrintDocument* printer, int*, int*) {
    if (!printer || !IsVisible()) return false;
    auto* view = static_cast<CLabelView*>(GetOwnView());
    CLayoutCursor* cursor = printer->GetLayoutCursor();
    const int before = cursor->GetRow();
    if (!PrintCaption(this, printer, view->GetWidth(), view->GetAlignment())) return false;
    if (m_style == LabelStyleScreenTitle) {
        const int wrapped = cursor->GetRow() - before;
        printer->AddLine(GetRow() - 1 - wrapped, GetColumn(), 0, 0, 1, 0, kTitleLineWidth, true);
        printer->AddLine(GetRow() + 1, GetColumn(), 0, 0, 1, 0, kTitleLineWidth, true);
    }
    return true;
}

bool CCheckBoxElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    if (!printer) return false;
    CFieldReference* reference = GetValueReference();
    if (reference) {
        Count(boundCount);
        if (reference->HasValue()) Count(filledCount);
    }
    if (!IsVisible() || !reference || !reference->IsTrue()) return false;
    return PrintCaption(this, printer, m_width, 0);
}

bool CRadioOptionElement::Print(CPrintDocument* printer, int*, int*) {
    auto* group = dynamic_cast<CRadioGroupElement*>(GetParent());
    if (!printer || !group || !IsVisible() || group->GetChosenValue() != m_value) return false;
    return PrintCaption(this, printer, 0, 0);
}

bool COptionElement::Print(CPrintDocument* printer, int*, int*) {
    auto* list = dynamic_cast<CListBoxElement*>(GetParent());
    if (!printer || !list || !IsVisible() || list->GetChosenValue() != m_value) return false;
    return PrintCaption(this, printer, 0, 0);
}

bool CLineElement::Print(CPrintDocument* printer, int*, int*) {
    if (!printer || !IsVisible()) return false;
    printer->AddLine(GetRow(), GetColumn(), GetStyle(), m_operator, 1, m_lineStyle, m_length, m_horizontal);
    return true;
}

bool CArrowElement::Print(CPrintDocument* printer, int*, int*) {
    if (!printer || !IsVisible()) return false;
    printer->AddArrow(GetRow(), GetColumn(), GetStyle(), m_targetRow, m_targetColumn, GetStyle());
    return true;
}

bool CButtonElement::Print(CPrintDocument* printer, int*, int*) {
    // The caption names what its pop-up holds; a button that only acts on
    // its own screen ("Zelfde opvang als een ander kind") is no answer.
    if (!printer || m_code != ButtonPopup || !IsVisible() || !OpensScreen()) return false;
    return PrintCaption(this, printer, 0, 0);
}

// ---- Input fields.

bool CInputElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    CInputView* view = GetInputView();
    CFieldReference* reference = GetValueReference();
    // A PIN or password is never read for printing.
    if (!printer || !reference || view->IsSecret()) return false;
    Count(boundCount);
    // A hidden field is no answer on paper, whatever it holds: a row
    // about it alone is not printed.
    if (!IsVisible() || !reference->HasValue()) return false;
    Count(filledCount);
    char type = '0';
    std::string text(std::string_view(reference->GetText(&type)));
    if (text.empty()) return false;
    view->PrepareForPrint();
    // A value display of a text rule shows the text as it is.
    const bool number = view->IsNumeric() && (type == 'w' || type == 'a' || type == '0');
    // The print takes a single "&" in a text for an accelerator mark and
    // drops it; a value ("Hulp & Co") keeps every character it has.
    if (view->IsNumeric() && !number) {
        text = DoubleAmpersands(text);
        printer->PutText(&text, GetRow(), GetColumn(), GetStyle(), 0, 0, false);
        return true;
    }
    view->ShowFormatted(text);
    if (text.empty()) return false;
    text = DoubleAmpersands(text);
    const int row = GetRow();
    int column = GetColumn();
    const int style = GetStyle();
    switch (view->GetKind()) {
        case InputKindAmount:
        case InputKindValueDisplay:
        case InputKindBalance:
        case InputKindFactor: {
            if (view->GetKind() == InputKindBalance && !view->IsLeftPart()) column += kRightPartShift;
            const int length = std::max(view->GetWidth(), view->GetMaxLength() + (view->IsNegativeAllowed() ? 0 : 1));
            const int field = std::max(length, kAmountField);
            if (view->GetKind() != InputKindFactor) {
                const std::string code = view->GetCurrencyCode();
                printer->PutText(&code, row, column, style, 0, 0, false);
                column += static_cast<int>(code.size()) + 1;
            }
            printer->PutText(&text, row, column + field, style, 1, 0, false);
            break;
        }
        case InputKindPercent:
            text += '%';
            printer->PutText(&text, row, column, style, 0, 0, false);
            break;
        default:
            printer->PutText(&text, row, column, style, 0, view->GetWidth(), false);
            break;
    }
    return true;
}

// ---- Bands and markers.

bool CPrintBandElement::Print(CPrintDocument* printer, int* boundCount, int* filledCount) {
    if (!printer || !IsVisible()) return false;
    CLayoutCursor* cursor = printer->GetLayoutCursor();
    printer->StartBand(m_kind);
    bool printed = false;
    if (ElementList* children = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) {
            if (child->Print(printer, boundCount, filledCount)) printed = true;
        }
    }
    printer->EndBand(m_kind);
    cursor->SetRow(std::max(cursor->GetRow(), printer->GetBottomRow()));
    return printed;
}

bool CScreenStartMarker::Print(CPrintDocument* printer, int*, int*) {
    if (printer && IsVisible()) printer->BeginKeep();
    return false;
}

bool CScreenEndMarker::Print(CPrintDocument* printer, int*, int*) {
    if (printer && IsVisible()) printer->EndKeep();
    return false;
}

bool CPageBreakMarker::Print(CPrintDocument* printer, int*, int*) {
    if (!printer || !IsVisible()) return false;
    printer->PageBreak();
    return true;
}

bool CPageNumberMarker::Print(CPrintDocument* printer, int*, int*) {
    if (!printer || !IsVisible()) return false;
    printer->AddPageNumber(0, GetColumn());
    return true;
}
