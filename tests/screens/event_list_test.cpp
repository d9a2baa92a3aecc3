// Event lists and their action items: the dispatch order and its stops,
// each engine action, document management and the product's own actions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/env/template_link.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/containers/main_container.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_input.h"
#include "screens/elements/field_reference.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"
#include "test_page.h"

using namespace screentest;

namespace {

// The product's side: its management choice, its own actions and the
// screens reloaded after a new document.
class ActionEnvironment : public CScrEnvironment {
public:
    // Records every product code in arrival order and answers productAnswer. A test can therefore
    // see which codes reached the product, and can set productAnswer to false to make that item
    // refuse.
    bool HandleProductAction(int code) override {
        productActions.push_back(code);
        return productAnswer;
    }
    // Returned unchanged. The document management tests set it before each dispatch to choose the
    // path under test; these tests use ' ', 'V', 'M', 'X' and 'Z'.
    char GetManagementChoice() override { return choice; }
    // Counts reloads. ANewDocumentLeavesTheOpenOneFirst expects none while the pop-up refuses and
    // exactly one after a new document succeeds.
    void ReloadScreens() override { ++reloads; }

    std::vector<int> productActions;
    bool productAnswer = true;
    char choice = ' ';
    int reloads = 0;
};

// A container whose Cancel the test decides.
class CancellingContainer : public TestContainer {
public:
    // The comma operator counts the call before answering allowCancel, so a refused Cancel is
    // counted too. The new-document test relies on this and expects 2 after one refusal and one
    // success.
    bool Cancel() override { return ++cancels, allowCancel; }
    int cancels = 0;
    bool allowCancel = true;
};

// An item whose action is a test's function.
class CallItem : public CActionItem {
public:
    // The event code is set at construction so the item matches events the same way an action item
    // registered for that event would.
    CallItem(int event, std::function<bool()> action) : m_action(std::move(action)) { SetEventCode(event); }
    // The function is called only when the code matches. A mismatch answers false without calling
    // it; a match answers what the function returns, which lets a test make an item refuse.
    bool Dispatch(int code) override { return code == GetEventCode() && m_action(); }

private:
    std::function<bool()> m_action;
};

// The screen opener the pop-up container will register.
std::vector<std::string> g_opened;
// Optional hook run on each open. Tests use it to create a pop-up container during the open. The
// fixture clears it when it starts and when it ends, so it never outlives the locals a test's
// lambda captured.
std::function<void()> g_onOpen;

// Joins name and path with '|' so a test compares both at once, e.g. "KIND|aangever.kind(1)". It
// always reports success, whether or not a hook is set.
bool RecordOpen(const std::string& name, const std::string& path) {
    g_opened.push_back(name + "|" + path);
    if (g_onOpen) g_onOpen();
    return true;
}

class EventListTest : public ::testing::Test {
protected:
    // Every test starts on a current page whose record is "aangever" and which holds one input
    // field bound to "sNaam", shown, with the recording opener and the dialog hook in place.
    EventListTest() {
        // The old environment is destroyed before the replacement is made, so the two never exist
        // together.
        tree.environment.reset();
        tree.environment = std::make_unique<ActionEnvironment>();
        SetNodeHost(&tree.host);
        texts = std::make_unique<CInMemoryTextServices>();
        // Clears what the previous test left in the globals, so g_opened only lists screens opened
        // by this test.
        g_opened.clear();
        g_onOpen = nullptr;
        SetScreenDialogOpener(RecordOpen);
        // The document manager's dialog records its folder and the kinds
        // enabled while it runs.
        gui.SetShowAction("FileManagerDialog", [this](FakeControl& dialog) {
            managerFolders.push_back(dialog.GetLabel());
            enabledAtOpen.clear();
            for (const CDocumentKind& kind : Environment().GetDocumentKinds()) enabledAtOpen.push_back(kind.enabled);
        });
        page.MakeCurrent();
        // The record is selected before the field is bound and before any items are added.
        // OpeningAScreenUsesTheTargetPath depends on it, since it expects the relative path
        // "kind(1)" to come out as "aangever.kind(1)".
        SelectCurrentRecord("aangever");
        field = new CInputElement();
        page.GetContent()->AddChild(field, true);
        field->BindValue("sNaam");
        page.Show();
    }
    // Unregisters RecordOpen so the opener never calls into a finished test.
    ~EventListTest() override {
        g_onOpen = nullptr;
        SetScreenDialogOpener(nullptr);
    }

