// Pop-up screens and the document manager over the main container, through
// the recording GUI system: the pop-up's journal level against accept and
// cancel, the questions asked, the focus given back, a screen that does not
// load, and the document manager's close as accepted or not.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/node/change_journal.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/containers/document_manager.h"
#include "screens/containers/main_container.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_screen.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "script_archive.h"
#include "support/fake_gui_system.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// The main screen shows the title the pop-ups change. INSTEL and PIN are
// ordinary pop-ups (PIN changes only an unsaved field), GEEN never saves,
// FOUT refuses while the applicant's choice is set, KAPOT does not parse.
const ScriptItems kScreens = {
    {"MENU.SCR", "ok { taak EERSTE \"Eerste\" <bKlaar> }"},
    {"EERSTE.SCR",
     "ok \"Begin\" { itekst 10 <aangever.sNaam> itekst 20 <sTitel> ibedrag - 12 <aangever.wBedrag>\n"
     "  bedrag 8 <aangever.Dubbel()> }"},
    {"BEDRAG.SCR", "ok annuleren \"Bedrag\" { ibedrag - 12 <aangever.wBedrag> }"},
    {"INSTEL.SCR", "ok annuleren \"Instellingen\" { itekst 20 <sTitel> }"},
    {"PIN.SCR", "ok annuleren \"Pin\" { itekst 5 <aangever.sPin> }"},
    {"GEEN.SCR", "ok annuleren nosave \"Geen\" { itekst 20 <sTitel> }"},
    {"FOUT.SCR", "ok annuleren \"Fout\" { itekst 20 <sTitel> error [aangever.bKeuze] \"Fout\" }"},
    {"KAPOT.SCR", "ok \"Kapot\" { itekst 20 <sTitel> "},
};

// Message texts that name their number; the items come from the archive.
class NumberedTexts : public CTextServices {
public:
    // Installs itself as the global text services and keeps the one it replaced, so the destructor
    // can put that one back. m_items is declared before m_previous, so the archive pointer is
    // already set when SetTextServices(this) makes the object reachable.
    explicit NumberedTexts(CTextServices* items) : m_items(items), m_previous(SetTextServices(this)) {}
    ~NumberedTexts() override { SetTextServices(m_previous); }

    // Screen scripts are item texts, so every screen the tests open is read from kScreens through
    // the archive.
    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override {
        return m_items->LoadItemText(itemName, sectionId, text);
    }
    // Every number counts as found and reads as "melding N". For example, 2402 gives "melding
    // 2402", which the cancel test expects. The text lives in the map, so the returned pointer
    // stays valid after the call.
    const char* MessageText(int number, bool* found) override {
        if (found) *found = true;
        std::string& text = m_texts[number];
        text = "melding " + std::to_string(number);
        return text.c_str();
    }

private:
    CTextServices* m_items;
    CTextServices* m_previous;
    std::map<int, std::string> m_texts;
};

// Counts the screens' reloads after a document change.
class ReloadingEnvironment : public CScrEnvironment {
public:
    // Counts each call, so a test can tell whether a document change made the screens reload.
    void ReloadScreens() override { ++reloads; }
    int reloads = 0;
};

