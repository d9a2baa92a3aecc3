// A pop-up screen on real windows: the pop-up frame over the disabled main
// window, accept writing its entry's value into the application document,
// closing the frame asking whether the change may go, the frame and a
// question opening centred on the main window wherever it went, the size
// the person gave the frame kept, and the program icon in its title bar.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "core/env/environment.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/control_popup.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui/wx/system/wx_message_box.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/containers/main_container.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_input.h"
#include "screens/elements/page_base.h"
#include "screens/elements/view.h"
#include "server_rect.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

// The X headers define plain macro names (None, Bool, Status): after every
// other header.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

const char kInitials[] = "aangever.sVoorletters";

// Moves or resizes the window as a person does: through the X server (and
// the window manager, when one runs), not through the toolkit.
void MoveOnServer(wxTopLevelWindow* window, const wxPoint* to, const wxSize* size) {
    const std::vector<unsigned long> ids =
        FindWindowsByTitle(window->GetTitle().ToStdString(wxConvUTF8), nullptr, getpid());
    ASSERT_EQ(ids.size(), 1u);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    if (to) XMoveWindow(display, ids[0], to->x, to->y);
    if (size) XResizeWindow(display, ids[0], size->x, size->y);
    XCloseDisplay(display);
    ServerRect(window);
}

// Whether the X server holds an icon for the window's title bar.
bool HasTitleBarIcon(wxTopLevelWindow* window) {
    const std::vector<unsigned long> ids =
        FindWindowsByTitle(window->GetTitle().ToStdString(wxConvUTF8), nullptr, getpid());
    if (ids.size() != 1) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, ids[0], XInternAtom(display, "_NET_WM_ICON", False), 0, 1, False,
                                          AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
                       items > 0;
    if (data) XFree(data);
    XCloseDisplay(display);
    return found;
}

// The centre of the inner window lies on the outer one's (within the
// rounding of a half pixel and of a window frame's border).
void ExpectCentredOn(const wxRect& inner, const wxRect& outer, const std::string& what) {
    ASSERT_FALSE(inner.IsEmpty()) << what << " is not shown";
    EXPECT_NEAR(inner.x + inner.width / 2, outer.x + outer.width / 2, 2) << what;
    EXPECT_NEAR(inner.y + inner.height / 2, outer.y + outer.height / 2, 2) << what;
}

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
        // The main window at its own size, as the program lays it out.
        main->GetOwnView()->GetControl()->LayoutChildren();
        RegisterPopupContainers();
        Pump(300);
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
    wxFrame* MainWindow() const { return dynamic_cast<wxFrame*>(main->GetOwnView()->GetControl()); }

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
    EXPECT_TRUE(PumpUntilWindowGone("Instellingen", 5000)) << "the frame is gone";
}

TEST_F(PopupWindowTest, HasTheProgramIconAsTheMainWindowHas) {
    ASSERT_TRUE(HasTitleBarIcon(MainWindow()));
    WxControlPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ServerRect(popup);
    EXPECT_TRUE(HasTitleBarIcon(popup));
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

TEST_F(PopupWindowTest, PopUpAndQuestionOpenCentredOnTheMainWindowWhereverItWent) {
    const wxPoint places[] = {MainWindow()->GetScreenPosition(), wxPoint(20, 30)};
    for (const wxPoint& place : places) {
        SCOPED_TRACE(testing::Message() << "main window at " << place.x << "," << place.y);
        MoveOnServer(MainWindow(), &place, nullptr);
        const wxRect over = ServerRect(MainWindow());
        WxControlPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        ExpectCentredOn(ServerRect(popup), over, "the pop-up");

        // A question asked over the pop-up, seen while it waits for its answer.
        wxRect question;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&question](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<WxMessageDialog*>(window);
                if (!dialog || !dialog->IsModal()) continue;
                question = ServerRect(dialog);
                dialog->EndModal(wxID_OK);
            }
        });
        look.StartOnce(500);
        WxMessageBox box("Uw gegevens zijn bewaard.", MessageKindInfo, MessageButtonsDefault, "Bewaren", 0);
        box.Show();
        ExpectCentredOn(question, over, "the question");

        GetTopContainer()->Cancel();
        Pump(200);
        ASSERT_EQ(GetTopContainer(), main.get());
    }
}

TEST_F(PopupWindowTest, KeepsTheSizeThePersonGaveIt) {
    WxControlPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const wxSize own = ServerRect(popup).GetSize();
    const wxSize larger = own + wxSize(150, 90);
    MoveOnServer(popup, nullptr, &larger);
    ASSERT_EQ(ServerRect(popup).GetSize(), larger);

    // A change on the screen and a new layout of the whole window.
    Enter("AB");
    popup->RefreshAll();
    Pump(200);
    EXPECT_EQ(ServerRect(popup).GetSize(), larger) << "after a change";

    // Opened again in this session: at that size, centred.
    GetTopContainer()->Cancel();
    Pump(200);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ServerRect(popup).GetSize(), larger) << "opened again";
    ExpectCentredOn(ServerRect(popup), ServerRect(MainWindow()), "the pop-up opened again");

    // Made smaller than its own size, it opens at its own size again, so
    // that its contents and buttons are in view.
    const wxSize smaller = own - wxSize(100, 100);
    MoveOnServer(popup, nullptr, &smaller);
    GetTopContainer()->Cancel();
    Pump(200);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ServerRect(popup).GetSize(), own) << "opened after it was made small";
}

}  // namespace
