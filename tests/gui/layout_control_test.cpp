// The containers of the screens on real windows, with the product's
// component files: the commit bar, content area and context pane of the
// main window, rows, groups and the tool bar laid out with sizers, task
// entries with their tick, caption and spoken name, the explanation window
// and a pop-up window over the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/button_kind.h"
#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/input_event.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_commit.h"
#include "gui/wx/controls/control_content.h"
#include "gui/wx/controls/control_context.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_group.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_listbox.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/control_note.h"
#include "gui/wx/controls/control_panel.h"
#include "gui/wx/controls/control_popup.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/control_separator.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/control_task_label.h"
#include "gui/wx/controls/control_toolbar.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

// An owner view with settable answers that records what its control asks.
class LayoutOwner : public CControlOwner {
public:
    // Each answer comes from a public field below, so a test can change what the control sees
    // between two calls; IsShownAndEnabled is true only when both shown and enabled are set.
    bool IsShown() override { return shown; }
    bool IsShownAndEnabled() override { return shown && enabled; }
    void Enable() override {}
    void Disable() override {}
    std::string GetElementLabel() override { return std::string(); }
    std::string GetCaption() override { return std::string(); }
    void MarkCaptionStale() override {}
    void RefreshCaption() override {}
    // Only OnClickedFocus, OnActivate, TabMove, PageMove and CanClose append to calls. Every other
    // override answers a fixed value and leaves no trace, so tests compare calls against these
    // names alone.
    bool OnClickedFocus() override { return Record("OnClickedFocus"); }
    bool OnActivate() override { return Record("OnActivate"); }
    bool ConfirmLeave() override { return true; }
    bool CommitValue() override { return true; }
    bool CheckText(const std::string&, bool) override { return true; }
    void ShowFormatted(std::string&) override {}
    void ToStoredText(std::string&) override {}
    void ForgetControl() override {}
    // The direction becomes part of the recorded name: backward gives "TabMove:back" and forward
    // gives "TabMove:forward", which are the strings the caption key test expects.
    bool TabMove(bool backward) override { return Record(backward ? "TabMove:back" : "TabMove:forward"); }
    bool SwitchPane(bool) override { return true; }
    bool ArrowMove(int) override { return true; }
    bool AllowsCommand(int) override { return true; }
    bool HandleFunctionKey(int, bool) override { return true; }
    // The key code is appended to the name, so a navigation with code 2 is recorded as
    // "PageMove:2" and its order in calls can be checked.
    bool PageMove(int code) override { return Record("PageMove:" + std::to_string(code)); }
    bool NotifyParent(int) override { return true; }
    bool NotifyParentKey(int) override { return false; }
    void ShowHelp() override {}
    void ShowInstruction() override {}
    // The call is recorded before the answer is given, so a vetoed close still leaves "CanClose"
    // in calls; the pop-up test sets canClose to false to have the close refused.
    bool CanClose() override {
        Record("CanClose");
        return canClose;
    }
    bool Stop() override { return true; }
    bool IsHeading() override { return heading; }
    bool IsSubTask() override { return subTask; }
    bool IsDone() override { return done; }
    bool IsActiveTask() override { return active; }
    bool IsTickable() override { return tickable; }
    int GetAlignment() override { return alignment; }

    // Counts exact matches in calls and returns 0 when the name was never recorded. Repeated calls
    // count once each, so two clicks give 2.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    // The defaults describe a shown, enabled, plain entry that is not a heading, not done, not
    // active and not tickable, with alignment 0.
    bool shown = true;
    bool enabled = true;
    bool canClose = true;
    bool heading = false;
    bool subTask = false;
    bool done = false;
    bool active = false;
    bool tickable = false;
    int alignment = 0;
    // Names in the order the control made the calls. Tests clear it between cases that must be
    // judged on their own.
    std::vector<std::string> calls;

private:
    // Returns true so each recorded handler reports the event as handled to the control that
    // asked.
    bool Record(const std::string& call) {
        calls.push_back(call);
        return true;
    }
};

// The owner of an explanation toggle: it explains the anchor.
class ToggleOwner : public LayoutOwner {
public:
    // Null until a test sets anchor. The toggle test sets it to the field of the same row before
    // it creates the toggle, because the toggle asks its owner for its anchor.
    CControl* GetAnchorControl() override { return anchor; }
    CControl* anchor = nullptr;
};

// A child control of a given size and layout answers, made in the
// creation context's parent at its position.
class TestChild : public wxPanel, public WxControlBase {
public:
    // Takes its parent and position from the GUI system's creation context at construction, so
    // callers must set the context's parent and position before each new. The parent must be a
    // WxControlBase. The fixed minimum size is what the sizers lay out, which lets tests compute
    // expected positions. Showing is left to the later show pass through HideUntilShown. The wx
    // parent window owns the child and destroys it with itself, which is why tests never delete
    // these objects.
    TestChild(CControlOwner* owner, int width, int height, int labelValue = 0, int buttonKind = 0)
        : WxControlBase(this, false), m_labelValue(labelValue), m_buttonKind(buttonKind) {
        CCreationContext* context = GetGuiSystem()->GetCreationContext();
        auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
        Create(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()), wxSize(width, height));
        SetMinSize(wxSize(width, height));
        SetBackgroundColour(*wxBLUE);
        HideUntilShown();
        SetOwner(owner);
    }
    // Returns the constructor's value. The row test passes 512 for the child it expects to end at
    // its column; every other child passes 0.
    int GetLabelValue() override { return m_labelValue; }
    // Returns the constructor's value, which lets the commit bar test give each button its kind
    // without creating real buttons.
    int GetButtonKind() const override { return m_buttonKind; }

private:
    int m_labelValue;
    int m_buttonKind;
};

