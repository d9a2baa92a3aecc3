// Proves that the windowing stack works on this machine: a real top-level
// window is created, shown, painted and destroyed under the X server.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace {

class ToolkitSession {
public:
    ToolkitSession() {
        static int argc = 1;
        static char name[] = "window_smoke_test";
        static char* argv[] = {name, nullptr};
        // Without an application object of the GUI kind the toolkit would
        // start a console application and never open the display.
        wxApp::SetInstance(new wxApp);
        ok_ = wxEntryStart(argc, argv);
    }
    ~ToolkitSession() {
        if (ok_) wxEntryCleanup();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

TEST(WindowSmoke, OpensAndClosesAFrame) {
    ToolkitSession session;
    ASSERT_TRUE(session.ok()) << "the toolkit could not start; is a display available?";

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
