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
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "form/form_environment.h"
#include "gui/button_kind.h"
#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/input_event.h"
#include "gui/wx/controls/control_arrow.h"
#include "gui/wx/controls/control_bitmap.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_line.h"
#include "gui/wx/controls/control_listbox.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/controls/focus.h"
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

// An owner view that records what its control asks.
class RecordingOwner : public CControlOwner {
public:
    // IsShown feeds both visibility answers, so setting `shown` to false makes the owner look
    // hidden; the click test uses this to check that Enter no longer reaches OnClickedFocus.
    bool IsShown() override { return shown; }
    bool IsShownAndEnabled() override { return shown && enabled; }
    void Enable() override {}
    void Disable() override {}
    std::string GetElementLabel() override { return std::string(); }
    std::string GetCaption() override { return caption; }
    // These two only append their names to `calls`, so a test can count them with Count and
    // nothing else changes.
    void MarkCaptionStale() override { calls.push_back("MarkCaptionStale"); }
    void RefreshCaption() override { calls.push_back("RefreshCaption"); }
    // The call is recorded before the test's hook runs, so the count already includes the current
    // click while the hook runs. The answer comes from `clickAnswer`, which the check-box test
    // turns off to see a refused click leave the box clear.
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
    // The key code is appended in decimal, so each code counts separately; in the radio test
    // GuiKeyDown arrives here as "ArrowMove:3".
    bool ArrowMove(int code) override {
        calls.push_back("ArrowMove:" + std::to_string(code));
        return true;
    }
    bool AllowsCommand(int) override { return true; }
    bool HandleFunctionKey(int, bool) override { return true; }
    bool PageMove(int) override { return true; }
    bool NotifyParent(int) override { return false; }
    // Characters come through as their code, so 'n' is counted as "NotifyParentKey:110".
    bool NotifyParentKey(int code) override {
        calls.push_back("NotifyParentKey:" + std::to_string(code));
        return true;
    }
    void ShowHelp() override {}
    void ShowInstruction() override {}
    bool CanClose() override { return true; }
    bool Stop() override { return true; }

    // Adds the bool result of each exact comparison, so only whole entries count: "ArrowMove"
    // alone matches none of the "ArrowMove:3" entries.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    // The defaults describe a visible, enabled owner that accepts every click; each test changes
    // only the fields it needs.
    bool shown = true;
    bool enabled = true;
    bool clickAnswer = true;
    bool forgotten = false;
    std::string caption;
    // Stays empty unless a test sets it; OnClickedFocus tests it before calling, so an empty hook
    // is skipped.
    std::function<void()> onClick;
    std::vector<std::string> calls;
};

// The parent every control of a test is made in: a panel of a frame.
class ParentPanel : public wxPanel, public WxControlBase {
public:
    // The panel is default-constructed first, WxControlBase is given this object, and only then
    // does Create make the native 600 by 400 child of the frame at its origin.
    explicit ParentPanel(wxWindow* frame) : WxControlBase(this, false) {
        Create(frame, GetId(), wxPoint(0, 0), wxSize(600, 400));
        SetBackgroundColour(*wxWHITE);
    }
};

class LabelControlTest : public ::testing::Test {
protected:
    // Each ASSERT returns from SetUp at once, so a failed step stops the later ones. The component
    // archives are opened before StartUp, and a failed StartUp prints GetLastError.
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("label-control");
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        gui = WxGuiSystem::Get();
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();

        // The frame is shown before the creation context gets the panel, so every control that a
        // gui Create call makes in a test is a child of this visible panel.
        frame = new wxFrame(nullptr, wxID_ANY, "Labels", wxPoint(0, 0), wxSize(640, 480));
        parent = new ParentPanel(frame);
        frame->Show();
        gui->GetCreationContext()->SetParent(parent);
        Pump(50);
    }

    // Clears the creation parent before the frame goes, so no control is made in a destroyed
    // panel. wxWidgets destroys a top-level window later, when idle, so the pump after Destroy
    // lets it go before the GUI system shuts down. Resetting the environment and display settings
    // keeps one test's state, such as screen-reader mode, out of the next.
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
        // The cast gives null both when the factory returned null and when it returned another
        // kind of control, so the caller's single null check covers both.
        auto* control = dynamic_cast<Control*>(made);
        if (!control) return nullptr;
        // Qualified so that the control's own Show runs and not wxWindow::Show; Move then places
        // the window in the parent's client coordinates.
        control->WxControlBase::Show();
        control->GetWindow()->Move(x, y);
        Pump(30);
        return control;
    }

    // A left click in the middle of the window, as the user makes it.
    void ClickOn(wxWindow* window) {
        // The pointer goes to the window's centre in screen coordinates: a 80 by 24 window whose
        // top-left is (100, 50) gets (140, 62). The pause between move and click lets hover state
        // settle, and the longer one after lets the click's handlers finish.
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        Pump(50);
        mouse.MouseClick();
        Pump(150);
    }

    // One `owner` serves every control a test makes, so its counts add up over all of them; the
    // stop and calculator buttons, for example, share it.
    WxGuiSystem* gui = nullptr;
    wxFrame* frame = nullptr;
    ParentPanel* parent = nullptr;
    RecordingOwner owner;

