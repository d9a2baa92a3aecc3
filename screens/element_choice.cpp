/*
 * Constructs the choice elements, each giving itself its matching view. The two that hold other
 * elements also raise their layout cursor's limits to at least kMinColumns by kMinRows cells.
 */
#include "screens/element_choice.h"

#include <algorithm>

#include "screens/view_kinds.h"

namespace {

// Choice groups and lists keep room for at least this many cells.
constexpr int kMinColumns = 64;
constexpr int kMinRows = 50;

}  // namespace

CRadioGroupElement::CRadioGroupElement(int columns, int rows) : m_columns(columns), m_rows(rows) {
    // A 10-by-5 group gets limits of 64 by 50, while m_columns and m_rows keep 10 and 5.
    GetLayoutCursor()->SetLimits(std::max(columns, kMinColumns), std::max(rows, kMinRows));
    SetView(std::make_unique<CGroupView>(this, true));
}

CRadioOptionElement::CRadioOptionElement() {
    SetView(std::make_unique<CRadioView>(this));
}

CListBoxElement::CListBoxElement(int columns, int rows) {
    SetSize(columns, rows);
    SetView(std::make_unique<CListBoxView>(this));
}

void CListBoxElement::SetSize(int columns, int rows) {
    m_columns = columns;
    m_rows = rows;
    CLayoutCursor* cursor = GetLayoutCursor();
    // The limits only grow: a later SetSize with smaller numbers leaves the earlier, larger limits
    // in place, although m_columns and m_rows take the new values.
    cursor->SetLimits(std::max(cursor->GetColumnLimit(), std::max(columns, kMinColumns)),
                      std::max(cursor->GetRowLimit(), std::max(rows, kMinRows)));
}

COptionElement::COptionElement() {
    SetView(std::make_unique<COptionView>(this));
}

CCheckBoxElement::CCheckBoxElement(bool bold) : m_bold(bold) {
    SetView(std::make_unique<CCheckBoxView>(this));
}
