// A question put to the user at once as a Warning with Yes and No.
#pragma once

#include <initializer_list>

// Joins the texts of the message numbers (0 skipped) and asks them at once
// as a Warning with Yes and No; true for Yes.
bool AskWarning(std::initializer_list<int> messageNumbers);
