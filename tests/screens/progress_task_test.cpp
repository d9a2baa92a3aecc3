// The progress task and its container through the recording GUI system: the
// dialog pushed over the top container and closed again, the task's title,
// texts, waits and polls reaching the dialog's window, the phases mapping
// percentages onto the bar, and every operation safe without a dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/containers/popup_container.h"
#include "screens/containers/progress_container.h"
#include "screens/containers/progress_task.h"
#include "screens/elements/element_container.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"

namespace {

// A container beneath the progress dialog, as the main window or a pop-up.
class BaseContainer : public CElementContainer {
public:
    // SetUp creates one of these, so every test starts with it as the top container that the
    // progress dialog is pushed over.
    BaseContainer() { SetView(std::make_unique<CContainerView>(this, false)); }
    bool Accept() override { return true; }
    bool Continue() override { return true; }
    bool Cancel() override { return true; }
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    bool OpenContent(const std::string&, const std::string&) override { return true; }
    // The container deletes itself on Close, so TearDown's loop frees each base and the fixture
    // never deletes it.
    bool Close() override {
        delete this;
        return true;
    }
};

class ProgressTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stack is reset before the base is created, so the base is the only container beneath
        // the dialog.
        ResetContainerStackForTesting();
        // Message 16151 gives most tests the title "Afdrukken", so SetTitle:Afdrukken is the first
        // recorded call.
        texts.SetMessage(16151, "Afdrukken");
        base = new BaseContainer();
    }
    void TearDown() override {
        while (GetTopContainer()) GetTopContainer()->Close();
        ResetContainerStackForTesting();
    }

    // The dialog open with a task of those phases on it.
    std::unique_ptr<CProgressTask> OpenTask(std::vector<int> phases = {100}) {
        // The calls are cleared after the task is created, so Calls() shows only what happens
        // after its SetTitle.
        EXPECT_TRUE(OpenProgressContainer());
        auto task = CreateProgressTask(815, 16151, std::move(phases));
        gui.Progress().calls.clear();
        return task;
    }
    const std::vector<std::string>& Calls() { return gui.Progress().calls; }

    FakeGuiSystem gui;
    CInMemoryTextServices texts;
    BaseContainer* base = nullptr;
};

