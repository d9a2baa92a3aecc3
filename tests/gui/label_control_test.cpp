// Labels, buttons, check boxes, radio buttons, list boxes, lines, arrows and
// bitmaps on real windows, with the product's component files: texts as
// shown, faces and tool tips, and clicks reaching the owner view.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "form/form_environment.h"
#include "gui/button_kind.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/input_event.h"
#include "gui/wx/bitmap_store.h"
#include "gui/wx/control_button.h"
#include "gui/wx/control_label.h"
#include "gui/wx/font_set.h"
#include "gui/wx/wx_gui_system.h"
#include "gui/wx/wx_text.h"
#include "gui_test_support.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

void Pump(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// An owner view that records what its control asks.
class RecordingOwner : public CControlOwner {
public:
    bool IsShown() override { return shown; }
    bool IsShownAndEnabled() override { return shown && enabled; }
    void Enable() override {}
    void Disable() override {}
    std::string GetElementLabel() override { return std::string(); }
    std::string GetCaption() override { return caption; }
    void MarkCaptionStale() override { calls.push_back("MarkCaptionStale"); }
    void RefreshCaption() override { calls.push_back("RefreshCaption"); }
    bool OnClickedFocus() override {
        calls.push_back("OnClickedFocus");
        if (onClick) onClick();
        return clickAnswer;
    }
    bool OnActivate() override {
        calls.push_back("OnActivate");
        return true;
    }
    bool ConfirmLeave() override { return true; }
    bool CommitValue() override { return true; }
    bool CheckText(const std::string&, bool) override { return true; }
    void ShowFormatted(std::string&) override {}
    void ToStoredText(std::string&) override {}
    void ForgetControl() override { forgotten = true; }
    bool TabMove(bool) override { return true; }
    bool SwitchPane(bool) override { return true; }
    bool ArrowMove(int code) override {
        calls.push_back("ArrowMove:" + std::to_string(code));
        return true;
    }
    bool AllowsCommand(int) override { return true; }
    bool HandleFunctionKey(int, bool) override { return true; }
    bool PageMove(int) override { return true; }
    bool NotifyParent(int) override { return false; }
    bool NotifyParentKey(int code) override {
        calls.push_back("NotifyParentKey:" + std::to_string(code));
        return true;
    }
    void ShowHelp() override {}
    void ShowInstruction() override {}
    bool CanClose() override { return true; }
    bool Stop() override { return true; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    bool shown = true;
    bool enabled = true;
    bool clickAnswer = true;
    bool forgotten = false;
    std::string caption;
    std::function<void()> onClick;
    std::vector<std::string> calls;
};

// The parent every control of a test is made in: a panel of a frame.
class ParentPanel : public wxPanel, public WxControlBase {
public:
    explicit ParentPanel(wxWindow* frame) : WxControlBase(this, false) {
        Create(frame, GetId(), wxPoint(0, 0), wxSize(600, 400));
        SetBackgroundColour(*wxWHITE);
    }
};

class LabelControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("label-control");
        m_variables.SetHome(scratch + "home");
        m_variables.Set("QV_SCREEN_READER", "0");
        m_variables.Set("QV_HIGH_CONTRAST", "0");
        const std::string program = scratch + "program/";
        fs::create_directories(program);
        for (const char* name : {"qv2008.mld", "qv2008.scr", "qv2008.pfr", "qv2008.top", "qv2008.efr", "qv2008.gui",
                                 "qv2008.htb", "qv2008.bdr", "qv2008d", "qv2008d.cfg", "qv2008d.cer"})
            fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, program + name);
        ResetEnvironmentForTesting();
        ResetMessageQueue();
        ResetDisplaySettingsForTesting();
        SetEnvironmentFactory(CreateFormEnvironment);
        CreateGuiSystem();
        gui = WxGuiSystem::Get();
        ASSERT_TRUE(StartEnvironment(program));
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();

        frame = new wxFrame(nullptr, wxID_ANY, "Labels", wxPoint(0, 0), wxSize(640, 480));
        parent = new ParentPanel(frame);
        frame->Show();
        gui->GetCreationContext()->SetParent(parent);
        Pump(50);
    }

    void TearDown() override {
        gui->GetCreationContext()->SetParent(nullptr);
        if (frame) frame->Destroy();
        Pump(50);
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    // The control made by `make`, shown at the position given.
    template <typename Control>
    Control* Shown(CControl* made, int x = 10, int y = 10) {
        auto* control = dynamic_cast<Control*>(made);
        if (!control) return nullptr;
        control->WxControlBase::Show();
        control->GetWindow()->Move(x, y);
        Pump(30);
        return control;
    }

    // A left click in the middle of the window, as the user makes it.
    void ClickOn(wxWindow* window) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        Pump(50);
        mouse.MouseClick();
        Pump(150);
    }

    WxGuiSystem* gui = nullptr;
    wxFrame* frame = nullptr;
    ParentPanel* parent = nullptr;
    RecordingOwner owner;

