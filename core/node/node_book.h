// Internal to the node module: the process-wide state behind node_tree.h and
// the links it keeps inside nodes and arrays.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/node/data_node.h"
#include "core/node/node_array.h"

class CNodeBook {
public:
    static CNodeBook& Get();

    // Nodes.
    void Link(CDataNode* node);
    void Unlink(CDataNode* node);
    void Store(CDataNode* node);  // at the next free index
    void Forget(CDataNode* node);
    CDataNode* NodeAt(int index) const;
    int IndexSize() const { return static_cast<int>(m_index.size()); }

    // Arrays.
    void Append(CNodeArray* array);
    void Remove(CNodeArray* array);
    CNodeArray* FirstArray() const { return m_firstArray; }
    static CNodeArray* NextArray(const CNodeArray* array) { return array->m_next; }

    int MakeRoot(CDataNode* root);
    int IndexStaticArrays();
    void IndexDepthFirst(CDataNode* node);
    int FindChild(std::string_view name, int parent);
    int Mirror(int index);
    int Person(bool partner);
    void Reset();

    // Arrays parent their elements.
    static void SetParent(CDataNode* node, CDataNode* parent) { node->m_parent = parent; }
    void NamesChanged() {
        m_lookupValid = false;
        ++shape;
    }

    bool Indexed() const { return rootIndex >= 0 && m_indexAllocated; }

    int count = 0;
    int rootIndex = -1;
    // Counts the changes that make lookups by name stale.
    unsigned shape = 0;
    bool staticFlag = true;

private:
    // The chains of nodes and of arrays, linked through each item's own
    // m_prev and m_next.
    template <class T>
    static void AppendToChain(T* item, T*& first, T*& last);
    template <class T>
    static void RemoveFromChain(T* item, T*& first, T*& last);

    void AllocateIndex();
    void RollBackIndexing();
    void BuildLookup();
    void FindPersons();

    CDataNode* m_first = nullptr;
    CDataNode* m_last = nullptr;
    std::vector<CDataNode*> m_index;
    bool m_indexAllocated = false;
    int m_nextFree = 0;

    CNodeArray* m_firstArray = nullptr;
    CNodeArray* m_lastArray = nullptr;

    // Derived from the indexed tree, rebuilt after any node goes or is renamed.
    bool m_lookupValid = false;
    std::unordered_map<std::string_view, std::vector<int>> m_byName;
    std::vector<CDataNode*> m_wrapParent;  // expected parent per static index

    bool m_personsKnown = false;
    int m_applicant = -1;
    int m_partner = -1;
};