// Owns the whole stack of one test: the tree, the recording GUI, the message presenter, the screen
// archive, the text services and the main container. It also remembers the field that had the
// focus before any pop-up opened.
class PopupContainerTest : public ::testing::Test {
protected:
    // The old environment is reset before the ReloadingEnvironment is made, so Environment()'s
    // static_cast holds. The text services wrap the archive, so the archive is made first. The
    // document saver always reports success.
    PopupContainerTest() {
        tree.environment.reset();
        tree.environment = std::make_unique<ReloadingEnvironment>();
        SetNodeHost(&tree.host);
        archive = std::make_unique<ScriptArchive>(kScreens);
        texts = std::make_unique<NumberedTexts>(archive.get());
        CMainContainer::SetDocumentSaver([] { return true; });
    }
    // Builds the main container on the "menu" task list, so the main screen is EERSTE. Only
    // entries can take the focus, and the pop-up containers are registered before any test opens
    // one.
    void SetUp() override {
        main = std::make_unique<CMainContainer>();
        main->CreateControls();
        main->LoadTaskList("menu");
        OnlyEntriesFocusable(gui);
        bool hasBinding = false;
        main->Validate(&hasBinding, nullptr);
        main->PlaceFirstFocus(false);
        RegisterPopupContainers();
        // A pop-up's entries and buttons take the focus, as on screen.
        gui.SetShowAction("Popup", [this](FakeControl&) { OnlyEntriesFocusable(gui); });
        // The user works in the main screen's title field.
        ASSERT_TRUE(MainInput(1)->GetOwnView()->TakeFocus());
        // Remembered so ExpectBackInMain can check that closing a pop-up gives the focus back to
        // the title field.
        mainField = GetCurrentView();
    }
    // Closes every container still stacked above main, then shuts main down before the text
    // services and archive it reads from are destroyed. It clears the saver and the navigation
    // history so the next test starts fresh.
    ~PopupContainerTest() override {
        while (GetTopContainer() && GetTopContainer() != main.get()) CloseTopContainer();
        main->Shutdown();
        main.reset();
        texts.reset();
        archive.reset();
        CMainContainer::SetDocumentSaver(nullptr);
        ResetNavigationHistoryForTesting();
    }

    // Valid only because the constructor replaced the environment with a ReloadingEnvironment.
    ReloadingEnvironment& Environment() { return static_cast<ReloadingEnvironment&>(*tree.environment); }
    // Depth first, in child order: returns the element itself when it is an input, otherwise the
    // first input found below it, or nullptr when there is none.
    static CScreenElement* FirstInput(CScreenElement* element) {
        if (dynamic_cast<CInputElement*>(element)) return element;
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i)
            if (CScreenElement* found = FirstInput(children->GetAt(i))) return found;
        return nullptr;
    }
    // Indexes the inputs in Collect's order. In EERSTE that is 0 for sNaam, 1 for sTitel, 2 for
    // wBedrag and 3 for Dubbel(). at() throws on an index past the end.
    CScreenElement* MainInput(int index) {
        std::vector<CScreenElement*> inputs;
        Collect(main->GetMainScreenPage()->GetContent(), inputs);
        return inputs.at(static_cast<size_t>(index));
    }
    // Pre-order walk that appends each input element, so the order matches the order in the screen
    // script.
    static void Collect(CScreenElement* element, std::vector<CScreenElement*>& inputs) {
        if (dynamic_cast<CInputElement*>(element)) inputs.push_back(element);
        ElementList* children = element->GetChildren();
        for (int i = 0; children && i < children->GetCount(); ++i) Collect(children->GetAt(i), inputs);
    }
    // Null when the top container is not a pop-up, for example once the pop-up has closed.
    CPopupContainer* Popup() { return dynamic_cast<CPopupContainer*>(GetTopContainer()); }
    // Types into the pop-up's field as its control does.
    void TypeInPopup(const std::string& text) {
        // The ASSERT_NE below returns only from this helper, not from the calling test.
        CScreenElement* input = FirstInput(Popup()->GetScreenPage()->GetContent());
        ASSERT_NE(input, nullptr);
        // Sets the control's text and modified flag as typing would. Nothing reaches the field
        // until Accept, Cancel or CommitValue reads the control.
        FakeControl* control = gui.ControlOf(input->GetOwnView());
        control->SetLabel(text);
        control->SetModified(true);
    }
    FakeControl* MainWindow() { return gui.LastControl("MainWindow"); }
    std::vector<std::string> AskedTexts() {
        std::vector<std::string> texts;
        for (const MessageRequest& shown : presenter.Shown()) texts.push_back(shown.text);
        return texts;
    }
    // The main window is on top again, usable, with the focus where it was.
    void ExpectBackInMain() {
        // A depth of 1 means the pop-up's journal level is gone, merged on accept or rolled back
        // on cancel, and no busy state is left behind.
        EXPECT_EQ(GetTopContainer(), main.get());
        EXPECT_TRUE(MainWindow()->IsEnabled());
        EXPECT_TRUE(main->GetOwnView()->IsEnabled());
        EXPECT_EQ(GetCurrentView(), mainField) << "the focus returns to the field that had it";
        EXPECT_EQ(CChangeJournal::Depth(), 1);
        EXPECT_EQ(gui.BusyDepth(), 0);
    }

    ScreenTestTree tree;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    std::unique_ptr<ScriptArchive> archive;
    std::unique_ptr<NumberedTexts> texts;
    std::unique_ptr<CMainContainer> main;
    CElementView* mainField = nullptr;
};

