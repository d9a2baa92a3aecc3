// The explanation window of a running program, opened with the mouse on
// the real window: it stands level with the question whose toggle was
// clicked, follows the main window, keeps the commit buttons in sight and
// stays out of a pop-up's way. With QV_GALLERY_DIR set, a picture of every
// screen with an explanation open lands there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "application_steps.h"
#include "gui/wx/controls/control_content.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_note.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/font_set.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "screens/elements/element_container.h"
#include "support/scratch_folder.h"

namespace {

const char kStreet[] = "aangever.persoon.sStraat";
constexpr int kAnnuleren = 2048;

// The content area of the top-level window, or null.
wxWindow* ContentArea(wxWindow* top) {
    auto* window = dynamic_cast<WxTopLevelControl*>(ControlFromWindow(top));
    WxControlBase* area = window ? window->GetContentArea() : nullptr;
    return area ? area->GetWindow() : nullptr;
}

void CollectToggles(wxWindow* parent, const wxRect& visible, std::vector<wxWindow*>& found) {
    for (wxWindow* child : parent->GetChildren()) {
        if (dynamic_cast<wxTopLevelWindow*>(child)) continue;
        if (dynamic_cast<WxControlInstruction*>(child) && child->IsShownOnScreen() &&
            visible.Contains(child->GetScreenRect()))
            found.push_back(child);
        CollectToggles(child, visible, found);
    }
}

// The explanation toggles in sight on the window, top to bottom; pop-ups
// and the explanation window, children of the main window, are left out.
std::vector<wxWindow*> ShownToggles(wxWindow* top) {
    std::vector<wxWindow*> found;
    wxWindow* area = top ? ContentArea(top) : nullptr;
    if (!area) return found;
    CollectToggles(area, area->GetScreenRect(), found);
    std::sort(found.begin(), found.end(),
              [](wxWindow* a, wxWindow* b) { return a->GetScreenRect().y < b->GetScreenRect().y; });
    return found;
}

void ClickOn(wxWindow* window) {
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    sim.MouseClick();
    PumpUntilQuiet(1000);
}

// The commit bar of the top-level window; an empty rectangle without one.
wxRect CommitBar(wxWindow* top) {
    auto* window = dynamic_cast<WxTopLevelControl*>(ControlFromWindow(top));
    auto* area = dynamic_cast<WxControlContent*>(window ? window->GetContentArea() : nullptr);
    WxControlBase* bar = area ? area->GetCommitBar() : nullptr;
    return bar && bar->GetWindow() && bar->GetWindow()->IsShownOnScreen() ? bar->GetWindow()->GetScreenRect()
                                                                          : wxRect();
}

// The note stands just below or just above the clicked question and
// leaves the question's line in sight.
void ExpectNextToItsQuestion(wxWindow* toggle, const wxRect& note) {
    const wxRect line = toggle->GetScreenRect();
    const bool below = note.y > line.GetBottom();
    EXPECT_TRUE(below || note.GetBottom() < line.y) << "it covers its question";
    const int gap = below ? note.y - line.GetBottom() : line.y - note.GetBottom();
    EXPECT_LE(gap, 3 * line.height) << "it stands far from its question";
}

wxRect NoteRect() {
    WxControlNote* note = GetNoteWindow();
    return note && note->IsShown() ? note->GetScreenRect() : wxRect();
}

// Where the title stands among the program's shown windows, lowest first;
// -1 when it is not shown.
int StackPlace(const std::string& title) {
    const std::vector<std::string> titles = StackedWindowTitles(getpid());
    const auto at = std::find(titles.begin(), titles.end(), title);
    return at == titles.end() ? -1 : static_cast<int>(at - titles.begin());
}

class ExplanationWindowTest : public FirstApplicationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstApplication("explanation", "explanation"));
        ASSERT_EQ("PERSOON", m_session->Screen());
        m_main = wxTheApp->GetTopWindow();
        ASSERT_NE(nullptr, m_main);
    }

    void OpenSettings() {
        ASSERT_TRUE(OpenScreenDialog("SETTINGS", std::string()));
        PumpUntilQuiet(1000);
        ASSERT_EQ("SETTINGS", m_session->Screen());
    }

    wxWindow* m_main = nullptr;
};

