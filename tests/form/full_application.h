// A fully filled application, for the tests and the benchmarks: a new
// application by an applicant with a spouse, both working, ten children
// in day care, a bank account and an intermediary, every screen done.
// Needs a started form environment with its document.
#pragma once

#include <string>
#include <vector>

// Fills the current document through the access facade, as the screens
// would. Answers the paths that could not be written (a field of a node
// that did not take part at that moment, or no such field).
std::vector<std::string> FillFullApplication();

// Turns the filled application into a change of the applicant's income
// alone: the work of both and everything else unchanged, the partner kept.
// Answers the paths that could not be written.
std::vector<std::string> ChangeOnlyTheIncome();

// The same for a change of the children's data alone, by an applicant
// without a partner.
std::vector<std::string> ChangeOnlyTheChildrenOfASingleParent();

// Reads every node's activity and every rule without side effects (all but
// the actions, the row operations and the PIN reset) through the access
// facade, as a screen refresh does. Answers the number of rules read.
int RecalculateEverything();