    // The cast is valid because the constructor always installs an ActionEnvironment.
    ActionEnvironment& Environment() { return static_cast<ActionEnvironment&>(*tree.environment); }

    // An item of the field's event list.
    CActionItem* Add(int event, int action, const std::string& target = std::string(),
                     const std::string& path = std::string()) {
        // Appends an action item to the field's event list. An empty target or path is left unset
        // rather than set to an empty text. Tests that dispatch the item directly delete it when
        // they are done.
        auto* item = new CActionItem();
        item->SetEventCode(event);
        item->SetActionCode(action);
        if (!target.empty()) item->SetTarget(target);
        if (!path.empty()) item->SetPath(path);
        field->GetEventList()->AddChild(item, true);
        return item;
    }

    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    // Made after the environment, which registers its own text services.
    std::unique_ptr<CInMemoryTextServices> texts;
    CancellingContainer container;
    // A reference into container, valid because container is declared, and so constructed, just
    // before it.
    TestPage& page = container.Page();
    // Only a pointer: the field is handed to the page content in the constructor.
    CInputElement* field = nullptr;
    std::vector<std::string> managerFolders;
    std::vector<bool> enabledAtOpen;
};

}  // namespace

TEST_F(EventListTest, EngineActions) {
    // Whether the GUI system was asked for the call since the case began.
    size_t from = 0;
    auto called = [&](const std::string& call) {
        for (size_t i = from; i < gui.Calls().size(); ++i)
            if (gui.Calls()[i] == call) return true;
        return false;
    };
    // Each case gives a label, an action code, a setup step, and a check that must fail before the
    // matching dispatch and pass after it.
    struct Case {
        const char* what;
        int action;
        std::function<void()> arrange;
        std::function<bool()> happened;
    };
    const std::vector<Case> cases =
        {
            {"1 selects the applicant", ActionSelectApplicant, [] { SelectPartner(); },
             [] {
        return IsApplicantSelected();
             }},
            {"2 selects the partner", ActionSelectPartner, [] { SelectApplicant(); },
             [] {
        return IsPartnerSelected();
             }},
                            {"9 closes the main window", ActionCloseProgram, [] {},
                             [&] {
        return called("CloseMainWindow");
                             }},
        {"11 continues the top container", ActionContinue, [] {},
         [this] {
        return container.continues == 1;
         }},
        {"12 opens help on the owner's explanation", ActionHelp, [this] { field->SetExplanationIndex(815); },
         [&] {
        return called("RunTool:1:815");
         }},
        {"406 goes to the product", 406, [] {},
         [this] {
        return Environment().productActions == std::vector<int>({406});
         }},
        };
    for (const Case& c : cases) {
        // Resets the call mark, the continue count and the product codes so each case is judged
        // only on its own effects.
        from = gui.Calls().size();
        container.continues = 0;
        Environment().productActions.clear();
        c.arrange();
        CActionItem* item = Add(ScreenEventClick, c.action);
        // Another event code runs nothing.
        EXPECT_FALSE(item->Dispatch(ScreenEventSave)) << c.what;
        EXPECT_FALSE(c.happened()) << c.what;
        EXPECT_TRUE(item->Dispatch(ScreenEventClick)) << c.what;
        EXPECT_TRUE(c.happened()) << c.what;
        delete item;
    }
    // The second case leaves the partner selected, so the test restores the applicant before it
    // ends.
    SelectApplicant();
}

