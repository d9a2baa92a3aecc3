// Which done marks of later screens an accepted screen takes back. Each
// screen of the task list has a group of rows naming the bDone fields that
// may no longer hold once it changes; the children's choice clears a
// child's row only when that child's selection changed since the screen
// was loaded. The resolved fields and the selection snapshots live for the
// program run.
#pragma once

#include <string>

// When a screen is loaded: resolves its group's fields (once) and takes
// the snapshots of its conditions. A name without a group does nothing.
void ResolveDoneResetGroup(const std::string& screenName);
// When a screen is accepted: clears the done marks of its group, inside the
// open transaction. A name without a group does nothing. True.
bool ResetLaterScreensDone(const std::string& screenName);
// Forgets every resolution and snapshot: the state of a fresh program run.
void ResetDoneResetTable();
