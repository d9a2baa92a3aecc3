/*
 * Maps screen-element bindings onto fields and nodes of the data tree. Each CFieldReference names
 * a (node, member) pair of one kind (value, visibility or enabled) and keeps its subscribed
 * elements. References are shared through CFieldRegistry: an unbalanced binary search tree per
 * kind, keyed by MakeKey. AddReference resolves a name against the current registry and its
 * current record, set through SetCurrentRegistry and SelectCurrentRecord, then finds or inserts a
 * reference and subscribes the element; a leading '!' hands back a negated twin. A reference
 * deletes itself when its last subscriber leaves. Writes go through the change journal, refresh
 * the other subscribers and recalculate the top container.
 */
#include "screens/elements/field_reference.h"

#include <cmath>

#include "core/node/change_journal.h"
#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "screens/elements/element.h"
#include "screens/elements/element_container.h"
#include "screens/elements/page_base.h"

namespace {

// Set by SetCurrentRegistry; the free registration functions do nothing without it, and a
// registry's destructor clears it when it points there.
CFieldRegistry* g_currentRegistry = nullptr;

// GetText answers this buffer; the next call overwrites it. It wipes what
// it held, as a PIN or a password passes through it.
CSecretText g_textBuffer;

// The RECALC node's name and its member kind.
const char kRecalcName[] = "RECALC";

// Undefined and unlisted kinds give '0'; numbers split into 'w' for amounts and 'a' for the rest.
char TypeLetter(const CValue& value) {
    switch (value.kind) {
        case ValueKind::Number:
            return value.IsAmount() ? 'w' : 'a';
        case ValueKind::Date:
            return 'd';
        case ValueKind::DayMonth:
            return 'm';
        case ValueKind::String:
            return 's';
        case ValueKind::Char:
            return 'k';
        case ValueKind::Boolean:
            return 'b';
        case ValueKind::Time:
            return 't';
        case ValueKind::Undefined:
            break;
    }
    return '0';
}

}  // namespace

// ---- CFieldReference.

CFieldReference::CFieldReference(CFieldRegistry* registry, int kind, int node, int member, int memberKind)
    : m_registry(registry), m_kind(kind), m_node(node), m_member(member), m_memberKind(memberKind) {}

CFieldReference::~CFieldReference() = default;

uint64_t CFieldReference::MakeKey(int node, int member) {
    // Member in the high 32 bits and node in the low, both as unsigned: node 5, member 2 gives
    // 0x0000000200000005, and member -1 becomes 0xFFFFFFFF, so node references sort above every
    // field reference.
    return (static_cast<uint64_t>(static_cast<uint32_t>(member)) << 32) | static_cast<uint32_t>(node);
}

void CFieldReference::Unsubscribe(CScreenElement* element) {
    // Only the first occurrence is removed, so an element subscribed twice stays subscribed once.
    for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it) {
        if (*it == element) {
            m_subscribers.erase(it);
            break;
        }
    }
    // With no subscribers left the reference leaves its registry and deletes itself, its negated
    // twin with it; the caller must not touch it afterwards.
    if (!m_subscribers.empty()) return;
    if (m_registry) m_registry->Remove(this);
    delete this;
}

CValue CFieldReference::ReadValue() {
    CValue value;
    if (m_node < 0) return value;
    GetValue(value, m_node, m_member, false);
    return value;
}

const CSecretText& CFieldReference::GetText(char* typeLetter) {
    const CValue value = ReadValue();
    if (typeLetter) *typeLetter = TypeLetter(value);
    // The buffer is shared by all references, so the returned text holds only until the next
    // GetText call on any of them.
    g_textBuffer.clear();
    if (value.IsUndefined()) return g_textBuffer;
    if (value.kind == ValueKind::String) {
        // Straight from wiped storage to wiped storage.
        g_textBuffer = value.text;
    } else if (value.kind == ValueKind::Number && value.IsAmount() && !value.IsEmpty()) {
        // A filled amount is written with 4 decimals; an empty amount goes through Format like the
        // other kinds.
        g_textBuffer = NumberToTextDecimals(value.number, 4);
    } else {
        std::string text;
        value.Format(nullptr, text);
        g_textBuffer = text;
    }
    return g_textBuffer;
}

