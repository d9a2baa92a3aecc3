// A failed toolkit assertion in a window test fails the running test at
// once, with the assertion's text, instead of waiting for an answer to the
// toolkit's dialog until the test's time is up.
#pragma once

void FailTestsOnToolkitAssertions();
