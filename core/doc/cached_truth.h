// A yes/no answer kept in the calculation cache for the pass: computed once
// per (rule, node), then taken from the cache until the next write.
#pragma once

#include "core/node/calc_cache.h"
#include "core/value/value.h"

class CDataNode;

template <class Compute>
bool CachedTruth(CRuleSlot& slot, const CDataNode* owner, Compute compute) {
    CCachedRule cached(slot, owner);
    CValue result;
    if (cached.Lookup(result)) return ValueIsTrue(result);
    result = CValue::FromBool(compute());
    cached.Store(result);
    return result.boolean != 0;
}
