/*
 * Sends failed toolkit assertions to standard error. LogToolkitAssertions installs
 * WriteToErrorOutput as the wxWidgets assert handler, and that handler formats each failure with
 * DescribeToolkitAssertion into one line.
 */
#include "gui/wx/system/toolkit_assertions.h"

#include <cstdio>

#include <wx/debug.h>

namespace {

void WriteToErrorOutput(const wxString& file, int line, const wxString& function, const wxString& condition,
                        const wxString& message) {
    const wxString text = DescribeToolkitAssertion(file, line, function, condition, message);
    // Written as UTF-8 and flushed at once, so the line is out even if the process ends right
    // after.
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    std::fflush(stderr);
}

}  // namespace

wxString DescribeToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                                  const wxString& message) {
    wxString text =
        wxString::Format("toolkit assertion \"%s\" failed in %s() at %s:%d", condition, function, file, line);
    // An empty message adds nothing, so the line then ends at the line number.
    if (!message.empty()) text << ": " << message;
    return text;
}

void LogToolkitAssertions() {
    wxSetAssertHandler(WriteToErrorOutput);
}
