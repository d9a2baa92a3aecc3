// Scratch folders of the tests: each a fresh empty folder under
// $QV_TEST_TMP (else /tmp), so that runs never share files.
#pragma once

#include <string>

// A new folder "<prefix>-XXXXXX", ending with "/"; empty, and the test
// failed, when none can be made.
std::string MakeTestScratchFolder(const std::string& prefix);
