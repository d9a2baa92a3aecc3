// The program's own windows under a real window manager, which decides for
// itself where a new window goes, how large it may grow and whether it
// takes the focus: every pop-up, box, preview and the help belongs to the
// main window (the X server knows it as transient for it), a box stands
// where the program put it over the main window, a click into a pop-up that just
// opened does what it says, and a pop-up that grows with its content shows
// all of it at the size it got.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "application_steps.h"
#include "core/env/environment.h"
#include "gui/gui_system.h"
#include "gui/message_box.h"
#include "gui/wx/controls/control_file_manager.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/control_progress.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "server_rect.h"
#include "support/scratch_folder.h"

namespace {

bool WindowManagerRuns() {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    return manager && *manager;
}

#define SKIP_WITHOUT_WINDOW_MANAGER()                                                                         \
    if (!WindowManagerRuns())                                                                                 \
    GTEST_SKIP() << "no window manager runs: run_on_own_x_server.sh --window-manager starts one where it is " \
                    "installed (scripts/install-deps.sh installs them)"

wxTopLevelWindow* MainWindow() {
    WxGuiSystem* gui = WxGuiSystem::Get();
    return gui ? dynamic_cast<wxTopLevelWindow*>(gui->GetMainWindowControl()) : nullptr;
}

wxTopLevelWindow* ShownModalBox() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* box = dynamic_cast<WxMessageDialog*>(window);
        if (box && box->IsModal()) return box;
    }
    return nullptr;
}

template <typename Window>
wxTopLevelWindow* ShownTopLevel() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* found = dynamic_cast<Window*>(window);
        if (found && found->IsShown()) return found;
    }
    return nullptr;
}

// Runs `open`, which runs a modal dialog; once the dialog shows, `look`
// reads it and the dialog is ended with the id.
void WhileModal(const std::function<void()>& open, const std::function<wxTopLevelWindow*()>& find,
                const std::function<void(wxTopLevelWindow*)>& look, int endId) {
    bool looked = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxTopLevelWindow* dialog = find();
        auto* modal = dynamic_cast<wxDialog*>(dialog);
        if (looked || !modal || !modal->IsModal()) return;
        looked = true;
        look(dialog);
        modal->EndModal(endId);
    });
    timer.Start(200);
    open();
    timer.Stop();
    EXPECT_TRUE(looked) << "the dialog did not show";
}

// Whether the X server knows the window as owned by the main window, itself
// or through the windows that own it (a box over a pop-up belongs to the
// pop-up, which belongs to the main window).
std::string OwnerChain(const wxTopLevelWindow* window) {
    const unsigned long main = MainWindow() ? ServerWindow(MainWindow()) : 0;
    if (!main) return "the main window is not on the X server";
    // Once the window manager has put it on the screen.
    ServerRect(window);
    unsigned long at = ServerWindow(window);
    if (!at) return "the window is not on the X server";
    for (int step = 0; step < 4; ++step) {
        at = ServerOwner(at);
        if (at == main) return std::string();
        if (!at) return "its owners do not lead to the main window";
    }
    return "its owners run in a circle";
}

