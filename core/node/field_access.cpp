/*
 * Free functions that give callers outside the document model access by node index and member
 * index. AccessNodeMember is the central path: it applies the cache rules, resolves the node and
 * hands the call to the node's AccessMember. The text checks go to the node's CheckMemberText in a
 * similar way. A file-wide flag records whether a document wants confirmation before its first
 * change, and CheckChangeAllowed reads and writes that flag.
 */
#include "core/node/field_access.h"

#include "core/node/calc_cache.h"
#include "core/node/change_journal.h"
#include "core/node/data_node.h"
#include "core/node/node_host.h"
#include "core/node/node_tree.h"

namespace {

// Set by CheckChangeAllowed(true, v); cleared when the host allows the first change.
bool g_confirmChange = false;

}  // namespace

CValue& AccessNodeMember(CValue& result, int node, int member, const CValue& newValue, bool evenIfInactive,
                         bool* differs) {
    if (!newValue.IsUndefined()) {
        // The cache is invalidated before the node is looked up, so a write to a missing node
        // still empties it.
        CCalcCache::InvalidateAll();
    } else if (!CCalcCache::IsActive()) {
        CCalcCache::BeginPass();
    }
    // A negative index answers Undefined without a lookup.
    CDataNode* target = node >= 0 ? GetNode(node) : nullptr;
    if (!target) {
        result = CValue();
        return result;
    }
    if (member < 0) {
        result = CValue::FromBool(target->IsActive());
        return result;
    }
    // Passes notify false, so a write through this path never refreshes screen fields.
    return target->AccessMember(result, member, newValue, evenIfInactive, differs, false);
}

CValue& GetValue(CValue& result, int node, int member, bool evenIfInactive) {
    return AccessNodeMember(result, node, member, g_undefinedValue, evenIfInactive);
}

CValue& SetValueCopy(CValue& result, int node, int member, const CValue& value, bool evenIfInactive) {
    const CValue copy = value;
    return AccessNodeMember(result, node, member, copy, evenIfInactive);
}

bool IsNodeActive(int node) {
    CValue active;
    return ValueIsTrue(AccessNodeMember(active, node, -1, g_undefinedValue, false));
}

int GetMaxLength(int node, int member) {
    CValue value;
    // Read even when the node is inactive, so an inactive node still reports its length.
    GetValue(value, node, member, true);
    return value.kind == ValueKind::String ? value.maxLength : 0;
}

CValue GetOldValue(int node, int member) {
    return CChangeJournal::GetOldValue(node, member);
}

bool CheckNodeMemberText(int node, int member, std::string_view text, CScreenElement* subject) {
    // A check stores nothing, so it only begins a pass and does not invalidate the cache.
    if (!CCalcCache::IsActive()) CCalcCache::BeginPass();
    CDataNode* target = GetNode(node);
    if (!target) return true;
    return target->CheckMemberText(member, text, subject);
}

CValue ValidateFieldText(int node, int member, std::string_view text, CScreenElement* subject) {
    // A missing node gives Undefined, which a caller can tell apart from a refused text (false).
    if (!GetNode(node)) return CValue();
    return CValue::FromBool(CheckNodeMemberText(node, member, text, subject));
}

void NotifyNodeMember(bool before, int node, int member) {
    if (CDataNode* target = GetNode(node)) target->NotifyMember(before, member);
}

void BeginMemberChange(int node, int member) {
    NotifyNodeMember(true, node, member);
}

void EndMemberChange(int node, int member) {
    NotifyNodeMember(false, node, member);
}

bool CheckChangeAllowed(bool set, bool value) {
    if (set) {
        g_confirmChange = value;
        return true;
    }
    // A query: false here only reads the flag and leaves it unchanged.
    if (!value) return g_confirmChange;
    if (!g_confirmChange || !CChangeJournal::InTransaction()) return true;
    // When the host refuses, the flag stays on, so the next change asks again; when it allows, the
    // flag is cleared and later changes are not asked about.
    if (!GetNodeHost().CheckBeforeDiscard()) return false;
    g_confirmChange = false;
    return true;
}

bool IsStaticNode(int node) {
    return IsStaticNodeIndex(node);
}

int GetProgramYear() {
    return ProgramYear();
}
