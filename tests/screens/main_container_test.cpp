// The main container through the recording GUI system: loading the task
// list, accepting a screen, going to a task, leaving a changed screen, the
// history and the stop action, with scripted answers to its questions.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/env/screen_link.h"
#include "core/node/change_journal.h"
#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/display_settings.h"
#include "screen_test_tree.h"
#include "screens/containers/action_documents.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/context_pane.h"
#include "screens/containers/document_manager.h"
#include "screens/containers/main_container.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_menu.h"
#include "screens/containers/page_screen.h"
#include "screens/containers/toolbar.h"
#include "screens/element_container_link.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_task.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "script_archive.h"
#include "support/fake_gui_system.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// The task list and its screens. DERDE shows only with a partner; VIERDE
// is a screen whose changes are never saved (nosave).
const ScriptItems kScreens = {
    {"MENU.SCR",
     "ok {\n"
     "  taak EERSTE \"Eerste\" <bKlaar>\n"
     "  taak TWEEDE \"Tweede\" <aangever.bKeuze>\n"
     "  taak 1 DERDE \"Derde\" <partner.bKeuze> [bMetPartner]\n"
     "  taak VIERDE \"Vierde\"\n"
     "}"},
    {"EERSTE.SCR",
     "ok \"Begin\" { itekst 10 <aangever.sNaam>\n"
     "  error [aangever.bKeuze] \"Fout\" warning [bMetPartner] \"Let op\" }"},
    {"TWEEDE.SCR", "ok annuleren \"Keuze\" { itekst 10 <aangever.sNaam> ibedrag - 12 <aangever.wBedrag> }"},
    {"DERDE.SCR", "verder \"Partner\" { itekst 10 <partner.sNaam> }"},
    {"VIERDE.SCR", "ok nosave context \"Vierde\" { itekst 10 <sTitel> }"},
};

// Message texts that name their number; the items come from the archive.
class NumberedTexts : public CTextServices {
public:
    // Installs itself as the text services when built and keeps what SetTextServices hands back,
    // so the destructor can put that back. Instances must therefore go in reverse order of
    // creation, as the fixture does by resetting texts before archive. m_items is declared before
    // m_previous, so it is set first.
    explicit NumberedTexts(CTextServices* items) : m_items(items), m_previous(SetTextServices(this)) {}
    ~NumberedTexts() override { SetTextServices(m_previous); }

    // Item texts, the screen scripts among them, pass straight through to the archive, so the
    // archive must outlive this object.
    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override {
        return m_items->LoadItemText(itemName, sectionId, text);
    }
    // Every number is reported found and gets "melding <number> %s". For 1602 that is "melding
    // 1602 %s", which the shown box reads as "melding 1602 Derde". The text is kept in the map, so
    // the returned pointer stays valid after the call; a later request for the same number
    // reassigns that string.
    const char* MessageText(int number, bool* found) override {
        if (found) *found = true;
        std::string& text = m_texts[number];
        text = "melding " + std::to_string(number) + " %s";
        return text.c_str();
    }

private:
    // The archive being wrapped; it is not owned here.
    CTextServices* m_items;
    // Whatever text services were current before; the destructor restores them.
    CTextServices* m_previous;
    // One string per number. std::map nodes do not move on insertion, so pointers handed out for
    // other numbers survive new entries.
    std::map<int, std::string> m_texts;
};

// Records the product's overview-cell calls.
class RecordingEnvironment : public CScrEnvironment {
public:
    // The screen name is recorded so tests can check which screen's overview cells were prepared
    // as it opened ("prepare EERSTE") and stored at an accept ("store EERSTE").
    void PrepareScreenTable(const std::string& screen) override { calls.push_back("prepare " + screen); }
    void StoreScreenTable(const std::string& screen) override { calls.push_back("store " + screen); }
    // As the product: the task list starts again on the document now open.
    void ReloadScreens() override {
        // With no screen link nothing happens. With one, RefreshTaskList(true) starts the task
        // list again, which the document-change tests expect to land on EERSTE.
        if (CScreenLink* screens = GetScreenLink()) screens->RefreshTaskList(true);
    }
    // Returns whatever the test set: ' ' until a test stores another choice, as the
    // document-management case does with 'Z'.
    char GetManagementChoice() override { return managementChoice; }
    // In call order. Start and Finish clear it, so a test sees only the calls made by its own
    // actions.
    std::vector<std::string> calls;
    char managementChoice = ' ';
};

// Answers Ok to every box and calls back as each comes up.
class CallbackPresenter : public CMessagePresenter {
public:
    // m_previous is declared first and so initialized first, taking the presenter that was
    // current; the destructor reinstalls it.
    explicit CallbackPresenter(std::function<void(const MessageRequest&)> onShow)
        : m_previous(SetMessagePresenter(this)), m_onShow(std::move(onShow)) {}
    ~CallbackPresenter() override { SetMessagePresenter(m_previous); }
    // Copies are deleted because each copy would restore m_previous again in its own destructor.
    CallbackPresenter(const CallbackPresenter&) = delete;
    CallbackPresenter& operator=(const CallbackPresenter&) = delete;
    // The callback runs before the answer is returned, so it sees the program's state while the
    // box is up. The answer is Ok whatever the box's buttons are.
    MessageResult ShowMessageBox(const MessageRequest& request) override {
        m_onShow(request);
        return MessageResultOk;
    }

private:
    CMessagePresenter* m_previous;
    std::function<void(const MessageRequest&)> m_onShow;
};

