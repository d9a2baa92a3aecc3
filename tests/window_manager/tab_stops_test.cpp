// Tab and the arrow keys as a person presses them, through the X server on
// the real window under a window manager (openbox): a radio question is one
// Tab stop (its chosen option, the first while none is chosen), the arrow
// keys choose the option they move to and wrap, Shift+Tab treats the
// question as one stop too, and the native focus is where the program's is.
// Every Tab stop of a pop-up takes input, and a row added by its button
// takes the focus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <wx/defs.h>
#include <wx/window.h>

#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_listbox.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/look/wx_text.h"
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

class TabStopsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* manager = std::getenv("QV_WINDOW_MANAGER");
        if (!manager || !*manager) GTEST_SKIP() << "no window manager runs (run_on_own_x_server.sh --window-manager)";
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

// The calculation aid of the annual statements: a list of rows, a button
// that adds one, a sum line and the total.
TEST(TabStopsPopupTest, EveryStopTakesInputAndAnAddedRowTakesTheFocus) {
    const char* manager = std::getenv("QV_WINDOW_MANAGER");
    if (!manager || !*manager) GTEST_SKIP() << "no window manager runs (run_on_own_x_server.sh --window-manager)";
    const std::string scratch = MakeTestScratchFolder("tab-stops-popup");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    std::string problem;
    ASSERT_NE(nullptr, tour.Show({TourState::Full, "JOHULP", 0, "AANGEVER", "Rekenhulp jaaropgaven"}, problem))
        << problem;
    ProgramSession& s = tour.Session();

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
    tour.Leave();
    tour.End();
}

}  // namespace
