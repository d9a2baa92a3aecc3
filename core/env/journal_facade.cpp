/*
 * Forwards the environment's transaction and change-tracking calls to CChangeJournal. The three
 * transaction methods always return true, so a caller cannot see a failure through them.
 */
#include "core/env/environment.h"

#include "core/node/change_journal.h"

bool CProgramEnvironment::BeginTransaction() {
    CChangeJournal::BeginTransaction();
    return true;
}

bool CProgramEnvironment::CommitTransaction() {
    CChangeJournal::EndTransaction(true);
    return true;
}

bool CProgramEnvironment::RollbackTransaction() {
    CChangeJournal::EndTransaction(false);
    return true;
}

bool CProgramEnvironment::InTransaction() const {
    return CChangeJournal::InTransaction();
}

void CProgramEnvironment::SetForceChanged(bool changed) {
    CChangeJournal::SetForceChanged(changed);
}

bool IsChanged(int node, int member, bool savedFieldsOnly) {
    return CChangeJournal::HasChanged(node, member, savedFieldsOnly);
}