private:
    CTestVariables m_variables;
};

// ---- Labels.

TEST_F(LabelControlTest, ALabelShowsAmpersandsAndIgnoresItsOwnText) {
    // The test expects SetLabel to double each ampersand in the stored text so that the toolkit
    // shows it literally instead of as a mnemonic.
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
    // The test expects the wrap width to be ScaleColumns of the column count passed to
    // CreateLabel, here 20.
    auto* label = Shown<WxControlLabel>(gui->CreateLabel(&owner, 20, 0, 2));
    ASSERT_NE(nullptr, label);
    const int width = ScaleColumns(20);
    // The euro sign is one character of Windows-1252 and measured as shown.
    label->SetLabel(std::string("Het bedrag in \x80 dat u over de hele periode van het jaar heeft ontvangen"));
    const wxString shown = label->GetLabelText();
    EXPECT_NE(wxNOT_FOUND, shown.Find('\n')) << shown;
    EXPECT_NE(wxNOT_FOUND, shown.Find(wxUniChar(0x20AC)));
    EXPECT_EQ(wxNOT_FOUND, shown.Find("...")) << "every word fits its line";
    // Each wrapped line is measured with the label's own font on a DC of the label, the same
    // measure the wrapping should use.
    wxClientDC dc(label);
    dc.SetFont(label->GetFont());
    for (const wxString& line : wxSplit(shown, '\n', 0)) EXPECT_LE(dc.GetTextExtent(line).x, width) << line;

    // One word wider than the column cannot be wrapped, so the test expects it cut to a text that
    // ends in "..." and still fits.
    label->SetLabel(std::string("Arbeidsongeschiktheidsverzekeringsmaatschappijen"));
    const wxString cut = label->GetLabelText();
    EXPECT_TRUE(cut.EndsWith("...")) << cut;
    EXPECT_LE(dc.GetTextExtent(cut).x, width);
}

TEST_F(LabelControlTest, FontKindsGiveFontsAndColours) {
    // The last argument of CreateLabel picks the kind: the test expects 0 to give the large font,
    // label value 0 and no stretching, and 1 to give the bold font, label value 512, stretching
    // and foreground index 21.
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
    // Null together with a last error of 0 means these kinds have no control by design; it is not
    // a failure.
    EXPECT_EQ(nullptr, gui->CreateButton(&owner, ButtonKindNoControl, "x"));
    EXPECT_EQ(nullptr, gui->CreateButton(&owner, ButtonKindToggle, "x"));
    EXPECT_EQ(0, gui->GetLastError());
}

TEST_F(LabelControlTest, AButtonGetsItsFacesToolTipAndName) {
    // The face is the larger of text and picture in each direction plus 4: text 60 by 15 with a 16
    // by 16 picture gives 64 by 20.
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
    // The window name is the caption followed by " knop".
    EXPECT_EQ("Akkoord knop", button->GetName());
    // The messages are loaded: the tool tip is message 2501's text.
    ASSERT_NE(nullptr, button->GetToolTip());
    EXPECT_EQ(ToWxString(NumberedMessageText(2501)), button->GetToolTip()->GetTip());
}

TEST_F(LabelControlTest, ScreenReaderButtonsHaveOnlyTheNormalFace) {
    // Set before the button is made, since faces are built then; TearDown resets it for the next
    // test.
    GetDisplaySettings().SetScreenReaderMode(true);
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindNext, "Volgende"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Volgende"));
    // A width above 1 tells a real face apart from the 1-pixel face of a button without a picture,
    // as checked below.
    EXPECT_TRUE(button->GetBitmapLabel().GetWidth() > 1);
    EXPECT_FALSE(button->HasHoverFaces());
    EXPECT_FALSE(button->GetBitmapPressed().IsOk());
}