TEST_F(ProgressTaskTest, DialogOpensOverTheTopContainerAndClosesBackToIt) {
    ASSERT_TRUE(OpenProgressContainer());
    auto* progress = dynamic_cast<CProgressContainer*>(GetTopContainer());
    ASSERT_NE(progress, nullptr);
    FakeControl* dialog = gui.LastControl("ProgressDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(progress->GetPreviousContainer(), base);
    EXPECT_FALSE(base->GetOwnView()->IsShownAndEnabled());

    auto task = CreateProgressTask(815, 16151, {100});
    EXPECT_EQ(GetProgressTask(), task.get());
    // The help topic passed as the first argument reaches the dialog.
    EXPECT_EQ(gui.Progress().helpTopic, 815);
    EXPECT_EQ(gui.Progress().calls, std::vector<std::string>{"SetTitle:Afdrukken"});
    EXPECT_TRUE(ShowProgressContainer());

    // The print's ending: cancelled state, buttons hidden, dialog closed,
    // then the task lets go of the window.
    task->SetCancelled(true);
    task->HideButtons();
    EXPECT_TRUE(CloseProgressContainer());
    EXPECT_TRUE(dialog->IsDestroyed());
    EXPECT_EQ(GetTopContainer(), base);
    EXPECT_TRUE(base->GetOwnView()->IsShownAndEnabled());
    task->Close();
    EXPECT_EQ(GetProgressTask(), nullptr);
    // Closing the dialog before the task still leaves the task's Release as the last recorded
    // call.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetTitle:Afdrukken", "SetCancelled:1", "HideButtons", "Release"}));
}

TEST_F(ProgressTaskTest, ADialogThatCannotBeMadeLeavesTheContainerBeneathOpen) {
    // Only one creation fails, so the later CreateProgressTask runs without a window rather than
    // retrying.
    gui.FailNextCreation("ProgressDialog", 1);
    EXPECT_FALSE(OpenProgressContainer());
    EXPECT_EQ(GetTopContainer(), base);
    EXPECT_TRUE(base->GetOwnView()->IsShownAndEnabled());

    // The operation goes on without a window and closes nothing beneath.
    auto task = CreateProgressTask(0, 16151, {100});
    EXPECT_FALSE(task->HasWindow());
    EXPECT_FALSE(ShowProgressContainer());
    EXPECT_FALSE(CloseProgressContainer());
    EXPECT_EQ(GetTopContainer(), base);
}

TEST_F(ProgressTaskTest, LongTitleIsCut) {
    texts.SetMessage(3501, std::string(200, 'x'));
    ASSERT_TRUE(OpenProgressContainer());
    auto task = CreateProgressTask(0, 3501, {100});
    // A 200-character title arrives at the dialog cut to 134 characters.
    EXPECT_EQ(gui.Progress().calls.at(0), "SetTitle:" + std::string(134, 'x'));
}

TEST_F(ProgressTaskTest, PercentagesRiseOrStartAgainAtZero) {
    struct Case {
        std::vector<int> phases;
        std::vector<int> set;
        std::vector<std::string> shown;
    };
    // First case: 10 and 60 are shown, 50 is lower and 60 is equal so both are dropped, 0 starts
    // again, the second 0 is dropped, and 30 is shown. Setting 0 on a fresh task shows nothing.
    // With phases {40, 100}, 50 in the first phase becomes 50 × 40 / 100 = 20, and 100 becomes 40.
    // With no phases, the value passes unchanged.
    const Case cases[] = {
        {{100}, {10, 60, 50, 60, 0, 0, 30}, {"SetPercent:10", "SetPercent:60", "SetPercent:0", "SetPercent:30"}},
        {{100}, {0, 100}, {"SetPercent:100"}},
        // The first of two phases ends at 40.
        {{40, 100}, {50, 100}, {"SetPercent:20", "SetPercent:40"}},
        {{}, {70}, {"SetPercent:70"}},
    };
    for (const Case& test : cases) {
        auto task = OpenTask(test.phases);
        for (int percent : test.set) task->SetPercent(percent);
        EXPECT_EQ(Calls(), test.shown) << test.phases.size() << " phases";
        // The dialog and task are closed each round, so the next case opens a fresh dialog with an
        // empty call list.
        CloseProgressContainer();
        task->Close();
    }
}

TEST_F(ProgressTaskTest, TextsWaitsAndPollsReachTheWindow) {
    auto task = OpenTask();
    task->SetMessage("Pagina: 1");
    // A null message records no call.
    task->SetMessage(nullptr);
    EXPECT_TRUE(task->SetMessageAndWait("Druk op OK voor de volgende pagina"));
    EXPECT_FALSE(task->SetMessageAndPoll(nullptr));
    EXPECT_FALSE(task->Poll());
    // An outcome of -1 reaches the window as EnableHelp:-1.
    task->SetOutcome(-1);
    task->Done();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"SetMessage:Pagina: 1", "SetMessage:Druk op OK voor de volgende pagina",
                                        "WaitForOk", "RunModal", "Poll", "EnableHelp:-1", "Done"}));
    // Once the dialog reports cancelled, Poll and SetMessageAndPoll return true.
    gui.Progress().cancelled = true;
    EXPECT_TRUE(task->Poll());
    EXPECT_TRUE(task->SetMessageAndPoll("Verzenden"));
}

// With no dialog open, the task has no window. Poll then reports cancelled, SetMessageAndWait
// reports false, and nothing is recorded.
TEST_F(ProgressTaskTest, WithoutADialogEveryOperationIsSafeAndPollCancels) {
    auto task = CreateProgressTask(0, 16151, {100});
    ASSERT_FALSE(task->HasWindow());
    task->SetMessage("tekst");
    task->SetPercent(50);
    task->SetCancelled(true);
    task->SetOutcome(3);
    task->Done();
    task->HideButtons();
    EXPECT_FALSE(task->SetMessageAndWait("tekst"));
    EXPECT_TRUE(task->SetMessageAndPoll("tekst"));
    EXPECT_TRUE(task->Poll());
    EXPECT_TRUE(Calls().empty());
}

// The newest task is the current one. Deleting an older task leaves the current one in place, and
// deleting the current task clears it.
TEST_F(ProgressTaskTest, ANewTaskReplacesTheCurrentOneAndADeletedTaskIsNoLongerCurrent) {
    auto first = CreateProgressTask(0, 16151, {100});
    auto second = CreateProgressTask(0, 16151, {100});
    EXPECT_EQ(GetProgressTask(), second.get());
    first.reset();
    EXPECT_EQ(GetProgressTask(), second.get());
    second.reset();
    EXPECT_EQ(GetProgressTask(), nullptr);
}

}  // namespace