// Shared with CountSave and AskExit, which keep no state of their own. The fixture constructor
// resets all four, so one test's values do not leak into the next.
int g_saves = 0;
bool g_saveAnswer = true;
int g_exitQuestions = 0;
bool g_exitAnswer = true;

// Counts each save request and answers with g_saveAnswer. Tests zero g_saves just before the
// action, then compare it with 0 or 1.
bool CountSave() {
    ++g_saves;
    return g_saveAnswer;
}

// Counts each exit question. The Stop cases expect one question when nothing changed or the
// discard is accepted, and none when it is cancelled.
bool AskExit() {
    ++g_exitQuestions;
    return g_exitAnswer;
}

class MainContainerTest : public ::testing::Test {
protected:
    MainContainerTest() {
        // The old environment is destroyed before the recording one is made, so the two never
        // exist at once. Environment() later casts tree.environment back to this type.
        tree.environment.reset();
        tree.environment = std::make_unique<RecordingEnvironment>();
        SetNodeHost(&tree.host);
        // The archive's items and numbered texts come before the
        // environment's own.
        archive = std::make_unique<ScriptArchive>(kScreens);
        // texts wraps archive, so it is built second and, in the destructor and in SayAsItOpens,
        // torn down first.
        texts = std::make_unique<NumberedTexts>(archive.get());
        g_saves = 0;
        g_saveAnswer = true;
        g_exitQuestions = 0;
        g_exitAnswer = true;
        // The main container's save requests and exit questions reach CountSave and AskExit; the
        // destructor clears both hooks again.
        CMainContainer::SetDocumentSaver(CountSave);
        CMainContainer::SetExitQuestion(AskExit);
    }

    ~MainContainerTest() override {
        // Shutdown runs only when a test left a container. The container goes before the texts and
        // archive it loaded from, and the hooks and history are cleared so the next test starts
        // without them.
        if (main) main->Shutdown();
        main.reset();
        texts.reset();
        archive.reset();
        CMainContainer::SetDocumentSaver(nullptr);
        CMainContainer::SetExitQuestion(nullptr);
        ResetNavigationHistoryForTesting();
    }

    // The main window with the task list loaded and the first screen shown.
    void Start() {
        // A fresh container on each call, so loop cases can Start and Finish repeatedly within one
        // test.
        main = std::make_unique<CMainContainer>();
        ASSERT_TRUE(main->CreateControls());
        // "menu" names MENU.SCR in the archive. Loading also shows the first task and opens one
        // journal level, as the first test checks.
        ASSERT_TRUE(main->LoadTaskList("menu"));
        Focusable();
        // As the program's start: the whole window validated, the first
        // screen focused.
        bool hasBinding = false;
        // Validation and first focus follow, as at program start. The start's "prepare EERSTE" is
        // then cleared from the recorded calls.
        main->Validate(&hasBinding, nullptr);
        main->PlaceFirstFocus(false);
        Environment().calls.clear();
    }

    // Entries, buttons and tasks take the focus, as on screen.
    void Focusable() {
        // OnlyEntriesFocusable runs first and task controls are then made focusable too, so clicks
        // and the screen-reader focus test can land on a task.
        OnlyEntriesFocusable(gui);
        for (FakeControl* task : gui.ControlsOfKind("Task")) task->SetFocusable(true);
    }
    // Ends the program and empties the fields the tests write.
    void Finish() {
        // One document tree serves every case of a loop, so each field a case can set is written
        // back to false or empty. History, shown boxes and recorded calls are cleared for the next
        // Start.
        main->Shutdown();
        main.reset();
        for (const char* path : {"bKlaar", "aangever.bKeuze", "partner.bKeuze", "bMetPartner"})
            Write(path, CValue::FromBool(false));
        for (const char* path : {"aangever.sNaam", "partner.sNaam", "sTitel"}) Write(path, CValue::FromText(""));
        ResetNavigationHistoryForTesting();
        presenter.Forget();
        Environment().calls.clear();
    }
    // MemberOf resolves the dotted path to a node, written through &node, and a member. The value
    // read there is tested with ValueIsTrue.
    static bool IsTrue(const std::string& path) {
        int node = -1;
        const int member = MemberOf(path, &node);
        CValue value;
        GetValue(value, node, member, true);
        return ValueIsTrue(value);
    }

