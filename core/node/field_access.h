// The access facade: everything outside the document model reads and writes
// data by node index and member index (-1 = none) through these functions,
// which add the calculation cache's discipline to the member operations.
#pragma once

#include <string_view>

#include "core/value/value.h"

class CScreenElement;

// A write (defined newValue) first invalidates the whole cache; a read
// begins a calculation pass when none is active. A missing node answers
// Undefined, member -1 a Boolean of the node's activity. Writes here never
// ask the accessor to refresh screen elements.
CValue& AccessNodeMember(CValue& result, int node, int member, const CValue& newValue, bool evenIfInactive,
                         bool* differs = nullptr);
inline CValue& AccessValue(CValue& result, int node, int member, const CValue& newValue, bool evenIfInactive,
                           bool* differs = nullptr) {
    return AccessNodeMember(result, node, member, newValue, evenIfInactive, differs);
}

CValue& GetValue(CValue& result, int node, int member, bool evenIfInactive);
CValue& SetValueCopy(CValue& result, int node, int member, const CValue& value, bool evenIfInactive);
bool IsNodeActive(int node);
// A String member's maximum length; 0 for other kinds.
int GetMaxLength(int node, int member);
// The member's old value in the open transaction; Undefined when unchanged.
CValue GetOldValue(int node, int member);

// Checks a typed text against the member without storing it. A missing
// node or member accepts.
bool CheckNodeMemberText(int node, int member, std::string_view text, CScreenElement* subject);
// The same answer as a Boolean value; Undefined for a missing node.
CValue ValidateFieldText(int node, int member, std::string_view text, CScreenElement* subject = nullptr);

void NotifyNodeMember(bool before, int node, int member);
void BeginMemberChange(int node, int member);
void EndMemberChange(int node, int member);

// The guard before a user's first change to a document that asks for
// confirmation. set: the flag takes `value`. Otherwise, value false asks
// the flag; value true asks the product (CheckBeforeDiscard) when the flag
// is on and a transaction is open, clearing the flag when it allows.
bool CheckChangeAllowed(bool set, bool value);

bool IsStaticNode(int node);
int GetProgramYear();
