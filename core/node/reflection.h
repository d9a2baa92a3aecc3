// Reflection tables of node classes. Every member of a node class, field or
// rule, is one row: its name, its one member operation and its MemberKind.
// Screens, the message builder and the document file reach the data only
// through these rows, by member index.
//
// Declaring a node class
// ----------------------
//   // persoon.h
//   #include "core/node/node.h"
//
//   class CPersoon : public CDataNode {
//       QV_NODE_CLASS(CPersoon, CDataNode)   // first in the body
//   public:
//       // Field: storage m_sNaam (protected) plus the member operation sNaam(...).
//       QV_FIELD(sNaam, StringField(35))
//       QV_FIELD(wInkomen, NumberField())
//       QV_FIELD(sPin, StringField(5))
//       // Rule: a hand-written member operation.
//       QV_RULE(VISPartner);
//       QV_RULE(Inkomen);
//
//   protected:
//       void CreateChildren() override;   // every node class has one
//
//   private:
//       CNodeArrayOf<CKind> m_kinderen;    // registered when the node is built
//   };
//
//   // persoon.cpp: fields first, then rules; member indices count these rows
//   // first, then the base class's rows.
//   QV_BEGIN_MEMBERS(CPersoon)
//       QV_MEMBER(sNaam, SavedField)
//       QV_MEMBER(wInkomen, SavedField)
//       QV_MEMBER(sPin, UnsavedField)
//       QV_MEMBER(VISPartner, Rule)
//       QV_MEMBER(Inkomen, Rule)
//   QV_END_MEMBERS
//
//   // The one signature: result out, new value (Undefined = only read),
//   // even-if-inactive, notify. Rules usually ignore the last three.
//   CValue& CPersoon::VISPartner(CValue& result, const CValue&, bool, bool) {
//       if (!IsActive()) return result = CValue::FromBool(false);
//       ...
//   }
//
//   void CPersoon::CreateChildren() { m_kinderen.Create(2, "kind", this); }
//
// Reading and writing from C++: `CValue v; persoon->sNaam(v);` reads;
// `persoon->sNaam(v, CValue::FromText("Jansen"))` writes (journal recorded).
// A class without rows uses QV_NO_MEMBERS(Class). A row whose name differs
// from its operation (a field and a rule may share a name) uses
// QV_MEMBER_AS(name, operation, kind). Rows name operations of the class
// itself; the base class's rows come through the chain. A rule that derived
// classes override is `virtual QV_RULE(Name);` in the base (and in its table)
// and `QV_RULE(Name) override;` in the derived class.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/value/value.h"

class CDataNode;

// The numbers are part of the file format's vocabulary; keep them.
enum class MemberKind : int32_t {
    SavedField = 2,    // written to the document file
    UnsavedField = 4,  // never written (PINs, passwords, display choices, marks)
    Rule = 8,          // computed, addressed with "()"
};

inline bool IsFieldKind(MemberKind kind) {
    return kind == MemberKind::SavedField || kind == MemberKind::UnsavedField;
}

// The one signature of every field and rule. A newValue of kind Undefined
// only reads. Answers result.
using MemberOperation = CValue& (*)(CDataNode& node, CValue& result, const CValue& newValue, bool evenIfInactive,
                                    bool notify);

struct CMemberEntry {
    const char* name;
    MemberOperation operation;
    MemberKind kind;
};

// A class's rows chained to its base class's descriptor. The whole chain is
// flattened once, so a member by index or by name costs no walk.
class CClassDescriptor {
public:
    CClassDescriptor(const CMemberEntry* rows, int rowCount, const CClassDescriptor* base);
    CClassDescriptor(const CClassDescriptor&) = delete;
    CClassDescriptor& operator=(const CClassDescriptor&) = delete;

    const CMemberEntry* Rows() const { return m_rows; }
    int RowCount() const { return m_rowCount; }
    const CClassDescriptor* Base() const { return m_base; }

