/*
 * Lists the saved field wBedrag; IsActive keeps the base answer in one slot shared by every
 * CAmountField.
 */
#include "core/doc/amount_field.h"

#include "core/node/cached_truth.h"

QV_BEGIN_MEMBERS(CAmountField)
    QV_MEMBER(wBedrag, SavedField)
QV_END_MEMBERS

void CAmountField::CreateChildren() {}

bool CAmountField::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}