TEST(OwnedWindowsTest, EveryPopUpBoxAndPreviewBelongsToTheMainWindow) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    const std::string scratch = MakeTestScratchFolder("owned-windows");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    using S = TourState;
    const auto box = [] {
        std::unique_ptr<CMessageBox> message(GetGuiSystem()->CreateMessageBox(
            nullptr, "Een vraag van het programma.", MessageKindInfo, MessageButtonsOk, std::string(), 0));
        message->Show();
    };
    const auto expectOwned = [](const std::string& what) {
        return [what](wxTopLevelWindow* window) {
            EXPECT_EQ("", OwnerChain(window)) << what;
        };
    };

    WhileModal(box, ShownModalBox, expectOwned("a box over the main window"), wxID_OK);
    const struct {
        const char* what;
        TourStop stop;
    } popups[] = {
        {"Instellingen", {S::Full, "SETTINGS", 0, nullptr, nullptr}},
        {"Rekenhulp loonstroken", {S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken"}},
    };
    for (const auto& popup : popups) {
        std::string problem;
        auto* window = dynamic_cast<wxTopLevelWindow*>(tour.Show(popup.stop, problem));
        ASSERT_TRUE(window && tour.ShowsPopup()) << popup.what << ": " << problem;
        EXPECT_EQ(MainWindow() ? ServerWindow(MainWindow()) : 0, ServerOwner(ServerWindow(window))) << popup.what;
        WhileModal(box, ShownModalBox, expectOwned(std::string("a box over ") + popup.what), wxID_OK);
        tour.Leave();
    }

    std::string problem;
    auto* preview =
        dynamic_cast<wxTopLevelWindow*>(tour.Show({S::Full, kCalculationPreview, 0, nullptr, nullptr}, problem));
    ASSERT_NE(nullptr, preview) << problem;
    EXPECT_EQ("", OwnerChain(preview)) << "the print preview";
    preview->Close(true);
    PumpUntilQuiet(300);

    // The help, as F1 opens it.
    WxGuiSystem* gui = WxGuiSystem::Get();
    wxHtmlHelpController* help = gui ? gui->GetHelpController() : nullptr;
    ASSERT_NE(nullptr, help);
    ASSERT_TRUE(help->DisplayContents());
    PumpUntilQuiet(300);
    wxTopLevelWindow* helpWindow = help->GetFrame();
    ASSERT_TRUE(helpWindow && helpWindow->IsShown()) << "no help";
    EXPECT_EQ("", OwnerChain(helpWindow)) << "the help";
    helpWindow->Close();
    PumpUntilQuiet(300);

    const std::string folder = GetEnvironment()->GetDataFolder();
    WhileModal([&folder] { OpenDocumentManager(folder); }, ShownTopLevel<WxFileManagerDialog>,
               expectOwned("the document manager"), kFileManagerCancelId);
    ASSERT_TRUE(CreateProgressDialog() && ShowProgressDialog());
    Pump(100);
    if (auto* send = dynamic_cast<WxProgressDialog*>(ShownTopLevel<WxProgressDialog>())) {
        // As the send names it: the X server finds it by its title.
        send->SetProgressTitle("Aanvraag verzenden");
        expectOwned("the send dialog")(send);
    } else {
        ADD_FAILURE() << "no send dialog";
    }
    CloseProgressDialog();
    PumpUntilQuiet(300);

    if (HasFailure()) SaveScreenshot("owned-windows");
    tour.End();
}

// Run on today's date, after 2008's sending period, the program starts with
// a notice of it, as its main window first shows: the notice stands in the
// middle of the main window, wherever the window manager put that. The
// program runs as a process of its own, as a person starts it: its main
// window is then still being placed when the notice comes.
TEST(OwnedWindowsTest, TheStartNoticeStandsOverTheMainWindow) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    const std::string scratch = MakeTestScratchFolder("start-notice");
    ASSERT_FALSE(scratch.empty());
    ProgramSession s(scratch, "start-notice");
    s.LeaveDesktopSettings();
    const std::string title = "Kroostvergoeding 2008 aanvragen of wijzigen - Wat wilt u doen?";
    const std::string problem = s.RunAsProcess(title, [&title](int pid) -> std::string {
        const unsigned long notice = WaitForWindow("Let op!", 30000, nullptr, pid);
        if (!notice) return "no start notice";
        const std::vector<unsigned long> mains = FindWindowsByTitle(title, nullptr, pid);
        if (mains.size() != 1) return "no one main window";
        // Once the window manager is done with both.
        Pump(500);
        const wxRect box = ServerRectNow(notice), main = ServerRectNow(mains[0]);
        std::string wrong;
        if (ServerOwner(notice) != mains[0]) wrong += "it does not belong to the main window; ";
        // In the middle, give or take a window manager's frame.
        const wxPoint middle = main.GetPosition() + main.GetSize() / 2;
        const wxPoint centre = box.GetPosition() + box.GetSize() / 2;
        if (!main.Contains(box) || std::abs(middle.x - centre.x) > 30 || std::abs(middle.y - centre.y) > 30)
            wrong += "the notice at " + std::to_string(box.x) + "," + std::to_string(box.y) + " " +
                     std::to_string(box.width) + "x" + std::to_string(box.height) + ", the main window at " +
                     std::to_string(main.x) + "," + std::to_string(main.y) + " " + std::to_string(main.width) + "x" +
                     std::to_string(main.height);
        if (!wrong.empty()) SaveScreenshot("start-notice");
        return wrong;
    });
    EXPECT_EQ("", problem);
}

const char kPayslips[] = "aangever.inkomen.loonstrook.blok.";

// The windows of the payslip's fields and sums, with what each is.
std::vector<std::pair<std::string, wxWindow*>> PayslipWindows(int row) {
    const std::string prefix = std::string(kPayslips) + "regels(" + std::to_string(row) + ").";
    std::vector<std::pair<std::string, wxWindow*>> windows;
    for (const char* member :
         {"wLoon", "wVerandering", "cMaanden", "MaandInkomen()", "wVakantiegeld", "wOverig", "Totaal()"})
        windows.emplace_back(prefix + member, ProgramSession::WindowOf(ProgramSession::Bound(prefix + member)));
    windows.emplace_back("the total",
                         ProgramSession::WindowOf(ProgramSession::Bound(std::string(kPayslips) + "Totaal()")));
    return windows;
}

