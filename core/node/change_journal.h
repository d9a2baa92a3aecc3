// Stack of edit transactions holding the old and new value of every changed
// field. A screen's changes form one level, a pop-up's a nested one.
#pragma once

#include "core/value/value.h"

struct CJournalEntry {
    int node = -1;
    int member = -1;
    CValue oldValue;
    CValue newValue;
};

class CChangeJournal {
public:
    // Pushes an empty level and clears the force-changed flag.
    static void BeginTransaction();
    // Called by every field accessor before it assigns. Nothing without an
    // open level, while the journal writes back, or for an unchanged value;
    // a second change of (node, member) only replaces the new value.
    static void RecordChange(int node, int member, const CValue& current, const CValue& newValue);
    // Commit: unsaved fields get their old values back and every other entry
    // merges into the outer level. Rollback: every old value is written back.
    // The level is popped. False when no level is open.
    static bool EndTransaction(bool commit);
    // Old value of (node, member) in the current level; Undefined when none.
    static const CValue& GetOldValue(int node, int member);
    static void SetForceChanged(bool force);
    // Whether the current level changed: anything (-1, -1), a saved field
    // (-1, -1, savedFieldsOnly), a node's subtree (node, -1) or one member.
    static bool HasChanged(int node, int member, bool savedFieldsOnly);
    static bool InTransaction();
    // A change would be recorded now: a level is open and the journal is not
    // writing old values back.
    static bool IsRecording();
    static int Depth();
    // Entries of the current level, newest first; nullptr past the end.
    static const CJournalEntry* Entry(int i);
    static int EntryCount();

    static void ResetForTesting();
};