// Each test starts from a fresh product environment in its own scratch folder, with a started GUI
// system and a main window. The creation context's parent is the main window until a test changes
// it.
class LayoutControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before its body runs, so no test touches a GUI that
        // failed to start.
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("layout-control");
        // The environment must be started before the GUI system is fetched or started. A non-empty
        // result is required.
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        gui = WxGuiSystem::Get();
        // The component archives are opened before StartUp. The failure message of StartUp carries
        // the GUI system's last error.
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();
        // The main window is owned by mainOwner. Every later control created without another
        // parent lands in it because of the SetParent that follows.
        main = dynamic_cast<WxControlMain*>(gui->CreateMainWindow(&mainOwner, "Kinderopvangtoeslag 2008"));
        ASSERT_NE(nullptr, main);
        context()->SetParent(main);
    }

    // Runs only when a GUI system still exists. Clearing the context's parent first keeps the
    // destroyed main window from being used as a parent. The pumps let pending destroy events run
    // before and after shutdown. The environment and display settings are reset because tests
    // change scale, screen reader mode and colour mode, and the next test must start from the
    // defaults.
    void TearDown() override {
        if (GetGuiSystem()) {
            context()->SetParent(nullptr);
            if (gui->GetMainWindowControl()) gui->GetMainWindowControl()->WxTopLevelControl::Destroy();
            Pump(50);
            GetGuiSystem()->ShutDown();
        }
        Pump(20);
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    // Shorthand for the GUI system's creation context, which every create call reads for parent
    // and position.
    CCreationContext* context() { return gui->GetCreationContext(); }

    // Content area with the screen panel in the main window, shown.
    void MakeScreen() {
        // Puts the content area in the main window and the screen panel inside it, both owned by
        // screenOwner. Afterwards the context's parent is the content area, so callers set it to
        // the panel before adding screen controls.
        context()->SetParent(main);
        content = dynamic_cast<WxControlContent*>(gui->CreateContent(&screenOwner));
        ASSERT_NE(nullptr, content);
        context()->SetParent(content);
        panel = dynamic_cast<WxControlPanel*>(gui->CreatePanel(&screenOwner));
        ASSERT_NE(nullptr, panel);
    }

    // Lays the main window out and shows everything whose owner is shown.
    void ShowAll() {
        // The order matters. LayoutChildren places the children, RefreshTree shows the controls
        // whose owners are shown, and Layout applies the sizers. The 150 ms pump lets size and
        // paint events run before any positions are read.
        main->LayoutChildren();
        main->RefreshTree();
        main->Layout();
        Pump(150);
    }

    WxGuiSystem* gui = nullptr;
    WxControlMain* main = nullptr;
    WxControlContent* content = nullptr;
    WxControlPanel* panel = nullptr;
    // mainOwner serves the main window and screenOwner the content area and panel. owner serves
    // the control under test, so its calls and answers are not mixed with theirs. As fixture
    // members they are destroyed after TearDown, so they outlive the windows that point to them.
    LayoutOwner mainOwner;
    LayoutOwner screenOwner;
    LayoutOwner owner;
    // Toggle owners a test makes; they outlive the windows.
    std::vector<std::unique_ptr<ToggleOwner>> toggleOwners;

private:
    // Passed to StartProductEnvironment, which fills it for the test's environment.
    CTestVariables m_variables;
};

// ---- Commit bar, content area, context pane.

TEST_F(LayoutControlTest, TheCommitBarPutsCancelLeftAndAcceptRightAndLeavesHelpAndPrintOut) {
    // The 300 by 200 screen child gives the panel a known height, so the bar can be checked to lie
    // at y 200 or lower.
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    new TestChild(&screenOwner, 300, 200);
    context()->SetParent(content);
    auto* bar = dynamic_cast<WxControlCommit*>(gui->CreateCommitBar(&owner));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(bar, content->GetCommitBar()) << "the bar registers with its content area";
    EXPECT_EQ(content, GetTopLevelControl()->GetContentArea());
    EXPECT_EQ("Commitbar", bar->GetName());
    context()->SetParent(bar);
    // Each button gets its kind through the last constructor argument. The bar reads these kinds
    // to decide which buttons enter its sizer and on which side.
    auto* cancel = new TestChild(&owner, 80, 24, 0, 2048);
    auto* help = new TestChild(&owner, 80, 24, 0, 2);
    auto* accept = new TestChild(&owner, 90, 24, 0, 16);
    auto* print = new TestChild(&owner, 80, 24, 0, 8);
    ShowAll();

    ASSERT_TRUE(bar->GetSizer());
    // A 15 pixel margin on both sides: cancel starts at x 15, and accept's right edge ends 15
    // pixels before the client's right edge. With a client width of 600, accept's last pixel would
    // be at 584.
    EXPECT_EQ(15, cancel->GetPosition().x);
    EXPECT_EQ(bar->GetClientSize().x - 15, accept->GetRect().GetRight() + 1);
    // GetItem with true searches nested sizers too, so null means help and print appear nowhere in
    // the bar's layout.
    EXPECT_EQ(nullptr, bar->GetSizer()->GetItem(help, true));
    EXPECT_EQ(nullptr, bar->GetSizer()->GetItem(print, true));
    EXPECT_NE(nullptr, bar->GetSizer()->GetItem(cancel, true));
    // The bar lies under the screen, as wide as the content area.
    EXPECT_GE(bar->GetPosition().y, 200);
    EXPECT_EQ(content->GetClientSize().x, bar->GetSize().x);
}

TEST_F(LayoutControlTest, TheContextTextGetsThreeSpacesOnceAndFollowsTheAlignment) {
    // Created with the main window as parent, left there by SetUp.
    auto* pane = dynamic_cast<WxControlContext*>(gui->CreateContext(&owner));
    ASSERT_NE(nullptr, pane);
    EXPECT_EQ(pane, GetTopLevelControl()->GetContextPane());
    EXPECT_EQ("Context", pane->GetName());
    ASSERT_NE(nullptr, pane->GetLabelControl()) << "the pane asks the GUI system for its label";
    wxWindow* label = pane->GetLabelControl()->GetWindow();
    ShowAll();

    // The pane prefixes three spaces and stores the result, which its label, its hint and the
    // label window all show.
    pane->SetLabel("Aanvrager");
    EXPECT_EQ("   Aanvrager", pane->GetLabel());
    EXPECT_EQ("   Aanvrager", pane->GetHint());
    EXPECT_EQ("   Aanvrager", FromWxString(label->GetLabel()));
    // The same text again is not shown again (the label keeps what it has).
    label->SetLabel("anders");
    pane->SetLabel("Aanvrager");
    EXPECT_EQ("   Aanvrager", pane->GetLabel());
    EXPECT_EQ("anders", label->GetLabel());
    pane->SetLabel("Partner & kinderen");
    EXPECT_EQ("   Partner & kinderen", pane->GetLabel());
    // The "&" may be stored escaped in the wx label, so the mnemonics are removed before
    // comparing.
    EXPECT_EQ("   Partner & kinderen", wxControl::RemoveMnemonics(label->GetLabel()));

    ASSERT_TRUE(pane->GetSizer());
    EXPECT_GE(pane->GetSize().y, ScaleLength(38));
    const struct {
        int alignment;
        bool firstShown;
        bool lastShown;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, false}};
    for (const auto& c : cases) {
        owner.alignment = c.alignment;
        pane->FitToChildren();
        // The first and last items of the pane's sizer are the ones the alignment switches.
        wxSizerItemList& items = pane->GetSizer()->GetChildren();
        EXPECT_EQ(c.firstShown, items.front()->IsShown()) << "alignment " << c.alignment;
        EXPECT_EQ(c.lastShown, items.back()->IsShown()) << "alignment " << c.alignment;
    }
}

