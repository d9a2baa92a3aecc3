// The task entries' own bookkeeping in the task list: what an entry tells
// the list when it is built, named and destroyed, and when it is activated.
#pragma once

class CTaskEntry;

// Records the task as the last one built, and as the first when none is.
void NoteTaskConstructed(CTaskEntry* task);
// Appends the task to the list of all tasks.
void AppendTask(CTaskEntry* task);
// Drops every trace of the task: list, first, last and active entry.
void ForgetTask(CTaskEntry* task);
// Passes the activated task to the registered recorder.
void RecordTaskActivation(CTaskEntry* task);
