// How screens reach the document by name. Each page keeps a registry with
// one reference per (node, member) in each of three trees (value,
// visibility, enabled); every element bound to that field subscribes to it,
// so a value written from one element refreshes the others, and a
// recalculation pass refreshes everything bound to a rule. Elements whose
// text holds placeholders subscribe to the RECALC node of the value tree.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "core/value/value.h"

class CScreenElement;
class CFieldRegistry;
class CNegatedReference;

// The three trees of a registry, which are also the reference kinds.
enum ReferenceKind : int {
    ReferenceKindValue = 0,
    ReferenceKindVisibility = 1,
    ReferenceKindEnabled = 2,
};
constexpr int kReferenceKindCount = 3;

// MemberKind numbers as the path resolution reports them (0: nothing).
enum ReferenceMemberKind : int {
    MemberKindNothing = 0,
    MemberKindNode = 1,
    MemberKindSavedField = 2,
    MemberKindUnsavedField = 4,
    MemberKindRule = 8,
};

class CFieldReference {
public:
    // A reference of that tree kind to node and member (-1: none).
    CFieldReference(CFieldRegistry* registry, int kind, int node, int member, int memberKind);
    virtual ~CFieldReference();
    CFieldReference(const CFieldReference&) = delete;
    CFieldReference& operator=(const CFieldReference&) = delete;

    // Removes the subscriber; the last one gone deletes the reference.
    virtual void Unsubscribe(CScreenElement* element);
    // The member's value as text, in one shared buffer that the next call
    // overwrites: copy what you keep. The buffer wipes itself, since a PIN or
    // a password is read through it. typeLetter receives "w" amount, "a"
    // number, "d" date, "m" day-month, "s" string, "k" char, "b" boolean,
    // "t" time, "0" undefined.
    virtual const CSecretText& GetText(char* typeLetter = nullptr);
    // Writes a text; refreshes the other subscribers on success.
    virtual bool SetText(std::string_view text, CScreenElement* element);
    // The truth test of the reference's kind.
    virtual bool IsTrue();
    // Writes a yes/no value like SetText.
    virtual bool SetNumber(bool value, CScreenElement* element);
    // Defined and not empty.
    virtual bool HasValue();
    virtual bool IsActive();
    // Checks a text against the member without storing it; null passes.
    virtual bool ValidateText(const std::string* text, CScreenElement* element);
    // Changed in the open transaction.
    virtual bool IsChanged();

    // The member's maximum length for fields, 0 otherwise.
    int GetMaxLength();
    std::string GetCurrencyCode();
    std::string GetCurrencyLetter();
    // The dotted path of node and member.
    virtual std::string GetPath();
    // The name as the script wrote it, kept only for a name that resolved to
    // nothing, so that a report can say which.
    const std::string& GetUnresolvedName() const { return m_unresolvedName; }
    void SetUnresolvedName(const std::string& name) { m_unresolvedName = name; }
    // The inverted twin, made on first use.
    CFieldReference* Negated();
    // Refreshes every subscriber but element, then recalculates the top
    // container's pages.
    void NotifyOthers(CScreenElement* element);
    // Refreshes every subscriber in subscription order.
    void RefreshSubscribers();

    int GetNode() const { return m_node; }
    int GetMember() const { return m_member; }
    int GetMemberKind() const { return m_memberKind; }
    int GetKind() const { return m_kind; }
    bool IsRecalcNode() const { return m_recalc; }
    // The RECALC node and unresolved names both carry node and member -1.
    bool IsResolved() const { return m_node >= 0; }
    // The tree key: the full (member, node) pair, member first; -1 counts
    // as the largest number, so RECALC and unresolved names sort last.
    uint64_t GetKey() const { return MakeKey(m_node, m_member); }
    static uint64_t MakeKey(int node, int member);
    // Refreshed on every pass like a rule; no registration sets it.
    bool IsFlagged() const { return m_flag; }
    const std::list<CScreenElement*>& GetSubscribers() const { return m_subscribers; }
    int GetSubscriberCount() const { return static_cast<int>(m_subscribers.size()); }
    void Subscribe(CScreenElement* element) { m_subscribers.push_back(element); }

    // Tree links, for the registry.
    CFieldReference* left = nullptr;
    CFieldReference* right = nullptr;
    CFieldReference* parent = nullptr;

protected:
    // The member's value (the empty value of an inactive node).
    CValue ReadValue();
    // The write of SetText and SetNumber.
    bool WriteValue(const CValue& value, CScreenElement* element);

private:
    friend class CFieldRegistry;

    CFieldRegistry* m_registry = nullptr;
    int m_kind = ReferenceKindValue;
    int m_node = -1;
    int m_member = -1;
    int m_memberKind = MemberKindNothing;
    bool m_recalc = false;
    bool m_flag = false;
    std::unique_ptr<CNegatedReference> m_negated;
    std::list<CScreenElement*> m_subscribers;
    std::string m_unresolvedName;
};

// The inverted twin of a reference, for names written with "!".
class CNegatedReference : public CFieldReference {
public:
    explicit CNegatedReference(CFieldReference* target);