TEST_F(LayoutControlTest, TheContentAreaIsSunkenInSystemColourAndScreenReaderModeOnly) {
    const struct {
        bool systemColours;
        bool screenReader;
        long border;
    } cases[] = {{false, false, wxBORDER_NONE}, {true, false, wxBORDER_SUNKEN}, {false, true, wxBORDER_SUNKEN}};
    for (const auto& c : cases) {
        GetDisplaySettings().SetSystemColourMode(c.systemColours);
        GetDisplaySettings().SetScreenReaderMode(c.screenReader);
        // Each case creates a fresh content area in the main window, checks it and destroys it, so
        // the border is always the one chosen at creation under that case's settings.
        context()->SetParent(main);
        CControl* area = gui->CreateContent(&owner);
        auto* window = dynamic_cast<WxControlContent*>(area);
        ASSERT_NE(nullptr, window);
        // The mask keeps only the border bits of the style.
        EXPECT_EQ(c.border, window->GetWindowStyleFlag() & wxBORDER_MASK)
            << "system colours " << c.systemColours << ", screen reader " << c.screenReader;
        // The background slot is 9 in every case, whatever border is chosen.
        EXPECT_EQ(9, window->GetBackgroundSlot());
        area->Destroy();
    }
    // Both modes are put back so the remaining assertions and later tests see the defaults.
    GetDisplaySettings().SetSystemColourMode(false);
    GetDisplaySettings().SetScreenReaderMode(false);
}

// Controls get their colours and fonts before their windows are made; a
// change of the colours or of the scale afterwards still reaches each one.
TEST_F(LayoutControlTest, ControlsStyledAtCreationFollowNewColoursAndFonts) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    // A row of 2 rows holds the styled controls, so row, label and the others each have a known
    // parent for the parent-colour cases.
    auto* row = dynamic_cast<WxControlRow*>(gui->CreateRow(&owner, 2));
    ASSERT_NE(nullptr, row);
    context()->SetParent(row);
    auto* label = dynamic_cast<WxControlLabel*>(gui->CreateLabel(&owner, 20, 0, 2));
    auto* radio = dynamic_cast<WxControlRadio*>(gui->CreateRadio(&owner, 10));
    auto* box = dynamic_cast<WxControlCheckbox*>(gui->CreateCheckbox(&owner, 10));
    auto* list = dynamic_cast<WxControlListbox*>(gui->CreateListbox(&owner, 10));
    auto* entry = dynamic_cast<WxControlIText*>(gui->CreateTextEntry(&owner, 10, 10, 0));
    auto* button = dynamic_cast<WxControlButton*>(gui->CreateButton(&owner, ButtonKindConfirm, "Akkoord"));
    auto* task = dynamic_cast<WxControlTask*>(gui->CreateTask(&owner));
    context()->SetParent(main);
    auto* pane = dynamic_cast<WxControlContext*>(gui->CreateContext(&owner));
    // One ASSERT covers every cast, so no case below reads a null window.
    ASSERT_TRUE(label && radio && box && list && entry && button && task && pane);
    auto* caption = dynamic_cast<WxControlLabel*>(task->GetCaption());
    auto* paneText = dynamic_cast<WxControlLabel*>(pane->GetLabelControl());
    ASSERT_NE(nullptr, caption);
    ASSERT_NE(nullptr, paneText);

    // A slot's colour, the parent's colour, or none set.
    const int kParent = -1;
    const int kNone = -2;
    const struct {
        const char* name;
        wxWindow* window;
        int foreground;
        int background;
    } cases[] = {
        {"content", content, 19, 9},      {"row", row, kParent, kParent},     {"label", label, 19, kParent},
        {"radio", radio, 19, kParent},    {"check box", box, 19, kParent},    {"list box", list, 19, 22},
        {"entry", entry, 19, 22},         {"button", button, kNone, kParent}, {"task caption", caption, 26, kParent},
        {"context pane", pane, kNone, 5}, {"context text", paneText, 27, 0},
    };
    // For kParent the expected colour is the parent's current one, so after a change the child
    // must follow its parent. kNone skips only the foreground; the background is checked in every
    // case.
    auto check = [&](const char* when) {
        for (const auto& c : cases) {
            if (c.foreground != kNone) {
                const wxColour foreground = c.foreground == kParent ? c.window->GetParent()->GetForegroundColour()
                                                                    : ToWxColour(GetColour(c.foreground));
                EXPECT_EQ(foreground, c.window->GetForegroundColour()) << c.name << when;
            }
            const wxColour background = c.background == kParent ? c.window->GetParent()->GetBackgroundColour()
                                                                : ToWxColour(GetColour(c.background));
            EXPECT_EQ(background, c.window->GetBackgroundColour()) << c.name << when;
        }
    };
    check(" as made");

    // New product colours in every slot the cases use, then the colour
    // change the toolkit reports.
    struct TableReset {
        ~TableReset() { ResetColourTableForTesting(); }
    } reset;
    // Shades step from 40 by 10, so slot 0 gets (40, 90, 160) and slot 27 gets (100, 90, 100). The
    // ASSERT_NE makes sure each new colour differs from the current one, so the later check cannot
    // pass on an unchanged colour.
    int shade = 40;
    for (int slot : {0, 5, 9, 19, 22, 26, 27}) {
        ASSERT_NE(ToWxColour(GetColour(slot)), wxColour(shade, 90, 200 - shade));
        gui->SetColour(slot, shade, 90, 200 - shade);
        shade += 10;
    }
    // Sent once after every slot is set, as the toolkit would report a system colour change.
    gui->SendColoursChanged();
    check(" after the colour change");

    // A larger scale brings new fonts, which each control takes on.
    GetDisplaySettings().SetScalingOn(true);
    GetDisplaySettings().ComputeScaleFactor(1280, 1024);
    ASSERT_GT(GetDisplaySettings().GetScale(), 100);
    // The old font is kept so the ASSERT_NE below proves the font set actually changed, and the
    // equalities after it prove each control took the new font.
    const wxFont before = radio->GetFont();
    gui->ApplyDisplaySettings();
    const CFontSet* fonts = GetFontSet();
    ASSERT_NE(before, fonts->Get(FontKind::Normal));
    EXPECT_EQ(fonts->Get(FontKind::Normal), radio->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Normal), box->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Normal), list->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Normal), label->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::SecondNormal), entry->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Bold), button->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Bold), caption->GetFont());
    EXPECT_EQ(fonts->Get(FontKind::Large), paneText->GetFont());
}

