// The base of every document node: name, parent, index and the class's
// reflection table (see reflection.h for how a node class declares it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/node/reflection.h"
#include "core/value/value.h"

class CScreenElement;

class CDataNode {
public:
    CDataNode();
    virtual ~CDataNode();
    CDataNode(const CDataNode&) = delete;
    CDataNode& operator=(const CDataNode&) = delete;

    // Virtual operations, in slot order; the class's member operations follow.
    // A class may map a child name to a node index; -1 for none.
    virtual int FindChildIndex(std::string_view name) const;
    virtual const CClassDescriptor& GetDescriptor() const;
    virtual void SetDefaults();
    // Creates the child nodes and attaches the child arrays.
    virtual void CreateChildren() = 0;
    virtual bool IsFilled();
    // False when a parent other than the node itself, indexed no later than
    // the node, is not active.
    virtual bool IsActive();
    virtual void BeforeMemberChange(MemberOperation member);
    virtual void AfterMemberChange(MemberOperation member);
    // Called when a node array element has been named and parented.
    virtual void OnAttached();
    // The class's last check of an input value.
    virtual bool ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject);

    // The empty table every chain ends with.
    static const CClassDescriptor& StaticDescriptor();
    // Counts every field write of the process, so that a result derived from
    // field values can tell that one changed.
    static uint64_t FieldWrites();

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name);
    int Index() const { return m_index; }
    // The root is its own parent; nullptr before the node is attached.
    CDataNode* Parent() const { return m_parent; }

    // Runs member `member`'s operation. With differs asked and a field, first
    // reports whether the new value differs from the current one. A member
    // outside the table answers Undefined.
    CValue& AccessMember(CValue& result, int member, const CValue& newValue, bool evenIfInactive,
                         bool* differs = nullptr, bool notify = false);
    // Checks a typed text against a member without storing it; a refused
    // text queues an Error message through the node host.
    bool CheckMemberText(int member, std::string_view text, CScreenElement* subject);
    // Fields for SavedField and UnsavedField, rules for Rule; -1 when not
    // found or the tree is not indexed.
    int FindMemberByName(std::string_view name, MemberKind kind) const;
    int MemberIndexOf(MemberOperation operation) const;
    // False when there is no such member.
    bool GetMemberInfo(int member, MemberKind& kind, const char*& name) const;
    void NotifyMember(bool before, int member);
    // Empties every field (with notification), then SetDefaults when asked;
    // answers the number of fields. A node whose fields nobody set since its
    // last reset already holds what a reset writes, and is passed over.
    int ResetMembers(bool withDefaults);
    // ResetMembers with defaults on the node and its subtree; answers the
    // number of nodes reset.
    int ResetSubtree();
    // Index of the matching node in the other person's subtree (itself when
    // it lies in neither).
    int GetMirrorNode() const;

    // On the root document: builds the tree and indexes it. Answers 0, or
    // the number of registered arrays without elements (the tree then stays
    // unindexed).
    int MakeRoot();

protected:
    // The generated accessor of a field (QV_FIELD); `self` is the field's
    // own member operation, used to find its member index.
    CValue& AccessField(CValue& field, MemberOperation self, CValue& result, const CValue& newValue,
                        bool evenIfInactive, bool notify);
    // Stores into a field's storage without journal entry or notification
    // (settings read from the desktop, marks set by the program). Every
    // write that bypasses the field's operation must come through here, so
    // that the next reset empties the field again.
    void SetFieldQuietly(CValue& field, const CValue& value);

private:
    friend class CNodeBook;

    // All nodes ever created, in creation order.
    CDataNode* m_next = nullptr;
    CDataNode* m_prev = nullptr;
    bool m_inChain = false;
    bool m_visited = false;
    CDataNode* m_parent = nullptr;
    std::string m_name;
    int m_index = -1;
    // A field was written since the last ResetMembers (a new node counts as
    // written).
    bool m_fieldsSet = true;
};