    // The static_cast holds because the constructor put a RecordingEnvironment in
    // tree.environment.
    RecordingEnvironment& Environment() { return static_cast<RecordingEnvironment&>(*tree.environment); }
    CScreenPage* Page() { return main->GetMainScreenPage(); }
    std::string Screen() { return Page()->GetName(); }
    // Linear search of the task entries by screen name. It gives null when none matches, and Click
    // passes that on to GoTo.
    CTaskEntry* Task(const std::string& screen) {
        for (CTaskEntry* task : GetTaskEntries())
            if (task->GetScreenName() == screen) return task;
        return nullptr;
    }
    // An input of the shown screen, in script order.
    CScreenElement* Input(int index = 0) {
        std::vector<CScreenElement*> inputs;
        CollectInputs(Page()->GetContent(), inputs);
        return index < static_cast<int>(inputs.size()) ? inputs[index] : nullptr;
    }
    // Pre-order walk: an element is checked before its children, which keeps script order. A null
    // child list ends that branch.
    static void CollectInputs(CScreenElement* element, std::vector<CScreenElement*>& inputs) {
        if (dynamic_cast<CInputElement*>(element)) inputs.push_back(element);
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i) CollectInputs(children->GetAt(i), inputs);
    }
    // Types into an input as its control does: the next commit stores it.
    void Type(CScreenElement* input, const std::string& text) {
        // The fake control stands for what the user typed: its label holds the text and the
        // modified flag marks it changed. No value reaches the document until a commit, and the
        // Stop and refused-value tests rely on such uncommitted input.
        FakeControl* control = gui.ControlOf(input->GetOwnView());
        ASSERT_NE(control, nullptr);
        input->GetOwnView()->TakeFocus();
        control->SetLabel(text);
        control->SetModified(true);
    }
    void Store(CScreenElement* input, const std::string& text) {
        Type(input, text);
        // Commits at once and asserts success, so the journal level holds the change before the
        // next step.
        ASSERT_TRUE(input->GetOwnView()->CommitValue());
    }
    // Captions in bar order, e.g. {"Annuleren", "Vorige", "Akkoord"} after moving to TWEEDE.
    std::vector<std::string> Buttons() {
        std::vector<std::string> captions;
        ElementList* buttons = Page()->GetCommitBar()->GetChildren();
        for (int i = 0; buttons && i < buttons->GetCount(); ++i)
            captions.push_back(buttons->GetAt(i)->GetViewCaption());
        return captions;
    }
    std::vector<int> ShownNumbers() {
        std::vector<int> numbers;
        // Only boxes whose text starts with "melding " count; rfind at position 0 tests that
        // prefix. substr(8) skips those eight characters and stoi stops at the next non-digit, so
        // "melding 2403 x" gives 2403.
        for (const MessageRequest& shown : presenter.Shown()) {
            const std::string& text = shown.text;
            if (text.rfind("melding ", 0) == 0) numbers.push_back(std::stoi(text.substr(8)));
        }
        return numbers;
    }
    // The screens, the one named saying "melding 7001" as it opens.
    void SayAsItOpens(const std::string& screen) {
        // Copies the screens and appends a start action to the named one's script. texts is reset
        // before archive because it points into it, then both are rebuilt. Only later loads read
        // the new scripts, so tests call this before Start.
        ScriptItems items = kScreens;
        for (auto& item : items)
            if (item.name == screen + ".SCR") item.bytes += "\nsinit </aangever.ACTMeld()>";
        texts.reset();
        archive.reset();
        archive = std::make_unique<ScriptArchive>(items);
        texts = std::make_unique<NumberedTexts>(archive.get());
    }
    // Goes to a task as a click in the task list does.
    bool Click(const std::string& screen) { return main->GoTo(Task(screen)); }

    // Declared first, so it is destroyed after main, texts and archive.
    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    std::unique_ptr<ScriptArchive> archive;
    std::unique_ptr<NumberedTexts> texts;
    std::unique_ptr<CMainContainer> main;
};

// Built without Start, so the recorded calls still hold the opening "prepare EERSTE". All four
// tasks get controls, DERDE included, although bMetPartner is false.
TEST_F(MainContainerTest, StartShowsTheFirstTaskInAJournalLevelInsideTheMainWindow) {
    main = std::make_unique<CMainContainer>();
    ASSERT_TRUE(main->CreateControls());
    ASSERT_TRUE(main->LoadTaskList("menu"));

    EXPECT_EQ(GetMainContainer(), main.get());
    EXPECT_EQ(Screen(), "EERSTE");
    EXPECT_EQ(GetActiveTask(), Task("EERSTE"));
    EXPECT_EQ(CChangeJournal::Depth(), 1);
    EXPECT_EQ(Environment().calls, std::vector<std::string>{"prepare EERSTE"});
    // Every pane's control lies in the main window.
    FakeControl* window = gui.LastControl("MainWindow");
    ASSERT_NE(window, nullptr);
    for (const char* kind : {"Menu", "Content", "Toolbar", "Context"})
        EXPECT_EQ(gui.LastControl(kind)->Creation().parent, window) << kind;
    EXPECT_EQ(gui.ControlsOfKind("Task").size(), 4u);
}

// The archive has no GEEN.SCR item, so loading fails: no page is made and no journal level is
// opened.
TEST_F(MainContainerTest, AMissingTaskListLoadsNothing) {
    main = std::make_unique<CMainContainer>();
    main->CreateControls();
    EXPECT_FALSE(main->LoadTaskList("geen"));
    EXPECT_EQ(main->GetMainScreenPage(), nullptr);
    EXPECT_EQ(CChangeJournal::Depth(), 0);
}