TEST_F(LayoutControlTest, PageDownScrollsAPageALineGoesOnAndNavigationMovesTheView) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    // A 3000 pixel high child makes the content area taller than its window, so it scrolls.
    new TestChild(&screenOwner, 300, 3000);
    ShowAll();
    ASSERT_TRUE(content->GetSizer());
    int unitX = 0, unitY = 0;
    // A horizontal unit of 0 means no horizontal scrolling; the vertical unit is ScaleLength(15)
    // pixels.
    content->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(0, unitX);
    EXPECT_EQ(ScaleLength(15), unitY);
    // A page counted in scroll units: a client height of 450 with a unit of 15 gives 30.
    const int page = content->GetClientSize().y / unitY;
    ASSERT_GT(page, 1);

    auto viewStart = [this] {
        int x = 0, y = 0;
        content->GetViewStart(&x, &y);
        return y;
    };
    wxScrollWinEvent pageDown(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    pageDown.SetEventObject(content);
    // Page down moves the view start by one page. A line down adds 1, and page up then subtracts a
    // page, which leaves page + 1 - page = 1.
    EXPECT_TRUE(content->GetEventHandler()->ProcessEvent(pageDown));
    EXPECT_EQ(page, viewStart());
    wxScrollWinEvent lineDown(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    lineDown.SetEventObject(content);
    content->GetEventHandler()->ProcessEvent(lineDown);
    EXPECT_EQ(page + 1, viewStart()) << "a line scroll is the frame's own handling";
    wxScrollWinEvent pageUp(wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
    pageUp.SetEventObject(content);
    content->GetEventHandler()->ProcessEvent(pageUp);
    EXPECT_EQ(1, viewStart());

    // Navigate events carry their direction in the int. The content area hands them to its owner's
    // PageMove in the order they arrive, so 2 then 1 is recorded.
    for (const int direction : {2, 1}) {
        wxCommandEvent navigate(ControlEvent::Navigate, content->GetId());
        navigate.SetInt(direction);
        navigate.SetEventObject(content);
        content->GetEventHandler()->ProcessEvent(navigate);
    }
    EXPECT_EQ((std::vector<std::string>{"PageMove:2", "PageMove:1"}), screenOwner.calls);
}

// ---- Rows, groups and the tool bar.

TEST_F(LayoutControlTest, RowPositionsSurviveLayoutAndLaterSizeChanges) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    // A row of 3 rows must report ScaleRows(3) as its height.
    auto* row = dynamic_cast<WxControlRow*>(gui->CreateRow(&screenOwner, 3));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(ScaleRows(3), row->GetRowHeight());
    context()->SetParent(row);
    context()->SetPosition(0, 2);
    auto* first = new TestChild(&screenOwner, 40, 14);
    context()->SetPosition(0, 12);
    auto* second = new TestChild(&screenOwner, 70, 14);
    context()->SetPosition(2, 5);
    auto* lower = new TestChild(&screenOwner, 30, 14);
    context()->SetPosition(2, 40);
    // The 512 label value marks this child as the one whose right edge must end at column 40.
    auto* right = new TestChild(&screenOwner, 60, 14, 512);
    context()->SetParent(panel);
    context()->SetPosition(3, 0);
    auto* empty = dynamic_cast<WxControlRow*>(gui->CreateRow(&screenOwner, 0));
    ASSERT_NE(nullptr, empty);
    ShowAll();

    EXPECT_FALSE(empty->LayoutChildren()) << "an empty row of no rows takes no space";
    EXPECT_EQ(wxSize(0, 0), empty->GetMinSize());
    ASSERT_TRUE(row->GetSizer());
    EXPECT_EQ(wxSize(ContentWidth(), ScaleRows(3)), row->GetMinSize());
    // A child lower than its line sits on the line's middle.
    const int lineTop = (ScaleRows(2) - 14) / 2;
    auto check = [&](const char* when) {
        EXPECT_EQ(wxPoint(ScaleColumns(2), lineTop), first->GetPosition()) << when;
        EXPECT_EQ(wxPoint(ScaleColumns(5), ScaleRows(2)), lower->GetPosition()) << when;
        // A right-aligned label ends where it was placed.
        EXPECT_EQ(ScaleColumns(40), right->GetRect().GetRight() + 1) << when;
    };
    check("after layout");
    EXPECT_EQ(wxPoint(ScaleColumns(12), lineTop), second->GetPosition());
    // The children were placed at columns 2 and 12, so they are 10 columns apart.
    EXPECT_EQ(ScaleColumns(10), second->GetPosition().x - first->GetPosition().x) << "10 columns apart";
    // A wider first child moves nobody; neither does a hidden child.
    first->SetMinSize(wxSize(55, 14));
    row->Layout();
    Pump(50);
    check("after a size change");
    EXPECT_EQ(wxPoint(ScaleColumns(12), lineTop), second->GetPosition());
    // Hiding through wxWindow::Hide bypasses the control's own hide, and the right-aligned child
    // must still end at column 40.
    lower->wxWindow::Hide();
    row->Layout();
    Pump(50);
    EXPECT_EQ(ScaleColumns(40), right->GetRect().GetRight() + 1) << "after hiding a child";
}

// A screen's controls are made in a batch: the content area is off the
// screen meanwhile, and what is not shown by the end is hidden then, also
// when it was shown and hidden again or its owner says so; a control that
// goes meanwhile is forgotten.
TEST_F(LayoutControlTest, ControlsMadeInABatchShowWhatTheirOwnersShowAtItsEnd) {
    MakeScreen();
    ShowAll();
    ASSERT_TRUE(content->GetWindow()->IsShown());
    // screenOwner answers shown and owner answers not shown, so the same two owners give each row
    // its case.
    LayoutOwner& shown = screenOwner;
    LayoutOwner& hidden = owner;
    hidden.shown = false;
    WxControlBase* neverShown = nullptr;
    WxControlBase* showAsked = nullptr;
    WxControlBase* shownThenHidden = nullptr;
    WxControlBase* syncedShown = nullptr;
    WxControlBase* syncedHidden = nullptr;
    {
        // While the batch object lives the content area is hidden. When it leaves scope each row's
        // visibility is settled: never shown stays hidden, an explicit Show wins over a hidden
        // owner, shown then hidden stays hidden, SyncShown follows a shown owner, and an explicit
        // Hide holds. The row destroyed inside the batch must not be touched when the batch ends.
        CControlBatch batch(content);
        EXPECT_FALSE(content->GetWindow()->IsShown()) << "the content area is off the screen while it fills";
        context()->SetParent(panel);
        const auto row = [&](LayoutOwner* rowOwner) {
            return dynamic_cast<WxControlBase*>(gui->CreateRow(rowOwner, 1));
        };
        neverShown = row(&hidden);
        showAsked = row(&hidden);
        showAsked->Show();
        shownThenHidden = row(&shown);
        shownThenHidden->Show();
        shownThenHidden->Hide();
        syncedShown = row(&shown);
        syncedShown->SyncShown();
        syncedHidden = row(&shown);
        syncedHidden->Hide();
        WxControlBase* going = row(&hidden);
        going->Destroy();
    }
    EXPECT_TRUE(content->GetWindow()->IsShown());
    EXPECT_FALSE(neverShown->GetWindow()->IsShown());
    EXPECT_TRUE(showAsked->GetWindow()->IsShown());
    EXPECT_FALSE(shownThenHidden->GetWindow()->IsShown());
    EXPECT_TRUE(syncedShown->GetWindow()->IsShown());
    EXPECT_FALSE(syncedHidden->GetWindow()->IsShown()) << "a hide asked for holds though the owner shows";

    // Outside a batch a control starts hidden at once.
    WxControlBase* single = dynamic_cast<WxControlBase*>(gui->CreateRow(&shown, 1));
    EXPECT_FALSE(single->GetWindow()->IsShown());
}

// In the enlarged window a toggle's scaled picture is higher than a row of
// one line: there it takes the row's height, so the toggles of neighbouring
// rows keep apart; yet never less than its own height, and no more than its
// scaled one.
TEST_F(LayoutControlTest, InAnEnlargedWindowAToggleIsNoHigherThanItsRow) {
    GetDisplaySettings().SetScalingOn(true);
    // A screen of 1280 by 960 must give a scale of exactly 160. Clearing the store makes the
    // pictures load again at this scale.
    ASSERT_EQ(160, GetDisplaySettings().ComputeScaleFactor(1280, 960));
    CBitmapStore* store = GetBitmapStore();
    ASSERT_NE(nullptr, store);
    store->ClearBitmaps();
    // The scaled height must equal the picture's own height passed through ScaleLength, so the
    // clamp below can be stated in these two numbers.
    const int scaled = store->GetPicture(NamedPicture::InfoOff).GetHeight();
    const int own = store->GetOwnHeight(NamedPicture::InfoOff);
    ASSERT_EQ(ScaleLength(own), scaled);
    ASSERT_GT(scaled, 21) << "the rows below must be lower than the scaled picture";

    struct Case {
        int fieldHeight;
        int toggleHeight;
    };
    // Top to bottom; the two rows of 21 are neighbours of one line each.
    const Case cases[] = {{40, scaled}, {21, 21}, {21, 21}, {scaled - 1, scaled - 1}, {10, own}};
    MakeScreen();
    WxControlInstruction* toggles[std::size(cases)] = {};
    wxWindow* rows[std::size(cases)] = {};
    wxWindow* fields[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); ++i) {
        context()->SetParent(panel);
        // Row i sits on line i with its field at column 10. The toggle is made in the panel, not
        // in the row, and finds its field through its owner's anchor.
        context()->SetPosition(static_cast<int>(i), 0);
        auto* row = dynamic_cast<WxControlRow*>(gui->CreateRow(&screenOwner, 0));
        ASSERT_NE(nullptr, row);
        rows[i] = row;
        context()->SetParent(row);
        context()->SetPosition(0, 10);
        auto* field = new TestChild(&screenOwner, 60, cases[i].fieldHeight);
        toggleOwners.push_back(std::make_unique<ToggleOwner>());
        toggleOwners.back()->anchor = field;
        fields[i] = field;
        context()->SetParent(panel);
        // The anchor is set before the toggle is created, since the owner is asked for it.
        toggles[i] = dynamic_cast<WxControlInstruction*>(gui->CreateInstruction(toggleOwners.back().get()));
        ASSERT_NE(nullptr, toggles[i]);
    }
    ShowAll();
    // The extra panel layout and pump let the toggles be placed after the rows have their sizes.
    panel->Layout();
    Pump(50);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("field of " + std::to_string(cases[i].fieldHeight));
        WxControlInstruction* toggle = toggles[i];
        const wxRect place = toggle->GetRect();
        const wxRect row = rows[i]->GetRect();
        // The toggle is square, and its label and focus bitmaps match the window's size.
        EXPECT_EQ(wxSize(cases[i].toggleHeight, cases[i].toggleHeight), place.GetSize());
        EXPECT_EQ(place.GetSize(), toggle->GetBitmapLabel().GetSize());
        EXPECT_EQ(place.GetSize(), toggle->GetBitmapFocus().GetSize());
        // The field's middle is taken in panel coordinates through its screen position. A 1 pixel
        // tolerance allows for integer halving.
        const int fieldMiddle = panel->ScreenToClient(fields[i]->GetScreenPosition()).y + fields[i]->GetSize().y / 2;
        EXPECT_NEAR(fieldMiddle, place.y + place.height / 2, 1) << "level with its field";
        // A toggle that fits its row stays inside it, so apart from the
        // toggle above.
        if (place.height <= row.height) {
            EXPECT_GE(place.y, row.y);
            EXPECT_LE(place.GetBottom(), row.GetBottom());
        }
    }

    // Opened, the toggle keeps its height; another layout reads no picture
    // again.
    toggles[1]->Select();
    EXPECT_EQ(21, toggles[1]->GetBitmapLabel().GetHeight());
    EXPECT_EQ(wxSize(21, 21), toggles[1]->GetSize());
    const int loads = store->GetLoadCount();
    panel->Layout();
    EXPECT_EQ(loads, store->GetLoadCount());
}

