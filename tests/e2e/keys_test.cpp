// The keys that the tool tips and the help name, pressed through the X
// server on the real window of a saved application: each opens its screen
// whether the focus is in an entry of the screen or on a button of the
// tool bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/defs.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/window.h>

#include "application_steps.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/system/wx_gui_system.h"
#include "program_session.h"
#include "screen_tour.h"
#include "screens/elements/element.h"
#include "screens/elements/view.h"
#include "support/scratch_folder.h"
#include "toolkit_complaints.h"

namespace {

// An entry of the personal data.
const char kStreet[] = "aangever.persoon.sStraat";

class KeysTest : public FirstApplicationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstApplication("keys", "keys"));
        // Printing needs a saved application: the personal data give it
        // its file.
        ASSERT_NO_FATAL_FAILURE(SaveApplicant());
        m_session->OpenTask("PERSOON");
        ASSERT_EQ("PERSOON", m_session->Screen());
    }

    // Puts the focus where a person would have it before pressing a key.
    void FocusEntry() { m_session->TypeOnly(kStreet, ""); }
    static void FocusToolbar() {
        CScreenElement* button = ProgramSession::ToolbarElement([](CScreenElement* element) {
            CElementView* view = element->GetOwnView();
            return view && view->GetControl() && view->IsShown();
        });
        ASSERT_NE(nullptr, button);
        ASSERT_TRUE(SetFocusControl(button->GetOwnView()->GetControl(), true));
    }
};

TEST_F(KeysTest, FunctionKeysOpenTheirScreensFromAnEntryAndFromTheToolBar) {
    struct KeyCase {
        const char* name;
        int key;
        int modifiers;
        const char* screen;
    };
    const KeyCase keys[] = {
        {"F2", WXK_F2, wxMOD_NONE, "SETTINGS"},
        {"F5", WXK_F5, wxMOD_NONE, "BESTAND"},
        {"F7", WXK_F7, wxMOD_NONE, "PRINT"},
        {"Control+P", 'P', wxMOD_CONTROL, "PRINT"},
    };
    ProgramSession& s = *m_session;
    for (const bool fromToolbar : {false, true}) {
        for (const KeyCase& c : keys) {
            SCOPED_TRACE(std::string(c.name) + (fromToolbar ? " from the tool bar" : " from an entry"));
            if (fromToolbar)
                ASSERT_NO_FATAL_FAILURE(FocusToolbar());
            else
                FocusEntry();
            s.Key(c.key, c.modifiers);
            EXPECT_EQ(c.screen, s.Screen());
            s.Key(WXK_ESCAPE);
            ASSERT_EQ("PERSOON", s.Screen()) << "the pop-up did not close";
        }
    }
}

TEST_F(KeysTest, TheInformationBoxAndTheHelpHaveAKeyEach) {
    ProgramSession& s = *m_session;
    wxHtmlHelpController* help = WxGuiSystem::Get() ? WxGuiSystem::Get()->GetHelpController() : nullptr;
    ASSERT_NE(nullptr, help);
    for (const bool fromToolbar : {false, true}) {
        SCOPED_TRACE(fromToolbar ? "from the tool bar" : "from an entry");
        if (fromToolbar)
            ASSERT_NO_FATAL_FAILURE(FocusToolbar());
        else
            FocusEntry();
        s.Key('I', wxMOD_CONTROL);
        ASSERT_EQ(1U, s.Dialogs().size()) << "no information box";
        EXPECT_NE(std::string::npos, s.Dialogs()[0].text.find("2008")) << s.Dialogs()[0].text;

        if (fromToolbar)
            ASSERT_NO_FATAL_FAILURE(FocusToolbar());
        else
            FocusEntry();
        s.Key('H', wxMOD_CONTROL);
        wxWindow* window = help->GetFrame();
        if (!window) window = help->GetDialog();
        ASSERT_TRUE(window && window->IsShown()) << "no help window";
        window->Close(true);
        s.Key(WXK_ESCAPE);
        EXPECT_EQ("PERSOON", s.Screen());
    }
}

// The partner's screen asks the partner's work and income too; F1 in it
// opens the partner's help page, and the window names the partner's screen.
TEST(HelpKeyTest, F1OnThePartnersScreenOpensThePartnersHelpPage) {
    const std::string scratch = MakeTestScratchFolder("help-key");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    std::string problem;
    wxWindow* window = tour.Show({TourState::Full, "PARTNER", 0, nullptr, nullptr}, problem);
    ASSERT_NE(nullptr, window) << problem;
    EXPECT_EQ("Kroostvergoeding 2008 aanvragen of wijzigen - Uw toeslagpartner", window->GetLabel().utf8_string());
    wxHtmlHelpController* help = WxGuiSystem::Get() ? WxGuiSystem::Get()->GetHelpController() : nullptr;
    ASSERT_NE(nullptr, help);

    CScreenElement* initials = ProgramSession::Bound("partner.sVoorletters");
    ASSERT_TRUE(initials && initials->GetOwnView());
    ASSERT_TRUE(SetFocusControl(initials->GetOwnView()->GetControl(), true));
    ToolkitComplaints complaints;
    tour.Session().Key(WXK_F1);
    wxHtmlHelpFrame* frame = help->GetFrame();
    ASSERT_TRUE(frame && frame->IsShown()) << "no help window";
    // The help window's lists have room for their scroll bars from the start.
    for (const std::string& critical : complaints.Criticals()) ADD_FAILURE() << critical;
    EXPECT_EQ("Kroostvergoeding 2008 - Hulp - Gegevens van uw toeslagpartner", frame->GetTitle().utf8_string());
    frame->Close(true);
}

}  // namespace
