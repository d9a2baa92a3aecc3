/*
 * Tests the fake GUI system that stands in for a toolkit. The fake logs each call, keeps every
 * control it makes together with the creation context current at that moment, tracks a last-error
 * code, and can be scripted to fail creations or start-up and to answer message boxes. Several
 * tests reach it only indirectly, through the GUI and display-settings links and the message
 * presenter, which exist only while a fake is alive. Queued messages live outside the fake, so the
 * fixture drains them before and after each test so that one test's messages never reach the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/doc/display_settings_link.h"
#include "core/env/gui_link.h"
#include "core/text/message_queue.h"
#include "gui/creation_context.h"
#include "gui/deferred_messages.h"
#include "gui/display_settings.h"
#include "gui/gui_message_presenter.h"
#include "support/fake_gui_system.h"
#include "support/queued_messages.h"

namespace {

class FakeGuiSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMessages(); }
    void TearDown() override { ClearMessages(); }
    FakeGuiSystem gui;
};

TEST_F(FakeGuiSystemTest, EveryOperationClearsTheLastErrorButThree) {
    std::string text = "een tekst";
    // Each entry pairs a name, used only to label a failure, with a call; the loop below sets
    // error 5 before each call, so a call that leaves the error alone fails under its own name.
    const std::pair<const char*, std::function<void()>> clearing[] =
        {
            {"CreateLabel",
             [&] {
        gui.CreateLabel(nullptr, 10, 0, 0);
             }},
            {"CreateNullControl",
             [&] {
        gui.CreateNullControl();
             }},
                                                        {"GetEuroSign",
                                                         [&] {
        gui.GetEuroSign();
                                                         }},
        {"GetCreationContext",
         [&] {
        gui.GetCreationContext();
         }},
        {"GetMainWindow",
         [&] {
        gui.GetMainWindow();
         }},
        {"ClearErrorOnly",
         [&] {
        gui.ClearErrorOnly();
         }},
        {"SetBusy",
         [&] {
        gui.SetBusy(nullptr, false);
         }},
        {"EndPrintPage",
         [&] {
        gui.EndPrintPage();
         }},
        {"NewPrintPage",
         [&] {
        gui.NewPrintPage();
         }},
        {"StartPrintDocument",
         [&] {
        gui.StartPrintDocument();
         }},
        {"GetKeyModifiers",
         [&] {
        gui.GetKeyModifiers();
         }},
        {"SetColour",
         [&] {
        gui.SetColour(9, 1, 2, 3);
         }},
        {"IsScalingOn",
         [&] {
        gui.IsScalingOn();
         }},
        {"SetToolTipsOn",
         [&] {
        gui.SetToolTipsOn(true);
         }},
        {"FilterCharacters",
         [&] {
        gui.FilterCharacters(text, false);
         }},
        {"RunTool",
         [&] {
        gui.RunTool(7, "");
         }},
        {"GetVersionText",
         [&] {
        gui.GetVersionText();
         }},
        {"TraceMessage",
         [&] {
        gui.TraceMessage("a", "b", "c");
         }},
        };
    for (const auto& [name, operation] : clearing) {
        gui.SetLastError(5);
        operation();
        EXPECT_EQ(GuiErrorNone, gui.GetLastError()) << name;
    }

    // These three calls read state without resetting the error, so the 5 set here must survive all
    // of them.
    gui.SetLastError(5);
    gui.IsBusy();
    gui.GetLastError();
    gui.ShortenText(text, 1);
    EXPECT_EQ(5, gui.GetLastError());

    // The print-item hook sets an error of its own rather than clearing it.
    gui.PrintItemHook();
    EXPECT_EQ(GuiErrorPrintItem, gui.GetLastError());
}

TEST_F(FakeGuiSystemTest, ControlsRecordHowTheyWereMadeAndWhatWasDoneToThem) {
    // The context is changed before the entry is created because the creation record copies the
    // parent, position and colour current at that moment; changes made afterwards would not show
    // up in it.
    CCreationContext* context = gui.GetCreationContext();
    CControl* row = gui.CreateRow(nullptr, 2);
    context->SetParent(row);
    context->SetPosition(1, 10);
    context->SetColour(7, 0x112233);
    CControl* entry = gui.CreateAmountEntry(nullptr, 12, 10, true);

    FakeControl* fake = gui.LastControl("AmountEntry");
    ASSERT_EQ(entry, fake);
    // The trailing true is recorded as 1, so the arguments compare as plain ints.
    EXPECT_EQ((std::vector<int>{12, 10, 1}), fake->Creation().args);
    EXPECT_EQ(row, fake->Creation().parent);
    // Position (1, 10) becomes y 14 and x 60, that is, 14 pixels per row and 6 per column.
    EXPECT_EQ(14, fake->Creation().y);
    EXPECT_EQ(60, fake->Creation().x);
    EXPECT_EQ(7u, fake->Creation().colourCode);
    // A new control stays hidden until Show is called on it.
    EXPECT_FALSE(fake->IsShown());

    entry->Show();
    entry->Disable();
    entry->SetLabel("12,50");
    entry->Commit();
    EXPECT_TRUE(fake->IsShown());
    EXPECT_FALSE(fake->IsEnabled());
    EXPECT_EQ("12,50", entry->GetLabel());
    // Each control logs its own calls in order, and SetLabel appends its text after a colon.
    EXPECT_EQ((std::vector<std::string>{"Show", "Disable", "SetLabel:12,50", "Commit"}), fake->Calls());
    // The system log holds only the two creations; GetCreationContext does not appear in it.
    EXPECT_EQ((std::vector<std::string>{"CreateRow", "CreateAmountEntry"}), gui.Calls());
}

TEST_F(FakeGuiSystemTest, KindsWithoutAControlAndFailedCreations) {
    // These two kinds make no control, so null is returned without any failure being scripted.
    EXPECT_EQ(nullptr, gui.CreateButton(nullptr, 256, ""));
    EXPECT_EQ(nullptr, gui.CreateButton(nullptr, 32773, ""));
    EXPECT_NE(nullptr, gui.CreateButton(nullptr, 16, "Akkoord"));

    // The scripted failure covers only the next PrintOutput creation: the second call below
    // succeeds and clears the error again.
    gui.FailNextCreation("PrintOutput", kGuiErrorFailed);
    EXPECT_EQ(nullptr, gui.CreatePrintOutput(nullptr, "", false, ""));
    EXPECT_EQ(kGuiErrorFailed, gui.GetLastError());
    EXPECT_NE(nullptr, gui.CreatePrintOutput(nullptr, "", false, ""));
    EXPECT_EQ(GuiErrorNone, gui.GetLastError());

    // With a depth of 8 no splash is made, while 24 allows one.
    gui.SetDisplayDepth(8);
    EXPECT_EQ(nullptr, gui.CreateSplash());
    gui.SetDisplayDepth(24);
    EXPECT_NE(nullptr, gui.CreateSplash());
}

TEST_F(FakeGuiSystemTest, TheMainWindowIsForgottenWhenItCloses) {
    CControl* window = gui.CreateMainWindow(nullptr, "Kroostvergoeding 2008");
    EXPECT_EQ(window, gui.GetMainWindow());
    EXPECT_EQ("Kroostvergoeding 2008", gui.LastControl()->Creation().text);
    // Closing destroys the window's fake and also drops it as the main window.
    gui.CloseMainWindow();
    EXPECT_EQ(nullptr, gui.GetMainWindow());
    EXPECT_TRUE(gui.LastControl("MainWindow")->IsDestroyed());
}

TEST_F(FakeGuiSystemTest, StartUpFailuresQueueTheirMessageAndCode) {
    struct Case {
        std::function<void(FakeGuiSystem&)> script;
        int code;
        std::string text;
    };
    const Case cases[] = {
        {[](FakeGuiSystem& g) { g.SetFontsUsable(false); }, GuiErrorNoFont,
         "Het programma kan het eigen lettertype niet installeren en ook geen alternatief lettertype kiezen.\n"
         "Verminder het aantal ge\xEFnstalleerde lettertypen of installeer het lettertype 'MS Sans Serif' via het "
         "configuratiescherm en start het programma opnieuw."},
        {[](FakeGuiSystem& g) { g.SetSecondInstance(true); }, GuiErrorSecondInstance,
         "U kunt geen tweede instantie van dit programma starten."},
        {[](FakeGuiSystem& g) { g.SetHelpAvailable(false); }, GuiErrorNoHelp,
         "Het programma kan het helpsysteem niet initialiseren."},
    };
    for (const Case& c : cases) {
        // Reset undoes the previous case's script, so each start-up fails for one cause only.
        gui.Reset();
        c.script(gui);
        EXPECT_FALSE(gui.StartUp()) << c.code;
        EXPECT_EQ(c.code, gui.GetLastError());
        // TakeQueuedMessages empties the queue, so each case counts only its own message.
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size()) << c.code;
        EXPECT_EQ(c.text, queued[0].text);
        EXPECT_EQ(MessageKindError, queued[0].kind);
    }
}

TEST_F(FakeGuiSystemTest, WithShiftHeldAMissingHelpSystemIsTolerated) {
    gui.SetHelpAvailable(false);
    gui.HoldKeys(ModifierShift);
    // Shift lets start-up go on without help, but the message about the help system is still
    // queued.
    EXPECT_TRUE(gui.StartUp());
    EXPECT_EQ(1u, TakeQueuedMessages().size());
}

TEST_F(FakeGuiSystemTest, StartUpDetectsHighContrastButNoScreenReaderWithoutBrailleSupport) {
    gui.SetHighContrast(true);
    gui.SetScreenReaderRunning(true);
    ASSERT_TRUE(gui.StartUp());
    EXPECT_TRUE(gui.IsSystemColourMode());
    EXPECT_FALSE(gui.IsScreenReaderMode());
    // Screen reader mode is refused here even though a reader is running.
    EXPECT_FALSE(gui.SetScreenReaderMode(true));
}

TEST_F(FakeGuiSystemTest, EuroSignFollowsTheFontEncoding) {
    // Before StartUp the fake answers with a plain letter; after it, with the font's own one-byte
    // sign, and an encoding code of 0 brings back the letter.
    EXPECT_EQ("e", gui.GetEuroSign());
    ASSERT_TRUE(gui.StartUp());
    EXPECT_EQ("\x80", gui.GetEuroSign());
    gui.SetEuroCode(0);  // an encoding without a euro sign
    EXPECT_EQ("e", gui.GetEuroSign());
}

TEST_F(FakeGuiSystemTest, RunToolOpensHelpByTopicNumber) {
    gui.RunTool(GuiToolHelp, "815");
    gui.RunTool(GuiToolHelp, "0");
    gui.RunTool(GuiToolHelp, "");
    gui.RunTool(GuiToolHelp, "-4");
    // The topic is read as a number: an empty or negative topic opens section 0, just as "0" does.
    EXPECT_EQ((std::vector<int>{815, 0, 0, 0}), gui.HelpSections());
    gui.SetCalculatorAnswer(1);
    // The calculator returns whatever answer was scripted, and tool number 5 gets 4 from the fake.
    EXPECT_EQ(1, gui.RunTool(GuiToolCalculator, ""));
    EXPECT_EQ(4, gui.RunTool(5, ""));
}

TEST_F(FakeGuiSystemTest, TheEnvironmentReachesItThroughTheLinks) {
    ASSERT_NE(nullptr, GetGuiLink());
    ASSERT_NE(nullptr, GetDisplaySettingsLink());
    // SetKeyModifiers and HoldKeys both change what the link reports, as the next three checks
    // show.
    gui.SetKeyModifiers(ModifierControl);
    EXPECT_EQ(ModifierControl, GetGuiLink()->GetKeyModifiers());
    gui.HoldKeys(ModifierAlt);
    EXPECT_TRUE(GetGuiLink()->IsModifierKeyDown(ModifierKeyAlt));
    EXPECT_FALSE(GetGuiLink()->IsModifierKeyDown(ModifierKeyShift));
    EXPECT_TRUE(GetDisplaySettingsLink()->SetScalingOn(true));
    EXPECT_TRUE(gui.IsScalingOn());
    // The setter reports false here, yet tool tips end up off in the display settings.
    EXPECT_FALSE(GetDisplaySettingsLink()->SetToolTipsOn(false));
    EXPECT_FALSE(GetDisplaySettings().AreToolTipsOn());
}

TEST(FakeGuiSystemLifetime, LinksAndPointerGoWithTheFake) {
    {
        FakeGuiSystem gui;
        // Creating a fake registers it as the GUI system, and destroying it clears that pointer
        // and both links.
        EXPECT_EQ(&gui, GetGuiSystem());
    }
    EXPECT_EQ(nullptr, GetGuiSystem());
    EXPECT_EQ(nullptr, GetGuiLink());
    EXPECT_EQ(nullptr, GetDisplaySettingsLink());

    auto* gui = new FakeGuiSystem;
    // With delete-on-shut-down set, ShutDown itself deletes the fake, which is why this test never
    // deletes it.
    gui->SetDeleteOnShutDown(true);
    gui->ShutDown();
    EXPECT_EQ(nullptr, GetGuiSystem());
    EXPECT_EQ(nullptr, GetGuiLink());
}

TEST_F(FakeGuiSystemTest, ThePresenterShowsMessagesThroughTheMessageBox) {
    CGuiMessagePresenter presenter;
    // The scripted Cancel is returned by the next message box, so PresentMessage hands it back and
    // the fake records it with the shown message.
    gui.ScriptAnswers({MessageResultCancel});
    MessageRequest request;
    request.kind = MessageKindError;
    request.text = "Er ging iets mis.";
    request.buttons = MessageButtonsOkCancel;
    EXPECT_EQ(MessageResultCancel, PresentMessage(request));
    ASSERT_EQ(1u, gui.ShownMessages().size());
    EXPECT_EQ("Fout!", gui.ShownMessages()[0].title);
    EXPECT_EQ(MessageResultCancel, gui.ShownMessages()[0].answer);
    EXPECT_TRUE(gui.WasCalled("CreateMessageBox"));

    // In a batch the message is deferred: PresentMessage answers Ok at once and shows nothing.
    SetMessageBatch(true);  // deferred during a click: nothing answered yet
    EXPECT_EQ(MessageResultOk, PresentMessage(request));
    EXPECT_EQ(1u, gui.ShownMessages().size());
}

TEST_F(FakeGuiSystemTest, ResetForgetsEverything) {
    gui.CreateLabel(nullptr, 1, 0, 0);
    gui.ScriptAnswers({MessageResultNo});
    gui.SetColour(9, 1, 2, 3);
    gui.SetScalingOn(true);
    // Reset also drops the scripted No answer: the box below, with no answers left, gives Ok.
    gui.Reset();
    EXPECT_TRUE(gui.Calls().empty());
    EXPECT_TRUE(gui.Controls().empty());
    EXPECT_FALSE(gui.IsScalingOn());
    CMessageBox* box = gui.CreateMessageBox(nullptr, "vraag", MessageKindWarning, MessageButtonsDefault, "", 0);
    box->Show();
    EXPECT_EQ(MessageResultOk, box->GetResult());
    box->Destroy();
}

}  // namespace