bool CFieldReference::WriteValue(const CValue& value, CScreenElement* element) {
    // Only fields are written; rules, nodes and unresolved names write nothing.
    if (m_node < 0 || m_member < 0) return false;
    if (m_memberKind != MemberKindSavedField && m_memberKind != MemberKindUnsavedField) return false;
    // Begin and EndMemberChange bracket every attempt, even a refused one; only saved fields must
    // pass CheckChangeAllowed.
    BeginMemberChange(m_node, m_member);
    bool written = false;
    if (m_memberKind != MemberKindSavedField || CheckChangeAllowed(false, true)) {
        // A missing or inactive node writes nothing, and the call returns false.
        if (::GetNode(m_node) && IsNodeActive(m_node)) {
            CValue result;
            AccessValue(result, m_node, m_member, value, false);
            written = true;
        }
    }
    EndMemberChange(m_node, m_member);
    // The refresh of others and the recalculation happen only after a real write that names an
    // element.
    if (written && element) NotifyOthers(element);
    return written;
}

bool CFieldReference::SetText(std::string_view text, CScreenElement* element) {
    return WriteValue(CValue::FromText(text), element);
}

bool CFieldReference::SetNumber(bool value, CScreenElement* element) {
    // The flag is written as a boolean value.
    return WriteValue(CValue::FromBool(value), element);
}

bool CFieldReference::IsTrue() {
    const CValue value = ReadValue();
    // Visibility references to numbers, dates and strings count as true when filled, so a filled
    // text field shows its element; the other cases use ValueIsTrue.
    if (m_kind == ReferenceKindVisibility &&
        (value.kind == ValueKind::Number || value.kind == ValueKind::Date || value.kind == ValueKind::String))
        return !value.IsEmpty();
    return ValueIsTrue(value);
}

bool CFieldReference::HasValue() {
    const CValue value = ReadValue();
    return !value.IsUndefined() && !value.IsEmpty();
}

bool CFieldReference::IsActive() {
    return m_node >= 0 && IsNodeActive(m_node);
}

bool CFieldReference::ValidateText(const std::string* text, CScreenElement* element) {
    // A null text or an unresolved reference passes; only a check that yields false rejects.
    if (!text || m_node < 0) return true;
    return !ValueIsFalse(ValidateFieldText(m_node, m_member, *text, element));
}

bool CFieldReference::IsChanged() {
    // (-1, -1) would ask whether anything changed at all.
    if (m_node < 0 || m_member < 0) return false;
    return CChangeJournal::HasChanged(m_node, m_member, false);
}

int CFieldReference::GetMaxLength() {
    // Rules and nodes report a maximum length of 0.
    if (m_memberKind != MemberKindSavedField && m_memberKind != MemberKindUnsavedField) return 0;
    return ::GetMaxLength(m_node, m_member);
}

std::string CFieldReference::GetCurrencyCode() {
    return ReadValue().CurrencyCode();
}

std::string CFieldReference::GetCurrencyLetter() {
    return ReadValue().CurrencyLetter();
}

std::string CFieldReference::GetPath() {
    // The RECALC node has node -1, so it answers its fixed name instead of NodePath.
    if (m_recalc) return kRecalcName;
    return NodePath(m_node, m_member);
}

CFieldReference* CFieldReference::Negated() {
    // Made once on demand and owned by this reference, so it lives and dies with it.
    if (!m_negated) m_negated = std::make_unique<CNegatedReference>(this);
    return m_negated.get();
}

void CFieldReference::RefreshSubscribers() {
    for (CScreenElement* subscriber : m_subscribers) subscriber->Refresh();
}

