/*
 * Keeps a stack of transaction levels that record field writes so they can be undone or passed
 * outward. Each level holds one entry per (node, member): the value before its first write in that
 * level and the latest value written. RecordChange only records while a level is open and no
 * write-back runs. EndTransaction takes the innermost level off the stack. It then either writes
 * old values back or merges the entries into the enclosing level, and unsaved fields are written
 * back either way. The queries look at the innermost level only.
 */
#include "core/node/change_journal.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_tree.h"

namespace {

// Entries oldest first, so the newest is at the back; `where` finds the
// entry of a (node, member) without a scan, since every field write asks.
struct Level {
    std::vector<CJournalEntry> entries;
    std::unordered_map<uint64_t, size_t> where;
};

struct JournalState {
    std::vector<Level> levels;
    bool replay = false;
    bool forceChanged = false;
};

JournalState& State() {
    // Allocated once and never freed, so the journal still answers however late in the program it
    // is asked.
    static JournalState* state = new JournalState;
    return *state;
}

uint64_t KeyOf(int node, int member) {
    // The node goes in the high 32 bits and the member in the low ones: node 3, member 7 give
    // 0x0000000300000007.
    return (static_cast<uint64_t>(static_cast<uint32_t>(node)) << 32) | static_cast<uint32_t>(member);
}

CJournalEntry* FindEntry(Level& level, int node, int member) {
    auto it = level.where.find(KeyOf(node, member));
    return it == level.where.end() ? nullptr : &level.entries[it->second];
}

void AddEntry(Level& level, CJournalEntry entry) {
    // The index is taken before the push, so it is the new entry's position. emplace keeps an
    // existing key, which is why callers look the entry up first.
    level.where.emplace(KeyOf(entry.node, entry.member), level.entries.size());
    level.entries.push_back(std::move(entry));
}

bool MemberKindOf(int node, int member, MemberKind& kind) {
    const CDataNode* n = GetNode(node);
    const char* name = nullptr;
    // False when the node does not exist or has no such member, which makes the field both not
    // saved and not unsaved.
    return n && n->GetMemberInfo(member, kind, name);
}

bool IsUnsavedField(int node, int member) {
    MemberKind kind;
    return MemberKindOf(node, member, kind) && kind == MemberKind::UnsavedField;
}

bool IsSavedField(int node, int member) {
    MemberKind kind;
    return MemberKindOf(node, member, kind) && kind == MemberKind::SavedField;
}

// Writes an old value back without recording it.
void WriteBack(const CJournalEntry& entry) {
    JournalState& s = State();
    const bool wasReplaying = s.replay;
    // With replay set, RecordChange ignores the write that follows. The earlier flag is restored
    // rather than cleared, so a write-back that runs inside another keeps the outer one from being
    // recorded.
    s.replay = true;
    CValue ignored;
    AccessValue(ignored, entry.node, entry.member, entry.oldValue, true);
    s.replay = wasReplaying;
}

}  // namespace

void CChangeJournal::BeginTransaction() {
    JournalState& s = State();
    s.levels.emplace_back();
    // Forcing a change lasts only until the next transaction begins.
    s.forceChanged = false;
}

void CChangeJournal::RecordChange(int node, int member, const CValue& current, const CValue& newValue) {
    JournalState& s = State();
    // Writes outside any transaction and writes of an equal value leave no entry.
    if (s.levels.empty() || s.replay || ValueEquals(current, newValue)) return;
    Level& level = s.levels.back();
    if (CJournalEntry* existing = FindEntry(level, node, member)) {
        // The first old value stays: writes of 1, then 2, then 3 over an old 1 leave old 1 and new
        // 3, so undoing restores the value from before the level.
        existing->newValue.ConvertFrom(newValue);
        return;
    }
    CJournalEntry entry;
    entry.node = node;
    entry.member = member;
    entry.oldValue = current;
    entry.newValue = newValue;
    AddEntry(level, std::move(entry));
}

