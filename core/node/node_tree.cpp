/*
 * Keeps linked nodes on a creation-ordered chain and registered arrays on a second chain, and
 * turns them into one index array when the root is built. MakeRoot creates the children, stores
 * the static containers' elements depth first, then the root, then the rest of the chain. Name
 * lookups use an index-sorted table rebuilt lazily after Forget, renames or re-indexing, and the
 * person indices are cached the same way. The free functions route every call to the one
 * CNodeBook.
 */
#include "core/node/node_tree.h"

#include <algorithm>

#include "core/node/node_book.h"

CNodeBook& CNodeBook::Get() {
    // Never destroyed: static containers and leftover nodes unlink from it
    // while the process ends.
    static CNodeBook* book = new CNodeBook;
    return *book;
}

template <class T>
void CNodeBook::AppendToChain(T* item, T*& first, T*& last) {
    // The item's old links are overwritten, so it must not already be on the chain.
    item->m_prev = last;
    item->m_next = nullptr;
    if (last) {
        last->m_next = item;
    } else {
        first = item;
    }
    last = item;
}

template <class T>
void CNodeBook::RemoveFromChain(T* item, T*& first, T*& last) {
    // A null neighbour means the item sits at that end, so the chain's first or last pointer moves
    // instead.
    if (item->m_prev) {
        item->m_prev->m_next = item->m_next;
    } else {
        first = item->m_next;
    }
    if (item->m_next) {
        item->m_next->m_prev = item->m_prev;
    } else {
        last = item->m_prev;
    }
    item->m_next = item->m_prev = nullptr;
}

void CNodeBook::Link(CDataNode* node) {
    // Before MakeRoot this is only the value of count at linking; Store later overwrites it with
    // the real index.
    node->m_index = count++;
    AppendToChain(node, m_first, m_last);
    node->m_inChain = true;
}

void CNodeBook::Unlink(CDataNode* node) {
    if (!node->m_inChain) return;
    RemoveFromChain(node, m_first, m_last);
    node->m_inChain = false;
    // When the last node goes, the index and root are dropped so Indexed() turns false and a new
    // tree can be indexed from scratch.
    if (--count == 0) {
        m_index.clear();
        m_indexAllocated = false;
        m_nextFree = 0;
        rootIndex = -1;
    }
}

void CNodeBook::Store(CDataNode* node) {
    // AllocateIndex sized the array to the nodes alive then; nodes stored later grow it one slot
    // at a time.
    if (m_nextFree >= IndexSize()) m_index.resize(static_cast<size_t>(m_nextFree) + 1, nullptr);
    m_index[static_cast<size_t>(m_nextFree)] = node;
    node->m_index = m_nextFree++;
    ++shape;
}

void CNodeBook::Forget(CDataNode* node) {
    if (node->m_inChain) {
        // Cleared only if the slot still holds this node, since before indexing m_index is a
        // creation number that may name another node's slot.
        if (NodeAt(node->m_index) == node) m_index[static_cast<size_t>(node->m_index)] = nullptr;
        // The root is recognised by being its own parent.
        if (node->m_parent == node && node->m_index == rootIndex) rootIndex = -1;
        // Elements of static containers outlive the node they hang below.
        for (CNodeArray* a = m_firstArray; a; a = a->m_next) {
            if (!a->m_static) continue;
            for (CDataNode* e : a->m_elements) {
                if (e->m_parent == node) e->m_parent = nullptr;
            }
        }
    }
    // Lookup, shape and persons are invalidated even when the node was never chained and Unlink
    // returns early.
    Unlink(node);
    m_lookupValid = false;
    ++shape;
    m_personsKnown = false;
}

CDataNode* CNodeBook::NodeAt(int index) const {
    if (index < 0 || index >= IndexSize()) return nullptr;
    return m_index[static_cast<size_t>(index)];
}

void CNodeBook::Append(CNodeArray* array) {
    AppendToChain(array, m_firstArray, m_lastArray);
    array->m_registered = true;
}

