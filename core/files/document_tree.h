// The document file's view of the node tree: which members it may write and
// store, and how it finds them by index or by path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/value/value.h"

enum class MemberKindFound { Nothing, Node, SavedField, Other };

// What the indices of a record name: Nothing when the node or member does
// not exist, SavedField (the only kind a document file writes or stores) or
// Other (a rule or an unsaved field).
MemberKindFound MemberKindAt(int node, int member);

// Values a run of stores reuses, so that a store allocates no text storage
// of its own.
struct CFieldStoreScratch {
    CValue text;
    CValue result;
};

// Stores the text through the member's operation, which converts it to the
// field's kind: even if inactive, without notification. False when the text
// gave a number its kind cannot hold: no save writes one, so the file is
// damaged or crafted.
bool StoreFieldText(int node, int member, std::string_view text, CFieldStoreScratch& scratch);

// Cached rule results may depend on what a load stored.
void ForgetCachedRules();

// Resolves a dotted path from the root.
void ResolveFilePath(const std::string& path, int& node, int& member, MemberKindFound& kind);

// Every saved field whose value (read even if inactive) is filled, nodes in
// index order and members in member order, with its reference (the node's
// path with a "." after each node name, then the member name) and its
// default text. A number outside its kind's range is passed over: its
// default text is a display warning, not a value that reads back. With
// keepEmpty, an empty field for which it answers true is
// visited too, with an empty text.
void ForEachFilledSavedField(
    const std::function<void(int node, int member, const std::string& reference, const std::string& text)>& visit,
    const std::function<bool(int node, int member)>& keepEmpty = nullptr);
