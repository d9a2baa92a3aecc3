// Proves that the windowing stack works on this machine: a real top-level
// window is created, shown, painted and destroyed under the X server.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "gui_test_support.h"

namespace {

TEST(WindowSmoke, OpensAndClosesAFrame) {
    ASSERT_TRUE(ToolkitStarted()) << "the toolkit could not start; is a display available?";

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kroostvergoeding 2008", wxDefaultPosition, wxSize(400, 300));
    frame->Show();
    wxTheApp->ProcessPendingEvents();
    wxYield();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Kroostvergoeding 2008");

    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

}  // namespace
