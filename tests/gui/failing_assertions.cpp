/*
 * Once FailTestsOnToolkitAssertions has run, each failed toolkit assertion becomes a non-fatal
 * test failure, reported at the assertion's own file and line with the text
 * DescribeToolkitAssertion builds.
 */
#include "failing_assertions.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include "gui/wx/system/toolkit_assertions.h"

namespace {

void FailTheTest(const wxString& file, int line, const wxString& function, const wxString& condition,
                 const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << DescribeToolkitAssertion(file, line, function, condition, message).utf8_str().data();
}

}  // namespace

void FailTestsOnToolkitAssertions() {
    wxSetAssertHandler(FailTheTest);
}
