// One reset of all process-wide state of the node model, for the tests.
#pragma once

// Empties the static containers (they must be registered again), forgets the
// tree, destroys the calculation cache, drops every journal level, selects
// the applicant, clears the change-confirmation flag and restores the
// default node host.
void ResetNodeStateForTesting();
