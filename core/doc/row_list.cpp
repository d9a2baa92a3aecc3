/*
 * Implements rows that take part only while their index lies below the parent list's visible-row
 * count, and the list that owns them. The list numbers its rows in CreateChildren, and each row's
 * activity and index rules read that number back. The visible count starts at the minimum.
 * RGLSchonen shrinks it to just past the last non-empty row, but never below that minimum.
 * Emptiness and in-use checks cascade from rows up to the list through IsActive.
 */
#include "core/doc/row_list.h"

#include <algorithm>
#include <string>

QV_BEGIN_MEMBERS(CRow)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(TXTIndexPlus1, Rule)
    QV_MEMBER(ERRRegelOK, Rule)
    QV_MEMBER(VISEersteRegel, Rule)
QV_END_MEMBERS

void CRow::CreateChildren() {}

CRowList* CRow::ParentList() const {
    return dynamic_cast<CRowList*>(Parent());
}

bool CRow::IsActive() {
    if (!CDataNode::IsActive()) return false;
    CRowList* list = ParentList();
    // A row whose parent is not a CRowList never takes part.
    if (!list) return false;
    CValue visible;
    list->iAantalZichtbareRegels(visible);
    // Example: with a visible count of 3, rows 0, 1 and 2 are active and row 3 is not; an empty
    // count makes every row inactive.
    return !visible.IsEmpty() && m_rowIndex < ValueToDouble(visible);
}

bool CRow::IsInUse() {
    return IsActive() && !IsEmpty();
}

int CRow::RowIndex() {
    return IsActive() ? m_rowIndex : 0;
}

CValue& CRow::TXTIndexPlus1(CValue& result, const CValue&, bool, bool) {
    // An inactive row shows an empty text; an active row shows its index plus one, so row 0 shows
    // "1".
    if (!IsActive()) return result = CValue::OfKind(ValueKind::String);
    return result = CValue::FromText(std::to_string(m_rowIndex + 1));
}

CValue& CRow::ERRRegelOK(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && (IsEmpty() || IsComplete()));
}

CValue& CRow::VISEersteRegel(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && m_rowIndex == 0);
}

QV_BEGIN_MEMBERS(CRowList)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(iAantalZichtbareRegels, SavedField)
    QV_MEMBER(RGLSchonen, Rule)
    QV_MEMBER(ERRBlokOK, Rule)
    QV_MEMBER(ERRIsLeeg, Rule)
QV_END_MEMBERS

CRowList::CRowList(int16_t minVisible, int16_t rowCount) : m_rowCount(rowCount), m_minVisible(minVisible) {}

void CRowList::CreateChildren() {
    // The index follows array order, and CRow::IsActive compares it against the visible count.
    for (int i = 0; i < m_regels.Count(); ++i) m_regels.At(i)->SetRowIndex(i);
}

void CRowList::SetDefaults() {
    CValue ignored;
    // Written even while inactive and without notification, so the default lands before the list
    // takes part.
    iAantalZichtbareRegels(ignored, CValue::FromInt(m_minVisible), true, false);
}

bool CRowList::IsEmpty() {
    if (!IsActive()) return true;
    for (int i = 0; i < m_regels.Count(); ++i) {
        if (m_regels.At(i)->IsInUse()) return false;
    }
    return true;
}

bool CRowList::HasRows() {
    return IsActive() && !IsEmpty();
}

int CRowList::CountFilledRows() {
    int filled = 0;
    // Counts complete rows without checking whether each one is active.
    for (int i = 0; i < m_regels.Count(); ++i) {
        if (m_regels.At(i)->IsComplete()) ++filled;
    }
    return filled;
}

CValue& CRowList::ERRBlokOK(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive());
}

CValue& CRowList::ERRIsLeeg(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && IsEmpty());
}

CValue& CRowList::RGLSchonen(CValue& result, const CValue&, bool, bool) {
    result = CValue::FromBool(true);
    if (!IsActive()) return result;
    CValue visible;
    iAantalZichtbareRegels(visible);
    // Nothing to shrink when the count is unset or the list is inactive; the rule still answers
    // true.
    if (visible.IsEmpty()) return result;

    const int64_t shown = ValueToInteger(visible);
    // A count already at or below the minimum is left as it is.
    if (shown <= m_minVisible) return result;
    // A stored count beyond the rows (a crafted file) searches the rows that exist.
    const int searchFrom = static_cast<int>(std::min<int64_t>(shown, m_regels.Count())) - 1;
    // Stays -1 when every searched row is empty, which makes keep fall back to the minimum.
    int lastUsed = -1;
    for (int i = searchFrom; i >= 0; --i) {
        if (!m_regels.At(i)->IsEmpty()) {
            lastUsed = i;
            break;
        }
    }
    // The count is written only when it differs. Example: minimum 2, count 5, only rows 0 and 1
    // filled: the search starts at row 4, lastUsed is 1, and the count becomes max(2, 2) = 2.
    if (shown != lastUsed + 1) {
        const int keep = std::max<int>(lastUsed + 1, m_minVisible);
        CValue ignored;
        iAantalZichtbareRegels(ignored, CValue::FromInt(keep), true, false);
    }
    return result;
}
