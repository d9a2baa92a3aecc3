/*
 * Connects the document file to the node tree: it tells what a record's indices or dotted path
 * name, stores a record's text into a field, and walks the saved fields in the order a save writes
 * them. Nodes are addressed by index below GetNodeCount(), and a null node is treated as holding
 * no members. Stores share one scratch pair across a run.
 */
#include "core/files/document_tree.h"

#include "core/node/calc_cache.h"
#include "core/node/data_node.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"

namespace {

const CMemberEntry* MemberOf(CDataNode* node, int member) {
    return node ? node->GetDescriptor().Member(member) : nullptr;
}

}  // namespace

MemberKindFound MemberKindAt(int node, int member) {
    // Bounds are checked first, so an index read from a file never reaches GetNode out of range.
    if (node < 0 || member < 0 || node >= GetNodeCount()) return MemberKindFound::Nothing;
    const CMemberEntry* entry = MemberOf(GetNode(node), member);
    if (!entry) return MemberKindFound::Nothing;
    return entry->kind == MemberKind::SavedField ? MemberKindFound::SavedField : MemberKindFound::Other;
}

bool StoreFieldText(int node, int member, std::string_view text, CFieldStoreScratch& scratch) {
    // The kind is set on every call so the shared scratch is a string whatever it held before.
    scratch.text.SetKind(ValueKind::String);
    scratch.text.text.assign(text);
    GetNode(node)->AccessMember(scratch.result, member, scratch.text, true, nullptr, false);
    return !scratch.result.IsOutOfRange();
}

void ForgetCachedRules() {
    CCalcCache::InvalidateAll();
}

void ResolveFilePath(const std::string& path, int& node, int& member, MemberKindFound& kind) {
    node = -1;
    member = -1;
    PathKind found = PathKind::Nothing;
    LookUpPath(path, node, member, -1, found);
    switch (found) {
        case PathKind::Nothing:
            kind = MemberKindFound::Nothing;
            break;
        case PathKind::Node:
            kind = MemberKindFound::Node;
            break;
        case PathKind::SavedField:
            kind = MemberKindFound::SavedField;
            break;
        default:
            kind = MemberKindFound::Other;
            break;
    }
    // A match that yields no node index is reported as Nothing, so any other kind comes with a
    // node of 0 or more.
    if (kind != MemberKindFound::Nothing && node < 0) kind = MemberKindFound::Nothing;
}

void ForEachFilledSavedField(
    const std::function<void(int node, int member, const std::string& reference, const std::string& text)>& visit,
    const std::function<bool(int node, int member)>& keepEmpty) {
    const int count = GetNodeCount();
    std::string reference;
    for (int index = 0; index < count; ++index) {
        CDataNode* node = GetNode(index);
        if (!node) continue;
        const CClassDescriptor& descriptor = node->GetDescriptor();
        std::string prefix;
        bool prefixKnown = false;
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            const CMemberEntry* entry = descriptor.Member(member);
            if (!entry || entry->kind != MemberKind::SavedField) continue;
            CValue value;
            node->AccessMember(value, member, g_undefinedValue, true, nullptr, false);
            if (value.IsOutOfRange()) continue;
            const bool filled = !value.IsEmpty();
            if (!filled && !(keepEmpty && keepEmpty(index, member))) continue;
            // The prefix is built once per node and only once a field of it is visited; an empty
            // root path gets no dot. Example: path "A.B" and member "x" give "A.B.x".
            if (!prefixKnown) {
                prefix = NodePath(index, -1);
                if (!prefix.empty()) prefix += '.';
                prefixKnown = true;
            }
            reference = prefix;
            reference += entry->name;
            visit(index, member, reference, filled ? value.ToText() : std::string());
        }
    }
}