void CNodeBook::Remove(CNodeArray* array) {
    if (!array->m_registered) return;
    RemoveFromChain(array, m_firstArray, m_lastArray);
    array->m_registered = false;
}

void CNodeBook::AllocateIndex() {
    if (m_indexAllocated) return;
    m_index.assign(static_cast<size_t>(count), nullptr);
    m_indexAllocated = true;
}

void CNodeBook::RollBackIndexing() {
    rootIndex = -1;
    m_index.clear();
    m_indexAllocated = false;
    m_nextFree = 0;
    // Nodes get their chain position back as index, 0 to count-1, and lose the visited mark, so a
    // later MakeRoot starts over cleanly.
    int creation = 0;
    for (CDataNode* n = m_first; n; n = n->m_next) {
        n->m_visited = false;
        n->m_index = creation++;
    }
    m_lookupValid = false;
    ++shape;
    m_personsKnown = false;
}

int CNodeBook::MakeRoot(CDataNode* root) {
    // The tree is built and indexed once; building it again would duplicate it.
    if (Indexed()) return 0;
    // Being its own parent ends the upward walks in Forget, NodePath and IsInSubtree.
    root->m_parent = root;
    root->SetName("DNM");
    // Provisional; Indexed() stays false until AllocateIndex, so CreateChildren runs on an
    // unindexed tree.
    rootIndex = root->m_index;

    root->CreateChildren();

    AllocateIndex();
    const int emptyArrays = IndexStaticArrays();
    // Any registered array without elements aborts indexing and hands the count back; the tree can
    // be indexed again later.
    if (emptyArrays != 0) {
        RollBackIndexing();
        return emptyArrays;
    }

    // The root is the first node made after the static containers.
    rootIndex = m_nextFree;
    root->m_visited = true;
    Store(root);
    // Nodes already stored below static elements are skipped by their visited mark.
    for (CDataNode* n = m_first; n; n = n->m_next) {
        if (n->m_visited) continue;
        n->m_visited = true;
        Store(n);
    }
    m_lookupValid = false;
    ++shape;
    m_personsKnown = false;
    return 0;
}

int CNodeBook::IndexStaticArrays() {
    AllocateIndex();
    int emptyArrays = 0;
    for (CNodeArray* a = m_firstArray; a; a = a->m_next) {
        if (a->m_elements.empty()) {
            ++emptyArrays;
            continue;
        }
        if (!a->m_static) continue;
        for (CDataNode* e : a->m_elements) IndexDepthFirst(e);
    }
    return emptyArrays;
}

void CNodeBook::IndexDepthFirst(CDataNode* node) {
    // The visited mark keeps a node from being stored twice, here or in MakeRoot's chain walk.
    if (node->m_visited) return;
    node->m_visited = true;
    Store(node);
    // Children are found by scanning the chain after the node, so only nodes linked after their
    // parent are indexed below it.
    for (CDataNode* n = node->m_next; n; n = n->m_next) {
        if (n->m_parent == node) IndexDepthFirst(n);
    }
}

void CNodeBook::BuildLookup() {
    m_byName.clear();
    for (int i = 0; i < IndexSize(); ++i) {
        const CDataNode* n = m_index[static_cast<size_t>(i)];
        // Pushed in ascending index order, so each list is sorted for FindChild's upper_bound.
        if (n) m_byName[n->m_name].push_back(i);
    }
    // While the scan wraps through the static range, the expected parent is
    // at first node 0's parent and then the parent of every static node that
    // hangs below a non-static one.
    const int staticCount = std::max(rootIndex, 0);
    m_wrapParent.assign(static_cast<size_t>(staticCount), nullptr);
    const CDataNode* first = NodeAt(0);
    CDataNode* expected = staticCount > 0 && first ? first->m_parent : nullptr;
    for (int i = 0; i < staticCount; ++i) {
        const CDataNode* n = m_index[static_cast<size_t>(i)];
        // A static node whose parent lies past the root switches the expected parent for itself
        // and the following static nodes.
        if (n && n->m_parent && n->m_parent->m_index > rootIndex) expected = n->m_parent;
        m_wrapParent[static_cast<size_t>(i)] = expected;
    }
    m_lookupValid = true;
}

