// The screen a person sees is the one the program is on: after every way of
// changing screens (a click on Akkoord, on Vorige, in the task list, Space
// on Akkoord) the main window's area as the X server shows it equals what
// the window drew. A compositing window manager (metacity's, mutter's)
// draws the screen from the window's own picture; where it holds on to an
// older picture, the title names the new screen while the old one shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <wx/defs.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "application_steps.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screens/elements/element_button.h"
#include "server_rect.h"

namespace {

bool WindowManagerRuns() {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    return manager && *manager;
}

wxTopLevelWindow* MainWindow() {
    WxGuiSystem* gui = WxGuiSystem::Get();
    return gui ? dynamic_cast<wxTopLevelWindow*>(gui->GetMainWindowControl()) : nullptr;
}

// The text cursor, and a little more.
constexpr int kCursorPixels = 200;

std::string FocusedLabel() {
    auto* current = dynamic_cast<WxControlBase*>(GetFocusControl());
    return current && current->GetWindow() ? FromWxString(current->GetWindow()->GetLabel()) : std::string();
}

class ScreenChangeTest : public FirstApplicationTest {
protected:
    // How many pixels of the main window's client area the screen shows
    // otherwise than the window drew them, once both have settled: a
    // compositing manager shows a new picture a frame or two after it was
    // drawn.
    int StalePixels(const std::string& what) {
        wxTopLevelWindow* main = MainWindow();
        if (!main) return -1;
        // The pointer leaves the window, so that no tip stands over it.
        wxUIActionSimulator().MouseMove(0, 0);
        wxImage shown, drawn;
        int stale = -1;
        for (int look = 0; look < 10; ++look) {
            PumpUntilQuiet(300);
            drawn = DrawnPicture(main);
            shown = ShownPicture(main);
            stale = DifferentPixels(shown, drawn);
            if (stale >= 0 && stale < kCursorPixels) return stale;
        }
        const std::string name = m_session->Home() + "/" + what;
        shown.SaveFile(name + ".shown.png", wxBITMAP_TYPE_PNG);
        drawn.SaveFile(name + ".drawn.png", wxBITMAP_TYPE_PNG);
        return stale;
    }

    void ExpectShown(const std::string& what, const std::string& screen) {
        ASSERT_EQ(screen, m_session->Screen()) << what;
        const int stale = StalePixels(what);
        EXPECT_TRUE(stale >= 0 && stale < kCursorPixels)
            << what << ": " << stale << " pixels of the main window show other than it drew them";
    }
};

TEST_F(ScreenChangeTest, TheScreenShownIsTheOneTheProgramIsOn) {
    if (!WindowManagerRuns()) GTEST_SKIP() << "no window manager runs (run_on_own_x_server.sh --window-manager)";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("screen-change", "screen-change"));
    ProgramSession& s = *m_session;
    ExpectShown("a click on Akkoord", "PERSOON");
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ExpectShown("a click on Akkoord of an accepted screen", "AANGEVER");

    s.PressCommit(ButtonPrevious);
    ExpectShown("a click on Vorige", "PERSOON");

    s.OpenTask("GAATDOEN");
    ExpectShown("a click in the task list", "GAATDOEN");

    for (int i = 0; i < 40 && FocusedLabel() != "Akkoord"; ++i) s.Key(WXK_TAB);
    ASSERT_EQ("Akkoord", FocusedLabel());
    s.Key(WXK_SPACE);
    ExpectShown("Space on Akkoord", "AANGEVER");

    // The program asked for the main window's activation as a client should.
    std::ifstream log(std::getenv("QV_WINDOW_MANAGER_LOG") ? std::getenv("QV_WINDOW_MANAGER_LOG") : "");
    for (std::string line; std::getline(log, line);)
        EXPECT_EQ(std::string::npos, line.find("Buggy client")) << "the window manager logged: " << line;
}

}  // namespace
