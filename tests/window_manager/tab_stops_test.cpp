// Tab and the arrow keys as a person presses them, through the X server on
// the real window under a window manager (openbox): a radio question is one
// Tab stop (its chosen option, the first while none is chosen), the arrow
// keys choose the option they move to and wrap, Shift+Tab treats the
// question as one stop too, and the native focus is where the program's is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <wx/defs.h>
#include <wx/window.h>

#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "program_session.h"
#include "screens/elements/element.h"
#include "screens/elements/element_choice.h"
#include "support/scratch_folder.h"

namespace {

const std::string kRequest = "aangever.gaatDoen.";
const std::string kAppliedBefore = kRequest + "eerderAangevraagd.vraag.cAntwoord";
const std::string kChildcare = kRequest + "gebruikKinderopvang.vraag.cAntwoord";
const std::string kApply = kRequest + "aanvragen.vraag.cAntwoord";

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

    // The window of the question's option with the value.
    static wxWindow* Option(const std::string& question, char value) {
        CScreenElement* group = ProgramSession::Bound(question);
        ElementList* options = group ? group->GetChildren() : nullptr;
        for (int i = 0; options && i < options->GetCount(); ++i) {
            auto* option = dynamic_cast<CRadioOptionElement*>(options->GetAt(i));
            if (option && option->GetValue() == std::string(1, value)) return ProgramSession::WindowOf(option);
        }
        return nullptr;
    }

    // Both the program's focus and the native focus are on the window.
    static void ExpectFocusOn(wxWindow* window, const std::string& what) {
        ASSERT_NE(nullptr, window) << what << " is not on the screen";
        auto* current = dynamic_cast<WxControlBase*>(GetFocusControl());
        EXPECT_EQ(window, current ? current->GetWindow() : nullptr) << "the program's focus is not on " << what;
        EXPECT_EQ(window, wxWindow::FindFocus()) << "the keyboard's focus is not on " << what;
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

}  // namespace