void CFieldReference::NotifyOthers(CScreenElement* element) {
    for (CScreenElement* subscriber : m_subscribers)
        if (subscriber != element) subscriber->Refresh();
    // The top container is recalculated even when element is the only subscriber.
    if (CElementContainer* top = GetTopContainer()) top->Recalc(true, true);
}

// ---- CNegatedReference.

CNegatedReference::CNegatedReference(CFieldReference* target)
    : CFieldReference(nullptr, target->GetKind(), target->GetNode(), target->GetMember(), target->GetMemberKind()),
      m_target(target) {}

void CNegatedReference::Unsubscribe(CScreenElement* element) {
    // May delete the target and with it this twin: nothing after this line.
    m_target->Unsubscribe(element);
}

const CSecretText& CNegatedReference::GetText(char* typeLetter) {
    return m_target->GetText(typeLetter);
}

bool CNegatedReference::SetText(std::string_view text, CScreenElement* element) {
    return m_target->SetText(text, element);
}

// Negation touches only IsTrue and SetNumber; text, activity, validation, change and path pass
// through unchanged.
bool CNegatedReference::IsTrue() {
    return !m_target->IsTrue();
}

bool CNegatedReference::SetNumber(bool value, CScreenElement* element) {
    return m_target->SetNumber(!value, element);
}

bool CNegatedReference::HasValue() {
    return m_target->HasValue();
}

bool CNegatedReference::IsActive() {
    return m_target->IsActive();
}

bool CNegatedReference::ValidateText(const std::string* text, CScreenElement* element) {
    return m_target->ValidateText(text, element);
}

bool CNegatedReference::IsChanged() {
    return m_target->IsChanged();
}

std::string CNegatedReference::GetPath() {
    return m_target->GetPath();
}

// ---- CFieldRegistry.

namespace {

// Recurses on the left link and loops on the right, so the recursion depth follows left chains
// only.
void DeleteSubtree(CFieldReference* reference) {
    while (reference) {
        DeleteSubtree(reference->left);
        CFieldReference* right = reference->right;
        delete reference;
        reference = right;
    }
}

int CountSubtree(const CFieldReference* reference) {
    int count = 0;
    for (; reference; reference = reference->right) count += 1 + CountSubtree(reference->left);
    return count;
}

// Refreshes the rule-bound references of a subtree: the node, its left
// subtree, then along the right link.
void RecalcSubtree(CFieldReference* reference) {
    for (; reference; reference = reference->right) {
        // Rule references and flagged ones refresh; field references are left to RefreshFields.
        if (reference->GetMemberKind() == MemberKindRule || reference->IsFlagged()) reference->RefreshSubscribers();
        RecalcSubtree(reference->left);
    }
}

// Refreshes the subscribers of the references to fields in a subtree, all
// but keep.
void RefreshFieldSubtree(CFieldReference* reference, CScreenElement* keep) {
    for (; reference; reference = reference->right) {
        const int kind = reference->GetMemberKind();
        if (kind == MemberKindSavedField || kind == MemberKindUnsavedField)
            for (CScreenElement* subscriber : reference->GetSubscribers())
                if (subscriber != keep) subscriber->Refresh();
        RefreshFieldSubtree(reference->left, keep);
    }
}

}  // namespace

CFieldRegistry::~CFieldRegistry() {
    // The global is cleared first; references are deleted without unsubscribing, so elements still
    // holding them must not use them afterwards.
    if (g_currentRegistry == this) g_currentRegistry = nullptr;
    for (CFieldReference*& root : m_roots) {
        CFieldReference* tree = root;
        root = nullptr;
        DeleteSubtree(tree);
    }
}

CFieldReference* CFieldRegistry::GetRoot(int kind) const {
    // A kind outside 0 to kReferenceKindCount-1 yields null instead of indexing the array.
    return kind >= 0 && kind < kReferenceKindCount ? m_roots[kind] : nullptr;
}