// In the "done task, nothing changed" case the overview cells are not written back and nothing is
// saved, yet the task stays ticked and the move to TWEEDE still happens.
TEST_F(MainContainerTest, AcceptCommitsTicksSavesAndMovesToTheNextTaskNotDone) {
    const struct {
        const char* name;
        bool doneBefore;    // the task was accepted before
        const char* typed;  // typed into the name, or null
        bool storeCalled;   // overview cells written back
        bool saved;
    } cases[] = {
        {"new task, nothing typed", false, nullptr, true, true},
        {"new task, a name typed", false, "Jan", true, true},
        {"done task, nothing changed", true, nullptr, false, false},
        {"done task, a name typed", true, "Piet", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Finish writes bKlaar back to false, so only the doneBefore cases start ticked.
        if (c.doneBefore) Write("bKlaar", CValue::FromBool(true));
        Start();
        if (c.typed) Type(Input(), c.typed);
        // Zeroed after Start, so only the accept's own save counts. The busy counts are taken as
        // differences because gui keeps counting across cases.
        g_saves = 0;
        const int busyOn = gui.CallCount("SetBusy:1");
        const int busyOff = gui.CallCount("SetBusy:0");
        ASSERT_TRUE(main->Accept());

        // Only the first call recorded after Start is checked, so opening TWEEDE may record more
        // after it.
        const bool stores = !Environment().calls.empty() && Environment().calls.front() == "store EERSTE";
        EXPECT_EQ(stores, c.storeCalled);
        EXPECT_EQ(g_saves, c.saved ? 1 : 0);
        EXPECT_TRUE(IsTrue("bKlaar")) << "the task is ticked";
        if (c.typed) {
            EXPECT_EQ(ReadText("aangever.sNaam"), c.typed);
        }
        EXPECT_EQ(Screen(), "TWEEDE");
        EXPECT_EQ(GetActiveTask(), Task("TWEEDE"));
        EXPECT_EQ(CChangeJournal::Depth(), 1) << "the next screen's level is open";
        EXPECT_EQ(gui.CallCount("SetBusy:1") - busyOn, 1);
        EXPECT_EQ(gui.CallCount("SetBusy:0") - busyOff, 1);
        EXPECT_TRUE(presenter.Shown().empty());
        Finish();
    }
}

// An ordinary changed screen asks 2403 with Yes, No and Cancel: Yes saves once and keeps the text,
// No drops it, and Cancel stays with the text still in its open level. VIERDE, marked nosave, asks
// 2402 with Ok and Cancel.
TEST_F(MainContainerTest, LeavingAChangedScreenAsksAndKeepsOrDropsTheChanges) {
    const struct {
        const char* name;
        const char* from;        // the screen left
        const char* typed;       // typed there, or null
        MessageResult answer;    // to the question
        int asked;               // message number, 0 none
        MessageButtons buttons;  // of the question
        const char* shownAfter;  // screen shown afterwards
        int saves;
        bool kept;  // the typed text is still in the document
    } cases[] = {
        {"nothing changed", "EERSTE", nullptr, MessageResultOk, 0, MessageButtonsDefault, "TWEEDE", 0, false},
        {"changed, kept", "EERSTE", "Jan", MessageResultYes, 2403, MessageButtonsYesNoCancel, "TWEEDE", 1, true},
        {"changed, dropped", "EERSTE", "Jan", MessageResultNo, 2403, MessageButtonsYesNoCancel, "TWEEDE", 0, false},
        {"changed, stay", "EERSTE", "Jan", MessageResultCancel, 2403, MessageButtonsYesNoCancel, "EERSTE", 0, true},
        {"never saved, go", "VIERDE", "Titel", MessageResultOk, 2402, MessageButtonsOkCancel, "TWEEDE", 0, false},
        {"never saved, stay", "VIERDE", "Titel", MessageResultCancel, 2402, MessageButtonsOkCancel, "VIERDE", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // EERSTE shows after Start; any other screen under test is reached by a click first.
        if (std::string(c.from) != "EERSTE") {
            ASSERT_TRUE(Click(c.from));
        }
        ASSERT_EQ(Screen(), c.from);
        // VIERDE's only input writes sTitel; the other screens' first input writes aangever.sNaam.
        const std::string path = std::string(c.from) == "VIERDE" ? "sTitel" : "aangever.sNaam";
        // Stored, not only typed, so the level holds a committed change when the click asks.
        if (c.typed) Store(Input(), c.typed);
        // Forget and a zeroed g_saves make the checks below see only what the click to TWEEDE
        // does.
        presenter.Forget();
        presenter.ScriptAnswers({c.answer});
        g_saves = 0;

        EXPECT_EQ(Click("TWEEDE"), std::string(c.shownAfter) == "TWEEDE");
        EXPECT_EQ(Screen(), c.shownAfter);
        EXPECT_EQ(ShownNumbers(), c.asked ? std::vector<int>{c.asked} : std::vector<int>{});
        if (c.asked) {
            EXPECT_EQ(presenter.Shown().front().buttons, c.buttons);
        }
        EXPECT_EQ(g_saves, c.saves);
        // A dropped or untyped text reads empty, since Finish clears the field between cases.
        EXPECT_EQ(ReadText(path), c.kept ? c.typed : "");
        EXPECT_EQ(CChangeJournal::Depth(), 1);
        Finish();
    }
}

// The condition is written before Start so that EERSTE's error or warning holds. These boxes are
// answered by gui.ScriptAnswers and counted in gui.ShownMessages, not by the recording presenter.
// The error stops the accept even when answered Ok.
TEST_F(MainContainerTest, AcceptShowsOnlyAnErrorAndStopsAtAWarningAnsweredNo) {
    const struct {
        const char* name;
        const char* condition;  // made true before the start
        MessageResult answer;
        bool accepted;
        const char* shown;
    } cases[] = {
        {"error", "aangever.bKeuze", MessageResultOk, false, "Fout"},
        {"warning, no", "bMetPartner", MessageResultNo, false, "Let op"},
        {"warning, yes", "bMetPartner", MessageResultYes, true, "Let op"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.condition, CValue::FromBool(true));
        Start();
        gui.ScriptAnswers({c.answer});
        const size_t before = gui.ShownMessages().size();
        EXPECT_EQ(main->Accept(), c.accepted);
        // Exactly one new box per accept, and its text must begin with the case's text.
        ASSERT_EQ(gui.ShownMessages().size(), before + 1);
        EXPECT_EQ(gui.ShownMessages().back().text.rfind(c.shown, 0), 0u) << gui.ShownMessages().back().text;
        EXPECT_EQ(Screen(), c.accepted ? "TWEEDE" : "EERSTE");
        EXPECT_EQ(IsTrue("bKlaar"), c.accepted);
        // Nothing is left queued, whether the accept went on or stopped.
        EXPECT_EQ(PendingMessageCount(), 0);
        Finish();
    }
}

// A queued message as a script holds it: shown, it reports the buttons it
// was shown with and answers from the test.
class ScriptMessage : public CQueuedMessage {
public:
    // own is the buttons the message starts with; answer is returned from Show whatever buttons it
    // is shown with.
    ScriptMessage(MessageButtons own, MessageResult answer) : m_buttons(own), m_answer(answer) {}
    MessageKind GetKind() const override { return MessageKindWarning; }
    MessageButtons GetButtons() const override { return m_buttons; }
    void SetButtons(MessageButtons buttons) override { m_buttons = buttons; }
    // Records the buttons as they stand when shown, so a test can tell what Accept set for the
    // showing apart from what GetButtons returns afterwards.
    MessageResult Show() override {
        shownWith = m_buttons;
        return m_answer;
    }
    MessageButtons shownWith = MessageButtonsDefault;

private:
    MessageButtons m_buttons;
    MessageResult m_answer;
};

// An Ok message is shown with Ok and Cancel, Cancel stopping the accept, and its own buttons are
// back to Ok afterwards. A YesNo message is shown unchanged, and No stops. SCOPED_TRACE prints the
// enum's value.
TEST_F(MainContainerTest, AcceptAsksAnOkMessageWithOkAndCancelAndLeavesItsButtonsAlone) {
    const struct {
        MessageButtons own;
        MessageResult answer;
        MessageButtons shownWith;
        bool accepted;
    } cases[] = {
        {MessageButtonsOk, MessageResultOk, MessageButtonsOkCancel, true},
        {MessageButtonsOk, MessageResultCancel, MessageButtonsOkCancel, false},
        {MessageButtonsYesNo, MessageResultNo, MessageButtonsYesNo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownWith);
        Start();
        // Lives on the stack for this iteration; PushMessage gets its address, and the shownWith
        // check shows that Accept shows it within the iteration.
        ScriptMessage message(c.own, c.answer);
        PushMessage(&message);
        EXPECT_EQ(main->Accept(), c.accepted);
        EXPECT_EQ(message.shownWith, c.shownWith);
        EXPECT_EQ(message.GetButtons(), c.own);
        EXPECT_EQ(Screen(), c.accepted ? "TWEEDE" : "EERSTE");
        Finish();
    }
}

// bMetPartner is false here, so DERDE is hidden. The refusal is box 1602 with the task's title in
// place of %s, and neither the screen nor the active task changes.
TEST_F(MainContainerTest, AHiddenTaskIsRefusedWithItsNameAndTheScreenStays) {
    Start();
    EXPECT_FALSE(Click("DERDE"));
    EXPECT_EQ(ShownNumbers(), std::vector<int>{1602});
    EXPECT_EQ(presenter.Shown().front().text, "melding 1602 Derde");
    EXPECT_EQ(Screen(), "EERSTE");
    EXPECT_EQ(GetActiveTask(), Task("EERSTE"));
}

TEST_F(MainContainerTest, AcceptingAfterARefusedValueStaysOnTheScreen) {
    Start();
    Click("TWEEDE");
    Store(Input(0), "Jan");
    // Only typed, not committed, so it is the accept that tries to store "-5". It refuses with box
    // 9001 and no save runs. The name stored just before stays readable because the level was not
    // closed.
    Type(Input(1), "-5");
    g_saves = 0;
    EXPECT_FALSE(main->Accept());
    EXPECT_EQ(Screen(), "TWEEDE");
    EXPECT_EQ(presenter.ShownTexts(), std::vector<std::string>{"melding 9001"});
    EXPECT_EQ(g_saves, 0);
    EXPECT_EQ(ReadText("aangever.sNaam"), "Jan") << "the level stays open";
}

TEST_F(MainContainerTest, TheHistoryMovesBackAndForthAndSkipsTasksThatCannotBeShown) {
    // True before Start, so DERDE can be visited.
    Write("bMetPartner", CValue::FromBool(true));
    Start();
    // Visits: EERSTE, DERDE, TWEEDE.
    ASSERT_TRUE(Click("DERDE"));
    ASSERT_TRUE(Click("TWEEDE"));
    CNavigationHistory& history = GetNavigationHistory();
    ASSERT_EQ(history.Count(), 3);
    EXPECT_TRUE(main->HasPrevious());
    EXPECT_FALSE(main->HasNext());

    // The partner's task is hidden now (a change already committed): back
    // skips it.
    Write("bMetPartner", CValue::FromBool(false));
    GetEnvironment()->CommitTransaction();
    GetEnvironment()->BeginTransaction();
    main->RefreshAfterPopup(true, true);
    // From TWEEDE at position 2, back skips DERDE at 1 and lands on EERSTE at 0 without showing a
    // box.
    EXPECT_TRUE(main->Previous());
    EXPECT_EQ(Screen(), "EERSTE");
    EXPECT_EQ(history.Count(), 3) << "moving in the history records nothing";
    EXPECT_EQ(history.Position(), 0);
    EXPECT_TRUE(presenter.Shown().empty());

    // Forward skips it too; at the end there is nowhere to go.
    EXPECT_TRUE(main->Next());
    EXPECT_EQ(Screen(), "TWEEDE");
    EXPECT_EQ(history.Position(), 2);
    EXPECT_FALSE(main->Next());
    EXPECT_EQ(Screen(), "TWEEDE");

    // Re-activating the current task adds nothing; a new visit after going
    // back drops the entries ahead.
    ASSERT_TRUE(main->Previous());
    ASSERT_TRUE(Click("EERSTE"));
    EXPECT_EQ(history.Count(), 3);
    ASSERT_TRUE(Click("VIERDE"));
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Current(), Task("VIERDE"));
    EXPECT_TRUE(history.IsRecording());
}

// On EERSTE with no history only "Akkoord" shows. TWEEDE's script adds "Annuleren" and the history
// adds "Vorige". Back on EERSTE, at position 0, only "Volgende" joins, since EERSTE has no
// annuleren.
TEST_F(MainContainerTest, PreviousAndNextAppearInTheCommitBarOnlyAfterMoving) {
    Start();
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Akkoord"});
    ASSERT_TRUE(Click("TWEEDE"));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Annuleren", "Vorige", "Akkoord"}));
    ASSERT_TRUE(main->Previous());
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Volgende", "Akkoord"}));
    // The bar's buttons run the navigation.
    Page()->GetCommitBar()->OnButton(ButtonNext);
    EXPECT_EQ(Screen(), "TWEEDE");
}

// Typed but uncommitted text counts as unsaved and brings 2402. Ok drops it and goes on to the
// exit question; Cancel stops before it. With nothing changed only the exit question comes, and
// its answer alone decides the close. No case saves.
TEST_F(MainContainerTest, StopAsksOnlyForUnsavedChangesThenTheExitQuestionAndSavesNothing) {
    const struct {
        const char* name;
        const char* typed;
        MessageResult discardAnswer;
        bool exitAnswer;
        std::vector<int> asked;
        int exitQuestions;
        bool closed;
    } cases[] = {
        {"no changes, stop", nullptr, MessageResultOk, true, {}, 1, true},
        {"no changes, exit refused", nullptr, MessageResultOk, false, {}, 1, false},
        {"changes dropped", "Jan", MessageResultOk, true, {2402}, 1, true},
        {"changes kept", "Jan", MessageResultCancel, true, {2402}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.typed) Type(Input(), c.typed);
        presenter.ScriptAnswers({c.discardAnswer});
        g_exitAnswer = c.exitAnswer;
        g_exitQuestions = 0;
        g_saves = 0;
        // The closes are counted as a difference, since gui keeps counting across cases.
        const int closes = gui.CallCount("CloseMainWindow");

        // The commit bar's and the tool bar's Stop both end here.
        EXPECT_EQ(Page()->GetOwnView()->Stop(), c.closed);
        EXPECT_EQ(ShownNumbers(), c.asked);
        EXPECT_EQ(g_exitQuestions, c.exitQuestions);
        EXPECT_EQ(gui.CallCount("CloseMainWindow") - closes, c.closed ? 1 : 0);
        EXPECT_EQ(g_saves, 0);
        Finish();
        // After Finish no level is open and the name is empty, also in the kept case where the
        // window stayed open.
        EXPECT_EQ(CChangeJournal::Depth(), 0);
        EXPECT_EQ(ReadText("aangever.sNaam"), "");
    }
}

// The caption joins the program title, " - " and the shown screen's title from its script: "Begin"
// for EERSTE, "Keuze" for TWEEDE.
TEST_F(MainContainerTest, TheScreenTitleIsTheWindowCaptionAfterTheProgramTitle) {
    Start();
    FakeControl* window = gui.LastControl("MainWindow");
    EXPECT_EQ(window->GetLabel(), "Kroostvergoeding 2008 aanvragen of wijzigen - Begin");
    Click("TWEEDE");
    EXPECT_EQ(window->GetLabel(), "Kroostvergoeding 2008 aanvragen of wijzigen - Keuze");
}

// DERDE's verder gives a ButtonContinue captioned "Ga verder", last in the bar, and the focus
// starts there instead of on a field. In screen-reader mode the focus stays on the clicked task;
// the mode is switched off again so later tests start without it.
TEST_F(MainContainerTest, FocusAfterAMoveLandsOnTheFirstFieldOrGaVerderOrStaysInTheTaskList) {
    Write("bMetPartner", CValue::FromBool(true));
    Start();
    EXPECT_EQ(GetCurrentView(), Input()->GetOwnView());
    // A screen with Continue starts on its "Ga verder" button.
    ASSERT_TRUE(Click("DERDE"));
    ASSERT_NE(GetCurrentView(), nullptr);
    auto* button = dynamic_cast<CButtonElement*>(GetCurrentView()->GetElement());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetCode(), ButtonContinue);
    EXPECT_EQ(Buttons().back(), "Ga verder");
    // With a screen reader the focus stays on the task clicked.
    GetDisplaySettings().SetScreenReaderMode(true);
    ASSERT_TRUE(Click("TWEEDE"));
    EXPECT_EQ(GetCurrentView(), Task("TWEEDE")->GetOwnView());
    GetDisplaySettings().SetScreenReaderMode(false);
}