private:
    CTestVariables m_variables;
};

// ---- Labels.

TEST_F(LabelControlTest, ALabelShowsAmpersandsAndIgnoresItsOwnText) {
    auto* label = Shown<WxControlLabel>(gui->CreateLabel(&owner, 0, 0, 2));
    ASSERT_NE(nullptr, label);
    label->SetLabel(std::string("Kosten & baten"));
    EXPECT_EQ("Kosten && baten", label->GetText());
    EXPECT_EQ("Kosten & baten", label->GetLabelText()) << "shown as itself, no mnemonic";

    // The same text again changes nothing, not even a label set meanwhile.
    label->wxStaticText::SetLabel("anders");
    label->SetLabel(std::string("Kosten & baten"));
    EXPECT_EQ("anders", label->GetLabelText());
    label->SetLabel(std::string());
    EXPECT_EQ("anders", label->GetLabelText()) << "an empty text is ignored";
}

TEST_F(LabelControlTest, ALabelWrapsToItsColumnsAndCutsAWordThatDoesNotFit) {
    auto* label = Shown<WxControlLabel>(gui->CreateLabel(&owner, 20, 0, 2));
    ASSERT_NE(nullptr, label);
    const int width = ScaleColumns(20);
    // The euro sign is one character of Windows-1252 and measured as shown.
    label->SetLabel(std::string("Het bedrag in \x80 dat u over de hele periode van het jaar heeft ontvangen"));
    const wxString shown = label->GetLabelText();
    EXPECT_NE(wxNOT_FOUND, shown.Find('\n')) << shown;
    EXPECT_NE(wxNOT_FOUND, shown.Find(wxUniChar(0x20AC)));
    EXPECT_EQ(wxNOT_FOUND, shown.Find("...")) << "every word fits its line";
    wxClientDC dc(label);
    dc.SetFont(label->GetFont());
    for (const wxString& line : wxSplit(shown, '\n', 0)) EXPECT_LE(dc.GetTextExtent(line).x, width) << line;

    label->SetLabel(std::string("Arbeidsongeschiktheidsverzekeringsmaatschappijen"));
    const wxString cut = label->GetLabelText();
    EXPECT_TRUE(cut.EndsWith("...")) << cut;
    EXPECT_LE(dc.GetTextExtent(cut).x, width);
}

TEST_F(LabelControlTest, FontKindsGiveFontsAndColours) {
    auto* heading = Shown<WxControlLabel>(gui->CreateLabel(&owner, 10, 0, 0));
    auto* bar = Shown<WxControlLabel>(gui->CreateLabel(&owner, 10, 1, 1));
    ASSERT_TRUE(heading && bar);
    const CFontSet& fonts = gui->GetFonts();
    EXPECT_EQ(fonts.Get(FontKind::Large).GetPointSize(), heading->GetFont().GetPointSize());
    EXPECT_EQ(0, heading->GetLabelValue());
    EXPECT_FALSE(heading->StretchesInLine());
    EXPECT_EQ(fonts.Get(FontKind::Bold).GetWeight(), bar->GetFont().GetWeight());
    EXPECT_EQ(512, bar->GetLabelValue());
    EXPECT_TRUE(bar->StretchesInLine());
    EXPECT_EQ(21, bar->GetForegroundIndex());

    // A label that stretches in its line keeps the width it has.
    bar->SetSize(200, 20);
    bar->SetSize(50, 20);
    EXPECT_EQ(200, bar->GetSize().x);
    heading->SetSize(200, 30);
    heading->SetSize(50, 30);
    EXPECT_EQ(50, heading->GetSize().x);
}