CFieldReference* CFieldRegistry::Find(int kind, int node, int member) const {
    if (node < 0) return nullptr;  // unresolved names are never shared
    const uint64_t key = CFieldReference::MakeKey(node, member);
    CFieldReference* at = GetRoot(kind);
    while (at) {
        const uint64_t atKey = at->GetKey();
        // Insert sends equal keys to the right, so the walk goes on to the right past a matching
        // key that is not resolved.
        if (atKey == key && at->IsResolved()) return at;
        at = key < atKey ? at->left : at->right;
    }
    return nullptr;
}

CFieldReference* CFieldRegistry::FindRecalcNode() const {
    return m_recalcNode;
}

void CFieldRegistry::Insert(CFieldReference* reference) {
    reference->m_registry = this;
    // The kind must be below kReferenceKindCount. There is no balancing and no duplicate check, so
    // callers use Find first.
    CFieldReference*& root = m_roots[reference->GetKind()];
    if (!root) {
        root = reference;
        return;
    }
    const uint64_t key = reference->GetKey();
    CFieldReference* at = root;
    for (;;) {
        CFieldReference*& link = key < at->GetKey() ? at->left : at->right;
        if (!link) {
            link = reference;
            reference->parent = at;
            return;
        }
        at = link;
    }
}

void CFieldRegistry::Remove(CFieldReference* reference) {
    CFieldReference*& root = m_roots[reference->GetKind()];
    auto replace = [&root](CFieldReference* old, CFieldReference* with) {
        if (!old->parent)
            root = with;
        else if (old->parent->left == old)
            old->parent->left = with;
        else
            old->parent->right = with;
        if (with) with->parent = old->parent;
    };
    // With two children, the leftmost node of the right subtree takes the place; a successor
    // deeper than the direct right child is first spliced out by its own right child, then adopts
    // the removed node's right subtree.
    if (!reference->left) {
        replace(reference, reference->right);
    } else if (!reference->right) {
        replace(reference, reference->left);
    } else {
        // The in-order successor takes the place; equal keys stay right.
        CFieldReference* next = reference->right;
        while (next->left) next = next->left;
        if (next->parent != reference) {
            replace(next, next->right);
            next->right = reference->right;
            next->right->parent = next;
        }
        replace(reference, next);
        next->left = reference->left;
        next->left->parent = next;
    }
    // The removed reference is left detached, for its caller to delete.
    reference->left = reference->right = reference->parent = nullptr;
    reference->m_registry = nullptr;
    // A removed RECALC node is forgotten, so the next GetOrMakeRecalcNode builds a new one.
    if (m_recalcNode == reference) m_recalcNode = nullptr;
}

CFieldReference* CFieldRegistry::GetOrMakeRecalcNode() {
    if (!m_recalcNode) {
        // Node and member -1 give it the all-ones key, the last in the value tree; as a rule
        // reference it refreshes on every RecalcTree.
        m_recalcNode = new CFieldReference(this, ReferenceKindValue, -1, -1, MemberKindRule);
        m_recalcNode->m_recalc = true;
        Insert(m_recalcNode);
    }
    return m_recalcNode;
}

void CFieldRegistry::RecalcTree() {
    // Only value references take part; the visibility and enabled trees are not walked.
    RecalcSubtree(m_roots[ReferenceKindValue]);
}

void CFieldRegistry::RefreshFields(CScreenElement* keep) {
    RefreshFieldSubtree(m_roots[ReferenceKindValue], keep);
}

int CFieldRegistry::CountReferences(int kind) const {
    return CountSubtree(GetRoot(kind));
}

// ---- The current registry and registration.

CFieldRegistry* SetCurrentRegistry(CFieldRegistry* registry) {
    // Returns the previous registry so the caller can restore it.
    CFieldRegistry* previous = g_currentRegistry;
    g_currentRegistry = registry;
    return previous;
}

