// The task list on a small document: task states with headings and
// sub-tasks, the choice of the next task, companion lists read from a
// screens archive and the ticks they clear, clicks and activation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/env/template_link.h"
#include "core/node/field_access.h"
#include "core/node/node.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "gui/control.h"
#include "screen_test_tree.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"
#include "screens/templates/text_template.h"
#include "script_archive.h"
#include "support/fake_gui_system.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

class CTaskPerson : public CDataNode {
    QV_NODE_CLASS(CTaskPerson, CDataNode)
public:
    QV_FIELD(sNaam, StringField(20))

protected:
    void CreateChildren() override {}
};

// Done marks of every task, fields that companion lists watch and the
// visibility switches of the tasks.
class CTaskDocument : public CDataNode {
    QV_NODE_CLASS(CTaskDocument, CDataNode)
public:
    QV_FIELD(bA, BooleanField())
    QV_FIELD(bB, BooleanField())
    QV_FIELD(bB1, BooleanField())
    QV_FIELD(bB2, BooleanField())
    QV_FIELD(bB21, BooleanField())
    QV_FIELD(bBKlaar, BooleanField())
    QV_FIELD(bB2Klaar, BooleanField())
    QV_FIELD(bC, BooleanField())
    QV_FIELD(bC1, BooleanField())
    QV_FIELD(bD, BooleanField())
    QV_FIELD(bToonB, BooleanField())
    QV_FIELD(bToonD, BooleanField())
    QV_FIELD(sAdres, StringField(20))
    QV_FIELD(sWoonplaats, StringField(20))
    QV_FIELD(sGeheim, StringField(20))

protected:
    void CreateChildren() override {
        m_aangever.Create(1, "aangever", this);
        m_partner.Create(1, "partner", this);
    }

private:
    CNodeArrayOf<CTaskPerson> m_aangever;
    CNodeArrayOf<CTaskPerson> m_partner;
};

QV_BEGIN_MEMBERS(CTaskPerson)
    QV_MEMBER(sNaam, SavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CTaskDocument)
    QV_MEMBER(bA, SavedField)
    QV_MEMBER(bB, SavedField)
    QV_MEMBER(bB1, SavedField)
    QV_MEMBER(bB2, SavedField)
    QV_MEMBER(bB21, SavedField)
    QV_MEMBER(bBKlaar, UnsavedField)
    QV_MEMBER(bB2Klaar, UnsavedField)
    QV_MEMBER(bC, SavedField)
    QV_MEMBER(bC1, SavedField)
    QV_MEMBER(bD, SavedField)
    QV_MEMBER(bToonB, SavedField)
    QV_MEMBER(bToonD, SavedField)
    QV_MEMBER(sAdres, SavedField)
    QV_MEMBER(sWoonplaats, SavedField)
    QV_MEMBER(sGeheim, UnsavedField)
QV_END_MEMBERS

// The screens archive with the message text that task clicks show.
class TaskArchive : public ScriptArchive {
public:
    using ScriptArchive::ScriptArchive;
    const char* MessageText(int number, bool* found) override {
        if (found) *found = number == 1602;
        return number == 1602 ? "Het scherm %s kan nu niet worden getoond." : "";
    }
};

// The document with an environment; torn down after everything else.
struct TaskDocumentTree {
    TaskDocumentTree() {
        ResetScreensState();
        ResetNodeStateForTesting();
        SetNodeHost(&host);
        root = AllocateDocumentNode<CTaskDocument>();
        CCalcCache::Create(64);
        root->MakeRoot();
    }
    ~TaskDocumentTree() {
        ResetScreensState();
        delete root;
        ResetNodeStateForTesting();
        SetNodeHost(nullptr);
    }
    TaskDocumentTree(const TaskDocumentTree&) = delete;
    TaskDocumentTree& operator=(const TaskDocumentTree&) = delete;

    CScrEnvironment environment;
    CScrHost host;
    CTaskDocument* root = nullptr;
};

