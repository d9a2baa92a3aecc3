// Scratch folders of the tests: each a fresh empty folder under
// $QV_TEST_TMP (else /tmp), so that runs never share files.
#pragma once

#include <string>

// A new folder "<prefix>-XXXXXX", ending with "/"; empty, and the test
// failed, when none can be made. It is removed when its test passes (when
// the whole run passes, for one made outside a test); a failure keeps it.
std::string MakeTestScratchFolder(const std::string& prefix);