TEST_F(MainContainerTest, PaneSwitchingCyclesTaskListScreenAndToolBar) {
    Start();
    CElementView* field = Input()->GetOwnView();
    ASSERT_EQ(GetCurrentView(), field);
    // Names the pane holding the focused element: task list, screen, toolbar, "other", or "none"
    // when nothing is focused.
    auto paneOf = [this]() -> std::string {
        CScreenElement* element = GetCurrentView() ? GetCurrentView()->GetElement() : nullptr;
        if (!element) return "none";
        if (main->GetMenuPage()->Contains(element)) return "tasks";
        if (Page()->Contains(element)) return "screen";
        if (main->GetMainToolbar()->Contains(element)) return "toolbar";
        return "other";
    };
    std::vector<std::string> forward;
    // Every call goes through the field's view, yet the expected order toolbar, tasks, screen
    // shows that each switch moves on from the pane that has the focus. SwitchPane(true) then goes
    // the other way, from the screen back to the tasks.
    for (int i = 0; i < 3; ++i) {
        field->SwitchPane(false);
        forward.push_back(paneOf());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"toolbar", "tasks", "screen"}));
    GetCurrentView()->SwitchPane(true);
    EXPECT_EQ(paneOf(), "tasks");
}

TEST_F(MainContainerTest, ThePrintButtonAndF7WaitUntilTheDocumentEnablesPrinting) {
    Start();
    std::vector<std::string> opened;
    // The opener lambda captures nothing, so it reaches this test's vector through a static
    // pointer set just before.
    static std::vector<std::string>* s_opened = nullptr;
    s_opened = &opened;
    SetScreenDialogOpener([](const std::string& name, const std::string&) {
        s_opened->push_back(name);
        return true;
    });
    CElementView* field = Input()->GetOwnView();
    // F7 does nothing until EnableToolbarButton(1, true) shows the print button. A repeated press,
    // second argument true, is still ignored, and only a fresh press opens "PRINT".
    field->HandleFunctionKey(7, false);
    EXPECT_TRUE(opened.empty());
    GetEnvironment()->EnableToolbarButton(1, true);
    EXPECT_TRUE(main->IsToolbarButtonShown(ButtonPrint));
    field->HandleFunctionKey(7, true);
    EXPECT_TRUE(opened.empty()) << "not on a repeated key";
    field->HandleFunctionKey(7, false);
    EXPECT_EQ(opened, std::vector<std::string>{"PRINT"});
}