// Covers the pop-up's window, its journal level, the registry, the first focus and the commands it
// lets through.
TEST_F(PopupContainerTest, APopupOpensOverTheDisabledMainWindowInANestedJournalLevel) {
    ASSERT_TRUE(OpenScreenDialog("INSTEL", ""));
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetPreviousContainer(), main.get());
    // The pop-up opens a second journal level on top of the main screen's.
    EXPECT_EQ(CChangeJournal::Depth(), 2);
    EXPECT_FALSE(MainWindow()->IsEnabled());
    FakeControl* window = gui.LastControl("Popup");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetLabel(), "Instellingen");
    // The content control is created inside the pop-up window, not inside the main window.
    EXPECT_EQ(gui.LastControl("Content")->Creation().parent, window);
    EXPECT_EQ(GetCurrentRegistry(), &Popup()->GetScreenPage()->GetRegistry());
    // The first field of the pop-up has the focus.
    ASSERT_NE(GetCurrentView(), nullptr);
    EXPECT_EQ(GetCurrentView()->GetElement(), FirstInput(Popup()->GetScreenPage()->GetContent()));
    EXPECT_EQ(gui.BusyDepth(), 0);
    // A pop-up lets through only accept, the calculator and code 1.
    CElementView* view = Popup()->GetOwnView();
    // Of codes 1 to 7, only 1, 3 and 6 are allowed.
    for (int code = 1; code <= 7; ++code)
        EXPECT_EQ(view->AllowsCommand(code), code == 1 || code == 3 || code == 6) << code;
    EXPECT_FALSE(view->PageMove(2));
}

// Each case names a screen, what is typed in it, which field it lands in, and what the field and
// the main level hold after Accept.
TEST_F(PopupContainerTest, AcceptMergesTheLevelOutwardUnlessTheScreenNeverSaves) {
    const struct {
        const char* screen;
        const char* typed;
        const char* path;  // of the typed field
        const char* kept;  // the field's value afterwards
        bool savedChange;  // the main level holds a saved change
    } cases[] = {
        {"INSTEL", "Nieuw", "sTitel", "Nieuw", true},
        {"INSTEL", nullptr, "sTitel", "", false},
        {"GEEN", "Nieuw", "sTitel", "", false},
        // The journal gives an unsaved field its old value back on commit.
        {"PIN", "12345", "aangever.sPin", "", false},
    };
    // Each case ends by rolling back and beginning a new transaction and clearing both fields, so
    // the next case starts from empty values and no change.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.typed ? " typed" : ""));
        ASSERT_TRUE(OpenScreenDialog(c.screen, ""));
        if (c.typed) TypeInPopup(c.typed);
        // Accept reads the typed control, then merges the pop-up's level into the main level. For
        // GEEN (nosave) the value is dropped, so sTitel ends empty and no saved change is left.
        EXPECT_TRUE(GetTopContainer()->Accept());
        EXPECT_EQ(ReadText(c.path), c.kept);
        EXPECT_EQ(IsChanged(-1, -1, true), c.savedChange);
        ExpectBackInMain();
        EXPECT_TRUE(gui.LastControl("Popup")->IsDestroyed());
        EXPECT_TRUE(presenter.Shown().empty());
        tree.environment->RollbackTransaction();
        tree.environment->BeginTransaction();
        Write("sTitel", CValue::FromText(""));
        Write("aangever.sPin", CValue::FromText(""));
    }
}