// With the product answering false, FireEvent answers false and the later "Okay" item never runs.
// A product action's answer therefore stops the list exactly as a refusal does.
TEST_F(EventListTest, AProductActionAnswersWhatTheProductAnswers) {
    Environment().productAnswer = false;
    std::vector<std::string> ran;
    Add(ScreenEventOkay, 406);
    field->GetEventList()->AddChild(new CallItem(ScreenEventOkay, [&] { return ran.push_back("later"), true; }), true);
    EXPECT_FALSE(field->FireEvent(ScreenEventOkay));
    EXPECT_EQ(Environment().productActions, std::vector<int>({406}));
    EXPECT_TRUE(ran.empty());
}

// No explanation index is set on the field, and the help call is expected with index 0.
TEST_F(EventListTest, HelpWithoutAnyExplanationOpensTheContents) {
    CActionItem* item = Add(ScreenEventClick, ActionHelp);
    EXPECT_TRUE(item->Dispatch(ScreenEventClick));
    EXPECT_TRUE(gui.WasCalled("RunTool:1:0"));
}

// The stub link ignores the text it is given and replaces it with 'length' letters 'i'; message
// 1820 is 22 letters 'n'. At length 1000 the box is expected to hold 1022 characters, the text
// plus the note. At 1001 it holds just the 1001 characters, without the note.
TEST_F(EventListTest, TheInformationBoxAddsItsNoteOnlyWhileItFits) {
    // "@@00" expands to a text of the length the case asks for.
    struct InfoTemplates : CTemplateLink {
        size_t length = 0;
        bool codeMode = false;
        void CreateContext() override {}
        void DeleteContext() override {}
        bool ExpandPlaceholders(std::string& text, size_t) override {
            text = std::string(length, 'i');
            return true;
        }
        // Latches once mode 3 is requested, so the final check sees any such request made during
        // either dispatch.
        void SetCurrencyMode(int mode) override { codeMode = codeMode || mode == 3; }
        int GetCurrencyMode() override { return 0; }
        bool FormatFieldValue(std::string&, size_t, char, const std::string&) override { return false; }
    } templates;
    CTemplateLink* previous = SetTemplateLink(&templates);
    texts->SetMessage(1820, std::string(22, 'n'));
    CActionItem* item = Add(ScreenEventClick, ActionInformation);
    for (size_t length : {size_t{1000}, size_t{1001}}) {
        templates.length = length;
        // Forget clears the presenter's record so each length must produce exactly one box.
        presenter.Forget();
        EXPECT_TRUE(item->Dispatch(ScreenEventClick));
        ASSERT_EQ(presenter.Shown().size(), 1u);
        const MessageRequest& box = presenter.Shown().front();
        EXPECT_EQ(box.text.size(), length == 1000 ? 1022u : 1001u);
        EXPECT_EQ(box.kind, MessageKindInfo);
        EXPECT_EQ(box.title, "Informatie");
        EXPECT_EQ(box.buttons, MessageButtonsDefault);
        EXPECT_EQ(box.subject, nullptr);
    }
    // The currency shows as its sign, not its code.
    EXPECT_FALSE(templates.codeMode);
    SetTemplateLink(previous);
}

TEST_F(EventListTest, OpeningAScreenUsesTheTargetPath) {
    // Paths are resolved when each item is set up. The first two get the current record, so
    // "kind(1)" becomes "aangever.kind(1)" and "/aangever" stays as written. The third is added
    // with no current registry, so "los" stays as written.
    Add(ScreenEventClick, ActionOpenScreen, "KIND", "kind(1)");
    Add(ScreenEventClick, ActionOpenScreen, "PRINT", "/aangever");
    // Without a current record the path is the text as given.
    SetCurrentRegistry(nullptr);
    Add(ScreenEventClick, ActionOpenScreen, "LOS", "los");
    // Restores the current registry so the dispatch below runs under the page again.
    page.MakeCurrent();
    // The opener does not open: the pop-up container stands in here.
    g_onOpen = nullptr;
    // No pop-up is made, so dispatch continues through all three openers. The expected list is in
    // reverse order of adding.
    EXPECT_TRUE(field->GetEventList()->FireEvent(ScreenEventClick));
    // Opening clicks each go before the earlier ones.
    EXPECT_EQ(g_opened, std::vector<std::string>({"LOS|los", "PRINT|/aangever", "KIND|aangever.kind(1)"}));
}