TEST_F(MainContainerTest, ADocumentChangeLeavesTheScreenThenStartsAgainAtTheFirstTask) {
    Start();
    ASSERT_TRUE(Click("TWEEDE"));
    Store(Input(), "Jan");
    // Another document is opened: the changed screen asks first.
    presenter.ScriptAnswers({MessageResultCancel});
    EXPECT_FALSE(GetEnvironment()->ConfirmLeaveDocument());
    EXPECT_EQ(ShownNumbers(), std::vector<int>{2403});
    presenter.ScriptAnswers({MessageResultNo});
    EXPECT_TRUE(GetEnvironment()->ConfirmLeaveDocument());
    EXPECT_EQ(CChangeJournal::Depth(), 0);
    EXPECT_EQ(ReadText("aangever.sNaam"), "");

    // The new document's screens: the first task in a new level, no history.
    GetScreenLink()->RefreshTaskList(true);
    EXPECT_EQ(Screen(), "EERSTE");
    EXPECT_EQ(GetActiveTask(), Task("EERSTE"));
    EXPECT_EQ(GetNavigationHistory().Count(), 1);
    EXPECT_FALSE(main->HasPrevious());
    EXPECT_EQ(CChangeJournal::Depth(), 1);
    EXPECT_EQ(Environment().calls.back(), "prepare EERSTE");
}

