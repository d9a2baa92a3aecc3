/*
 * Answers whether a check box is selected and whether it takes part, caching the latter per pass;
 * EDIGeselecteerdJ gives 'J' when selected and an empty char otherwise.
 */
#include "core/doc/check_item.h"

#include "core/node/cached_truth.h"

QV_BEGIN_MEMBERS(CCheckItem)
    QV_MEMBER(bGeselecteerd, SavedField)
    QV_MEMBER(EDIGeselecteerdJ, Rule)
QV_END_MEMBERS

void CCheckItem::CreateChildren() {}

bool CCheckItem::IsActive() {
    // One slot serves every item; the cache is keyed by slot and node, so each item keeps its own
    // answer.
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}

bool CCheckItem::IsSelected() {
    CValue selected;
    return ValueIsTrue(bGeselecteerd(selected));
}

CValue& CCheckItem::EDIGeselecteerdJ(CValue& result, const CValue&, bool, bool) {
    return result = IsSelected() ? CValue::FromChar('J') : CValue::OfKind(ValueKind::Char);
}