TEST_F(EventListTest, ScreenOpeningClicksRunLastAndAnOpenedScreenEndsTheDispatch) {
    std::vector<std::string> ran;
    // Neither opener has a path, so the one that opens is expected as "TWEEDE|".
    Add(ScreenEventClick, ActionOpenScreen, "EERSTE");
    Add(ScreenEventClick, ActionOpenScreen, "TWEEDE");
    field->GetEventList()->AddChild(new CallItem(ScreenEventClick, [&] { return ran.push_back("click"), true; }), true);
    // The first screen opens a pop-up: it becomes the top container.
    std::unique_ptr<TestContainer> popup;
    g_onOpen = [&] {
        // The pop-up is made during the open and kept until the test ends; its existence is what
        // stops the dispatch.
        popup = std::make_unique<TestContainer>();
    };
    EXPECT_TRUE(field->FireEvent(ScreenEventClick));
    // Each opening click goes before the earlier ones: the last one written
    // runs first and ends the dispatch.
    EXPECT_EQ(ran, std::vector<std::string>({"click"}));
    EXPECT_EQ(g_opened, std::vector<std::string>({"TWEEDE|"}));
}

// FireEvent runs matching items in order until one answers false. Here "ok 1" passes, "save" is
// skipped for its code, "ok 2" refuses, and "ok 3" never runs. RunEvent runs only the first
// matching item and returns its answer. An event that no item has answers false.
TEST_F(EventListTest, TheFirstRefusalStopsAndRunEventRunsOnlyTheFirst) {
    std::vector<std::string> ran;
    CEventList* events = field->GetEventList();
    auto add = [&](int event, const std::string& name, bool answer) {
        events->AddChild(new CallItem(event, [&ran, name, answer] { return ran.push_back(name), answer; }), true);
    };
    add(ScreenEventOkay, "ok 1", true);
    add(ScreenEventSave, "save", true);
    add(ScreenEventOkay, "ok 2", false);
    add(ScreenEventOkay, "ok 3", true);
    add(ScreenEventAccept, "accept 1", false);
    add(ScreenEventAccept, "accept 2", true);

    EXPECT_FALSE(events->FireEvent(ScreenEventOkay));
    EXPECT_EQ(ran, std::vector<std::string>({"ok 1", "ok 2"}));
    ran.clear();
    EXPECT_FALSE(events->RunEvent(ScreenEventAccept));
    EXPECT_EQ(ran, std::vector<std::string>({"accept 1"}));
    EXPECT_FALSE(events->RunEvent(ScreenEventInit));
    // No element is left marked as running after these dispatches.
    EXPECT_EQ(container.GetRunningElement(), nullptr);
}

// The first item deletes the element that owns the list. Dispatch stops without touching the list
// again, so "after" never runs, but the answer stays true. The page content is left holding only
// the fixture's field.
TEST_F(EventListTest, AnActionThatDeletesTheListsOwnerEndsTheDispatch) {
    std::vector<std::string> ran;
    auto* owner = new CInputElement();
    page.GetContent()->AddChild(owner, true);
    page.Show();
    auto deleteOwner = [&] {
        ran.push_back("delete");
        delete owner;
        return true;
    };
    CEventList* events = owner->GetEventList();
    events->AddChild(new CallItem(ScreenEventClick, deleteOwner), true);
    events->AddChild(new CallItem(ScreenEventClick, [&] { return ran.push_back("after"), true; }), true);
    EXPECT_TRUE(owner->FireEvent(ScreenEventClick));
    EXPECT_EQ(ran, std::vector<std::string>({"delete"}));
    EXPECT_EQ(page.GetContent()->GetChildCount(), 1);
}