// Only VIERDE's script has the context keyword. Both the pane's view and its fake control are
// shown there, and the pane hides again on EERSTE.
TEST_F(MainContainerTest, TheContextPaneShowsOnlyOnScreensThatAskForIt) {
    Start();
    CElementView* pane = main->GetMainContextPane()->GetOwnView();
    EXPECT_FALSE(pane->IsShown());
    ASSERT_TRUE(Click("VIERDE"));
    EXPECT_TRUE(pane->IsShown());
    EXPECT_TRUE(gui.ControlOf(pane)->IsShown());
    ASSERT_TRUE(Click("EERSTE"));
    EXPECT_FALSE(pane->IsShown());
}
}  // namespace

TEST_F(MainContainerTest, ADocumentOpenedUnderTheTaskListKeepsItsTicksAtTheNextAccept) {
    // The second task's tick goes when the applicant's name changes.
    ScriptItems items = kScreens;
    // The item is added and the archive rebuilt before Start; texts is reset first because it
    // points into the archive.
    items.push_back({"TWEEDE.SUR", "\":0:TWEEDE\" { \"aangever.sNaam\" }"});
    texts.reset();
    archive.reset();
    archive = std::make_unique<ScriptArchive>(items);
    texts = std::make_unique<NumberedTexts>(archive.get());
    Start();

    // Another document is opened, with that task done.
    ASSERT_TRUE(GetEnvironment()->ConfirmLeaveDocument());
    Write("aangever.sNaam", CValue::FromText("Jan"));
    Write("aangever.bKeuze", CValue::FromBool(true));
    GetScreenLink()->RefreshTaskList(true);
    ASSERT_TRUE(Task("TWEEDE")->IsDone());

    // What the next accept runs: the opened document changed nothing.
    UpdateTaskStates(true);
    EXPECT_TRUE(Task("TWEEDE")->IsDone());
    EXPECT_TRUE(IsTrue("aangever.bKeuze"));

    // A change made after it still takes the tick.
    Write("aangever.sNaam", CValue::FromText("Piet"));
    UpdateTaskStates(true);
    EXPECT_FALSE(Task("TWEEDE")->IsDone());
    Finish();
}

