// Process-wide bookkeeping of the node tree: the creation chain, the index
// array and the root index. Index order (fixed by the document format):
// the static containers' elements, array by array in registration order,
// each depth first; then the root; then every other node in creation order.
#pragma once

#include <string>
#include <string_view>
#include <utility>

class CDataNode;

bool IsTreeIndexed();
bool IsTreeUnindexed();
// nullptr for an index without a node.
CDataNode* GetNode(int index);
// Nodes alive.
int GetNodeCount();
// -1 until the tree is indexed.
int GetRootIndex();
// 0 <= index < root index.
bool IsStaticNodeIndex(int index);

// Indexes every element of the registered static containers depth first;
// answers the number of registered arrays that have no elements.
int IndexStaticArrays();
void IndexNodeDepthFirst(CDataNode* node);
// Changes whenever a node is indexed, renamed or goes: what was found in the
// tree by name must be found again when it differs.
unsigned TreeShape();

// Node names from the top down to the node, joined by "."; then ".member"
// (a rule with "()"). Empty for a missing node.
std::string NodePath(int node, int member);
// Index of the child `name` of `parent` (static containers' elements are
// found below whichever non-static parent is asked); -1.
int FindChild(std::string_view name, int parent);
// Whether `node` lies below `start`; a static node counts below the person
// subtree that `start` belongs to.
bool IsInSubtree(int start, int node);
// The matching index in the other person's subtree, or the index itself.
int MirrorNodeIndex(int index);
// The root's children "aangever" and "partner"; -1 when missing.
int ApplicantNodeIndex();
int PartnerNodeIndex();

// Arrays registered from now on are not static containers.
void ClearStaticContainerFlag();

// Allocates the root document: the arrays its construction registers are
// the document's own, not static containers.
template <class T, class... Args>
T* AllocateDocumentNode(Args&&... args) {
    ClearStaticContainerFlag();
    return new T(std::forward<Args>(args)...);
}

// Empties the static containers, forgets every array and node and makes
// the next arrays static again. Static containers must be registered anew.
void ResetNodeTreeForTesting();
