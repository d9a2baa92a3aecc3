// The mouse wheel under a real window manager (openbox), turned through the
// X server over a choice list or an entry the person did not pick: what
// holds the control scrolls, and the control's value stays. The toolkit's
// choice list takes the wheel for itself and steps through its choices: in
// the payslip aid with five payslips, taller than a 1024x768 screen, a turn
// over "Aantal perioden" changed 12 periods into 13 and the total with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui/wx/look/wx_text.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "support/scratch_folder.h"

namespace {

// The scrolled window that holds the window.
wxScrolledWindow* ScrolledHolder(wxWindow* window) {
    for (wxWindow* up = window ? window->GetParent() : nullptr; up; up = up->GetParent())
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(up)) return scrolled;
    return nullptr;
}

// What the control shows as its value.
std::string ShownValue(wxWindow* window) {
    if (auto* choice = dynamic_cast<wxChoice*>(window)) return std::to_string(choice->GetSelection());
    if (auto* entry = dynamic_cast<wxTextCtrl*>(window)) return FromWxString(entry->GetValue());
    return "(no value)";
}

TEST(WheelTest, AWheelOverAControlScrollsWhatHoldsItAndLeavesItsValue) {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    if (!manager || !*manager)
        GTEST_SKIP() << "no window manager runs: run_on_own_x_server.sh --window-manager starts openbox";

    const std::string scratch = MakeTestScratchFolder("wheel");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    using S = TourState;
    const std::string payslip = "aangever.inkomen.loonstrook.blok.regels(0).";
    const struct {
        const char* what;
        TourStop stop;
        std::string path;
    } cases[] = {
        {"choice list in the pop-up",
         {S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken", 4},
         payslip + "cMaanden"},
        {"amount entry in the pop-up",
         {S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken", 4},
         payslip + "wLoon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        ASSERT_NE(nullptr, tour.Show(c.stop, problem)) << problem;
        wxWindow* control = ProgramSession::WindowOf(ProgramSession::Bound(c.path));
        ASSERT_NE(nullptr, control) << c.path;
        wxScrolledWindow* holder = ScrolledHolder(control);
        ASSERT_NE(nullptr, holder);
        holder->Scroll(0, 0);
        PumpUntilQuiet(300);
        ASSERT_TRUE(control->IsShownOnScreen());
        ASSERT_GT(holder->GetVirtualSize().y, holder->GetClientSize().y) << "nothing to scroll";
        const std::string stored = ProgramSession::Text(c.path);
        const std::string shown = ShownValue(control);

        wxUIActionSimulator().MouseMove(control->GetScreenRect().GetLeftTop() + wxPoint(6, 6));
        PumpUntilQuiet(200);
        ASSERT_TRUE(TurnWheel(2));
        PumpUntilQuiet(600);

        EXPECT_GT(holder->GetViewStart().y, 0) << "what holds it did not scroll";
        EXPECT_EQ(shown, ShownValue(control));
        EXPECT_EQ(stored, ProgramSession::Text(c.path));
        if (HasFailure()) SaveScreenshot(std::string("wheel-") + c.stop.screen);
        if (tour.ShowsPopup()) tour.Leave();
    }
    tour.End();
}

}  // namespace