    // Members of the whole chain: own rows first, then the base's.
    int MemberCount() const { return static_cast<int>(m_members.size()); }
    // nullptr outside the chain.
    const CMemberEntry* Member(int index) const;
    // Members of the whole chain that are fields (saved or not).
    int FieldCount() const { return m_fieldCount; }

    // Member index of a field (searched among the leading field rows of each
    // table) or a rule (the trailing rule rows, each table backwards); -1.
    int FindField(std::string_view name) const;
    int FindRule(std::string_view name) const;
    // Member index of the row holding the operation; -1.
    int IndexOf(MemberOperation operation) const;

    // Own rows hold every field before every rule.
    bool IsWellFormed() const;

private:
    const CMemberEntry* m_rows;
    int m_rowCount;
    const CClassDescriptor* m_base;
    std::vector<const CMemberEntry*> m_members;
    int m_fieldCount = 0;
    std::unordered_map<std::string_view, int> m_fields;
    std::unordered_map<std::string_view, int> m_rules;
    std::unordered_map<MemberOperation, int> m_byOperation;  // every field write asks
};

// Turns a member function of a node class into a MemberOperation.
template <class Node, CValue& (Node::*Operation)(CValue&, const CValue&, bool, bool)>
CValue& MemberThunk(CDataNode& node, CValue& result, const CValue& newValue, bool evenIfInactive, bool notify) {
    return (static_cast<Node&>(node).*Operation)(result, newValue, evenIfInactive, notify);
}

// Field values of each kind, as a field starts out (its kind's empty value).
CValue NumberField(int decimals = 0, bool amount = true);
CValue StringField(int maxLength = 0);
CValue DateField(bool allowFuture = false, bool allowPartial = false);
CValue DayMonthField();
CValue CharField();
CValue BooleanField();
CValue TimeField();

// Inside the class body, first.
#define QV_NODE_CLASS(Class, Base)                           \
public:                                                      \
    using Self = Class;                                      \
    using Super = Base;                                      \
    static const CClassDescriptor& StaticDescriptor();       \
    const CClassDescriptor& GetDescriptor() const override { \
        return StaticDescriptor();                           \
    }

// A field: protected storage m_<name> and the public member operation
// <name>. Leaves the access at public. Code that writes the storage itself
// goes through CDataNode::SetFieldQuietly.
#define QV_FIELD(name, initialValue)                                                                             \
protected:                                                                                                       \
    CValue m_##name = initialValue;                                                                              \
                                                                                                                 \
public:                                                                                                          \
    CValue& name(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,         \
                 bool notify = false) {                                                                          \
        return AccessField(m_##name, &MemberThunk<Self, &Self::name>, result, newValue, evenIfInactive, notify); \
    }

// A rule's declaration; define it in the .cpp without the default arguments.
#define QV_RULE(name)                                                                                    \
    CValue& name(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false, \
                 bool notify = false)

// The table, in the class's .cpp.
#define QV_BEGIN_MEMBERS(Class)                         \
    const CClassDescriptor& Class::StaticDescriptor() { \
        static const CMemberEntry rows[] = {
#define QV_MEMBER(name, kind) {#name, &MemberThunk<Self, &Self::name>, MemberKind::kind},
#define QV_MEMBER_AS(name, operation, kind) {#name, &MemberThunk<Self, &Self::operation>, MemberKind::kind},
#define QV_END_MEMBERS                                                                             \
    }                                                                                              \
    ;                                                                                              \
    static const CClassDescriptor descriptor(rows, static_cast<int>(sizeof rows / sizeof rows[0]), \
                                             &Super::StaticDescriptor());                          \
    return descriptor;                                                                             \
    }
#define QV_NO_MEMBERS(Class)                                                              \
    const CClassDescriptor& Class::StaticDescriptor() {                                   \
        static const CClassDescriptor descriptor(nullptr, 0, &Super::StaticDescriptor()); \
        return descriptor;                                                                \
    }