TEST_F(LayoutControlTest, ARowDrawsItsEntriesFramesInItsOwnPaintAndSettles) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    auto* row = dynamic_cast<WxControlRow*>(gui->CreateRow(&screenOwner, 2));
    ASSERT_NE(nullptr, row);
    context()->SetParent(row);
    context()->SetPosition(0, 10);
    CControl* entry = gui->CreateTextEntry(&screenOwner, 20, 20, 0);
    ASSERT_NE(nullptr, entry);
    int paints = 0;
    // Skip lets the row's own paint handler run after the counter.
    row->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    ShowAll();
    // The counter restarts after ShowAll, so only paints caused by the Refresh are counted.
    paints = 0;
    row->Refresh();
    // A 600 ms pump gives a repaint loop time to show up as many paints, which the upper bound of
    // 10 catches.
    Pump(600);
    // The entry asks its parent to repaint the ring around it; the row's
    // paint draws the frame and must not ask the entry again.
    EXPECT_GE(paints, 1);
    EXPECT_LT(paints, 10) << "the row keeps repainting";
}

TEST_F(LayoutControlTest, AGroupPutsALowerChildOnANewGridRow) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    // A row of 4 rows holds the group at column 4.
    auto* row = gui->CreateRow(&screenOwner, 4);
    context()->SetParent(row);
    context()->SetPosition(0, 4);
    auto* group = dynamic_cast<WxControlGroup*>(gui->CreateRadioGroup(&screenOwner));
    ASSERT_NE(nullptr, group);
    EXPECT_TRUE(group->Expands());
    context()->SetParent(group);
    context()->SetPosition(0, 0);
    auto* yes = new TestChild(&screenOwner, 40, 14);
    // The second child is on the group's grid row 1 in the same column as the first.
    context()->SetPosition(1, 0);
    auto* no = new TestChild(&screenOwner, 40, 14);
    ShowAll();
    ASSERT_TRUE(group->GetSizer());
    EXPECT_EQ(yes->GetPosition().x, no->GetPosition().x);
    // The next grid row starts 10 pixels under the first child's bottom: a bottom pixel at 13 puts
    // the second child at y 24.
    EXPECT_EQ(yes->GetRect().GetBottom() + 1 + 10, no->GetPosition().y) << "grid rows 10 pixels apart";
}

