#include "core/node/calc_cache.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/node/data_node.h"

namespace {

struct Slot {
    CValue value;
    // Valid while it equals the cache's current epoch.
    uint32_t validIn = 0;
    const CDataNode* owner = nullptr;
    // The rule table this slot heads; -1 when it heads none.
    int table = -1;
};

// The slots of one rule, by the owner's node index. Owners of one rule lie
// close together in index order (a class's nodes), so the table covers only
// the range of indices seen, from the lowest one.
struct RuleTable {
    int base = 0;
    std::vector<int> slots;  // -1: no slot yet

    // The slot at that index; -1 when there is none.
    int Find(int index) const {
        const size_t offset = static_cast<size_t>(static_cast<unsigned>(index - base));
        return offset < slots.size() ? slots[offset] : -1;
    }

    int& Place(int index) {
        if (slots.empty()) {
            base = index;
        } else if (index < base) {
            slots.insert(slots.begin(), static_cast<size_t>(base - index), -1);
            base = index;
        }
        const size_t offset = static_cast<size_t>(index - base);
        if (offset >= slots.size()) slots.resize(offset + 1, -1);
        return slots[offset];
    }
};

struct CacheState {
    std::vector<Slot> slots;
    std::vector<RuleTable> tables;
    int capacity = 0;
    int used = 0;
    // Slots handed out that exist: the lesser of used and capacity.
    int live = 0;
    int passes = 0;
    // Every valid flag is cleared at once by moving to the next epoch.
    uint32_t epoch = 1;
    // Changes with every new or destroyed slot array, so that a rule's first
    // slot from an earlier cache is never taken for a slot of this one.
    uint32_t generation = 1;
    // Counts every clearing of all valid flags; never repeats.
    uint64_t stamp = 1;
};

// Made on first use and never freed, so that rules may still be asked
// while other statics go at exit. A plain pointer keeps the check inline:
// the cache is asked thousands of times per pass, on one thread.
CacheState* g_state = nullptr;

inline CacheState& State() {
    if (!g_state) g_state = new CacheState;
    return *g_state;
}

bool IsUsedSlot(const CacheState& s, int slot) {
    return static_cast<unsigned>(slot) < static_cast<unsigned>(s.live);
}

void ClearValidFlags(CacheState& s) {
    ++s.stamp;
    if (++s.epoch != 0) return;
    // After the counter wraps, a slot's old epoch could come round again.
    for (Slot& slot : s.slots) slot.validIn = 0;
    s.epoch = 1;
}

int NewSlotIn(CacheState& s, const CDataNode* owner) {
    const int slot = s.used;
    if (s.used < INT_MAX) ++s.used;
    s.live = std::min(s.used, s.capacity);
    if (slot < s.capacity) {
        Slot& fresh = s.slots[static_cast<size_t>(slot)];
        fresh.validIn = 0;
        fresh.owner = owner;
        fresh.table = -1;
    }
    return slot;
}

int FirstSlotIn(CacheState& s, CRuleSlot& rule, const CDataNode* owner) {
    if (rule.generation != s.generation) {
        rule.firstSlot = NewSlotIn(s, owner);
        rule.generation = s.generation;
        rule.table = -1;
    }
    return rule.firstSlot;
}

// The owner's slot through the rule's own table, when the rule has one and
// the owner has a slot in it; -1 otherwise. Slots in tables always exist,
// since a table only receives slots below the capacity and every table
// goes with the slots it indexes.
int QuickSlot(const CacheState& s, const CRuleSlot& rule, const CDataNode* owner) {
    if (rule.table < 0 || rule.generation != s.generation || s.passes == 0 || !owner) return -1;
    const int found = s.tables[static_cast<size_t>(rule.table)].Find(owner->Index());
    return found >= 0 && s.slots[static_cast<size_t>(found)].owner == owner ? found : -1;
}

// The table of the rule whose first slot is `first`, made on first need.
RuleTable& TableOf(CacheState& s, int first) {
    Slot& head = s.slots[static_cast<size_t>(first)];
    if (head.table < 0) {
        head.table = static_cast<int>(s.tables.size());
        s.tables.emplace_back();
        if (head.owner) s.tables.back().Place(head.owner->Index()) = first;
    }
    return s.tables[static_cast<size_t>(head.table)];
}

// The owner's slot when the quick lookup found none: the rule's table is
// made on first need, a slot that another node left at this index is taken
// over (it holds nothing for this one), else a new slot is placed.
[[gnu::noinline]] int PlaceSlot(CacheState& s, int firstSlot, const CDataNode* owner) {
    RuleTable& table = TableOf(s, firstSlot);
    const int index = owner->Index();
    if (const int found = table.Find(index); found >= 0) {
        Slot& slot = s.slots[static_cast<size_t>(found)];
        if (slot.owner != owner) {
            slot.owner = owner;
            slot.validIn = 0;
        }
        return found;
    }
    const int fresh = NewSlotIn(s, owner);
    if (fresh >= s.capacity) return s.capacity;
    table.Place(index) = fresh;
    return fresh;
}

int FindSlotIn(CacheState& s, int firstSlot, const CDataNode* owner) {
    if (!IsUsedSlot(s, firstSlot) || s.passes == 0 || !owner) return s.capacity;
    const int table = s.slots[static_cast<size_t>(firstSlot)].table;
    if (table >= 0) {
        const int found = s.tables[static_cast<size_t>(table)].Find(owner->Index());
        if (found >= 0 && s.slots[static_cast<size_t>(found)].owner == owner) return found;
    }
    // Kept out of line so that the lookup above stays small.
    return PlaceSlot(s, firstSlot, owner);
}

const CValue* ValidValue(const CacheState& s, int slot) {
    if (!IsUsedSlot(s, slot) || s.passes == 0) return nullptr;
    const Slot& held = s.slots[static_cast<size_t>(slot)];
    return held.validIn == s.epoch ? &held.value : nullptr;
}

}  // namespace

