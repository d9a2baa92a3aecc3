// Where the focus is shows on every Tab stop, as a person moving through the
// first screen with the keyboard sees it: the window looks different round
// each stop while the stop holds the focus than once the focus went on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "application_steps.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/look/wx_text.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "support/scratch_folder.h"

namespace {

const char kRequest[] = "aangever.gaatDoen.";
// Frames drawn round a control stand this far outside it.
constexpr int kFrameRoom = 3;
// More Tab stops than a screen has: the round ends there at the latest.
constexpr int kMaxStops = 30;

// A focus mark a person notices: this many pixels that differ clearly.
constexpr int kMarkPixels = 12;
constexpr int kClearDifference = 64;

// Whether the first picture shows a mark in the area that the second lacks.
bool ShowsMark(const wxImage& a, const wxImage& b, const wxRect& area) {
    if (a.GetSize() != b.GetSize()) return true;
    int marked = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x) {
            const int difference =
                std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)), std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                          std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            if (difference >= kClearDifference) ++marked;
        }
    return marked >= kMarkPixels;
}

struct TabStop {
    std::string name;
    wxRect place;  // round the control, in the window's picture
    wxImage focused;
};

class FocusVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scratch = MakeTestScratchFolder("focus-visibility");
        ASSERT_FALSE(m_scratch.empty());
        m_session = std::make_unique<ProgramSession>(m_scratch + "home", "focus");
        ASSERT_TRUE(m_session->Start());
        ASSERT_EQ("GAATDOEN", m_session->Screen());
    }

    void TearDown() override {
        if (HasFailure() && m_session && m_session->Running()) m_session->Shot("failure");
        m_session.reset();
    }

    wxImage Picture() {
        const std::string path = m_scratch + "window" + std::to_string(++m_pictures) + ".png";
        const wxImage picture = WindowPicture(wxTheApp->GetTopWindow(), path);
        EXPECT_TRUE(picture.IsOk());
        return picture;
    }

    // Goes round the screen's Tab stops once with the keyboard, from the
    // stop that has the focus; each stop is named by its control's class
    // and place. A stop that shows no focus is listed with its name.
    std::vector<std::string> StopsWithoutFocus(int& stops) {
        // The pointer off the window: no hover face.
        wxUIActionSimulator().MouseMove(1, 1);
        Pump(100);
        std::vector<TabStop> round;
        wxWindow* top = wxTheApp->GetTopWindow();
        const wxPoint origin = top->GetScreenRect().GetPosition();
        CControl* first = GetFocusControl();
        for (int i = 0; i < kMaxStops; ++i) {
            auto* control = dynamic_cast<WxControlBase*>(GetFocusControl());
            if (!control || !control->GetWindow()) break;
            if (i > 0 && control == first) break;
            wxWindow* window = control->GetWindow();
            wxRect place = window->GetScreenRect().Inflate(kFrameRoom);
            place.Offset(-origin);
            const std::string name = FromWxString(window->GetClassInfo()->GetClassName()) + " at " +
                                     std::to_string(place.x) + "," + std::to_string(place.y);
            round.push_back({name, place, Picture()});
            m_session->Key(WXK_TAB);
            Pump(150);
        }
        stops = static_cast<int>(round.size());
        std::vector<std::string> unseen;
        for (size_t i = 0; i < round.size(); ++i) {
            // The same area while a stop elsewhere has the focus.
            const wxImage* elsewhere = nullptr;
            for (size_t j = 1; j < round.size() && !elsewhere; ++j) {
                const TabStop& other = round[(i + j) % round.size()];
                if (!other.place.Intersects(round[i].place)) elsewhere = &other.focused;
            }
            const wxRect area = round[i].place.Intersect(wxRect(round[i].focused.GetSize()));
            if (!elsewhere || area.IsEmpty() || !ShowsMark(round[i].focused, *elsewhere, area))
                unseen.push_back(round[i].name);
        }
        return unseen;
    }

    std::string m_scratch;
    std::unique_ptr<ProgramSession> m_session;
    int m_pictures = 0;
};

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

TEST_F(FocusVisibilityTest, EveryTabStopOfTheChoiceScreenShowsTheFocus) {
    // The first question alone: its options without a choice.
    int stops = 0;
    std::vector<std::string> unseen = StopsWithoutFocus(stops);
    EXPECT_GE(stops, 2);
    EXPECT_TRUE(unseen.empty()) << "no focus shows on" << Joined(unseen);

    // Every question answered: each group has its choice.
    const std::string request = kRequest;
    m_session->Choose(request + "eerderAangevraagd.vraag.cAntwoord", 'N');
    m_session->Choose(request + "gebruikKinderopvang.vraag.cAntwoord", 'J');
    m_session->Choose(request + "aanvragen.vraag.cAntwoord", 'J');
    m_session->TypeOnly(request + "ingangsdatum.ddmm.dmDagMnd", "0101");
    unseen = StopsWithoutFocus(stops);
    // A stop per question, the date and Akkoord.
    EXPECT_GE(stops, 5);
    EXPECT_TRUE(unseen.empty()) << "no focus shows on" << Joined(unseen);
}

}  // namespace
