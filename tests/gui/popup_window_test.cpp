// A pop-up screen on real windows: the pop-up frame over the disabled main
// window, accept writing its entry's value into the application document,
// and closing the frame asking whether the change may go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/frame.h>

#include "core/env/environment.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/control_popup.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/containers/main_container.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_input.h"
#include "screens/elements/page_base.h"
#include "screens/elements/view.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

const char kInitials[] = "aangever.sVoorletters";

std::string ReadField(const std::string& path) {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    CValue value;
    GetValue(value, node, member, true);
    return value.ToText();
}

class PopupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("popup-window");
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(GetEnvironment()->LoadAmountsAndInitialise());
        ASSERT_TRUE(WxGuiSystem::Get()->StartUp());
        // The pop-up's screen comes from here; questions are answered here.
        texts = std::make_unique<CInMemoryTextServices>();
        texts->SetItem("SCR", "INSTEL.SCR", "ok annuleren \"Instellingen\" { itekst 10 <aangever.sVoorletters> }");
        texts->SetMessage(2402, "Wijzigingen gaan verloren.");
        presenter = std::make_unique<CRecordingMessagePresenter>();

        main = std::make_unique<CMainContainer>();
        ASSERT_TRUE(main->CreateControls());
        main->GetOwnView()->Show();
        RegisterPopupContainers();
        Pump(100);
    }

    void TearDown() override {
        if (HasFailure()) SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        while (GetTopContainer() && GetTopContainer() != main.get()) CloseTopContainer();
        if (main) main->Shutdown();
        main.reset();
        Pump(50);
        presenter.reset();
        texts.reset();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    // The pop-up frame, shown, with its entry focused.
    WxControlPopup* OpenPopup() {
        if (!OpenScreenDialog("INSTEL", "")) return nullptr;
        Pump(200);
        auto* popup = dynamic_cast<WxControlPopup*>(GetTopContainer()->GetOwnView()->GetControl());
        return popup && popup->IsShown() ? popup : nullptr;
    }
    // Puts text into the pop-up's entry as typing does: the entry has the
    // focus, holds the text and is modified. (Keys are not used: a row's
    // entry is laid out 0 pixels high in this build, so the X server
    // cannot reach it.)
    void Enter(const std::string& text) {
        CScreenElement* input = FirstInput(GetTopContainer()->GetScreenPage()->GetContent());
        ASSERT_NE(input, nullptr);
        CControl* entry = input->GetOwnView()->GetControl();
        ASSERT_NE(entry, nullptr);
        // The first focus of this build may land on the entry's row.
        input->GetOwnView()->TakeFocus();
        entry->SetLabel(text);
        entry->SetModified(true);
        Pump(50);
    }
    static CScreenElement* FirstInput(CScreenElement* element) {
        if (dynamic_cast<CInputElement*>(element)) return element;
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i)
            if (CScreenElement* found = FirstInput(children->GetAt(i))) return found;
        return nullptr;
    }

    std::unique_ptr<CInMemoryTextServices> texts;
    std::unique_ptr<CRecordingMessagePresenter> presenter;
    std::unique_ptr<CMainContainer> main;

private:
    CTestVariables m_variables;
};

TEST_F(PopupWindowTest, TypedValueIsAcceptedIntoTheDocument) {
    WxControlPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->wxFrame::GetTitle(), "Instellingen");
    EXPECT_EQ(popup->GetParent(), dynamic_cast<wxWindow*>(main->GetOwnView()->GetControl()));
    EXPECT_FALSE(dynamic_cast<wxWindow*>(main->GetOwnView()->GetControl())->IsEnabled());
    EXPECT_EQ(CChangeJournal::Depth(), 1);

    Enter("AB");
    EXPECT_TRUE(GetTopContainer()->Accept());
    Pump(100);
    EXPECT_EQ(GetTopContainer(), main.get());
    EXPECT_EQ(ReadField(kInitials), "AB");
    EXPECT_EQ(CChangeJournal::Depth(), 0);
    EXPECT_TRUE(dynamic_cast<wxWindow*>(main->GetOwnView()->GetControl())->IsEnabled());
    EXPECT_TRUE(FindWindowsByTitle("Instellingen", nullptr, getpid()).empty()) << "the frame is gone";
}

TEST_F(PopupWindowTest, ClosingTheFrameAsksAndRollsBack) {
    const std::string before = ReadField(kInitials);
    WxControlPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Enter("XY");
    // The user stays the first time, then lets the change go.
    presenter->ScriptAnswers({MessageResultCancel, MessageResultOk});
    ASSERT_FALSE(popup->Close(false)) << "the close is vetoed";
    Pump(100);
    EXPECT_NE(GetTopContainer(), main.get());
    EXPECT_EQ(presenter->ShownTexts(), std::vector<std::string>{"Wijzigingen gaan verloren."});
    popup->Close(false);
    Pump(150);
    EXPECT_EQ(GetTopContainer(), main.get());
    EXPECT_EQ(presenter->ShownTexts().size(), 2u);
    EXPECT_EQ(ReadField(kInitials), before);
    EXPECT_NE(before, "XY");
    EXPECT_EQ(CChangeJournal::Depth(), 0);
}

}  // namespace
