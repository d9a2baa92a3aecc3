// The tool tip of an explanation toggle, with the pointer moved and clicked
// through the X server under a real window manager (openbox): it shows
// beside the pointer on the toggle, over the screen and not over the task
// list left of it, and goes when the pointer leaves or clicks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "application_steps.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui_test_support.h"
#include "program_session.h"

namespace {

class ToggleTipTest : public FirstApplicationTest {};

// The explanation toggles on the screen, top to bottom.
std::vector<WxControlInstruction*> ShownToggles() {
    std::vector<WxControlInstruction*> toggles;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        auto* toggle = dynamic_cast<WxControlInstruction*>(window);
        if (toggle && toggle->IsShownOnScreen()) toggles.push_back(toggle);
        for (wxWindow* child : window->GetChildren()) walk(child);
    };
    for (wxWindow* top : wxTopLevelWindows) walk(top);
    return toggles;
}

TEST_F(ToggleTipTest, TheTipStandsBesideThePointerAndGoesWhenItLeavesOrClicks) {
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("toggle-tip", "toggle-tip"));
    const std::vector<WxControlInstruction*> toggles = ShownToggles();
    ASSERT_LT(1u, toggles.size());
    wxUIActionSimulator pointer;
    for (WxControlInstruction* toggle : {toggles.front(), toggles.back()}) {
        const wxRect place = toggle->GetScreenRect();
        const wxPoint on = place.GetPosition() + place.GetSize() / 2;
        pointer.MouseMove(on);
        Pump(1500);
        EXPECT_EQ(nullptr, toggle->GetToolTip()) << "the toolkit's own tip centres under the toggle";
        wxWindow* tip = toggle->GetShownTip();
        ASSERT_NE(nullptr, tip) << "no tip on the toggle at " << place.y;
        const wxRect shown = tip->GetScreenRect();
        // Right of the pointer, over the screen the toggle stands on, just
        // below the pointer.
        EXPECT_GE(shown.x, on.x) << "the tip reaches left of the pointer, over the task list";
        EXPECT_GT(shown.y, on.y);
        EXPECT_LT(shown.y, on.y + 40);

        pointer.MouseMove(wxPoint(place.GetRight() + 300, place.y));
        Pump(300);
        EXPECT_EQ(nullptr, toggle->GetShownTip()) << "the tip stayed when the pointer left";
    }
    // A click opens the explanation; the tip goes.
    WxControlInstruction* toggle = toggles.front();
    pointer.MouseMove(toggle->GetScreenRect().GetPosition() + toggle->GetSize() / 2);
    Pump(1500);
    ASSERT_NE(nullptr, toggle->GetShownTip());
    pointer.MouseClick();
    Pump(500);
    EXPECT_TRUE(toggle->IsOpen());
    EXPECT_EQ(nullptr, toggle->GetShownTip()) << "the tip stayed after the click";
}

}  // namespace