TEST_F(EventListTest, AnOwnerDeletedWhileADialogWasOpenEndsTheDispatch) {
    // A modal dialog is the top container while the action replaces the
    // screen beneath it; it has closed again when the action returns.
    std::vector<std::string> ran;
    auto* owner = new CInputElement();
    page.GetContent()->AddChild(owner, true);
    page.Show();
    auto deleteOwnerInDialog = [&] {
        ran.push_back("dialog");
        // The dialog is a local: it exists while the owner is deleted and is gone when the lambda
        // returns, which is the case this test checks.
        TestContainer dialog;
        delete owner;
        return true;
    };
    CEventList* events = owner->GetEventList();
    events->AddChild(new CallItem(ScreenEventClick, deleteOwnerInDialog), true);
    events->AddChild(new CallItem(ScreenEventClick, [&] { return ran.push_back("after"), true; }), true);
    EXPECT_TRUE(owner->FireEvent(ScreenEventClick));
    EXPECT_EQ(ran, std::vector<std::string>({"dialog"}));
    // Even on this path no element is left marked as running.
    EXPECT_EQ(container.GetRunningElement(), nullptr);
}

// The action adds exactly one item to the page content's event list. That item runs the rule
// action on the Accept event.
TEST_F(EventListTest, TheManagementHookIsTheScreensAcceptHook) {
    CActionItem* item = Add(ScreenEventClick, ActionAddManagementHook);
    EXPECT_TRUE(item->Dispatch(ScreenEventClick));
    CEventList* hooks = page.GetContent()->FindEventList();
    ASSERT_NE(hooks, nullptr);
    ASSERT_EQ(hooks->GetChildCount(), 1);
    auto* hook = static_cast<CActionItem*>(hooks->GetChildren()->GetFirst());
    EXPECT_EQ(hook->GetEventCode(), ScreenEventAccept);
    EXPECT_EQ(hook->GetActionCode(), ActionRunRule);
}

TEST_F(EventListTest, DocumentManagementByChoice) {
    struct Case {
        char choice;
        bool allowCancel;
        bool answer;
        // -1 marks the cases where the manager must not open. The row checks are skipped for them.
        int32_t enabledBits;  // the kind bits of the rows enabled afterwards
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {'V', true, true, DocumentKindVia, {""}},
        {'V', false, false, -1, {}},
        {' ', true, true, DocumentKindCurrent, {""}},
        {'X', false, false, -1, {}},
    };
    for (const Case& c : cases) {
        Environment().choice = c.choice;
        container.allowCancel = c.allowCancel;
        // Every kind is re-enabled before each case, so the rows seen at open reflect only what
        // this case's choice switched off.
        Environment().EnableAllDocumentKinds();
        managerFolders.clear();
        CActionItem* item = Add(ScreenEventClick, ActionManageDocuments);
        EXPECT_EQ(item->Dispatch(ScreenEventClick), c.answer) << c.choice;
        EXPECT_EQ(managerFolders, c.folders) << c.choice;
        if (c.enabledBits < 0) {
            delete item;
            continue;
        }
        const std::vector<CDocumentKind>& kinds = Environment().GetDocumentKinds();
        ASSERT_EQ(enabledAtOpen.size(), kinds.size());
        for (size_t row = 0; row < kinds.size(); ++row)
            EXPECT_EQ(enabledAtOpen[row], (kinds[row].kindBits & c.enabledBits) != 0) << c.choice << row;
        delete item;
    }
}