TEST_F(LayoutControlTest, ARadioGroupHandsKeysAndTheFocusToItsSelectedOption) {
    MakeScreen();
    context()->SetParent(panel);
    context()->SetPosition(0, 0);
    auto* group = dynamic_cast<WxControlRadioGroup*>(gui->CreateRadioGroup(&screenOwner));
    ASSERT_NE(nullptr, group);
    context()->SetParent(group);
    context()->SetPosition(0, 0);
    auto* yes = dynamic_cast<WxControlRadio*>(gui->CreateRadio(&screenOwner, 10));
    context()->SetPosition(0, 20);
    auto* no = dynamic_cast<WxControlRadio*>(gui->CreateRadio(&screenOwner, 10));
    ASSERT_TRUE(yes && no);
    ShowAll();

    // With no option selected the group does not handle the key and marks it skipped.
    CPlainInputEvent none('j');
    group->OnChar(none);
    EXPECT_TRUE(none.IsSkipped()) << "without a selected option the key goes on";
    no->Select();
    // On gaining focus the group passes it to the selected option; the pump lets the focus change
    // take effect.
    group->OnFocusChanged(true);
    Pump(50);
    EXPECT_EQ(static_cast<wxWindow*>(no), wxWindow::FindFocus());
}

TEST_F(LayoutControlTest, TheToolbarSpreadsItsButtonsWithAStretchSpacerBetweenEachPair) {
    auto* toolbar = dynamic_cast<WxControlToolbar*>(gui->CreateToolbar(&owner));
    ASSERT_NE(nullptr, toolbar);
    EXPECT_EQ(toolbar, GetTopLevelControl()->GetToolbar());
    context()->SetParent(toolbar);
    std::vector<TestChild*> buttons;
    // Three equal buttons. The bar's sizer must hold them with two stretch spacers of proportion 1
    // between them, five items in all.
    for (int i = 0; i < 3; ++i) buttons.push_back(new TestChild(&owner, 40, 20));
    ShowAll();
    ASSERT_TRUE(toolbar->GetSizer());
    wxSizerItemList& items = toolbar->GetSizer()->GetChildren();
    ASSERT_EQ(5u, items.size());
    int spacers = 0;
    for (wxSizerItem* item : items) spacers += item->IsSpacer() && item->GetProportion() == 1;
    EXPECT_EQ(2, spacers);
    // The outer buttons keep the same room from the bar's ends.
    const int leftRoom = buttons[0]->GetPosition().x;
    EXPECT_GT(leftRoom, 0);
    EXPECT_EQ(toolbar->GetClientSize().x - leftRoom, buttons[2]->GetRect().GetRight() + 1);
    // The stretch spacers share the spare width, so the two gaps differ by at most one pixel when
    // it splits unevenly.
    const int leftGap = buttons[1]->GetPosition().x - buttons[0]->GetRect().GetRight();
    const int rightGap = buttons[2]->GetPosition().x - buttons[1]->GetRect().GetRight();
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
    EXPECT_GE(toolbar->GetSize().y, ScaleLength(26));
}

// ---- Task entries.

class TaskEntryTest : public LayoutControlTest {
protected:
    // The holder gives the task entries a shown 280 by 400 parent inside the shown main window, so
    // focus, size and paint work on them. wxWindow::Show is used to bypass the control's own Show.
    // The context's parent stays on the holder for every test.
    void SetUp() override {
        LayoutControlTest::SetUp();
        context()->SetParent(main);
        context()->SetPosition(0, 0);
        holder = new TestChild(&owner, 280, 400);
        holder->wxWindow::Show();
        main->wxFrame::Show();
        context()->SetParent(holder);
    }

    // Gives the caption the text "Aanvrager", which the naming tests expect, and sizes the entry
    // to 250 pixels wide by ScaleLength(15) + 4 high. At scale 100 that is 19 pixels. It returns
    // null when the cast fails, and callers ASSERT on that.
    WxControlTask* MakeTask() {
        context()->SetPosition(0, 0);
        auto* task = dynamic_cast<WxControlTask*>(gui->CreateTask(&owner));
        if (!task) return nullptr;
        task->wxWindow::Show();
        if (task->GetCaption()) {
            task->GetCaption()->SetLabel("Aanvrager");
            task->GetCaption()->Show();
        }
        task->LayoutChildren();
        task->SetSize(0, 0, 250, ScaleLength(15) + 4);
        task->Layout();
        Pump(50);
        return task;
    }

    TestChild* holder = nullptr;
};

TEST_F(TaskEntryTest, TheEntryNamesItsStateForScreenReaders) {
    auto* task = MakeTask();
    ASSERT_NE(nullptr, task);
    auto* caption = dynamic_cast<WxControlTaskLabel*>(task->GetCaption());
    ASSERT_NE(nullptr, caption) << "the caption is the task's linked label";
    EXPECT_EQ(task, caption->GetTask());
    // The name is built from the entry's level (heading, sub-task or plain), its tick state (only
    // when tickable), "selected" when active, and a key hint only when the caption has the focus.
    // The hint differs for an active and an inactive entry.
    const struct {
        bool heading, subTask, tickable, done, active, focused;
        const char* name;
    } cases[] = {
        {false, true, true, true, true, true,
         "Subrubriek 'Aanvrager' is gevinkt en is geselecteerd, druk op F6 of Control-TAB om gegevens te bewerken"},
        {false, false, false, false, false, true, "Rubriek 'Aanvrager', druk op de spatiebalk om te selecteren"},
        {true, false, true, false, false, false, "Hoofdrubriek 'Aanvrager' is niet gevinkt"},
        {false, false, false, false, true, false, "Rubriek 'Aanvrager' is geselecteerd"},
    };
    for (const auto& c : cases) {
        owner.heading = c.heading;
        owner.subTask = c.subTask;
        owner.tickable = c.tickable;
        owner.done = c.done;
        owner.active = c.active;
        if (c.focused) {
            // Cases that are not focused forget the current focus control, so no key hint is
            // added.
            SetFocusControl(caption, true);
        } else {
            GetFocusRecord().Forget(GetFocusControl());
        }
        EXPECT_EQ(c.name, FromWxString(task->GetName()));
    }
    // A tool tip names the entry instead of its caption.
    task->SetToolTip("Gegevens van de aanvrager");
    owner.heading = owner.subTask = owner.tickable = owner.active = false;
    GetFocusRecord().Forget(GetFocusControl());
    EXPECT_EQ("Rubriek 'Gegevens van de aanvrager'", FromWxString(task->GetName()));
    EXPECT_EQ("Gegevens van de aanvrager", task->GetHint());
}

