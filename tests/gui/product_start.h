// The product's environment started for a window test: a copy of the built
// component files in a scratch folder, a scratch home, the screen-reader and
// high-contrast switches off, and the toolkit's GUI system made.
#pragma once

#include <string>

class CTestVariables;

// Starts the environment on "<scratch>program/" with home "<scratch>home";
// answers the program folder, or an empty text (with the failure recorded)
// when the start failed.
std::string StartProductEnvironment(const std::string& scratch, CTestVariables& variables);

// Ends everything process-wide that an earlier start left behind, so the
// program's start sequence can run again in the same process.
void ResetProcessState();

// The node and member of a dotted path of the document; false when the
// path names nothing.
bool Resolve(const std::string& path, int& node, int& member);
