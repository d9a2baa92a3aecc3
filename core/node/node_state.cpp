/*
 * Calls each module's own reset in turn; CheckChangeAllowed(true, false) is what clears the
 * change-confirmation flag.
 */
#include "core/node/node_state.h"

#include "core/node/calc_cache.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_host.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"

void ResetNodeStateForTesting() {
    CChangeJournal::ResetForTesting();
    CCalcCache::ResetForTesting();
    ResetNodeTreeForTesting();
    SelectApplicant();
    CheckChangeAllowed(true, false);
    SetNodeHost(nullptr);
}