// ---- Buttons.

TEST_F(LabelControlTest, ButtonKindsWithoutControlAnswerNull) {
    EXPECT_EQ(nullptr, gui->CreateButton(&owner, ButtonKindNoControl, "x"));
    EXPECT_EQ(nullptr, gui->CreateButton(&owner, ButtonKindToggle, "x"));
    EXPECT_EQ(0, gui->GetLastError());
}

TEST_F(LabelControlTest, AButtonGetsItsFacesToolTipAndName) {
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindConfirm, "Akkoord"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Akkoord"));
    const wxBitmap picture = button->KindPicture();
    ASSERT_TRUE(picture.IsOk());
    const wxBitmap face = button->GetBitmapLabel();
    wxClientDC dc(button);
    dc.SetFont(button->GetFont());
    const wxSize text = dc.GetTextExtent("Akkoord");
    EXPECT_EQ(std::max(text.x, picture.GetWidth()) + 4, face.GetWidth());
    EXPECT_EQ(std::max(text.y, picture.GetHeight()) + 4, face.GetHeight());
    EXPECT_TRUE(button->HasHoverFaces());
    EXPECT_TRUE(button->GetBitmapPressed().IsOk());
    EXPECT_TRUE(button->GetBitmapFocus().IsOk());
    EXPECT_EQ("Akkoord knop", button->GetName());
    // The messages are loaded: the tool tip is message 2501's text.
    ASSERT_NE(nullptr, button->GetToolTip());
    EXPECT_EQ(ToWxString(NumberedMessageText(2501)), button->GetToolTip()->GetTip());
}

TEST_F(LabelControlTest, ScreenReaderButtonsHaveOnlyTheNormalFace) {
    GetDisplaySettings().SetScreenReaderMode(true);
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindNext, "Volgende"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Volgende"));
    EXPECT_TRUE(button->GetBitmapLabel().GetWidth() > 1);
    EXPECT_FALSE(button->HasHoverFaces());
    EXPECT_FALSE(button->GetBitmapPressed().IsOk());
}

TEST_F(LabelControlTest, AButtonWithoutPictureIsFacelessAndTakesItsCaptionAsToolTip) {
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, 77, "Verder"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Verder"));
    EXPECT_EQ(1, button->GetBitmapLabel().GetWidth());
    EXPECT_FALSE(button->HasHoverFaces());
    ASSERT_NE(nullptr, button->GetToolTip());
    EXPECT_EQ("Verder", button->GetToolTip()->GetTip());

    auto* named = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindOpenNamed, ""));
    ASSERT_NE(nullptr, named);
    named->SetLabel(std::string("Kinderen"));
    EXPECT_EQ("Open \"Kinderen\"", named->GetToolTip()->GetTip());
    EXPECT_EQ(named->GetBitmapLabel().GetSize(), named->GetSize()) << "sized to its face";
}

TEST_F(LabelControlTest, ClickAndEnterReachTheOwnerWithTheBusyCursor) {
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindCancel, "Annuleren"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Annuleren"));
    bool busyInside = false;
    owner.onClick = [&] {
        busyInside = gui->IsBusy();
    };
    ClickOn(button);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(gui->IsBusy()) << "the busy cursor comes off";

    CPlainInputEvent enter(GuiKeyReturn);
    button->OnChar(enter);
    EXPECT_EQ(2, owner.Count("OnClickedFocus"));
    EXPECT_FALSE(enter.IsSkipped());
    CPlainInputEvent letter('a');
    button->OnChar(letter);
    EXPECT_TRUE(letter.IsSkipped());

    // A hidden owner gets no click.
    owner.shown = false;
    CPlainInputEvent again(GuiKeyReturn);
    button->OnChar(again);
    EXPECT_EQ(2, owner.Count("OnClickedFocus"));
}

}  // namespace