bool CChangeJournal::EndTransaction(bool commit) {
    JournalState& s = State();
    if (s.levels.empty()) return false;
    // Taken off the stack first: write-backs run member operations, which
    // must not reach into a level being taken apart.
    Level level = std::move(s.levels.back());
    s.levels.pop_back();

    // Newest entries first, the reverse of the order they were recorded in.
    for (auto it = level.entries.rbegin(); it != level.entries.rend(); ++it) {
        CJournalEntry& entry = *it;
        const bool unsaved = IsUnsavedField(entry.node, entry.member);
        if (!commit || unsaved) {
            // Unsaved fields are the PINs and DigiD accounts. The journal's
            // copies of them wipe themselves: a value's text is a CSecretText.
            WriteBack(entry);
            continue;
        }
        // Committing the outermost level keeps the written values and simply drops its entries.
        if (s.levels.empty()) continue;
        Level& outer = s.levels.back();
        if (CJournalEntry* existing = FindEntry(outer, entry.node, entry.member)) {
            // The outer level keeps its own old value and takes the inner new one: outer 1→2
            // merged with inner 2→5 gives old 1, new 5.
            existing->newValue = entry.newValue;
        } else {
            AddEntry(outer, entry);
        }
    }
    // True whenever a level was there to end, whatever the write-backs did.
    return true;
}

const CValue& CChangeJournal::GetOldValue(int node, int member) {
    JournalState& s = State();
    // Only the innermost level is asked; a change recorded only in an outer level answers
    // Undefined.
    if (s.levels.empty()) return g_undefinedValue;
    const CJournalEntry* entry = FindEntry(s.levels.back(), node, member);
    return entry ? entry->oldValue : g_undefinedValue;
}

void CChangeJournal::SetForceChanged(bool force) {
    State().forceChanged = force;
}

bool CChangeJournal::HasChanged(int node, int member, bool savedFieldsOnly) {
    JournalState& s = State();
    // A forced change answers true for every question, before any level is looked at.
    if (s.forceChanged) return true;
    if (s.levels.empty() || s.levels.back().entries.empty()) return false;
    const std::vector<CJournalEntry>& level = s.levels.back().entries;
    // A negative node with a member asks nothing sensible and answers false. With no member as
    // well, any entry counts, or only saved fields when savedFieldsOnly is set.
    if (node < 0) {
        if (member >= 0) return false;
        if (!savedFieldsOnly) return true;
        for (const CJournalEntry& e : level) {
            if (IsSavedField(e.node, e.member)) return true;
        }
        return false;
    }
    for (const CJournalEntry& e : level) {
        if (member < 0) {
            // A negative member asks about the node itself and about every node in its subtree.
            if (e.node == node || IsInSubtree(node, e.node)) return true;
        } else if (e.node == node && e.member == member) {
            return true;
        }
    }
    return false;
}

bool CChangeJournal::InTransaction() {
    return !State().levels.empty();
}

bool CChangeJournal::IsRecording() {
    const JournalState& s = State();
    return !s.levels.empty() && !s.replay;
}

int CChangeJournal::Depth() {
    return static_cast<int>(State().levels.size());
}

const CJournalEntry* CChangeJournal::Entry(int i) {
    JournalState& s = State();
    if (s.levels.empty() || i < 0) return nullptr;
    const std::vector<CJournalEntry>& level = s.levels.back().entries;
    if (i >= static_cast<int>(level.size())) return nullptr;
    // Index 0 is the newest entry.
    return &level[level.size() - 1 - static_cast<size_t>(i)];
}

int CChangeJournal::EntryCount() {
    JournalState& s = State();
    return s.levels.empty() ? 0 : static_cast<int>(s.levels.back().entries.size());
}

void CChangeJournal::ResetForTesting() {
    JournalState& s = State();
    // Drops all levels without writing any old value back.
    s.levels.clear();
    s.replay = false;
    s.forceChanged = false;
}
