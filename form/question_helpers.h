// Small helpers of the form's rules: the yes/no answers of path questions,
// the truth of a rule, whole results kept in the calculation cache, and the
// empty results a rule answers off its route. Yes/no answers kept in the
// cache come with core/node/cached_truth.h.
#pragma once

#include "core/node/cached_truth.h"
#include "core/node/calc_cache.h"
#include "core/value/value.h"
#include "form/answer_path.h"

// The answer of a question's "vraag" child; an inactive or unanswered
// question (or a missing one) is neither yes nor no.
inline bool IsJ(CPathQuestion* question) {
    return question && question->IsYes();
}
inline bool IsN(CPathQuestion* question) {
    return question && question->IsNo();
}

// The truth of a rule read into a scratch value.
template <class Node, class Rule>
bool RuleTruth(Node* node, Rule rule) {
    if (!node) return false;
    CValue value;
    return ValueIsTrue((node->*rule)(value, g_undefinedValue, false, false));
}

// A rule whose whole result is kept in the calculation cache for the pass;
// `compute` fills the result only when no valid value is held.
template <class Compute>
CValue& CachedValue(CRuleSlot& slot, const CDataNode* owner, CValue& result, Compute compute) {
    CCachedRule cached(slot, owner);
    if (cached.Lookup(result)) return result;
    compute(result);
    return cached.Store(result);
}

// A Boolean rule result.
inline CValue& BoolResult(CValue& result, bool value) {
    return result = CValue::FromBool(value);
}

// Empty results of a kind, for a rule whose node takes no part.
inline CValue EmptyNumber() {
    return CValue::OfKind(ValueKind::Number);
}
inline CValue EmptyString() {
    return CValue::OfKind(ValueKind::String);
}
inline CValue EmptyChar() {
    return CValue::OfKind(ValueKind::Char);
}

// A filled Char field holding exactly that letter.
inline bool CharIs(const CValue& value, char letter) {
    return !value.IsEmpty() && value.kind == ValueKind::Char && value.character == letter;
}
