// Cache of computed rule values: one slot per (rule, node). A rule's first
// slot leads to the rule's table of slots by node index, so finding a slot
// is one lookup. Every write through the access facade invalidates all of it
// (one counter step); a read begins the calculation pass.
//
// A cached rule:
//   CValue& CPersoon::Inkomen(CValue& result, const CValue&, bool, bool) {
//       static CRuleSlot slot;
//       CCachedRule cached(slot, this);
//       if (cached.Lookup(result)) return result;
//       ... compute into result ...
//       return cached.Store(result);
//   }
#pragma once

#include <cstdint>

#include "core/value/value.h"

class CDataNode;

// A rule's first slot, valid only for the cache it was taken from.
struct CRuleSlot {
    int firstSlot = -1;
    uint32_t generation = 0;
    // The rule's table of slots by node index, once it has one (-1 before).
    int table = -1;
};

class CCalcCache {
public:
    // Allocates `capacity` slots; nothing when slots exist.
    static void Create(int capacity);
    // Frees the slots; the capacity becomes 0.
    static void Destroy();
    // Clears every valid flag at once.
    static void InvalidateAll();
    // The first call clears every valid flag; every call counts a pass.
    static void BeginPass();
    // A pass has begun.
    static bool IsActive();
    // Changes whenever every valid flag is cleared; 0 while nothing can be
    // cached (no pass, no slots). Lets a caller keep results of its own for
    // exactly as long as the cache's.
    static uint64_t Stamp();

    // The next unused slot, invalid, owned by `owner`; an index at or beyond
    // the capacity when none is left.
    static int NewSlot(const CDataNode* owner);
    // The slot of `owner` for the rule whose first slot is firstSlot (a new
    // one when the owner has none); the capacity when there is none to give.
    static int FindSlot(int firstSlot, const CDataNode* owner);
    // The rule's first slot in this cache, taken on its first use here.
    static int FirstSlot(CRuleSlot& rule, const CDataNode* owner);
    static bool IsValid(int slot);
    // The Undefined value for a bad slot.
    static const CValue& Get(int slot);
    // False for a bad slot or outside a pass. The slot keeps the kind of the
    // first value stored in it.
    static bool Store(int slot, const CValue& value);

    static int Capacity();
    static int UsedSlots();
    static int PassCount();

    // Destroys the slots and starts the pass counter again.
    static void ResetForTesting();
};

// The pattern of a cached rule; see the top of this file.
class CCachedRule {
public:
    // Finds the rule's slot for owner and whether it holds a valid value.
    CCachedRule(CRuleSlot& rule, const CDataNode* owner);
    // The valid cached value, read in place; nullptr when there is none.
    const CValue* Cached() const { return m_cached; }
    // Copies the cached value into result when there is a valid one.
    bool Lookup(CValue& result) const;
    // Stores result (when a slot exists) and answers it.
    CValue& Store(CValue& result) const;

private:
    int m_slot = -1;
    const CValue* m_cached = nullptr;
};
