// The program's windows under a real window manager (openbox), which
// decorates, places and forgets windows as a desktop does: every pop-up,
// the help window, the document manager and the send dialog open at the
// place and size of their first opening each time, also after the window
// was enlarged and made small again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "core/env/environment.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_file_manager.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_progress.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "server_rect.h"
#include "support/scratch_folder.h"

namespace {

// How far an opening may stand from the first: a window manager's rounding.
constexpr int kSlack = 3;

template <typename Window>
Window* FindTopLevel() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* found = dynamic_cast<Window*>(window);
        if (found && found->IsShown()) return found;
    }
    return nullptr;
}

// A modal dialog measured while its loop runs, then cancelled.
template <typename Dialog>
wxRect MeasureModal(const std::function<void()>& open, int cancelId) {
    wxRect rect;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&rect, cancelId](wxTimerEvent&) {
        Dialog* dialog = FindTopLevel<Dialog>();
        if (!dialog || !dialog->IsModal()) return;
        rect = ServerRect(dialog);
        dialog->EndModal(cancelId);
    });
    look.Start(300);
    open();
    look.Stop();
    return rect;
}

struct Opener {
    const char* name;
    // Opens the window, answers where it shows and closes it again.
    std::function<wxRect(ScreenTour&)> measure;
};

wxRect MeasurePopup(ScreenTour& tour, const TourStop& stop) {
    std::string problem;
    auto* window = dynamic_cast<wxTopLevelWindow*>(tour.Show(stop, problem));
    if (!window || !tour.ShowsPopup()) {
        ADD_FAILURE() << StopName(stop) << ": " << problem;
        return wxRect();
    }
    const wxRect rect = ServerRect(window);
    tour.Leave();
    return rect;
}

wxRect MeasureHelp(ScreenTour&) {
    wxHtmlHelpController* help = WxGuiSystem::Get() ? WxGuiSystem::Get()->GetHelpController() : nullptr;
    if (!help || !GetGuiSystem()->RunTool(1, "0") || !help->GetFrame()) {
        ADD_FAILURE() << "no help window";
        return wxRect();
    }
    const wxRect rect = ServerRect(help->GetFrame());
    help->GetFrame()->Close(true);
    PumpUntilQuiet(300);
    return rect;
}

wxRect MeasureDocumentManager(ScreenTour&) {
    const std::string folder = GetEnvironment()->GetDataFolder();
    return MeasureModal<WxFileManagerDialog>([&folder] { OpenDocumentManager(folder); }, kFileManagerCancelId);
}

wxRect MeasureSendDialog(ScreenTour&) {
    if (!CreateProgressDialog() || !ShowProgressDialog()) {
        ADD_FAILURE() << "no send dialog";
        return wxRect();
    }
    Pump(100);
    WxProgressDialog* dialog = FindTopLevel<WxProgressDialog>();
    // As the send names it.
    if (dialog) dialog->SetProgressTitle("Aanvraag verzenden");
    const wxRect rect = dialog ? ServerRect(dialog) : wxRect();
    CloseProgressDialog();
    PumpUntilQuiet(300);
    return rect;
}

void SetScaling(bool on) {
    GetGuiSystem()->SetScalingOn(on);
    Pump(800);
}

void ExpectAtFirstPlace(const wxRect& first, const wxRect& now, const std::string& what) {
    ASSERT_FALSE(now.IsEmpty()) << what << " is not shown";
    EXPECT_NEAR(now.x, first.x, kSlack) << what;
    EXPECT_NEAR(now.y, first.y, kSlack) << what;
    EXPECT_NEAR(now.width, first.width, kSlack) << what;
    EXPECT_NEAR(now.height, first.height, kSlack) << what;
}

TEST(WindowPlacesTest, EveryWindowOpensWhereAndAsLargeAsItFirstDid) {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    if (!manager || !*manager)
        GTEST_SKIP()
            << "no window manager runs: run_on_own_x_server.sh --window-manager starts openbox where it is installed "
               "(scripts/install-deps.sh installs it)";

    const std::string scratch = MakeTestScratchFolder("window-places");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    using S = TourState;
    const auto popup = [](TourStop stop) {
        return [stop](ScreenTour& t) {
            return MeasurePopup(t, stop);
        };
    };
    const std::vector<Opener> openers = {
        {"Instellingen", popup({S::Full, "SETTINGS", 0, nullptr, nullptr})},
        {"Afdrukken", popup({S::Full, "PRINT", 0, nullptr, nullptr})},
        {"Bestanden", popup({S::Full, "BESTAND", 0, nullptr, nullptr})},
        {"Rekenhulp loonstroken", popup({S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken"})},
        {"the help", MeasureHelp},
        {"the document manager", MeasureDocumentManager},
        {"the send dialog", MeasureSendDialog},
    };

    std::vector<wxRect> first;
    for (const Opener& opener : openers) {
        first.push_back(opener.measure(tour));
        ASSERT_FALSE(first.back().IsEmpty()) << opener.name << " did not show";
        for (int opening = 2; opening <= 3; ++opening)
            ExpectAtFirstPlace(first.back(), opener.measure(tour),
                               std::string(opener.name) + ", opening " + std::to_string(opening));
    }

    // Opened in the enlarged window, each still shows; back at the window's
    // own size, it is as large as at first again.
    SetScaling(true);
    for (const Opener& opener : openers) EXPECT_FALSE(opener.measure(tour).IsEmpty()) << opener.name << " enlarged";
    SetScaling(false);
    for (size_t i = 0; i < openers.size(); ++i)
        ExpectAtFirstPlace(first[i], openers[i].measure(tour),
                           std::string(openers[i].name) + " after the window was enlarged and made small");

    if (HasFailure()) SaveScreenshot("window-places");
    tour.End();
}

}  // namespace