void CCalcCache::Create(int capacity) {
    CacheState& s = State();
    if (s.capacity > 0 || capacity <= 0) return;
    s.slots.assign(static_cast<size_t>(capacity), Slot());
    s.tables.clear();
    s.capacity = capacity;
    s.used = 0;
    s.live = 0;
    s.epoch = 1;
    ++s.generation;
    ++s.stamp;
}

void CCalcCache::Destroy() {
    CacheState& s = State();
    s.slots.clear();
    s.slots.shrink_to_fit();
    s.tables.clear();
    s.tables.shrink_to_fit();
    s.capacity = 0;
    s.used = 0;
    s.live = 0;
    ++s.generation;
    ++s.stamp;
}

void CCalcCache::InvalidateAll() {
    ClearValidFlags(State());
}

void CCalcCache::BeginPass() {
    CacheState& s = State();
    if (s.passes == 0) ClearValidFlags(s);
    if (s.passes < INT_MAX) ++s.passes;
}

bool CCalcCache::IsActive() {
    return State().passes != 0;
}

uint64_t CCalcCache::Stamp() {
    const CacheState& s = State();
    return s.passes != 0 && s.capacity > 0 ? s.stamp : 0;
}

int CCalcCache::NewSlot(const CDataNode* owner) {
    return NewSlotIn(State(), owner);
}

int CCalcCache::FindSlot(int firstSlot, const CDataNode* owner) {
    return FindSlotIn(State(), firstSlot, owner);
}

int CCalcCache::FirstSlot(CRuleSlot& rule, const CDataNode* owner) {
    return FirstSlotIn(State(), rule, owner);
}

bool CCalcCache::IsValid(int slot) {
    return ValidValue(State(), slot) != nullptr;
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
    target.validIn = s.epoch;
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

CCachedRule::CCachedRule(CRuleSlot& rule, const CDataNode* owner) {
    CacheState& s = State();
    // Every rule asks this for every node many times per pass: the usual
    // case is one lookup in the rule's table.
    if (const int quick = QuickSlot(s, rule, owner); quick >= 0) {
        m_slot = quick;
        const Slot& slot = s.slots[static_cast<size_t>(quick)];
        m_cached = slot.validIn == s.epoch ? &slot.value : nullptr;
        return;
    }
    const int first = FirstSlotIn(s, rule, owner);
    m_slot = FindSlotIn(s, first, owner);
    if (IsUsedSlot(s, first)) rule.table = s.slots[static_cast<size_t>(first)].table;
    m_cached = ValidValue(s, m_slot);
}

bool CCachedRule::Lookup(CValue& result) const {
    if (!m_cached) return false;
    result = *m_cached;
    return true;
}

CValue& CCachedRule::Store(CValue& result) const {
    CCalcCache::Store(m_slot, result);
    return result;
}
