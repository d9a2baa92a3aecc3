// Tab and the arrow keys as a person presses them, through the X server on
// the real window under a window manager (openbox): a radio question is one
// Tab stop (its chosen option, the first while none is chosen), the arrow
// keys choose the option they move to and wrap, Shift+Tab treats the
// question as one stop too, and the native focus is where the program's is.
// Every Tab stop of a pop-up takes input, a row added by its button takes
// the focus, and a click on an explanation toggle leaves the keys where the
// focus shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <wx/defs.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_listbox.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/look/wx_text.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screen_tour.h"
#include "screens/elements/element.h"
#include "screens/elements/element_choice.h"
#include "support/scratch_folder.h"

namespace {

const std::string kRequest = "aangever.gaatDoen.";
const std::string kAppliedBefore = kRequest + "eerderAangevraagd.vraag.cAntwoord";
const std::string kChildcare = kRequest + "gebruikKinderopvang.vraag.cAntwoord";
const std::string kApply = kRequest + "aanvragen.vraag.cAntwoord";

// The window of the question's option with the value.
wxWindow* Option(const std::string& question, char value) {
    CScreenElement* group = ProgramSession::Bound(question);
    ElementList* options = group ? group->GetChildren() : nullptr;
    for (int i = 0; options && i < options->GetCount(); ++i) {
        auto* option = dynamic_cast<CRadioOptionElement*>(options->GetAt(i));
        if (option && option->GetValue() == std::string(1, value)) return ProgramSession::WindowOf(option);
    }
    return nullptr;
}

// Both the program's focus and the native focus are on the window.
void ExpectFocusOn(wxWindow* window, const std::string& what) {
    ASSERT_NE(nullptr, window) << what << " is not on the screen";
    auto* current = dynamic_cast<WxControlBase*>(GetFocusControl());
    EXPECT_EQ(window, current ? current->GetWindow() : nullptr) << "the program's focus is not on " << what;
    EXPECT_EQ(window, wxWindow::FindFocus()) << "the keyboard's focus is not on " << what;
}

bool WindowManagerRuns() {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    return manager && *manager;
}

const char kNoWindowManager[] = "no window manager runs (run_on_own_x_server.sh --window-manager)";

class TabStopsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WindowManagerRuns()) GTEST_SKIP() << kNoWindowManager;
        const std::string scratch = MakeTestScratchFolder("tab-stops");
        ASSERT_FALSE(scratch.empty());
        m_session = std::make_unique<ProgramSession>(scratch + "home", "tab-stops");
        ASSERT_TRUE(m_session->Start());
        ASSERT_EQ("GAATDOEN", m_session->Screen());
    }

    void TearDown() override {
        if (HasFailure() && m_session && m_session->Running()) m_session->Shot("failure");
        m_session.reset();
    }

    std::unique_ptr<ProgramSession> m_session;
};

TEST_F(TabStopsTest, ARadioQuestionIsOneTabStopAndTheArrowKeysChoose) {
    ProgramSession& s = *m_session;
    struct Step {
        const char* what;
        int key;
        int modifiers;
        // Where the focus is afterwards and the answers then stored (" " none).
        const std::string* focusQuestion;
        char focusOption;
        const char* appliedBefore;
        const char* childcare;
        const char* apply;
    };
    const Step steps[] = {
        {"Right on the first question", WXK_RIGHT, wxMOD_NONE, &kAppliedBefore, 'N', "N", " ", " "},
        {"Tab to the unanswered second question", WXK_TAB, wxMOD_NONE, &kChildcare, 'J', "N", " ", " "},
        {"Down", WXK_DOWN, wxMOD_NONE, &kChildcare, 'N', "N", "N", " "},
        {"Right past the last option", WXK_RIGHT, wxMOD_NONE, &kChildcare, 'J', "N", "J", " "},
        {"Shift+Tab back to the first question", WXK_TAB, wxMOD_SHIFT, &kAppliedBefore, 'N', "N", "J", " "},
        {"Tab to the chosen option", WXK_TAB, wxMOD_NONE, &kChildcare, 'J', "N", "J", " "},
        {"Space on the chosen option", ' ', wxMOD_NONE, &kChildcare, 'J', "N", "J", " "},
        {"Tab to the third question", WXK_TAB, wxMOD_NONE, &kApply, 'J', "N", "J", " "},
        {"Left before the first option", WXK_LEFT, wxMOD_NONE, &kApply, 'N', "N", "J", "N"},
        {"Up", WXK_UP, wxMOD_NONE, &kApply, 'J', "N", "J", "J"},
    };
    ExpectFocusOn(Option(kAppliedBefore, 'J'), "the first question's first option");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        s.Key(step.key, step.modifiers);
        EXPECT_TRUE(s.Dialogs().empty()) << "a message came up";
        ExpectFocusOn(Option(*step.focusQuestion, step.focusOption),
                      *step.focusQuestion + " option " + step.focusOption);
        EXPECT_EQ(step.appliedBefore, ProgramSession::Text(kAppliedBefore));
        EXPECT_EQ(step.childcare, ProgramSession::Text(kChildcare));
        EXPECT_EQ(step.apply, ProgramSession::Text(kApply));
    }
}

// Whether the window is one a person types in, chooses with or presses.
bool TakesInput(wxWindow* window) {
    return dynamic_cast<WxTextEntryControl*>(window) || dynamic_cast<WxControlRadio*>(window) ||
           dynamic_cast<WxControlCheckbox*>(window) || dynamic_cast<WxControlButton*>(window) ||
           dynamic_cast<WxControlListbox*>(window);
}