// Which of the windows do not lie whole inside the pop-up's client area as
// the X server shows it: inside each window that holds them, and where one
// scrolls, inside what it scrolls over while it lies in sight itself.
std::string OutOfSight(wxTopLevelWindow* popup, const std::vector<std::pair<std::string, wxWindow*>>& windows) {
    const wxRect shown = ServerRect(popup);
    if (shown.IsEmpty()) return "the pop-up is not on the X server";
    const auto inPopup = [popup](const wxWindow* window, const wxSize& size) {
        return wxRect(popup->ScreenToClient(window->GetScreenPosition()), size);
    };
    std::string outside;
    for (const auto& [what, window] : windows) {
        if (!window || !window->IsShownOnScreen()) {
            outside += " " + what + " (not shown)";
            continue;
        }
        // Where the toolkit placed it, on the pop-up's client area as large
        // as the X server made it.
        wxRect rect = inPopup(window, window->GetSize());
        bool inside = true;
        for (wxWindow* up = window->GetParent(); inside && up && up != popup; up = up->GetParent()) {
            if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(up)) {
                const wxRect area = inPopup(scrolled, scrolled->GetClientSize());
                const wxPoint start = scrolled->CalcUnscrolledPosition(wxPoint(0, 0));
                inside = wxRect(area.GetPosition() - start, scrolled->GetVirtualSize()).Contains(rect);
                rect = area;
            } else {
                inside = inPopup(up, up->GetClientSize()).Contains(rect);
            }
        }
        if (inside) inside = wxRect(shown.GetSize()).Contains(rect);
        if (!inside)
            outside += " " + what + " (at " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                       std::to_string(rect.width) + "x" + std::to_string(rect.height) + ")";
    }
    if (outside.empty()) return outside;
    return "in " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + ":" + outside;
}

// The text cursor, and a little more.
constexpr int kCursorPixels = 200;

// How many pixels of the pop-up, as the screen shows it, change when it is
// made to draw itself whole once more: none but the text cursor's, unless
// part of it still showed what stood there before. The picture is taken
// once the pop-up has settled by itself: a focus frame that moved to the
// new row fades in over a few frames, which is no stale drawing.
int StalePixels(wxTopLevelWindow* popup, const std::string& folder) {
    ServerRect(popup);
    wxImage before = WindowPicture(popup, folder + "/as-shown.png");
    for (int look = 0; look < 10; ++look) {
        PumpUntilQuiet(300);
        const wxImage again = WindowPicture(popup, folder + "/as-shown.png");
        const int changed = DifferentPixels(before, again);
        before = again;
        if (changed >= 0 && changed < kCursorPixels) break;
    }
    popup->Refresh();
    PumpUntilQuiet(500);
    return DifferentPixels(before, WindowPicture(popup, folder + "/drawn-whole.png"));
}

class PayslipAidTest : public FirstApplicationTest {};

TEST_F(PayslipAidTest, OneClickAddsAPayslipAndTheGrownPopUpShowsItWhole) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    ASSERT_NO_FATAL_FAILURE(StartFirstApplication("payslip-aid", "payslip-aid"));
    ProgramSession& s = *m_session;
    ASSERT_NO_FATAL_FAILURE(SaveApplicant());
    ApplicationSteps(s, m_household).FillWork("aangever");
    s.Choose("aangever.inkomen.jaarlijksAangifte.cAntwoord", 'N');
    // The person clicks on as soon as the pop-up shows, whether or not the
    // window manager gave it the focus yet.
    const auto click = [](wxWindow* window) {
        ASSERT_NE(nullptr, window);
        const wxRect rect = window->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(rect.GetPosition() + wxPoint(std::min(8, rect.width / 2), rect.height / 2));
        sim.MouseClick();
    };
    click(ProgramSession::WindowOf(ProgramSession::ScreenButton("Rekenhulp loonstroken")));
    wxWindow* more = nullptr;
    for (int waited = 0; waited < 5000 && !(more && more->IsShownOnScreen()); waited += 10) {
        Pump(10);
        more = s.Screen() == "LSHULP" ? ProgramSession::WindowOf(ProgramSession::ScreenButton("Nog een")) : nullptr;
    }
    ASSERT_EQ("LSHULP", s.Screen());
    auto* popup = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(
        ProgramSession::WindowOf(ProgramSession::Bound(std::string(kPayslips) + "regels(0).wLoon"))));
    ASSERT_NE(nullptr, popup);
    const std::string count = std::string(kPayslips) + "iAantalZichtbareRegels";
    ASSERT_EQ(1, static_cast<int>(ProgramSession::Read(count).number));

    for (int payslips = 2; payslips <= 5; ++payslips) {
        SCOPED_TRACE("payslip " + std::to_string(payslips));
        if (payslips == 2) {
            click(more);
            PumpUntilQuiet(800);
        } else {
            s.PressButton("Nog een loonstrook");
        }
        ASSERT_EQ(payslips, static_cast<int>(ProgramSession::Read(count).number)) << "one click added no payslip";
        PumpUntilQuiet(300);
        const std::string outside = OutOfSight(popup, PayslipWindows(payslips - 1));
        EXPECT_EQ("", outside);
        const int stale = StalePixels(popup, m_session->Home());
        EXPECT_TRUE(stale >= 0 && stale < kCursorPixels) << stale << " pixels of the pop-up were not drawn anew";
        if (!outside.empty()) s.Shot("payslip-" + std::to_string(payslips));
    }
}

}  // namespace