TEST_F(TaskEntryTest, CaptionKeysActivateTheEntryOrMoveToTheNextOne) {
    auto* task = MakeTask();
    ASSERT_NE(nullptr, task);
    auto* caption = dynamic_cast<WxControlTaskLabel*>(task->GetCaption());
    ASSERT_NE(nullptr, caption);
    const struct {
        int key;
        const char* call;
    } cases[] = {{WXK_RETURN, "OnClickedFocus"},
                 {WXK_SPACE, "OnClickedFocus"},
                 {WXK_UP, "TabMove:back"},
                 {WXK_DOWN, "TabMove:forward"}};
    for (const auto& c : cases) {
        owner.calls.clear();
        CPlainInputEvent key(c.key);
        caption->OnChar(key);
        // The caption marks every one of these keys skipped, so the key still goes on to other
        // handlers.
        EXPECT_TRUE(key.IsSkipped()) << "the key always goes on";
        // The pump lets queued work run before the owner's calls are read.
        Pump(30);
        EXPECT_EQ(std::vector<std::string>{c.call}, owner.calls) << "key " << c.key;
    }
    // A hidden view is not opened; a click on the caption is.
    owner.calls.clear();
    // With the owner hidden, Commit must record nothing; shown again, one Commit records exactly
    // one OnClickedFocus.
    owner.shown = false;
    caption->Commit();
    Pump(30);
    EXPECT_TRUE(owner.calls.empty());
    owner.shown = true;
    caption->Commit();
    Pump(30);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
}

TEST_F(TaskEntryTest, TickCaptionColoursAndDrawing) {
    auto* task = MakeTask();
    ASSERT_NE(nullptr, task);
    auto* caption = dynamic_cast<WxControlTaskLabel*>(task->GetCaption());
    ASSERT_NE(nullptr, caption);
    // The caption starts with font kind 3 and foreground slot 26.
    EXPECT_EQ(3, caption->GetFontKind());
    EXPECT_EQ(26, caption->GetForegroundIndex());
    EXPECT_EQ(ScaleLength(15), task->GetRowHeight());

    // SetModified returns false yet leaves the entry ticked.
    EXPECT_FALSE(task->SetModified(true));
    EXPECT_TRUE(task->IsTicked());
    // Select gives the caption slot 27. Deselect while disabled gives 25, and Enable brings back
    // 26. Disable leaves the window enabled so that clicks still reach it.
    task->Select();
    EXPECT_EQ(27, caption->GetForegroundIndex());
    task->Disable();
    EXPECT_TRUE(task->IsEnabled()) << "a disabled entry still takes clicks";
    task->Deselect();
    EXPECT_EQ(25, caption->GetForegroundIndex());
    task->Enable();
    EXPECT_EQ(26, caption->GetForegroundIndex());

    // The tick: "done.bmp" on the caption's middle when the screen is done,
    // nothing else.
    const wxBitmap tick = GetBitmapStore()->GetPicture(NamedPicture::Done);
    ASSERT_FALSE(GetBitmapStore()->IsEmptyPicture(tick));
    // Paints the task on a white 40 by 30 bitmap, with the owner's done state set first.
    auto paintTask = [&](bool done) {
        owner.done = done;
        wxBitmap bitmap(40, 30);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CPaintContext paint(dc);
        task->Paint(&paint);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    // Finds the first differing pixel in row-major order and tells whether it lies at or below
    // top. It returns false when the images are equal, so a true result means the difference
    // begins no higher than the tick's top.
    auto differs = [](const wxImage& a, const wxImage& b, int top) {
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x)
                if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                    a.GetBlue(x, y) != b.GetBlue(x, y))
                    return y >= top;
        return false;
    };
    const wxImage notDone = paintTask(false);
    const wxImage done = paintTask(true);
    // The tick is centred on the caption: a caption of 19 and a tick of 13 give a top of 3. The
    // value is held at 0 when the tick is taller.
    const int tickTop = std::max(0, (caption->GetSize().y - tick.GetHeight()) / 2);
    EXPECT_TRUE(differs(notDone, done, tickTop)) << "the tick is drawn on the caption's middle";
    // Every red value of the not-done image is 255, so nothing is drawn on the white background
    // without the tick.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 30; ++y) EXPECT_EQ(255, notDone.GetRed(x, y)) << "nothing without the tick";

    // The active caption is filled with colour slot 0; a heading shows its
    // picture at the right.
    auto paintCaption = [&](bool active, bool heading) {
        owner.active = active;
        owner.heading = heading;
        wxBitmap bitmap(caption->GetClientSize().x, caption->GetClientSize().y);
        wxMemoryDC dc(bitmap);
        // A background no picture colour is likely to match.
        dc.SetBackground(wxBrush(wxColour(128, 0, 128)));
        dc.Clear();
        CPaintContext paint(dc);
        caption->Paint(&paint);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    ASSERT_GT(caption->GetClientSize().x, 30);
    const wxColour fill = ToWxColour(GetColour(0));
    const wxImage active = paintCaption(true, false);
    // Pixel (1, 1) of the active caption must have slot 0's colour, so the fill covers the
    // caption's corner.
    EXPECT_EQ(fill.Red(), active.GetRed(1, 1));
    EXPECT_EQ(fill.Green(), active.GetGreen(1, 1));
    EXPECT_EQ(fill.Blue(), active.GetBlue(1, 1));
    const wxImage plain = paintCaption(false, false);
    const wxImage heading = paintCaption(false, true);
    const int width = plain.GetWidth();
    const wxBitmap open = GetBitmapStore()->GetPicture(NamedPicture::OpenTask);
    bool pictureDrawn = false;
    // Scans a box ending 4 pixels from the right edge and starting 4 pixels down, sized to the
    // open-task picture. Any red or blue difference between the plain and heading images counts as
    // the picture being drawn.
    for (int x = width - open.GetWidth() - 4; x < width - 4; ++x)
        for (int y = 4; y < std::min(plain.GetHeight(), 4 + open.GetHeight()); ++y)
            pictureDrawn |= plain.GetRed(x, y) != heading.GetRed(x, y) || plain.GetBlue(x, y) != heading.GetBlue(x, y);
    EXPECT_TRUE(pictureDrawn);
}

TEST_F(TaskEntryTest, AnEntryThatFitsTheListRefusesToBecomeNarrower) {
    auto* task = MakeTask();
    ASSERT_NE(nullptr, task);
    // Width 200 fits the list. A request to 150 at the same place is ignored, a move with 150
    // keeps 200 at the new y, and a wider 230 is taken.
    const int height = task->GetSize().y;
    task->SetSize(0, 0, 200, height);
    ASSERT_EQ(200, task->GetSize().x);
    task->SetSize(0, 0, 150, height);
    EXPECT_EQ(wxRect(0, 0, 200, height), task->GetRect()) << "a request only to narrow is ignored";
    task->SetSize(0, 20, 150, height);
    EXPECT_EQ(wxRect(0, 20, 200, height), task->GetRect()) << "other requests keep the width";
    task->SetSize(0, 20, 230, height);
    EXPECT_EQ(230, task->GetSize().x);
    // Wider than the task list can show: any size is taken.
    task->SetSize(0, 20, MenuWidth() + 20, height);
    task->SetSize(0, 20, 100, height);
    EXPECT_EQ(100, task->GetSize().x);
}