// The program with the full household's application, as the screen tour
// makes it.
class FullHouseholdTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WindowManagerRuns()) GTEST_SKIP() << kNoWindowManager;
        const std::string scratch = MakeTestScratchFolder("tab-stops-full");
        ASSERT_FALSE(scratch.empty());
        m_tour = std::make_unique<ScreenTour>(scratch);
        ASSERT_TRUE(m_tour->Begin(TourState::Full));
    }

    void TearDown() override {
        if (!m_tour) return;
        if (HasFailure()) SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_tour->End();
    }

    // The stop's top-level window; null (with a failure) when it cannot show.
    wxWindow* Show(const TourStop& stop) {
        std::string problem;
        wxWindow* window = m_tour->Show(stop, problem);
        if (!window) ADD_FAILURE() << problem;
        return window;
    }

    std::unique_ptr<ScreenTour> m_tour;
};

// The calculation aid of the annual statements: a list of rows, a button
// that adds one, a sum line and the total.
TEST_F(FullHouseholdTest, EveryStopOfAPopUpTakesInputAndAnAddedRowTakesTheFocus) {
    ASSERT_NE(nullptr, Show({TourState::Full, "JOHULP", 0, "AANGEVER", "Rekenhulp jaaropgaven"}));
    ProgramSession& s = m_tour->Session();

    // Round the pop-up once.
    CControl* first = GetFocusControl();
    wxWindow* plus = nullptr;
    int stops = 0;
    for (; stops < 30; ++stops) {
        auto* current = dynamic_cast<WxControlBase*>(GetFocusControl());
        wxWindow* window = current ? current->GetWindow() : nullptr;
        ASSERT_NE(nullptr, window) << "stop " << stops << " has no control";
        const std::string name = FromWxString(window->GetClassInfo()->GetClassName());
        EXPECT_TRUE(TakesInput(window)) << "stop " << stops << " is a " << name;
        EXPECT_EQ(window, wxWindow::FindFocus()) << "the keyboard's focus is elsewhere at stop " << stops;
        if (auto* button = dynamic_cast<WxControlButton*>(window))
            if (FromWxString(button->GetLabel()) == "Nog een jaaropgave") plus = window;
        s.Key(WXK_TAB);
        if (GetFocusControl() == first) break;
    }
    EXPECT_LT(stops, 30) << "Tab did not come round";
    ASSERT_NE(nullptr, plus) << "no stop on \"Nog een jaaropgave\"";

    // Enter on the button adds a row and goes to its field.
    while (dynamic_cast<WxControlBase*>(GetFocusControl())->GetWindow() != plus) s.Key(WXK_TAB);
    const std::string list = "aangever.inkomen.jaaropgave.blok.";
    const std::string added = list + "regels(" + ProgramSession::Text(list + "iAantalZichtbareRegels") + ").wBedrag";
    wxWindow* field = ProgramSession::WindowOf(ProgramSession::Bound(added));
    ASSERT_FALSE(field && field->IsShown()) << "the second row shows already";
    s.Key(WXK_RETURN);
    field = ProgramSession::WindowOf(ProgramSession::Bound(added));
    ASSERT_TRUE(field && field->IsShown()) << "no row was added";
    ExpectFocusOn(field, "the added row's field");
    m_tour->Leave();
}

// The first shown explanation toggle below the window.
WxControlInstruction* ShownToggle(wxWindow* window) {
    auto* toggle = dynamic_cast<WxControlInstruction*>(window);
    if (toggle && toggle->IsShownOnScreen()) return toggle;
    for (wxWindow* child : window->GetChildren())
        if (WxControlInstruction* found = ShownToggle(child)) return found;
    return nullptr;
}

// A click on a question's (i) opens its explanation and leaves the keys
// where the focus shows: no focus picture on the (i) beside the focused
// button's, and no explanation window taking the keys.
TEST_F(FullHouseholdTest, AClickOnAnExplanationToggleLeavesTheKeysWithTheFocusedControl) {
    wxWindow* window = Show({TourState::Full, "PERSOON", 0, nullptr, nullptr});
    ASSERT_NE(nullptr, window);
    ProgramSession& s = m_tour->Session();
    const auto focusedLabel = [] {
        auto* current = dynamic_cast<WxControlBase*>(GetFocusControl());
        return current && current->GetWindow() ? FromWxString(current->GetWindow()->GetLabel()) : std::string();
    };
    for (int i = 0; i < 30 && focusedLabel() != "Vorige"; ++i) s.Key(WXK_TAB);
    ASSERT_EQ("Vorige", focusedLabel());
    wxWindow* previous = dynamic_cast<WxControlBase*>(GetFocusControl())->GetWindow();

    WxControlInstruction* toggle = ShownToggle(window);
    ASSERT_NE(nullptr, toggle);
    wxUIActionSimulator mouse;
    mouse.MouseMove(toggle->GetScreenRect().GetPosition() + wxPoint(toggle->GetSize().x / 2, toggle->GetSize().y / 2));
    mouse.MouseClick();
    PumpUntilQuiet(800);
    EXPECT_TRUE(toggle->IsOpen()) << "the explanation did not open";
    ExpectFocusOn(previous, "Vorige");
    s.Key(WXK_TAB);
    EXPECT_EQ("Akkoord", focusedLabel()) << "Tab after the click";
    EXPECT_EQ(dynamic_cast<WxControlBase*>(GetFocusControl())->GetWindow(), wxWindow::FindFocus());
}

}  // namespace