TEST_F(LabelControlTest, AButtonWithoutPictureIsFacelessAndTakesItsCaptionAsToolTip) {
    // For this kind the test expects no picture: a 1-pixel face, no hover faces, and the caption
    // itself as tool tip.
    auto* button = Shown<WxControlButton>(gui->CreateButton(&owner, 77, "Verder"));
    ASSERT_NE(nullptr, button);
    button->SetLabel(std::string("Verder"));
    EXPECT_EQ(1, button->GetBitmapLabel().GetWidth());
    EXPECT_FALSE(button->HasHoverFaces());
    ASSERT_NE(nullptr, button->GetToolTip());
    EXPECT_EQ("Verder", button->GetToolTip()->GetTip());

    // Made with an empty caption; the tool tip is built later from the label, set in quotes after
    // "Open ".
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
    // The hook samples the busy state while the owner is handling the click, so the test can see
    // that the busy cursor is on during the handling and off after it.
    owner.onClick = [&] {
        busyInside = gui->IsBusy();
    };
    ClickOn(button);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(gui->IsBusy()) << "the busy cursor comes off";

    // Enter clicks the button and is consumed (not skipped); any other character is skipped so
    // that it travels on.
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

TEST_F(LabelControlTest, AClickedButtonShowsNoFocusFrameWhileTheFocusIsElsewhere) {
    // The 140-pixel gap between the two keeps a click on one off the other.
    auto* stop = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindStop, "Stoppen"), 10, 10);
    auto* calculator = Shown<WxControlButton>(gui->CreateButton(&owner, ButtonKindCalculator, "Rekenmachine"), 150, 10);
    ASSERT_TRUE(stop && calculator);
    stop->SetLabel(std::string("Stoppen"));
    calculator->SetLabel(std::string("Rekenmachine"));
    // The focus frame shows while the button is the program's focus.
    ASSERT_TRUE(SetFocusControl(stop, true));
    Pump(50);
    EXPECT_FALSE(stop->GetBitmapFocus().IsSameAs(stop->GetBitmapLabel()));
    // A click does not take the program's focus to the tool-bar button,
    // though the toolkit gives it the native focus: it shows its plain face,
    // under the pointer and after the pointer has gone.
    ClickOn(calculator);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
    ASSERT_EQ(static_cast<CControl*>(stop), GetFocusControl());
    EXPECT_TRUE(calculator->GetBitmapFocus().IsSameAs(calculator->GetBitmapLabel()));
    // Moving the pointer to 20 pixels inside the frame's bottom-right corner takes it off the
    // calculator, ending its hover state before the faces are checked again.
    wxUIActionSimulator().MouseMove(frame->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
    Pump(100);
    EXPECT_TRUE(calculator->GetBitmapFocus().IsSameAs(calculator->GetBitmapLabel()));
    EXPECT_FALSE(stop->GetBitmapFocus().IsSameAs(stop->GetBitmapLabel()));
    // Leaving the program's focus takes the frame along.
    ASSERT_TRUE(SetFocusControl(calculator, true));
    Pump(50);
    EXPECT_TRUE(stop->GetBitmapFocus().IsSameAs(stop->GetBitmapLabel()));
    EXPECT_FALSE(calculator->GetBitmapFocus().IsSameAs(calculator->GetBitmapLabel()));
}

// ---- Check boxes and radio buttons.

TEST_F(LabelControlTest, ACheckBoxClickReachesTheOwnerAndARefusalClearsIt) {
    auto* box = Shown<WxControlCheckbox>(gui->CreateCheckbox(&owner, 30));
    ASSERT_NE(nullptr, box);
    box->SetLabel(std::string("Ik & mijn partner"));
    EXPECT_EQ("Ik & mijn partner", box->GetLabelText()) << "the ampersand shows itself";
    // Sizing to the best size keeps the click in the centre on the box itself and not on empty
    // space.
    box->SetSize(box->GetBestSize());
    Pump(30);

    ClickOn(box);
    EXPECT_EQ(1, owner.Count("OnClickedFocus"));
    EXPECT_TRUE(box->GetValue());

    // From here the owner refuses every click; whichever way the toolkit toggles, the test expects
    // the box to end clear after both clicks.
    owner.clickAnswer = false;
    ClickOn(box);
    ClickOn(box);
    EXPECT_EQ(3, owner.Count("OnClickedFocus"));
    EXPECT_FALSE(box->GetValue()) << "a refused click leaves the box clear";
    // Select and Deselect set the value from the program's side, whatever the owner would answer
    // to a click.
    box->Select();
    EXPECT_TRUE(box->GetValue());
    box->Deselect();
    EXPECT_FALSE(box->GetValue());
}