CFieldRegistry* GetCurrentRegistry() {
    return g_currentRegistry;
}

void ResetCurrentRegistryForTesting() {
    g_currentRegistry = nullptr;
}

namespace {

// The nearest ancestor's value reference: what "." names start from.
CFieldReference* FindAncestorBinding(CScreenElement* element) {
    // Starts at the parent, so the element's own binding is skipped.
    for (CScreenElement* up = element ? element->GetParent() : nullptr; up; up = up->GetParent())
        if (CFieldReference* reference = up->GetValueReference()) return reference;
    return nullptr;
}

CFieldReference* AddReference(CScreenElement* element, const std::string& name, int kind) {
    CFieldRegistry* registry = g_currentRegistry;
    if (!registry || name.empty()) return nullptr;
    std::string_view path = name;
    // The element subscribes to the plain reference; the twin is only what is handed back.
    const bool negated = path.front() == '!';
    if (negated) path.remove_prefix(1);
    if (path.empty()) return nullptr;

    // '/' starts from the root (-1), and '.' from the nearest bound ancestor's node, keeping the
    // current record when no ancestor has a resolved node.
    int base = registry->GetCurrentRecord();
    if (path.front() == '/') {
        base = -1;
        path.remove_prefix(1);
    } else if (path.front() == '.') {
        const CFieldReference* bound = FindAncestorBinding(element);
        if (bound && bound->GetNode() >= 0) base = bound->GetNode();
        path.remove_prefix(1);
    }
    // A RECALC name after any prefix maps to the shared RECALC node.
    if (path == kRecalcName) return AddRecalcReference(element);

    int node = -1;
    int member = -1;
    PathKind pathKind = PathKind::Nothing;
    if (LookUpPath(path, node, member, base, pathKind) == -1 && pathKind == PathKind::Nothing) node = -1;
    // Any lookup that yields no kind or a negative node becomes fully unresolved (-1, -1,
    // Nothing).
    if (pathKind == PathKind::Nothing || node < 0) {
        node = -1;
        member = -1;
        pathKind = PathKind::Nothing;
    }
    // A node path drops its member, so every reference to that node shares one key.
    if (pathKind == PathKind::Node) member = -1;

    CFieldReference* reference = registry->Find(kind, node, member);
    if (!reference) {
        reference = new CFieldReference(registry, kind, node, member, static_cast<int>(pathKind));
        // Unresolved names are never shared, so each keeps its own text.
        if (node < 0) reference->SetUnresolvedName(name);
        registry->Insert(reference);
    }
    // The element subscribes even when the reference already existed and it is already listed.
    reference->Subscribe(element);
    return negated ? reference->Negated() : reference;
}

}  // namespace

CFieldReference* AddValueReference(CScreenElement* element, const std::string& name) {
    return AddReference(element, name, ReferenceKindValue);
}

CFieldReference* AddVisibilityReference(CScreenElement* element, const std::string& name) {
    return AddReference(element, name, ReferenceKindVisibility);
}

CFieldReference* AddEnabledReference(CScreenElement* element, const std::string& name) {
    return AddReference(element, name, ReferenceKindEnabled);
}

CFieldReference* AddRecalcReference(CScreenElement* element) {
    if (!g_currentRegistry) return nullptr;
    CFieldReference* recalc = g_currentRegistry->GetOrMakeRecalcNode();
    recalc->Subscribe(element);
    return recalc;
}

bool SelectCurrentRecord(const std::string& path) {
    if (!g_currentRegistry) return false;
    int node = -1;
    if (!path.empty()) {
        int member = -1;
        PathKind kind = PathKind::Nothing;
        // An empty or unknown path resets the current record to -1, the root base; the result is
        // true only for a static node that was found.
        LookUpPath(path, node, member, -1, kind);
        if (kind == PathKind::Nothing) node = -1;
    }
    g_currentRegistry->SetCurrentRecord(node < 0 ? -1 : node);
    return node >= 0 && IsStaticNode(node);
}