int CNodeBook::FindChild(std::string_view name, int parent) {
    if (!Indexed()) return -1;
    CDataNode* parentNode = NodeAt(parent);
    if (!parentNode) return -1;
    if (!m_lookupValid) BuildLookup();

    auto found = m_byName.find(name);
    if (found != m_byName.end()) {
        const std::vector<int>& candidates = found->second;
        // From the parent onwards; the scan stops at the root index.
        const int limit = parent < rootIndex ? rootIndex : IndexSize();
        for (auto it = std::upper_bound(candidates.begin(), candidates.end(), parent);
             it != candidates.end() && *it < limit; ++it) {
            if (m_index[static_cast<size_t>(*it)]->m_parent == parentNode) return *it;
        }
        // Past the end, the static range is scanned from index 0.
        if (parent >= rootIndex && rootIndex > 0) {
            for (int i : candidates) {
                if (i >= rootIndex) break;
                const CDataNode* expected = m_wrapParent[static_cast<size_t>(i)];
                if (expected && m_index[static_cast<size_t>(i)]->m_parent == expected) return i;
            }
        }
    }
    // Last resort: the node's own FindChildIndex answer, kept only if that index holds a node.
    const int mapped = parentNode->FindChildIndex(name);
    return NodeAt(mapped) ? mapped : -1;
}

void CNodeBook::FindPersons() {
    // Cached until Forget, a rollback, MakeRoot or Reset clears m_personsKnown; an unindexed tree
    // caches nothing and Person answers -1.
    if (m_personsKnown || !Indexed()) return;
    m_applicant = FindChild("aangever", rootIndex);
    m_partner = FindChild("partner", rootIndex);
    m_personsKnown = true;
}

int CNodeBook::Person(bool partner) {
    FindPersons();
    if (!m_personsKnown) return -1;
    return partner ? m_partner : m_applicant;
}

int CNodeBook::Mirror(int index) {
    FindPersons();
    if (!m_personsKnown || m_applicant < 0 || m_partner < 0) return index;
    const int low = std::min(m_applicant, m_partner);
    const int high = std::max(m_applicant, m_partner);
    const int span = high - low;
    // Example: applicant 10 and partner 30 give span 20; 15 maps to 35, 30 to 10, 35 to 15, and 50
    // stays 50.
    if (index >= low && index < high) return index + span;
    if (index >= high && index < high + span) return index - span;
    return index;
}

void CNodeBook::Reset() {
    // Static containers are emptied first, while the array chain is still intact for this loop.
    for (CNodeArray* a = m_firstArray; a; a = a->m_next) {
        if (a->m_static) a->Clear();
    }
    // Arrays and nodes are only detached, not destroyed; with their flags cleared a later Remove
    // or Unlink does nothing.
    for (CNodeArray* a = m_firstArray; a;) {
        CNodeArray* next = a->m_next;
        a->m_next = a->m_prev = nullptr;
        a->m_registered = false;
        a = next;
    }
    m_firstArray = m_lastArray = nullptr;
    for (CDataNode* n = m_first; n;) {
        CDataNode* next = n->m_next;
        n->m_next = n->m_prev = nullptr;
        n->m_inChain = false;
        n = next;
    }
    m_first = m_last = nullptr;
    count = 0;
    rootIndex = -1;
    staticFlag = true;
    m_index.clear();
    m_indexAllocated = false;
    m_nextFree = 0;
    m_lookupValid = false;
    ++shape;
    m_byName.clear();
    m_wrapParent.clear();
    m_personsKnown = false;
    m_applicant = m_partner = -1;
}

bool IsTreeIndexed() {
    return CNodeBook::Get().Indexed();
}

bool IsTreeUnindexed() {
    return !IsTreeIndexed();
}