TEST_F(PopupContainerTest, TheMainScreenShowsWhatThePopupAccepted) {
    // MainInput(3) is the Dubbel() amount. Accepting 12 into wBedrag must redraw it in the main
    // screen as 24, that is 12 doubled.
    FakeControl* doubled = gui.ControlOf(MainInput(3)->GetOwnView());
    ASSERT_NE(doubled, nullptr);
    ASSERT_TRUE(OpenScreenDialog("BEDRAG", ""));
    TypeInPopup("12");
    EXPECT_TRUE(GetTopContainer()->Accept());
    EXPECT_EQ(doubled->GetLabel(), "24");
}

TEST_F(PopupContainerTest, AcceptThatRaisesAnErrorKeepsThePopupOpen) {
    // With bKeuze set, FOUT's error rule holds, so Accept must refuse.
    Write("aangever.bKeuze", CValue::FromBool(true));
    ASSERT_TRUE(OpenScreenDialog("FOUT", ""));
    TypeInPopup("Nieuw");
    EXPECT_FALSE(GetTopContainer()->Accept());
    ASSERT_NE(Popup(), nullptr);
    ASSERT_FALSE(gui.ShownMessages().empty());
    // rfind with position 0 checks that the shown message starts with "Fout".
    EXPECT_EQ(gui.ShownMessages().back().text.rfind("Fout", 0), 0u);
    EXPECT_EQ(CChangeJournal::Depth(), 2);
    EXPECT_EQ(ReadText("sTitel"), "Nieuw") << "the typed value stays in the pop-up's level";
}

// Cancel asks only when the level holds a change and the screen saves. GEEN closes without asking
// even when the scripted answer is Cancel.
TEST_F(PopupContainerTest, CancelAsksWhenSomethingChangedAndRollsBack) {
    const struct {
        const char* screen;
        bool typed;
        MessageResult answer;
        bool asked;
        bool closed;
    } cases[] = {
        {"INSTEL", false, MessageResultOk, false, true},
        {"INSTEL", true, MessageResultOk, true, true},
        {"INSTEL", true, MessageResultCancel, true, false},
        {"GEEN", true, MessageResultCancel, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.typed ? " typed" : "") + " answer " + std::to_string(c.answer));
        // Clears the shown messages and scripts one answer per case, so AskedTexts sees only this
        // case's question.
        presenter.Forget();
        presenter.ScriptAnswers({c.answer});
        ASSERT_TRUE(OpenScreenDialog(c.screen, ""));
        if (c.typed) {
            TypeInPopup("Nieuw");
            // CommitValue writes the typed text into the field, so the level counts as changed and
            // Cancel has something to ask about.
            ASSERT_TRUE(GetCurrentView()->CommitValue());
        }
        EXPECT_EQ(GetTopContainer()->Cancel(), c.closed);
        // The question comes through NumberedTexts, so number 2402 reads as "melding 2402".
        EXPECT_EQ(AskedTexts(), c.asked ? std::vector<std::string>{"melding 2402"} : std::vector<std::string>{});
        if (c.closed) {
            ExpectBackInMain();
            EXPECT_EQ(ReadText("sTitel"), "");
            EXPECT_FALSE(IsChanged(-1, -1, false));
        } else {
            // A Cancel answer keeps the pop-up open and usable, with the typed value still in its
            // level.
            ASSERT_NE(Popup(), nullptr);
            EXPECT_TRUE(Popup()->GetOwnView()->IsEnabled());
            EXPECT_EQ(ReadText("sTitel"), "Nieuw");
            EXPECT_EQ(CChangeJournal::Depth(), 2);
            // A second Cancel answered with Ok closes the pop-up, so the next case again starts
            // from the main screen.
            presenter.ScriptAnswers({MessageResultOk});
            EXPECT_TRUE(GetTopContainer()->Cancel());
            ExpectBackInMain();
        }
    }
}