std::string CurrentRecordPath() {
    // Empty text when no record is selected.
    if (!g_currentRegistry || g_currentRegistry->GetCurrentRecord() < 0) return std::string();
    return NodePath(g_currentRegistry->GetCurrentRecord(), -1);
}

bool IsCurrentRecordActive() {
    // No registry or no record counts as active.
    if (!g_currentRegistry || g_currentRegistry->GetCurrentRecord() < 0) return true;
    return IsNodeActive(g_currentRegistry->GetCurrentRecord());
}

void SelectScreenPerson(bool applicant) {
    if (applicant)
        SelectApplicant();
    else
        SelectPartner();
}

bool IsScreenPersonApplicant() {
    return IsApplicantSelected();
}

void RefreshFieldSubscribers(CFieldRegistry* registry, int node, int member) {
    // A null registry means the current one; only value references are looked up.
    CFieldRegistry* in = registry ? registry : g_currentRegistry;
    if (!in) return;
    if (CFieldReference* reference = in->Find(ReferenceKindValue, node, member)) reference->RefreshSubscribers();
}

bool CompareElementValues(CScreenElement* from, CScreenElement* to) {
    if (!from || !to) return true;
    const CValue a = CValue::FromTextAs(ValueKind::DayMonth, from->GetViewCaption());
    const CValue b = CValue::FromTextAs(ValueKind::DayMonth, to->GetViewCaption());
    // Both captions are read as day-month values; when either is empty the check passes, otherwise
    // from must not lie after to.
    if (a.IsEmpty() || b.IsEmpty()) return true;
    return ValueLessOrEqual(a, b);
}

// ---- Text checks.

bool IsNumberText(const std::string* text) {
    if (!text) return true;
    // Digits, commas and dots may stand anywhere and a sign only first, so an empty text passes,
    // and so do "1.2.3" and ",".
    for (size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if ((c >= '0' && c <= '9') || c == ',' || c == '.') continue;
        if ((c == '+' || c == '-') && i == 0) continue;
        return false;
    }
    return true;
}

bool IsAmountInRange(const std::string* text) {
    if (!text) return true;
    constexpr double kHighest = 9999999999999.0;
    constexpr double kLowest = -999999999999.0;
    constexpr double kEpsilon = 2.220446e-16;
    // Both bounds are exclusive: a number within epsilon of either end fails, so 9999999999999
    // itself is refused; a null text passes.
    const double number = TextToNumber(*text, true);
    return number <= kHighest && std::fabs(kHighest - number) >= kEpsilon && number >= kLowest &&
           std::fabs(number - kLowest) >= kEpsilon;
}

bool IsDigitsOnly(const std::string* text) {
    // A null or empty text passes.
    if (!text) return true;
    for (char c : *text)
        if (c < '0' || c > '9') return false;
    return true;
}

// ---- CFieldWatch.

bool CFieldWatch::HasChanged() {
    // The first call on an active node always reports a change and stores the value; later calls
    // compare with it. A node that turns inactive reports one change and forgets the value, so its
    // reactivation reports again.
    if (IsNodeActive(m_node)) {
        CValue value;
        GetValue(value, m_node, m_member, false);
        if (!m_last.IsUndefined() && !ValueDiffers(m_last, value)) return false;
        m_last = value;
        return true;
    }
    if (m_last.IsUndefined()) return false;
    m_last = CValue();
    return true;
}

std::unique_ptr<CFieldWatch> NewFieldWatch(const std::string& path) {
    if (path.empty()) return nullptr;
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    // Unsaved fields and unresolved paths get no watch; a node path watches member -1.
    if (kind == PathKind::Nothing || node < 0 || kind == PathKind::UnsavedField) return nullptr;
    return std::make_unique<CFieldWatch>(node, kind == PathKind::Node ? -1 : member);
}