class RadioGroupTest : public LabelControlTest {
protected:
    // The base SetUp's ASSERTs return only from that function, so HasFatalFailure stops this one
    // too. A nested panel holds the two options as a group, and each has its own owner so that
    // their counts stay apart.
    void SetUp() override {
        LabelControlTest::SetUp();
        if (HasFatalFailure()) return;
        group = new ParentPanel(parent);
        group->SetSize(300, 100);
        gui->GetCreationContext()->SetParent(group);
        first = Shown<WxControlRadio>(gui->CreateRadio(&firstOwner, 20), 0, 0);
        second = Shown<WxControlRadio>(gui->CreateRadio(&secondOwner, 20), 0, 40);
        ASSERT_TRUE(first && second);
        first->SetLabel(std::string("Ja"));
        second->SetLabel(std::string("Nee"));
        Pump(30);
    }

    ParentPanel* group = nullptr;
    RecordingOwner firstOwner, secondOwner;
    WxControlRadio* first = nullptr;
    WxControlRadio* second = nullptr;
};

TEST_F(RadioGroupTest, ClickingAnOptionSwitchesOffTheOneThatWasOn) {
    // Neither option is set when made; the first click must turn it on.
    EXPECT_FALSE(first->GetValue()) << "no option is on before the program says so";
    ClickOn(first);
    EXPECT_EQ(1, firstOwner.Count("OnClickedFocus"));
    EXPECT_TRUE(first->IsSelected());

    ClickOn(second);
    EXPECT_EQ(1, secondOwner.Count("OnClickedFocus"));
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(first->GetValue());

    // The option that is on already: nothing happens.
    ClickOn(second);
    EXPECT_EQ(1, secondOwner.Count("OnClickedFocus"));

    // Delete clears the option and activates its view; arrows move in the
    // group and go no further (the toolkit would move the focus as well),
    // characters go to the parent.
    CPlainInputEvent del(GuiKeyDelete);
    second->OnChar(del);
    EXPECT_FALSE(second->IsSelected());
    EXPECT_FALSE(second->GetValue());
    EXPECT_EQ(1, secondOwner.Count("OnActivate"));
    EXPECT_TRUE(del.IsSkipped());
    // Down is consumed after one ArrowMove; 'n' goes to the parent as key 110.
    CPlainInputEvent down(GuiKeyDown), letter('n');
    second->OnChar(down);
    second->OnChar(letter);
    EXPECT_EQ(1, secondOwner.Count("ArrowMove:3"));
    EXPECT_FALSE(down.IsSkipped());
    EXPECT_EQ(1, secondOwner.Count("NotifyParentKey:110"));
}

TEST_F(RadioGroupTest, TheSelectedByteWinsOverTheToolkitWhileAnotherOptionIsHandled) {
    // The hook plays the toolkit selecting the first option on its own, value and event together,
    // during the second option's click, then asks for the focus on the second.
    bool focusAnswer = false;
    // While the second option's click runs, the toolkit selects the first
    // one on its own and the view moves the focus to the second.
    secondOwner.onClick = [&] {
        first->SetValue(true);
        wxCommandEvent stray(wxEVT_RADIOBUTTON, first->GetId());
        stray.SetEventObject(first);
        stray.SetInt(1);
        first->ProcessWindowEvent(stray);
        // The cast picks CControl's SetFocus, not wxWindow's, so the answer is the program's focus
        // result.
        focusAnswer = static_cast<CControl*>(second)->SetFocus();
    };
    ClickOn(second);
    EXPECT_EQ(1, secondOwner.Count("OnClickedFocus"));
    EXPECT_EQ(0, firstOwner.Count("OnClickedFocus")) << "the stray selection reached no owner";
    EXPECT_FALSE(first->GetValue()) << "put back to its selected byte";
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    EXPECT_TRUE(focusAnswer);

    // Committing makes the option current without the native focus.
    EXPECT_TRUE(first->Commit());
    EXPECT_EQ(first, dynamic_cast<WxControlRadio*>(GetFocusControl()));
}