// The recording GUI system and message presenter, a container whose
// screen page carries the flags, and the task list page parsed from script.
struct TaskList {
    explicit TaskList(const std::string& script, const ScriptItems& items = {}) : archive(items) {
        menu = std::make_unique<TestPage>();
        menu->MakeCurrent();
        EXPECT_TRUE(ParseScript(script.c_str(), menu.get(), false)) << GetLastScriptError().text;
        menu->Show();
    }
    ~TaskList() { menu.reset(); }
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    static CTaskEntry* Task(const std::string& screen) {
        for (CTaskEntry* task : GetTaskEntries())
            if (task->GetScreenName() == screen) return task;
        ADD_FAILURE() << "no task " << screen;
        return nullptr;
    }
    static std::string Name(CTaskEntry* task) { return task ? task->GetScreenName() : "(none)"; }
    void Revalidate() {
        menu->Reset();
        bool hasBinding = false;
        menu->Validate(&hasBinding, nullptr);
    }
    bool Shown(const std::string& screen) { return Task(screen)->GetOwnView()->IsShown(); }
    FakeControl* Control(const std::string& screen) { return gui.ControlOf(Task(screen)->GetOwnView()); }
    // The tick as the task control shows it.
    bool Ticked(const std::string& screen) { return Control(screen)->IsModified(); }

    TaskDocumentTree tree;
    TaskArchive archive;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    std::unique_ptr<TestPage> menu;
};

bool IsTrue(const std::string& path) {
    int node = -1;
    const int member = MemberOf(path, &node);
    CValue value;
    GetValue(value, node, member, true);
    return ValueIsTrue(value);
}

void SetTrue(std::initializer_list<const char*> paths) {
    for (const char* path : paths) Write(path, CValue::FromBool(true));
}

const char kHeadings[] =
    "ok {\n"
    "  taak A \"Aanvraag\" <bA>\n"
    "  taak B \"Kopje\" <bB> { <bBKlaar>\n"
    "    taak B1 \"Sub een\" <bB1>\n"
    "    taak B2 \"Sub twee\" <bB2> { <bB2Klaar> taak B21 \"Diep\" <bB21> }\n"
    "  }\n"
    "  taak C \"Ander kopje\" <bC> { taak C1 \"Sub C\" <bC1> }\n"
    "  separator\n"
    "  taak D \"Laatste\" <bD>\n"
    "}";

}  // namespace

