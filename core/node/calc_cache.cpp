#include "core/node/calc_cache.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

struct Slot {
    CValue value;
    bool valid = false;
    const CDataNode* owner = nullptr;
    int next = 0;  // the capacity ends a chain
};

struct CacheState {
    std::vector<Slot> slots;
    int capacity = 0;
    int used = 0;
    int passes = 0;
    // Changes with every new or destroyed slot array, so that a rule's first
    // slot from an earlier cache is never taken for a slot of this one.
    uint32_t generation = 1;
};

CacheState& State() {
    static CacheState* state = new CacheState;
    return *state;
}

bool IsUsedSlot(const CacheState& s, int slot) {
    return slot >= 0 && slot < std::min(s.used, s.capacity);
}

}  // namespace

void CCalcCache::Create(int capacity) {
    CacheState& s = State();
    if (s.capacity > 0 || capacity <= 0) return;
    s.slots.assign(static_cast<size_t>(capacity), Slot());
    s.capacity = capacity;
    s.used = 0;
    ++s.generation;
}

void CCalcCache::Destroy() {
    CacheState& s = State();
    s.slots.clear();
    s.slots.shrink_to_fit();
    s.capacity = 0;
    s.used = 0;
    ++s.generation;
}

void CCalcCache::InvalidateAll() {
    CacheState& s = State();
    const int used = std::min(s.used, s.capacity);
    for (int i = 0; i < used; ++i) s.slots[static_cast<size_t>(i)].valid = false;
}

void CCalcCache::BeginPass() {
    CacheState& s = State();
    if (s.passes == 0) {
        for (Slot& slot : s.slots) slot.valid = false;
    }
    if (s.passes < INT_MAX) ++s.passes;
}

bool CCalcCache::IsActive() {
    return State().passes != 0;
}

int CCalcCache::NewSlot(const CDataNode* owner) {
    CacheState& s = State();
    const int slot = s.used;
    if (s.used < INT_MAX) ++s.used;
    if (slot < s.capacity) {
        Slot& fresh = s.slots[static_cast<size_t>(slot)];
        fresh.valid = false;
        fresh.owner = owner;
        fresh.next = s.capacity;
    }
    return slot;
}

int CCalcCache::FindSlot(int firstSlot, const CDataNode* owner) {
    CacheState& s = State();
    if (!IsUsedSlot(s, firstSlot) || s.passes == 0) return s.capacity;
    int slot = firstSlot;
    for (;;) {
        const Slot& current = s.slots[static_cast<size_t>(slot)];
        if (current.owner == owner) return slot;
        if (!IsUsedSlot(s, current.next)) break;
        slot = current.next;
    }
    const int fresh = NewSlot(owner);
    if (fresh >= s.capacity) return s.capacity;
    s.slots[static_cast<size_t>(slot)].next = fresh;
    return fresh;
}

int CCalcCache::FirstSlot(CRuleSlot& rule, const CDataNode* owner) {
    CacheState& s = State();
    if (rule.generation != s.generation) {
        rule.firstSlot = NewSlot(owner);
        rule.generation = s.generation;
    }
    return rule.firstSlot;
}

bool CCalcCache::IsValid(int slot) {
    const CacheState& s = State();
    return IsUsedSlot(s, slot) && s.passes != 0 && s.slots[static_cast<size_t>(slot)].valid;
}

const CValue& CCalcCache::Get(int slot) {
    const CacheState& s = State();
    if (!IsUsedSlot(s, slot)) return g_undefinedValue;
    return s.slots[static_cast<size_t>(slot)].value;
}

bool CCalcCache::Store(int slot, const CValue& value) {
    CacheState& s = State();
    if (!IsUsedSlot(s, slot) || s.passes == 0) return false;
    Slot& target = s.slots[static_cast<size_t>(slot)];
    target.valid = true;
    target.value.ConvertFrom(value);
    return true;
}

int CCalcCache::Capacity() {
    return State().capacity;
}

int CCalcCache::UsedSlots() {
    return State().used;
}

int CCalcCache::PassCount() {
    return State().passes;
}

void CCalcCache::ResetForTesting() {
    Destroy();
    State().passes = 0;
}

CCachedRule::CCachedRule(CRuleSlot& rule, const CDataNode* owner)
    : m_slot(CCalcCache::FindSlot(CCalcCache::FirstSlot(rule, owner), owner)) {}

bool CCachedRule::Lookup(CValue& result) const {
    if (!CCalcCache::IsValid(m_slot)) return false;
    result = CCalcCache::Get(m_slot);
    return true;
}

CValue& CCachedRule::Store(CValue& result) const {
    CCalcCache::Store(m_slot, result);
    return result;
}