// A change typed in a pop-up takes the tick of the screen beneath while it
// stands; cancelling the pop-up takes the change back, and the tick with it.
TEST_F(PopupContainerTest, ACancelledPopupLeavesTheScreensTick) {
    // bKlaar is committed and a new transaction is begun, so true sits beneath the pop-up's level.
    // RefreshAfterPopup(true, false) redraws the task list from that value.
    Write("bKlaar", CValue::FromBool(true));
    tree.environment->CommitTransaction();
    tree.environment->BeginTransaction();
    main->RefreshAfterPopup(true, false);
    CTaskEntry* task = GetActiveTask();
    ASSERT_NE(task, nullptr);
    // What the task control draws its tick from.
    CControlOwner* tick = task->GetOwnView();
    ASSERT_TRUE(tick->IsDone()) << "the screen is done before the pop-up opens";

    // Answers the question that Cancel will ask, since the pop-up holds a committed change.
    presenter.ScriptAnswers({MessageResultOk});
    ASSERT_TRUE(OpenScreenDialog("INSTEL", ""));
    TypeInPopup("Nieuw");
    ASSERT_TRUE(GetCurrentView()->CommitValue());
    // While the pop-up's change stands, bKlaar reads false.
    EXPECT_EQ(ReadText("bKlaar"), CValue::FromBool(false).ToText()) << "the change takes the tick";
    ASSERT_TRUE(GetTopContainer()->Cancel());
    ExpectBackInMain();
    EXPECT_EQ(ReadText("sTitel"), "");
    EXPECT_EQ(ReadText("bKlaar"), CValue::FromBool(true).ToText());
    EXPECT_TRUE(tick->IsDone()) << "the task list shows the tick again";
}

// The window's CanClose goes through the container's Cancel, so the same question decides whether
// the window closes.
TEST_F(PopupContainerTest, ClosingThePopupWindowCancelsThroughTheContainer) {
    ASSERT_TRUE(OpenScreenDialog("INSTEL", ""));
    TypeInPopup("Nieuw");
    presenter.ScriptAnswers({MessageResultCancel});
    EXPECT_FALSE(Popup()->GetOwnView()->CanClose()) << "the user stays";
    ASSERT_NE(Popup(), nullptr);
    presenter.ScriptAnswers({MessageResultOk});
    EXPECT_TRUE(Popup()->GetOwnView()->CanClose());
    ExpectBackInMain();
}

TEST_F(PopupContainerTest, AScreenThatDoesNotLoadClosesThePopupAndKeepsTheQueue) {
    // ONTBREEKT is not in kScreens, and KAPOT's script lacks its closing brace. Both must fail to
    // open without touching the message queued beforehand.
    for (const char* screen : {"ONTBREEKT", "KAPOT"}) {
        SCOPED_TRACE(screen);
        QueueMessage(MessageKindInfo, "al in de rij");
        EXPECT_FALSE(OpenScreenDialog(screen, ""));
        ExpectBackInMain();
        EXPECT_EQ(PendingMessageCount(), 1) << "nothing is shown or dropped";
        EXPECT_TRUE(presenter.Shown().empty());
        EXPECT_TRUE(gui.ShownMessages().empty());
        // Empties the queue so the next screen's count starts again from the one message queued
        // for it.
        DiscardMessages();
    }
    EXPECT_EQ(GetCurrentRegistry(), &main->GetMainScreenPage()->GetRegistry());

    // A window that cannot be made closes its container the same way.
    gui.FailNextCreation("Popup", 1);
    EXPECT_FALSE(OpenScreenDialog("INSTEL", ""));
    ExpectBackInMain();
    gui.FailNextCreation("FileManagerDialog", 1);
    // The file manager dialog fails to be created; its return value is not checked, only that main
    // is on top again.
    OpenDocumentManagerAt("/data/");
    ExpectBackInMain();
}