TEST(TaskStates, SubTasksShowOnlyUnderTheHeadingThatHoldsTheActiveTask) {
    TaskList list(kHeadings);
    struct Case {
        const char* active;
        bool b1, b21, c1;  // shown
    };
    const Case cases[] = {
        {"A", false, false, false}, {"B", true, false, false},  {"B1", true, false, false},
        {"B2", true, true, false},  {"B21", true, true, false}, {"C1", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        TaskList::Task(c.active)->Activate();
        list.Revalidate();
        EXPECT_EQ(list.Shown("B1"), c.b1);
        EXPECT_EQ(list.Shown("B2"), c.b1);
        EXPECT_EQ(list.Shown("B21"), c.b21);
        EXPECT_EQ(list.Shown("C1"), c.c1);
        EXPECT_TRUE(list.Shown("B"));
        // The task control asks the view.
        CControlOwner* view = TaskList::Task("B")->GetOwnView();
        EXPECT_TRUE(view->IsHeading());
        EXPECT_FALSE(view->IsSubTask());
        EXPECT_EQ(view->IsActiveTask(), std::string(c.active) == "B");
        EXPECT_TRUE(TaskList::Task("B1")->GetOwnView()->IsSubTask());
        EXPECT_FALSE(TaskList::Task("A")->GetOwnView()->IsHeading());
    }
}

TEST(TaskStates, AHeadingIsDoneOnlyWithItsOwnMarkAndEveryVisibleSubTaskDone) {
    TaskList list(kHeadings);
    TaskList::Task("B21")->Activate();

    // All sub-tasks done, the heading's own mark not: no tick, and a done
    // sub-task does not pass its value up.
    SetTrue({"bB1", "bB2", "bB21"});
    list.Revalidate();
    EXPECT_TRUE(list.Ticked("B2"));
    EXPECT_TRUE(list.Ticked("B1"));
    EXPECT_TRUE(IsTrue("bB2Klaar"));
    EXPECT_FALSE(list.Ticked("B"));
    EXPECT_FALSE(IsTrue("bBKlaar"));

    Write("bB", CValue::FromBool(true));
    list.Revalidate();
    EXPECT_TRUE(list.Ticked("B"));
    EXPECT_TRUE(TaskList::Task("B")->GetOwnView()->IsDone());
    EXPECT_TRUE(IsTrue("bBKlaar"));

    // A sub-task that is no longer done clears the done fields of its
    // heading and of the heading above that; the screens' own marks stay,
    // so the headings tick again once the sub-task is done again.
    Write("bB21", CValue::FromBool(false));
    list.Revalidate();
    EXPECT_FALSE(list.Ticked("B2"));
    EXPECT_FALSE(IsTrue("bB2Klaar"));
    EXPECT_FALSE(list.Ticked("B"));
    EXPECT_FALSE(IsTrue("bBKlaar"));
    EXPECT_TRUE(IsTrue("bB2"));
    EXPECT_TRUE(IsTrue("bB"));
    EXPECT_TRUE(IsTrue("bB1"));

    Write("bB21", CValue::FromBool(true));
    list.Revalidate();
    EXPECT_TRUE(list.Ticked("B2"));
    EXPECT_TRUE(list.Ticked("B"));
    EXPECT_TRUE(IsTrue("bBKlaar"));
}

// Typing on a sub-task's screen takes the marks of the sub-task and of the
// headings above it (the children's screen, for a child's screen), so the
// heading must be accepted again, and accepting the sub-task gives back its
// own mark only. An unsaved field takes nothing.
TEST(TaskStates, AStoreOnASubTasksScreenTakesTheMarksOfItsHeadings) {
    TaskList list(kHeadings);
    SetTrue({"bB", "bB1", "bB2", "bB21"});
    TaskList::Task("B21")->Activate();
    CScreenElement field;
    field.BindValue("sGeheim");
    ASSERT_TRUE(field.StoreThroughReference("geheim", false));
    EXPECT_TRUE(IsTrue("bB21"));
    EXPECT_TRUE(IsTrue("bB"));

    field.BindValue("sAdres");
    ASSERT_TRUE(field.StoreThroughReference("Dorpsstraat 1", false));
    EXPECT_FALSE(IsTrue("bB21"));
    EXPECT_FALSE(IsTrue("bB2"));
    EXPECT_FALSE(IsTrue("bB"));
    EXPECT_TRUE(IsTrue("bB1")) << "another sub-task keeps its mark";

    Write("bB21", CValue::FromBool(true));
    list.Revalidate();
    EXPECT_FALSE(IsTrue("bB"));
    EXPECT_FALSE(list.Ticked("B"));
}

TEST(TaskStates, HiddenTasksAndSeparatorsTakeNoPart) {
    TaskList list(
        "ok { taak A \"A\" <bA>\n"
        "     taak B \"B\" <bB> [bToonB] { taak B1 \"B1\" <bB1> }\n"
        "     separator\n"
        "     taak D \"D\" <bD> }");
    TaskList::Task("B1")->Activate();
    list.Revalidate();
    EXPECT_FALSE(list.Shown("B"));
    EXPECT_FALSE(list.Shown("B1"));

    CTaskEntry* separator = GetLastTaskEntry()->GetOwner();
    ASSERT_NE(separator, nullptr);
    EXPECT_FALSE(separator->IsEnabled());
    EXPECT_FALSE(separator->GetOwnView()->CanFocus());
    EXPECT_FALSE(separator->GetOwnView()->IsShownAndEnabled());
    EXPECT_EQ(list.gui.ControlOf(separator->GetOwnView())->Kind(), "Separator");
    // Only named tasks are in the list.
    EXPECT_EQ(GetTaskEntries().size(), 4u);
}

TEST(TaskStates, OnlyATaskBoundToAFieldCanBeTicked) {
    TaskList list("ok { taak A \"A\" <bA> taak X \"X\" }");
    EXPECT_TRUE(TaskList::Task("A")->GetOwnView()->IsTickable());
    EXPECT_FALSE(TaskList::Task("X")->GetOwnView()->IsTickable());
}

TEST(TaskStates, TheFirstValidTaskIsTheFirstVisibleAndEnabledOne) {
    TaskList list("ok { taak B \"B\" <bB> [bToonB] taak D \"D\" <bD> [bToonD] }");
    EXPECT_EQ(FirstValidTask(), TaskList::Task("B"));  // none valid: the first
    Write("bToonD", CValue::FromBool(true));
    EXPECT_EQ(FirstValidTask(), TaskList::Task("D"));
    Write("bToonB", CValue::FromBool(true));
    EXPECT_EQ(FirstValidTask(), TaskList::Task("B"));
}

TEST(NextTask, ChoosesTheNextTaskThatIsNotDoneAndNeverRunsRound) {
    const char* script =
        "ok { taak A \"A\" <bA>\n"
        "     taak B \"B\" <bB> [bToonB]\n"
        "     separator\n"
        "     taak C \"C\" <bC>\n"
        "     taak D \"D\" <bD> [bToonD] }";
    struct Case {
        const char* name;
        const char* active;
        std::vector<const char*> done;
        bool showB, showD, forward;
        const char* expected;
    };
    const Case cases[] = {
        {"next not done", "A", {}, true, true, true, "B"},
        {"done and hidden tasks are passed", "A", {"bC"}, false, true, true, "D"},
        {"the last task is taken when done", "A", {"bB", "bC", "bD"}, true, true, true, "D"},
        {"the last task stays", "D", {}, true, true, true, "D"},
        {"a hidden last task wraps round", "C", {}, true, false, true, "A"},
        {"all others done, the last hidden: the active task stays", "B", {"bA", "bC"}, true, false, true, "B"},
        {"back to the previous not done", "D", {"bC"}, true, true, false, "B"},
        {"back stops at the first task even when done", "C", {"bA", "bB"}, true, true, false, "A"},
        {"back from the first task", "A", {}, true, true, false, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskList list(script);
        for (const char* path : c.done) Write(path, CValue::FromBool(true));
        Write("bToonB", CValue::FromBool(c.showB));
        Write("bToonD", CValue::FromBool(c.showD));
        TaskList::Task(c.active)->Activate();
        list.Revalidate();
        EXPECT_EQ(TaskList::Name(GetNextTask(c.forward)), c.expected);
    }
}

TEST(NextTask, WithoutAnActiveTaskThereIsNone) {
    TaskList list("ok { taak A \"A\" <bA> }");
    EXPECT_EQ(GetNextTask(true), nullptr);
    EXPECT_EQ(GetNextTask(false), nullptr);
}

namespace {

// The applicant's request watches the address; the partner's screen
// watches its own person's name through "aangifte".
const char kCompanionTasks[] =
    "ok { taak AANVRAAG \"Aanvraag\" <bA>\n"
    "     taak 1 PARTNER \"Partner\" <bB>\n"
    "     taak KIND <aangever> \"Kind\" <bC>\n"
    "     taak LEEG \"Zonder vinkje\" }";

}  // namespace

TEST(CompanionLists, OnlyTheBlockOfTheTasksKeyIsReadWhateverItsCase) {
    TaskList list(kCompanionTasks, {{"AANVRAAG.SUR",
                                     "/* per scherm */ \":1:AANVRAAG\" { \"sWoonplaats\" \"aangever.sNaam\" }\n"
                                     "\":0:aanvraag\" { \"sAdres\" \"sGeheim\" \"bestaat.niet\" \"\" }"},
                                    {"PARTNER.SUR", "\":1:PARTNER\" { \"aangifte.sNaam\" }"},
                                    {"KIND.SUR", "\"aangever:0:kind\" { \"sAdres\" \"sWoonplaats\" }"},
                                    {"LEEG.SUR", "\":0:LEEG\" { \"sAdres\" }"}});
    EXPECT_EQ(TaskList::Task("PARTNER")->CompanionKey(), ":1:PARTNER");
    EXPECT_EQ(TaskList::Task("KIND")->CompanionKey(), "aangever:0:KIND");
    ReadAllCompanionLists();
    // An UnsavedField, an unknown path and an empty one add nothing.
    EXPECT_EQ(TaskList::Task("AANVRAAG")->GetCompanionCount(), 1);
    EXPECT_EQ(TaskList::Task("PARTNER")->GetCompanionCount(), 1);
    EXPECT_EQ(TaskList::Task("KIND")->GetCompanionCount(), 2);
    // A task without a done mark reads nothing.
    EXPECT_EQ(TaskList::Task("LEEG")->GetCompanionCount(), 0);
    EXPECT_TRUE(IsApplicantSelected());
}

TEST(CompanionLists, AMalformedTokenEndsTheReadingWithWhatWasReadSoFar) {
    struct Case {
        const char* text;
        int count;
    };
    const Case cases[] = {
        {"\":0:AANVRAAG\" { \"sAdres\" } 12 \":0:AANVRAAG\" { \"sWoonplaats\" }", 1},
        {"\":0:AANVRAAG\" \"sAdres\"", 0},
        {"\":0:AANVRAAG\" { \"sAdres\" ; \"sWoonplaats\" }", 1},
        {"\":0:AANVRAAG\" { \"sAdres\" \"sWoonplaats\"", 2},
        {"{ \"sAdres\" }", 0},
        {"\"x\" { \"sAdres\" } } \":0:AANVRAAG\" { \"sWoonplaats\" }", 0},
        {"\":0:AANVRAAG\" { \"sAdres\" } \":0:AANVRAAG\" { \"sWoonplaats\" }", 2},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TaskList list(kCompanionTasks, {{"AANVRAAG.SUR", c.text}});
        ReadAllCompanionLists();
        EXPECT_EQ(TaskList::Task("AANVRAAG")->GetCompanionCount(), c.count);
    }
}

TEST(CompanionLists, AChangeElsewhereClearsADoneScreensTickButNotWhileItIsActive) {
    TaskList list(kCompanionTasks, {{"AANVRAAG.SUR", "\":0:AANVRAAG\" { \"sAdres\" }"},
                                    {"PARTNER.SUR", "\":1:PARTNER\" { \"aangifte.sNaam\" }"}});
    SetTrue({"bA", "bB", "bC"});
    ReadAllCompanionLists();
    TaskList::Task("KIND")->Activate();
    list.Revalidate();
    ASSERT_TRUE(list.Ticked("AANVRAAG"));

    // Writing the screen's cells back without touching a watched field.
    Write("sWoonplaats", CValue::FromText("Assen"));
    UpdateTaskStates(true);
    EXPECT_TRUE(TaskList::Task("AANVRAAG")->IsDone());

    Write("sAdres", CValue::FromText("Dorpsstraat 1"));
    UpdateTaskStates(true);
    EXPECT_FALSE(TaskList::Task("AANVRAAG")->IsDone());
    EXPECT_FALSE(IsTrue("bA"));
    list.Revalidate();
    EXPECT_FALSE(list.Ticked("AANVRAAG"));
    // Only the screen the list names loses its tick, not the active one.
    EXPECT_TRUE(IsTrue("bC"));
    EXPECT_TRUE(list.Ticked("KIND"));

    // The partner's screen watches the partner's name, not the applicant's.
    Write("aangever.sNaam", CValue::FromText("Jan"));
    UpdateTaskStates(true);
    EXPECT_TRUE(TaskList::Task("PARTNER")->IsDone());
    Write("partner.sNaam", CValue::FromText("Els"));
    UpdateTaskStates(true);
    EXPECT_FALSE(TaskList::Task("PARTNER")->IsDone());
    EXPECT_TRUE(IsApplicantSelected());

    // While the watched screen is active its own changes clear nothing, and
    // they are its new baseline once another screen is shown.
    Write("bA", CValue::FromBool(true));
    TaskList::Task("AANVRAAG")->Activate();
    list.Revalidate();
    Write("sAdres", CValue::FromText("Kerkplein 2"));
    UpdateTaskStates(true);
    EXPECT_TRUE(TaskList::Task("AANVRAAG")->IsDone());
    TaskList::Task("KIND")->Activate();
    UpdateTaskStates(true);
    EXPECT_TRUE(TaskList::Task("AANVRAAG")->IsDone());
    EXPECT_TRUE(IsTrue("bA"));
}

namespace {

std::vector<CTaskEntry*> g_recorded;

void Record(CTaskEntry* task) {
    g_recorded.push_back(task);
}

}  // namespace

TEST(TaskClicks, AHiddenOrDisabledTaskIsRefusedAndAnotherIsGoneTo) {
    TaskList list(
        "ok { taak A \"Aanvraag\" <bA>\n"
        "     taak [bToonB] B \"Partner\" <bB>\n"
        "     taak C \"Kind\" <bC> }");
    g_recorded.clear();
    SetTaskActivationRecorder(Record);
    TaskList::Task("A")->Activate();
    TaskList::Task("C")->Activate();
    EXPECT_EQ(g_recorded, (std::vector<CTaskEntry*>{TaskList::Task("A"), TaskList::Task("C")}));
    EXPECT_FALSE(list.Control("A")->IsSelected());
    EXPECT_TRUE(list.Control("C")->IsSelected());
    EXPECT_EQ(GetCurrentView(), TaskList::Task("C")->GetOwnView());
    list.Revalidate();

    // The active task: nothing happens.
    EXPECT_TRUE(TaskList::Task("C")->GetOwnView()->OnClickedFocus());
    EXPECT_EQ(list.menu->changes, 0);

    // A disabled task is refused with 1602 and its caption.
    EXPECT_FALSE(TaskList::Task("B")->OnClick());
    ASSERT_EQ(list.presenter.Shown().size(), 1u);
    EXPECT_EQ(list.presenter.Shown()[0].text, "Het scherm Partner kan nu niet worden getoond.");
    EXPECT_EQ(list.presenter.Shown()[0].kind, MessageKindWarning);
    EXPECT_EQ(list.presenter.Shown()[0].buttons, MessageButtonsOk);
    EXPECT_EQ(list.menu->changes, 0);

    // On a screen that may be left for any task it is gone to.
    list.container.Page().ApplyScreenFlags(4096);
    EXPECT_TRUE(TaskList::Task("B")->OnClick());
    EXPECT_EQ(list.menu->changes, 1);
    list.container.Page().ApplyScreenFlags(0);
    EXPECT_TRUE(TaskList::Task("A")->OnClick());
    EXPECT_EQ(list.menu->changes, 2);
    EXPECT_EQ(list.presenter.Shown().size(), 1u);

    // A destroyed active task is no longer active.
    CTaskEntry* active = GetActiveTask();
    list.menu->GetContent()->DeleteChildren();
    EXPECT_EQ(GetActiveTask(), nullptr);
    EXPECT_NE(active, nullptr);
    EXPECT_TRUE(GetTaskEntries().empty());
}

TEST(TaskStates, ResetClearsTheTickAndTheActiveTaskIsAlwaysEnabled) {
    TaskList list("ok { taak A \"A\" <bA> taak [bToonB] B \"B\" <bB> }");
    SetTrue({"bA", "bB"});
    TaskList::Task("A")->Activate();
    list.Revalidate();
    EXPECT_TRUE(TaskList::Task("A")->IsDone());
    EXPECT_FALSE(list.Control("B")->IsEnabled());
    TaskList::Task("A")->Reset();
    EXPECT_FALSE(TaskList::Task("A")->IsDone());

    TaskList::Task("B")->Activate();
    list.Revalidate();
    EXPECT_TRUE(list.Control("B")->IsEnabled());
    // A refresh gives a task that is no longer active its own state back.
    TaskList::Task("A")->Activate();
    TaskList::Task("B")->Refresh();
    EXPECT_FALSE(list.Control("B")->IsEnabled());
}

TEST(TaskCaptions, AFieldInACaptionIsReadFromTheRootWhileTheScreenBesideShowsARecord) {
    // The product's own expansion of "@@<path>", not the tests' stand-in.
    CTemplateLink* previousLink = RegisterTextTemplates();
    {
        TaskList list("ok { taak A \"@@<aangever.sNaam>\" <bA> }");
        Write("aangever.sNaam", CValue::FromText("Anna"));
        // The screen beside the list has just been opened on a record, as
        // a child's screen is: its registry is the current one.
        list.container.Page().SelectRecord("partner");
        list.container.Page().MakeCurrent();
        TaskList::Task("A")->Refresh();
        list.Revalidate();
        EXPECT_EQ(list.Control("A")->GetLabel(), "Anna");
        EXPECT_EQ(GetCurrentRegistry(), &list.container.Page().GetRegistry());
    }
    ResetTextTemplatesForTesting();
    SetTemplateLink(previousLink);
}