// ---- List boxes.

TEST_F(LabelControlTest, AListShowsOptionsWithoutMnemonicsAndHandsTheChoiceToTheOption) {
    // With the list as the creation parent, CreateListOption adds each option to the list; indexes
    // follow creation order, 0 then 1.
    auto* list = Shown<WxControlListbox>(gui->CreateListbox(&owner, 0));
    ASSERT_NE(nullptr, list);
    gui->GetCreationContext()->SetParent(list);
    RecordingOwner yesOwner, noOwner;
    auto* yes = dynamic_cast<CListOption*>(gui->CreateListOption(&yesOwner, "&Ja"));
    auto* no = dynamic_cast<CListOption*>(gui->CreateListOption(&noOwner, "Nee"));
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(0, yes->GetIndex());
    EXPECT_EQ(1, no->GetIndex());
    // The test expects a mnemonic ampersand and everything from the tab on to be dropped, and a
    // lone ampersand to vanish, leaving two spaces in "Nee  nooit".
    yes->SetLabel("Ja, &zeker\tCtrl+J");
    no->SetLabel("Nee & nooit");
    EXPECT_EQ("Ja, zeker", list->GetString(0));
    EXPECT_EQ("Nee  nooit", list->GetString(1));
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    const int widest = std::max(dc.GetTextExtent("Ja, zeker").x, dc.GetTextExtent("Nee  nooit").x);
    // The minimum width is the widest shown option plus 25 pixels.
    EXPECT_EQ(widest + 25, list->GetMinSize().x);

    no->Select();
    EXPECT_EQ(1, list->GetSelection());
    EXPECT_EQ(no, list->GetSelectedOption());
    no->Deselect();
    EXPECT_EQ(wxNOT_FOUND, list->GetSelection());
    EXPECT_EQ(nullptr, list->GetSelectedOption());

    // The user's choice goes to the chosen option's owner.
    list->SetSelection(0);
    wxCommandEvent choice(wxEVT_CHOICE, list->GetId());
    choice.SetEventObject(list);
    choice.SetInt(0);
    list->ProcessWindowEvent(choice);
    EXPECT_EQ(1, yesOwner.Count("OnClickedFocus"));
    EXPECT_EQ(0, noOwner.Count("OnClickedFocus"));

    // An option that went leaves no dangling entry behind.
    yes->Destroy();
    EXPECT_EQ(nullptr, list->GetSelectedOption());
    list->ProcessWindowEvent(choice);
    EXPECT_EQ(1, yesOwner.Count("OnClickedFocus"));

    // Outside a list an option cannot be made.
    gui->GetCreationContext()->SetParent(parent);
    EXPECT_EQ(nullptr, gui->CreateListOption(&yesOwner, "Los"));
    EXPECT_NE(0, gui->GetLastError());
    // Options have no window: their views destroy them, here the test.
    no->Destroy();
}

// ---- Lines, arrows and bitmaps.

