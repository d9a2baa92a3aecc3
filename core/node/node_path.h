// Dotted paths: node names joined by ".", ending with a field name or a rule
// name with "()". A leading "/" starts at the root; at the root "aangifte"
// is the current person and "ander" the other one. Array elements carry
// their number: "aangever.kinderen.bestaand(8).bGeselecteerd".
#pragma once

#include <string_view>

// What a path names. The member kinds keep MemberKind's numbers.
enum class PathKind : int {
    Nothing = 0,
    Node = 1,
    SavedField = 2,
    UnsavedField = 4,
    Rule = 8,
};

// Resolves `path` from `start` (the root when start is not a node index).
// A member: node and member out, its kind, and the answer is the member
// index. A node: member -1, kind Node, the answer is its index. Not found:
// a negative node, member -1, kind Nothing. -1 (outputs untouched) when the
// tree is not indexed. Paths are cut at 255 characters.
// The way back, from a node and member to its path, is NodePath (node_tree.h).
int LookUpPath(std::string_view path, int& node, int& member, int start, PathKind& kind);

// The current person: the applicant ("aangever") or the partner ("partner").
bool SelectApplicant();
bool SelectPartner();
bool IsApplicantSelected();
bool IsPartnerSelected();