    void Unsubscribe(CScreenElement* element) override;
    const CSecretText& GetText(char* typeLetter = nullptr) override;
    bool SetText(std::string_view text, CScreenElement* element) override;
    bool IsTrue() override;
    bool SetNumber(bool value, CScreenElement* element) override;
    bool HasValue() override;
    bool IsActive() override;
    bool ValidateText(const std::string* text, CScreenElement* element) override;
    bool IsChanged() override;
    std::string GetPath() override;
    CFieldReference* GetTarget() const { return m_target; }

private:
    CFieldReference* m_target;
};

class CFieldRegistry {
public:
    CFieldRegistry() = default;
    // Deletes every reference still in the trees.
    ~CFieldRegistry();
    CFieldRegistry(const CFieldRegistry&) = delete;
    CFieldRegistry& operator=(const CFieldRegistry&) = delete;

    CFieldReference* GetRoot(int kind) const;
    // The resolved reference of that key in a tree, or null.
    CFieldReference* Find(int kind, int node, int member) const;
    // The RECALC node of the value tree, or null.
    CFieldReference* FindRecalcNode() const;
    // Node index that relative names resolve against; -1 none.
    int GetCurrentRecord() const { return m_currentRecord; }
    void SetCurrentRecord(int node) { m_currentRecord = node; }
    // Marks every element bound to a rule (and every RECALC subscriber)
    // stale; values are read again when the page validates.
    void RecalcTree();
    // Marks every element bound to a field stale, all but keep.
    void RefreshFields(CScreenElement* keep);
    // The number of references in a tree.
    int CountReferences(int kind) const;

    // Links a new leaf into the tree of its kind.
    void Insert(CFieldReference* reference);
    // Unlinks a reference, keeping its children in the tree.
    void Remove(CFieldReference* reference);
    // The RECALC node of the value tree, made when missing.
    CFieldReference* GetOrMakeRecalcNode();

private:
    CFieldReference* m_roots[kReferenceKindCount] = {nullptr, nullptr, nullptr};
    CFieldReference* m_recalcNode = nullptr;
    int m_currentRecord = -1;
};

// ---- The current registry: registration and records act on it.
// Makes one current; answers the previous one.
CFieldRegistry* SetCurrentRegistry(CFieldRegistry* registry);
CFieldRegistry* GetCurrentRegistry();
// No current registry: the state of a fresh process.
void ResetCurrentRegistryForTesting();

// Makes a registry current for its lifetime, then the previous one again.
class CRegistryScope {
public:
    explicit CRegistryScope(CFieldRegistry* registry) : m_previous(SetCurrentRegistry(registry)) {}
    ~CRegistryScope() { SetCurrentRegistry(m_previous); }
    CRegistryScope(const CRegistryScope&) = delete;
    CRegistryScope& operator=(const CRegistryScope&) = delete;

private:
    CFieldRegistry* m_previous;
};

// Registers the element under the name in one tree of the current
// registry; null for an empty name or "!" alone. "!" negates, "/" starts at
// the root, "." starts at the node of the nearest bound ancestor, anything
// else at the current record; "RECALC" subscribes to the RECALC node.
CFieldReference* AddValueReference(CScreenElement* element, const std::string& name);
CFieldReference* AddVisibilityReference(CScreenElement* element, const std::string& name);
CFieldReference* AddEnabledReference(CScreenElement* element, const std::string& name);
// Subscribes the element to the RECALC node of the current registry's
// value tree, created when missing.
CFieldReference* AddRecalcReference(CScreenElement* element);

// Makes the node of the path (from the root) the current record, -1 when
// empty or unresolved; answers whether the node is a static one.
bool SelectCurrentRecord(const std::string& path);
std::string CurrentRecordPath();
bool IsCurrentRecordActive();
void SelectScreenPerson(bool applicant);
bool IsScreenPersonApplicant();
// Refreshes every subscriber of that field in the registry's value tree
// (the current registry when null).
void RefreshFieldSubscribers(CFieldRegistry* registry, int node, int member);
// Both captions read as day-month values: from <= to when both are filled;
// true otherwise.
bool CompareElementValues(CScreenElement* from, CScreenElement* to);

// ---- Text checks of the input fields (null texts pass).
// Digits, "," and "." with at most one leading "+" or "-".
bool IsNumberText(const std::string* text);
// Strictly between -999999999999 and 9999999999999.
bool IsAmountInRange(const std::string* text);
bool IsDigitsOnly(const std::string* text);

// A watched field of a task entry: reports each change of its value.
class CFieldWatch {
public:
    CFieldWatch(int node, int member) : m_node(node), m_member(member) {}

    // True once per change; an inactive node reads as empty.
    bool HasChanged();
    void Clear() { m_last = CValue(); }
    int GetNode() const { return m_node; }
    int GetMember() const { return m_member; }

private:
    int m_node = -1;
    int m_member = -1;
    CValue m_last;
};

// None for an empty path, one that does not resolve, or an UnsavedField.
std::unique_ptr<CFieldWatch> NewFieldWatch(const std::string& path);