TEST_F(ExplanationWindowTest, ItStandsBesideTheClickedQuestionAndFollowsTheMainWindow) {
    ProgramSession& s = *m_session;
    s.TypeOnly(kStreet, "");
    wxWindow* focused = ProgramSession::WindowOf(ProgramSession::Bound(kStreet));
    ASSERT_NE(nullptr, focused);
    // The toggle of a question far from the field in focus.
    const std::vector<wxWindow*> toggles = ShownToggles(m_main);
    ASSERT_GE(toggles.size(), 2u);
    const int focusY = focused->GetScreenRect().y;
    wxWindow* toggle = *std::max_element(toggles.begin(), toggles.end(), [&](wxWindow* a, wxWindow* b) {
        return std::abs(a->GetScreenRect().y - focusY) < std::abs(b->GetScreenRect().y - focusY);
    });
    ASSERT_GT(std::abs(toggle->GetScreenRect().y - focusY), 60);

    ClickOn(toggle);
    wxRect note = NoteRect();
    ASSERT_FALSE(note.IsEmpty()) << "the explanation did not open";
    const wxRect bar = CommitBar(m_main);
    ExpectNextToItsQuestion(toggle, note);
    EXPECT_FALSE(note.Intersects(bar)) << "the commit buttons are covered";
    // Its text reads like the questions, not like the screen's title.
    EXPECT_EQ(GetNormalFont(), GetNoteWindow()->GetTextLabel()->GetWindow()->GetFont());
    wxWindow* area = ContentArea(m_main);
    ASSERT_NE(nullptr, area);
    const int margin = area->GetScreenRect().GetRight() - note.GetRight();

    // The main window moves: the note moves along.
    const wxPoint step(60, 40);
    m_main->Move(m_main->GetPosition() + step);
    PumpUntilQuiet(1000);
    EXPECT_EQ(note.GetPosition() + step, NoteRect().GetPosition()) << "it stayed where the window was";

    // The main window grows: the note keeps to the content area's right
    // edge and to its question.
    m_main->SetSize(m_main->GetSize() + wxSize(120, 80));
    PumpUntilQuiet(1000);
    note = NoteRect();
    EXPECT_EQ(area->GetScreenRect().GetRight() - margin, note.GetRight());
    ExpectNextToItsQuestion(toggle, note);
}

TEST_F(ExplanationWindowTest, APopUpInFrontIsNotCoveredAndItsOwnExplanationStandsOverIt) {
    ProgramSession& s = *m_session;
    const std::vector<wxWindow*> toggles = ShownToggles(m_main);
    ASSERT_FALSE(toggles.empty());
    ClickOn(toggles.front());
    const wxRect note = NoteRect();
    ASSERT_FALSE(note.IsEmpty());

    // A pop-up comes in front: the main screen's explanation steps out of
    // sight (a window manager keeps no window reliably between two others)
    // and comes back, at its place, when the pop-up is gone.
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_GE(StackPlace("Instellingen"), 0);
    EXPECT_EQ(-1, StackPlace("Toelichting")) << "the explanation may cover the pop-up";
    s.PressCommit(kAnnuleren);
    ASSERT_EQ("PERSOON", s.Screen());
    EXPECT_EQ(note, NoteRect()) << "the explanation did not come back";

    // The pop-up's own explanation stands over the pop-up, beside its
    // question, clear of its buttons.
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    WxTopLevelControl* top = GetTopLevelControl();
    ASSERT_TRUE(top && top->GetWindow() != m_main);
    wxWindow* window = top->GetWindow();
    const std::vector<wxWindow*> own = ShownToggles(window);
    ASSERT_FALSE(own.empty());
    ClickOn(own.back());
    const wxRect shown = NoteRect();
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_GT(StackPlace("Toelichting"), StackPlace("Instellingen")) << "the pop-up covers its explanation";
    const wxRect bar = CommitBar(window);
    ExpectNextToItsQuestion(own.back(), shown);
    EXPECT_FALSE(shown.Intersects(bar)) << "the pop-up's buttons are covered";
    s.PressCommit(kAnnuleren);
    ASSERT_EQ("PERSOON", s.Screen());
    EXPECT_TRUE(NoteRect().IsEmpty()) << "the explanation of a closed pop-up stays";
}

// Every screen and pop-up of a full household with the explanation of its
// lowest question open: the note stands beside it and leaves the commit
// bar (Akkoord) in sight.
TEST(ScreenGeometryTest, AnOpenExplanationLeavesTheCommitButtonsInSight) {
    const std::string scratch = MakeTestScratchFolder("explanation-tour");
    ASSERT_FALSE(scratch.empty());
    const char* gallery = std::getenv("QV_GALLERY_DIR");
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    for (const TourStop& stop : TourStops()) {
        if (stop.state != TourState::Full) continue;
        const std::string name = StopName(stop);
        SCOPED_TRACE(name);
        std::string problem;
        wxWindow* window = tour.Show(stop, problem);
        ASSERT_NE(nullptr, window) << problem;
        const std::vector<wxWindow*> toggles = ShownToggles(window);
        if (!toggles.empty()) {
            ClickOn(toggles.back());
            const wxRect note = NoteRect();
            const wxRect bar = CommitBar(window);
            EXPECT_FALSE(note.IsEmpty()) << "the explanation did not open";
            ExpectNextToItsQuestion(toggles.back(), note);
            EXPECT_FALSE(note.Intersects(bar)) << "the commit buttons are covered";
            if (gallery && *gallery) {
                const wxRect area = window->GetScreenRect().Union(note);
                SaveScreenArea(std::string(gallery) + "/" + name + ".explanation.png", area.x, area.y, area.width,
                               area.height);
            }
            ClickOn(toggles.back());
        }
        tour.Leave();
    }
    tour.End();
}

}  // namespace