// Paints the control onto a white bitmap of its size.
wxImage Painted(CControl* control, wxSize size) {
    // Both sides are at least 1 so that a zero size still gives a valid bitmap. The bitmap is
    // taken out of the memory DC before the conversion, since it cannot be used while selected
    // into the DC.
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y));
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CPaintContext context(dc);
    control->Paint(&context);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Whether the pixel has the line colour (end points are blended: test
// points inside a stroke).
bool IsLineColour(const wxImage& image, int x, int y) {
    // Compares red, green and blue exactly with colour table entry 19 and ignores alpha; blended
    // pixels therefore fail, which is why callers test pixels inside a stroke.
    const wxColour line = ToWxColour(GetColour(19));
    return image.GetRed(x, y) == line.Red() && image.GetGreen(x, y) == line.Green() &&
           image.GetBlue(x, y) == line.Blue();
}

TEST_F(LabelControlTest, SumAndVerticalLinesDrawTheirShapes) {
    // The test expects the sum line to be 9 * ScaleLength(8) + 7 wide and 5 high: with
    // ScaleLength(8) at 8 that is 79 by 5.
    auto* sum = Shown<WxControlLine>(gui->CreateLine(&owner, 99, true, 2));
    auto* rule = Shown<WxControlLine>(gui->CreateLine(&owner, 0, false, 0));
    ASSERT_TRUE(sum && rule);
    const int width = 9 * ScaleLength(8) + 7;
    EXPECT_EQ(wxSize(width, 5), sum->GetSize());
    ASSERT_NE(nullptr, sum->GetToolTip());
    EXPECT_EQ("Optellijn +", sum->GetToolTip()->GetTip());
    EXPECT_EQ("Vertikale lijn", rule->GetToolTip()->GetTip());
    EXPECT_FALSE(sum->Expands());
    EXPECT_TRUE(rule->Expands());

    // With a width of 79 the probes are x 76 on row 1 (upright), x 77 on row 2 (bar) and x 73 on
    // row 2 (gap); x 5 on row 2 is the rule itself.
    const wxImage plus = Painted(sum, sum->GetSize());
    EXPECT_TRUE(IsLineColour(plus, 5, 2)) << "the rule";
    EXPECT_TRUE(IsLineColour(plus, width - 3, 1)) << "the plus's upright stroke";
    EXPECT_TRUE(IsLineColour(plus, width - 2, 2)) << "the plus's bar";
    EXPECT_FALSE(IsLineColour(plus, width - 6, 2)) << "the gap before the operator";
    // Refresh and Update make the window paint itself too, not only through Painted.
    sum->Refresh();
    sum->Update();
}

TEST_F(LabelControlTest, AnArrowTakesItsPlaceAndDrawsOnlyWhenAsked) {
    // As the test's numbers show, the first argument is the row and the second the column: the
    // arrow starts at ScaleColumns(2) across and ScaleRows(1) + 5 down.
    gui->GetCreationContext()->SetPosition(1, 2);
    auto* arrow = dynamic_cast<WxControlArrow*>(gui->CreateArrow(&owner, 40, 6, false));
    auto* silent = dynamic_cast<WxControlArrow*>(gui->CreateArrow(&owner, 40, 6, true));
    ASSERT_TRUE(arrow && silent);
    const int startX = ScaleColumns(2), startY = ScaleRows(1) + 5;
    // Worked through: if ScaleColumns(n) is 8n and ScaleRows(n) is 20n with a 16-pixel picture,
    // the start is (16, 25), the width 320 - 16 - 3 = 301 and the height 120 + 8 - 25 - 1 = 102.
    EXPECT_EQ(ScaleColumns(40) - startX - 3, arrow->GetArrowWidth());
    const wxBitmap picture = gui->GetBitmaps().GetPicture(NamedPicture::ArrowLeft);
    EXPECT_EQ(ScaleRows(6) + picture.GetHeight() / 2 - startY - 1, arrow->GetArrowHeight());
    arrow->WxControlBase::Show();
    silent->WxControlBase::Show();
    // Called after both arrows are shown; it moves them to the computed start and size.
    WxControlArrow::RepositionAll();
    EXPECT_EQ(wxPoint(startX, startY), arrow->GetPosition());
    EXPECT_EQ(wxSize(arrow->GetArrowWidth(), arrow->GetArrowHeight()), arrow->GetSize());
    Pump(50);

    const wxSize size = arrow->GetSize();
    const wxImage drawn = Painted(arrow, size);
    EXPECT_TRUE(IsLineColour(drawn, 0, 3)) << "the stroke down from the start";
    // The horizontal stroke lies half the picture's height plus 2 above the bottom edge; the
    // silent arrow, made with the last argument true, must leave both probes white.
    const int bottom = size.y - (picture.GetHeight() / 2 + 2);
    EXPECT_TRUE(IsLineColour(drawn, size.x / 2, bottom)) << "the stroke across";
    const wxImage blank = Painted(silent, size);
    EXPECT_FALSE(IsLineColour(blank, 0, 3));
    EXPECT_FALSE(IsLineColour(blank, size.x / 2, bottom));
}

TEST_F(LabelControlTest, ABitmapShowsItsPictureAndAMissingOneGetsNoWindow) {
    // The owner's caption names the picture file; the window takes the picture's size and the
    // caption as its name, and a file that does not exist gives no control.
    owner.caption = "okay.bmp";
    auto* bitmap = Shown<WxControlBitmap>(gui->CreateBitmap(&owner));
    ASSERT_NE(nullptr, bitmap);
    const wxBitmap picture = bitmap->GetBitmap();
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), bitmap->GetSize());
    EXPECT_EQ("okay.bmp", bitmap->GetName());
    bitmap->Refresh();
    bitmap->Update();

    RecordingOwner missing;
    missing.caption = "bestaatniet.bmp";
    EXPECT_EQ(nullptr, gui->CreateBitmap(&missing));
}

}  // namespace