CDataNode* GetNode(int index) {
    return CNodeBook::Get().NodeAt(index);
}

int GetNodeCount() {
    return CNodeBook::Get().count;
}

int GetRootIndex() {
    return CNodeBook::Get().rootIndex;
}

bool IsStaticNodeIndex(int index) {
    return index >= 0 && index < CNodeBook::Get().rootIndex;
}

int IndexStaticArrays() {
    return CNodeBook::Get().IndexStaticArrays();
}

void IndexNodeDepthFirst(CDataNode* node) {
    if (node) CNodeBook::Get().IndexDepthFirst(node);
}

unsigned TreeShape() {
    return CNodeBook::Get().shape;
}

std::string NodePath(int node, int member) {
    const CDataNode* target = GetNode(node);
    if (!target) return std::string();

    // Nodes are a handful of levels deep; gather them bottom-up, join top-down.
    const CDataNode* chain[64];
    int depth = 0;
    size_t length = 0;
    // The root ends the walk without being added, so paths start below it; at most 64 levels are
    // gathered.
    for (const CDataNode* n = target; n && n->Parent() != n && depth < 64; n = n->Parent()) {
        chain[depth++] = n;
        // One extra per name for its dot; the member adds its dot and two for "()", so the reserve
        // is never too small.
        length += n->Name().size() + 1;
    }
    const CMemberEntry* entry = target->GetDescriptor().Member(member);
    if (entry) length += std::char_traits<char>::length(entry->name) + 3;

    std::string path;
    path.reserve(length);
    for (int i = depth - 1; i >= 0; --i) {
        if (!path.empty()) path += '.';
        path += chain[i]->Name();
    }
    if (entry) {
        if (!path.empty()) path += '.';
        path += entry->name;
        if (entry->kind == MemberKind::Rule) path += "()";
    }
    return path;
}

int FindChild(std::string_view name, int parent) {
    return CNodeBook::Get().FindChild(name, parent);
}

bool IsInSubtree(int start, int node) {
    if (start < 0 || node < 0 || start == node) return false;
    const CDataNode* startNode = GetNode(start);
    const CDataNode* n = GetNode(node);
    if (!startNode || !n) return false;

    const bool startStatic = IsStaticNodeIndex(start);
    const bool nodeStatic = IsStaticNodeIndex(node);
    if (startStatic && !nodeStatic) return false;
    if (!startStatic && nodeStatic) {
        // A shared static node counts below the nearer of its non-static
        // ancestor and that ancestor's mirror, as long as it is not below start.
        const CDataNode* ancestor = n;
        while (ancestor && IsStaticNodeIndex(ancestor->Index())) {
            const CDataNode* parent = ancestor->Parent();
            ancestor = parent == ancestor ? nullptr : parent;
        }
        if (!ancestor) return false;
        const int own = ancestor->Index();
        const int mirror = MirrorNodeIndex(own);
        int chosen = -1;
        if (own >= start) chosen = own;
        // Example: own 12, mirror 32; start 30 picks 32, start 5 picks 12 as the nearer one at or
        // above start.
        if (mirror >= start && (chosen < 0 || mirror - start < chosen - start)) chosen = mirror;
        if (chosen < 0) return false;
        n = GetNode(chosen);
        if (!n) return false;
    }
    // Up the parents while they lie above start; the root ends the walk.
    while (n && n->Index() > start) {
        const CDataNode* parent = n->Parent();
        n = parent == n ? nullptr : parent;
    }
    return n && n->Index() == start;
}

int MirrorNodeIndex(int index) {
    return CNodeBook::Get().Mirror(index);
}

int ApplicantNodeIndex() {
    return CNodeBook::Get().Person(false);
}

int PartnerNodeIndex() {
    return CNodeBook::Get().Person(true);
}

void ClearStaticContainerFlag() {
    CNodeBook::Get().staticFlag = false;
}

void ResetNodeTreeForTesting() {
    CNodeBook::Get().Reset();
}
