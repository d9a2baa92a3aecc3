// What becomes of a failed assertion inside the toolkit. The toolkit's own
// answer is a technical dialog that waits for someone to choose whether to
// go on: no person using the program can answer it, and nothing else runs
// while it waits.
#pragma once

#include <wx/string.h>

// One line that says where the assertion failed, its condition and its
// message.
wxString DescribeToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                                  const wxString& message);

// From now on a failed assertion is written to the error output, and the
// program goes on without a dialog.
void LogToolkitAssertions();