TEST_F(EventListTest, EarlierDocumentsOpenInTheFirstKindsFolderThatExists) {
    CTestVariables variables;
    const std::string home = MakeTestScratchFolder("actions");
    ASSERT_FALSE(home.empty());
    variables.SetHome(home);
    // Two earlier years in the legacy folder; 2007 comes first.
    std::vector<CDocumentKind>& kinds = Environment().GetDocumentKinds();
    // A copy of kind 1, set to year 2006, is inserted at index 2. The final check's four rows show
    // the list now holds four kinds.
    CDocumentKind earlier = kinds[1];
    earlier.year = 2006;
    earlier.headerLine = "Aanvraag QV2006\r\n\x1a";
    kinds.insert(kinds.begin() + 2, earlier);
    Environment().choice = 'M';

    struct Case {
        const char* what;
        bool documents2006;
        MessageResult answer;
        std::vector<std::string> folders;
        int questions;
    };
    // The folders are made only in the cases that need them and are never removed, so the fourth
    // case still finds the file written in the third.
    const std::string folder2006 = home + "Tarvkan/2006/";
    // Each case asks exactly one question. With no earlier documents, Cancel opens nothing and Ok
    // opens the default folder. Once the 2006 folder holds a document, Cancel opens the manager
    // there instead.
    const std::vector<Case> cases = {
        {"nothing anywhere, Cancel", false, MessageResultCancel, {}, 1},
        {"nothing anywhere, Ok", false, MessageResultOk, {""}, 1},
        {"2007 missing, Cancel: on to 2006", true, MessageResultCancel, {folder2006}, 1},
        {"2007 missing, Ok", true, MessageResultOk, {""}, 1},
    };
    for (const Case& c : cases) {
        if (c.documents2006) {
            // EEXIST is accepted because a later case makes the same folders again.
            ASSERT_EQ(mkdir((home + "Tarvkan").c_str(), 0700) == 0 || errno == EEXIST, true);
            ASSERT_EQ(mkdir(folder2006.c_str(), 0700) == 0 || errno == EEXIST, true);
            std::ofstream(folder2006 + "oud.QVD") << "x";
        }
        managerFolders.clear();
        presenter.Forget();
        presenter.ScriptAnswers({c.answer});
        CActionItem* item = Add(ScreenEventClick, ActionManageDocuments);
        EXPECT_TRUE(item->Dispatch(ScreenEventClick)) << c.what;
        EXPECT_EQ(managerFolders, c.folders) << c.what;
        EXPECT_EQ(static_cast<int>(presenter.Shown().size()), c.questions) << c.what;
        if (!presenter.Shown().empty()) {
            EXPECT_EQ(presenter.Shown().front().buttons, MessageButtonsOkCancel) << c.what;
            EXPECT_EQ(presenter.Shown().front().kind, MessageKindInfo) << c.what;
        }
        delete item;
    }
    // Only the kinds of earlier years were enabled for the manager.
    EXPECT_EQ(enabledAtOpen, std::vector<bool>({false, true, true, false}));
}

TEST_F(EventListTest, ANewDocumentLeavesTheOpenOneFirst) {
    CActionItem* item = Add(ScreenEventClick, ActionManageDocuments);
    // With no main container yet, the action answers false before asking anything to cancel.
    Environment().choice = 'Z';
    // Without a main window there is no document to leave.
    EXPECT_FALSE(item->Dispatch(ScreenEventClick));

    CMainContainer main;
    CancellingContainer popup;
    // The pop-up on top refuses to give way: nothing happens.
    popup.allowCancel = false;
    EXPECT_FALSE(item->Dispatch(ScreenEventClick));
    EXPECT_EQ(Environment().reloads, 0);
    // It gives way; the unchanged document is left and the screens reload.
    popup.allowCancel = true;
    EXPECT_TRUE(item->Dispatch(ScreenEventClick));
    // One refused cancel plus one granted cancel give 2. The reload happens only after the grant.
    EXPECT_EQ(popup.cancels, 2);
    EXPECT_EQ(Environment().reloads, 1);
    // Shuts the main container down before it goes out of scope.
    main.Shutdown();
}