TEST_F(TaskEntryTest, ASeparatorDrawsItsLineAndHasNoNameOrCaption) {
    context()->SetPosition(0, 0);
    auto* separator = dynamic_cast<WxControlSeparator*>(gui->CreateSeparator(&owner));
    // A separator has no caption, a row height of 0, lays out no children and has an empty name.
    ASSERT_NE(nullptr, separator);
    EXPECT_EQ(nullptr, separator->GetCaption());
    EXPECT_EQ(0, separator->GetRowHeight());
    EXPECT_FALSE(separator->LayoutChildren());
    EXPECT_EQ("", separator->GetName());
    const wxBitmap line = GetBitmapStore()->GetPicture(NamedPicture::MenuLine);
    // Its best size is the menu line picture's size.
    EXPECT_EQ(line.GetSize(), separator->GetBestSize());
}

// ---- Explanation window and pop-up window.

TEST_F(LayoutControlTest, TheExplanationWindowShowsItsTextAndClosesOnlyThroughItsView) {
    ShowAll();
    // Creating the note registers it as the note window; it starts hidden.
    auto* note = dynamic_cast<WxControlNote*>(gui->CreateNote(&owner));
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(note, GetNoteWindow());
    EXPECT_FALSE(note->IsShown());
    ASSERT_NE(nullptr, note->GetTextLabel());
    context()->SetParent(note);
    LayoutOwner moreOwner;
    // A child made inside the note becomes the note's more-information control.
    auto* more = new TestChild(&moreOwner, 120, 24);

    // Show after SetLabel lays out the text, and the pump lets the frame appear before its title
    // is read.
    note->SetLabel("Uw inkomen in 2008.");
    EXPECT_EQ("Uw inkomen in 2008.", note->GetLabel());
    note->Show();
    Pump(100);
    EXPECT_TRUE(note->IsShown());
    EXPECT_EQ("Toelichting", note->GetTitle());
    EXPECT_EQ(more, note->GetMoreInformation());

    // A long text wraps within the window and every line of it shows.
    note->SetLabel(
        "Uw inkomen is alles wat u in 2008 verdient met werk, een uitkering of een pensioen. Tel de bedragen bij "
        "elkaar.");
    note->Show();
    Pump(100);
    wxWindow* text = note->GetTextLabel()->GetWindow();
    const std::string wrapped = note->GetLabel();
    // The number of lines is the newline count plus 1. The text window must be at least that many
    // character heights tall, so no line is cut off.
    const int lines = 1 + static_cast<int>(std::count(wrapped.begin(), wrapped.end(), '\n'));
    EXPECT_GT(lines, 1) << wrapped;
    EXPECT_GE(text->GetSize().y, lines * text->GetCharHeight()) << "the last lines are cut off";

    // Wrapping breaks lines between words only.
    const auto flat = [](std::string shown) {
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        return shown;
    };
    // In screen reader mode the note appends a help sentence after two spaces. flat turns newlines
    // into spaces, so wrapping does not change the comparison.
    GetDisplaySettings().SetScreenReaderMode(true);
    note->SetLabel("Uw inkomen in 2008.");
    EXPECT_EQ("Uw inkomen in 2008.  Kies 'Help' of toets <F1> voor meer informatie.", flat(note->GetLabel()));
    GetDisplaySettings().SetScreenReaderMode(false);

    // A click on the close button is handed to the owner's OnClickedFocus rather than closing the
    // window.
    wxCommandEvent click(wxEVT_BUTTON, WxControlNote::kCloseId);
    click.SetEventObject(note->GetCloseButton());
    note->GetCloseButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
    // A system close is refused, yet it still records a second OnClickedFocus, and the note stays
    // registered.
    EXPECT_FALSE(note->Close(false)) << "the system close is vetoed";
    EXPECT_EQ(2, owner.Count("OnClickedFocus"));
    EXPECT_EQ(note, GetNoteWindow());
    // Only destroying it clears the registration, once the pump has run the destroy.
    note->WxControlBase::Destroy();
    Pump(50);
    EXPECT_EQ(nullptr, GetNoteWindow());
}

TEST_F(LayoutControlTest, APopupStandsOverTheMainWindowAndClosesWhenItsViewAgrees) {
    ShowAll();
    auto* popup = dynamic_cast<WxControlPopup*>(gui->CreatePopup(&owner, "Instellingen"));
    ASSERT_NE(nullptr, popup);
    // The pop-up becomes the top-level control, with the main window as its parent. Its width is
    // ContentWidth() plus ScaleLength(4), and its height is 1.3 times ExplanationHeight(),
    // truncated: 300 gives 390.
    EXPECT_EQ(popup, GetTopLevelControl());
    EXPECT_EQ(main, popup->GetParent());
    EXPECT_EQ("Instellingen", popup->wxFrame::GetTitle());
    EXPECT_EQ(ContentWidth() + ScaleLength(4), popup->GetSize().x);
    const int height = static_cast<int>(1.3 * ExplanationHeight());
    EXPECT_EQ(height, popup->GetSize().y);

    context()->SetParent(popup);
    auto* area = dynamic_cast<WxControlContent*>(gui->CreateContent(&screenOwner));
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(area, popup->GetContentArea());
    context()->SetParent(area);
    auto* screen = new TestChild(&screenOwner, 200, 100);
    // The pop-up lays out and shows its own content area. wxFrame::Show bypasses the control's
    // Show, and the pump lets placement settle before the screen rectangles are read.
    popup->LayoutChildren();
    popup->RefreshTree();
    popup->wxFrame::Show();
    Pump(200);
    const wxRect over = main->GetScreenRect();
    const wxRect frame = popup->GetScreenRect();
    EXPECT_TRUE(over.Contains(frame.GetTopLeft())) << "placed over the main window";
    EXPECT_TRUE(over.Contains(frame.GetBottomRight()));
    EXPECT_EQ(height, popup->GetSize().y) << "smaller content keeps the frame's height";

    // Content taller than the screen: the frame grows as far as the screen
    // allows, stays on it, and the rest of the content scrolls.
    screen->SetMinSize(wxSize(200, 2000));
    popup->RefreshTree();
    Pump(200);
    EXPECT_EQ(LargestClientSize(main).y, popup->GetClientSize().y);
    EXPECT_TRUE(WorkAreaOf(popup).Contains(popup->GetScreenRect())) << "on the screen";
    EXPECT_GT(area->GetVirtualSize().y, area->GetClientSize().y) << "the rest scrolls";

    // With canClose false the close is refused and the pop-up stays top-level. With it true the
    // close succeeds, and after the pump the main window is the top-level control again.
    owner.canClose = false;
    EXPECT_FALSE(popup->Close(false));
    EXPECT_EQ(popup, GetTopLevelControl());
    owner.canClose = true;
    EXPECT_TRUE(popup->Close(false));
    Pump(50);
    EXPECT_EQ(main, GetTopLevelControl());
}

}  // namespace
