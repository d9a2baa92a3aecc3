// What the toolkit complains of on the error output while a run goes on:
// a critical warning means the program handed it something wrong (a size
// below what a control needs, say), even when nothing shows.
#pragma once

#include <string>
#include <vector>

class ToolkitComplaints {
public:
    // Starts catching the error output.
    ToolkitComplaints();
    // Gives the error output back, passing on what was caught.
    ~ToolkitComplaints();
    ToolkitComplaints(const ToolkitComplaints&) = delete;
    ToolkitComplaints& operator=(const ToolkitComplaints&) = delete;

    // The critical warnings caught so far, one a line; catching goes on.
    std::vector<std::string> Criticals();

private:
    // What was caught since the start.
    std::string Caught();

    int m_saved = -1;
    int m_file = -1;
};