// What a screen's start action says shows as the screen opens, whether a
// click in the task list or an accept brings it, and is never left waiting
// to pop up over work on another screen.
TEST_F(MainContainerTest, WhatAScreenSaysAsItOpensShowsThenAndIsNotLeftWaiting) {
    // Called before Start, so VIERDE's script carries the start action. Clicking away to EERSTE
    // shows nothing new. From TWEEDE an accept moves to VIERDE, DERDE being hidden, and the box
    // shows once more with nothing pending.
    SayAsItOpens("VIERDE");
    Start();

    ASSERT_TRUE(Click("VIERDE"));
    EXPECT_EQ(ShownNumbers(), std::vector<int>{7001});
    EXPECT_EQ(PendingMessageCount(), 0);
    ASSERT_TRUE(Click("EERSTE"));
    EXPECT_EQ(ShownNumbers(), std::vector<int>{7001});

    // Accepting the screen before it opens it too.
    ASSERT_TRUE(Click("TWEEDE"));
    ASSERT_TRUE(main->Accept());
    ASSERT_EQ(Screen(), "VIERDE");
    EXPECT_EQ(ShownNumbers(), (std::vector<int>{7001, 7001}));
    EXPECT_EQ(PendingMessageCount(), 0);
    Finish();
}

// A document opened or started while the program runs brings its first
// screen's message as that screen stands, not at a later move or keystroke.
TEST_F(MainContainerTest, WhatTheFirstScreenSaysShowsAsADocumentOpensWhileTheProgramRuns) {
    SayAsItOpens("EERSTE");
    Start();
    // The program's start shows what the first screen said itself.
    DiscardMessages();
    // Where each box comes up: its text, the screen, the busy cursor's depth.
    std::vector<std::string> shownOver;
    // Installs itself over the current presenter until the test ends and notes, for each box, the
    // shown screen and the busy depth at that moment; "busy 0" means the box came only after the
    // busy state ended.
    CallbackPresenter watch([&](const MessageRequest& box) {
        shownOver.push_back(box.text + " over " + Screen() + ", busy " + std::to_string(gui.BusyDepth()));
    });

    auto throughTheManager = [this] {
        // The fake file manager dialog is marked modified as it shows, and the manager is opened
        // with an empty string.
        gui.SetShowAction("FileManagerDialog", [](FakeControl& dialog) { dialog.SetModified(true); });
        return OpenDocumentManagerAt(std::string());
    };
    auto aNewOne = [this] {
        // 'Z' is what GetManagementChoice returns while RunDocumentManagement runs.
        Environment().managementChoice = 'Z';
        return RunDocumentManagement();
    };
    struct Case {
        const char* how;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"an existing application through the document manager", throughTheManager},
        {"a new application from the document management's choice", aNewOne},
    };
    // Each case starts from TWEEDE, so ending on EERSTE shows the task list began again. Exactly
    // one box must come, over EERSTE and outside the busy state, with none left pending.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        shownOver.clear();
        ASSERT_TRUE(Click("TWEEDE"));
        ASSERT_TRUE(c.open());
        EXPECT_EQ(Screen(), "EERSTE");
        EXPECT_EQ(shownOver, std::vector<std::string>{"melding 7001 over EERSTE, busy 0"});
        EXPECT_EQ(PendingMessageCount(), 0);
    }
    Finish();
}