// Cases: a document opened, nothing opened, and nothing opened while the main screen had no open
// level. The depth is 1 afterwards in every case, so the manager begins a level again when it
// found none.
TEST_F(PopupContainerTest, TheDocumentManagerClosesAsAcceptedOnlyWhenADocumentOpened) {
    const struct {
        bool opened;
        bool levelOpen;  // the main screen's level is open when the manager opens
        int reloads;
        int depthAfter;
    } cases[] = {
        {true, true, 1, 1}, {false, true, 0, 1}, {false, false, 0, 1},  // a level begins again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opened ? "opened" : "cancelled") + (c.levelOpen ? "" : ", no level"));
        Environment().reloads = 0;
        // Rolls back the main screen's level so the manager opens with no level at all.
        if (!c.levelOpen) tree.environment->RollbackTransaction();
        tree.environment->EnableDocumentKinds(DocumentKindPreviousYear);
        const bool opened = c.opened;
        std::string shownFolder;
        // Records the folder the dialog shows and checks that the main window is disabled while it
        // is up. The modified flag is how the fake dialog reports that a document opened.
        gui.SetShowAction("FileManagerDialog", [&](FakeControl& dialog) {
            shownFolder = dialog.GetLabel();
            EXPECT_FALSE(MainWindow()->IsEnabled());
            dialog.SetModified(opened);
        });
        EXPECT_TRUE(OpenDocumentManagerAt("/data/map/"));
        EXPECT_EQ(shownFolder, "/data/map/");
        // Only an opened document reloads the screens, once.
        EXPECT_EQ(Environment().reloads, c.reloads);
        EXPECT_EQ(CChangeJournal::Depth(), c.depthAfter);
        for (const CDocumentKind& kind : tree.environment->GetDocumentKinds()) EXPECT_TRUE(kind.enabled);
        EXPECT_EQ(GetTopContainer(), main.get());
        EXPECT_TRUE(MainWindow()->IsEnabled());
        EXPECT_EQ(gui.BusyDepth(), 0);
    }
    // Without a folder the data folder serves.
    std::string shownFolder;
    gui.SetShowAction("FileManagerDialog", [&](FakeControl& dialog) { shownFolder = dialog.GetLabel(); });
    // An empty folder must show the environment's data folder.
    OpenDocumentManagerAt("");
    EXPECT_EQ(shownFolder, tree.environment->GetDataFolder());
}

TEST_F(PopupContainerTest, TheDocumentManagerWaitsForAValueThatCannotBeStored) {
    // A refused amount in the main screen: its message is asked with Ok and
    // Cancel, and Cancel opens nothing.
    const struct {
        MessageResult answer;
        bool opens;
    } cases[] = {{MessageResultCancel, false}, {MessageResultOk, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // MainInput(2) is the wBedrag amount. "-5" is typed but not committed, so opening the
        // manager must first try to store it.
        CScreenElement* amount = MainInput(2);
        ASSERT_TRUE(amount->GetOwnView()->TakeFocus());
        FakeControl* control = gui.ControlOf(amount->GetOwnView());
        control->SetLabel("-5");
        control->SetModified(true);
        int shown = 0;
        gui.SetShowAction("FileManagerDialog", [&](FakeControl&) { ++shown; });
        presenter.Forget();
        presenter.ScriptAnswers({c.answer});
        // The same answer is scripted on both the presenter and the GUI, since the question may go
        // through either. The check below accepts either.
        gui.ScriptAnswers({c.answer});
        const size_t boxes = gui.ShownMessages().size();
        EXPECT_EQ(OpenDocumentManagerAt("/data/"), c.opens);
        EXPECT_EQ(shown, c.opens ? 1 : 0);
        const bool asked = !presenter.Shown().empty() || gui.ShownMessages().size() > boxes;
        EXPECT_TRUE(asked);
        EXPECT_EQ(PendingMessageCount(), 0);
        // Clears the flag so the control does not still count as typed when the next case starts.
        control->SetModified(false);
    }
}

}  // namespace
