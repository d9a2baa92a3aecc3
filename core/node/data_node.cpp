/*
 * Each node links itself into the node book when it is built and is forgotten when it is
 * destroyed. Member access looks the member up in the class descriptor and calls its operation
 * with (node, result, newValue, evenIfInactive, notify). A read passes the Undefined value, so
 * nothing is stored. AccessField is the shared body of the field operations: it journals the
 * change, converts the value, marks the node as written and counts the write. ResetMembers relies
 * on that mark to skip nodes that nobody wrote since their last reset.
 */
#include "core/node/data_node.h"

#include "core/node/change_journal.h"
#include "core/node/node_book.h"
#include "core/node/node_host.h"
#include "core/node/node_tree.h"

namespace {

// Error message built when a rule's number does not fit its display.
const int kOutOfRangeTexts[] = {2410, 2411, 2412, -1};
const int kNumberMessage = 1013;

uint64_t g_fieldWrites = 0;

}  // namespace

// Linking in the constructor puts every node into the book's creation-order chain.
CDataNode::CDataNode() {
    CNodeBook::Get().Link(this);
}

CDataNode::~CDataNode() {
    CNodeBook::Get().Forget(this);
}

int CDataNode::FindChildIndex(std::string_view) const {
    return -1;
}

// A function-local static, so the empty table is built once, on first use.
const CClassDescriptor& CDataNode::StaticDescriptor() {
    static const CClassDescriptor descriptor(nullptr, 0, nullptr);
    return descriptor;
}

const CClassDescriptor& CDataNode::GetDescriptor() const {
    return StaticDescriptor();
}

void CDataNode::SetDefaults() {}

bool CDataNode::IsFilled() {
    return false;
}

// The root is its own parent, so the parent != this test ends the upward walk there.
bool CDataNode::IsActive() {
    CDataNode* parent = m_parent;
    if (parent && parent != this && parent->m_index <= m_index && !parent->IsActive()) return false;
    return true;
}

void CDataNode::BeforeMemberChange(MemberOperation) {}

void CDataNode::AfterMemberChange(MemberOperation) {}

void CDataNode::OnAttached() {}

bool CDataNode::ValidateMember(MemberOperation, const CValue&, CScreenElement*) {
    return true;
}

void CDataNode::SetName(std::string_view name) {
    m_name.assign(name.data(), name.size());
    CNodeBook::Get().NamesChanged();
}

CValue& CDataNode::AccessField(CValue& field, MemberOperation self, CValue& result, const CValue& newValue,
                               bool evenIfInactive, bool notify) {
    // A read of an inactive node yields the field's value cleared, and a write to it is dropped.
    if (!evenIfInactive && !IsActive()) {
        result = field;
        result.Clear();
        return result;
    }
    if (!newValue.IsUndefined()) {
        // Finding the member index is a lookup; only the journal and the
        // refresh need it.
        const bool recording = CChangeJournal::IsRecording();
        const int member = recording || notify ? MemberIndexOf(self) : -1;
        // The journal is given the field before it is converted, so it keeps the value from before
        // this write.
        if (recording) CChangeJournal::RecordChange(m_index, member, field, newValue);
        field.ConvertFrom(newValue);
        m_fieldsSet = true;
        ++g_fieldWrites;
        // The refresh comes after the store, so the host reads the new value.
        if (notify) GetNodeHost().RefreshField(m_index, member);
    }
    result = field;
    return result;
}

// Sets the written mark like AccessField does, so the next ResetMembers will not pass over the
// node.
void CDataNode::SetFieldQuietly(CValue& field, const CValue& value) {
    field.ConvertFrom(value);
    m_fieldsSet = true;
    ++g_fieldWrites;
}

uint64_t CDataNode::FieldWrites() {
    return g_fieldWrites;
}

CValue& CDataNode::AccessMember(CValue& result, int member, const CValue& newValue, bool evenIfInactive, bool* differs,
                                bool notify) {
    if (differs) *differs = false;
    const CMemberEntry* entry = GetDescriptor().Member(member);
    if (!entry) {
        result = CValue();
        return result;
    }
    // The current value is read with Undefined and evenIfInactive true, so this read stores
    // nothing and ignores activity; a rule row is never compared.
    if (differs && IsFieldKind(entry->kind)) {
        CValue current;
        entry->operation(*this, current, g_undefinedValue, true, false);
        *differs = ValueDiffers(current, newValue);
    }
    return entry->operation(*this, result, newValue, evenIfInactive, notify);
}

