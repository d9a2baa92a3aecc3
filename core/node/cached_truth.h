// A yes/no answer kept in the calculation cache for the pass: computed once
// per (rule, node), then taken from the cache until the next write.
#pragma once

#include "core/node/calc_cache.h"
#include "core/value/value.h"

class CDataNode;

template <class Compute>
bool CachedTruth(CRuleSlot& slot, const CDataNode* owner, Compute compute) {
    CCachedRule cached(slot, owner);
    if (const CValue* known = cached.Cached())
        return known->kind == ValueKind::Boolean ? known->boolean != 0 : ValueIsTrue(*known);
    const bool answer = compute();
    CValue result = CValue::FromBool(answer);
    cached.Store(result);
    return answer;
}