bool CDataNode::CheckMemberText(int member, std::string_view text, CScreenElement* subject) {
    const CMemberEntry* entry = GetDescriptor().Member(member);
    if (!entry) return true;

    CValue value;
    // Reads the member's current value, which also gives a field the kind and settings that the
    // typed text is converted into.
    entry->operation(*this, value, g_undefinedValue, true, false);
    if (IsFieldKind(entry->kind)) {
        // A text equal to a non-empty current value is accepted without further checks; an empty
        // current value always goes on to validation.
        if (!value.IsEmpty() && ValueEqualsText(value, text)) return true;
        // The field's own value keeps its kind's settings (length, date flags).
        value.ConvertFrom(CValue::FromText(text));
        int message = 0;
        if (!value.IsEmpty() && !value.Validate(message)) {
            // A validation that gives no message number falls back to the general number message.
            GetNodeHost().QueueError(message < 1 ? kNumberMessage : message, subject);
            return false;
        }
    } else if (value.kind == ValueKind::Number && value.IsOutOfRange()) {
        GetNodeHost().QueueErrorTexts(kOutOfRangeTexts, subject);
        return false;
    }
    return ValidateMember(entry->operation, value, subject);
}

int CDataNode::FindMemberByName(std::string_view name, MemberKind kind) const {
    // An unindexed tree answers -1 even when the name exists in the table.
    if (!IsTreeIndexed()) return -1;
    if (kind == MemberKind::Rule) return GetDescriptor().FindRule(name);
    if (IsFieldKind(kind)) return GetDescriptor().FindField(name);
    return -1;
}

int CDataNode::MemberIndexOf(MemberOperation operation) const {
    return GetDescriptor().IndexOf(operation);
}

bool CDataNode::GetMemberInfo(int member, MemberKind& kind, const char*& name) const {
    const CMemberEntry* entry = GetDescriptor().Member(member);
    if (!entry) return false;
    kind = entry->kind;
    name = entry->name;
    return true;
}

void CDataNode::NotifyMember(bool before, int member) {
    const CMemberEntry* entry = GetDescriptor().Member(member);
    if (!entry) return;
    if (before) {
        BeforeMemberChange(entry->operation);
    } else {
        AfterMemberChange(entry->operation);
    }
}

int CDataNode::ResetMembers(bool withDefaults) {
    const CClassDescriptor& descriptor = GetDescriptor();
    // Emptying an emptied field again changes nothing, records nothing and
    // shows nothing new, so an untouched node costs no member operation.
    if (m_fieldsSet) {
        // The same empty String value is converted by each field's operation into that field's own
        // kind; going through the operation journals every change and refreshes it on screen.
        const CValue empty = CValue::OfKind(ValueKind::String);
        CValue ignored;
        for (int i = 0; i < descriptor.MemberCount(); ++i) {
            const CMemberEntry* entry = descriptor.Member(i);
            if (IsFieldKind(entry->kind)) entry->operation(*this, ignored, empty, true, true);
        }
        // Cleared only after the loop, because each field operation in the loop sets the mark
        // again.
        m_fieldsSet = false;
    }
    if (withDefaults) SetDefaults();
    // The field count is answered even when the node was skipped.
    return descriptor.FieldCount();
}

int CDataNode::ResetSubtree() {
    int nodes = 0;
    const int size = CNodeBook::Get().IndexSize();
    // Walks every index in the book, so the cost follows the size of the whole index, not of the
    // subtree; nodes are reset in index order.
    for (int i = 0; i < size; ++i) {
        CDataNode* node = GetNode(i);
        if (!node) continue;
        if (i == m_index || IsInSubtree(m_index, i)) {
            node->ResetMembers(true);
            ++nodes;
        }
    }
    return nodes;
}

int CDataNode::GetMirrorNode() const {
    return MirrorNodeIndex(m_index);
}

int CDataNode::MakeRoot() {
    return CNodeBook::Get().MakeRoot(this);
}
