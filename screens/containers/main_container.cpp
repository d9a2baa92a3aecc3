/*
 * Runs the main window, a container holding the context pane, toolbar, explanation panel, a
 * task-list menu page and the main screen page. Moving between screens commits or discards the
 * current one inside a journal transaction that is begun for each shown screen and committed or
 * rolled back on leaving. When something changed the document is saved, then the next task's
 * screen is shown and recorded in the navigation history. Previous and Next walk that history and
 * skip tasks that cannot be shown. The live instance sits in a global, as do the optional exit
 * question and document saver hooks.
 */
#include "screens/containers/main_container.h"

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "gui/gui_system.h"
#include "screens/containers/context_pane.h"
#include "screens/containers/navigation_history.h"
#include "screens/containers/page_menu.h"
#include "screens/containers/page_screen.h"
#include "screens/containers/toolbar.h"
#include "screens/element_container_link.h"
#include "screens/elements/busy_scope.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_task.h"
#include "screens/elements/explanation_panel.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view_kinds.h"

namespace {

// Set by the constructor; the destructor clears it only while it still points at that instance.
CMainContainer* g_mainScreenContainer = nullptr;
// Optional hooks: when unset, StopAction asks no exit question and saving falls back to
// SaveDocument.
CMainContainer::ExitQuestion g_exitQuestion = nullptr;
CMainContainer::DocumentSaver g_documentSaver = nullptr;

// Message numbers of the navigation.
constexpr int kScreenNotAvailable = 1602;
// kChangesLost is asked with Ok and Cancel when changes can only be dropped; kKeepChanges is asked
// with Yes, No and Cancel when they may be kept.
constexpr int kChangesLost = 2402;
constexpr int kKeepChanges = 2403;

// The room a task caption expands into.
constexpr size_t kCaptionRoom = 1024;

// Message modes of a page's validation: every message, or Info and Warning
// only about what changed.
constexpr int kModeAllMessages = 1;
// CommitScreen uses the changed-only mode for a task already done and the full mode for one not
// yet done.
constexpr int kModeChangedOnly = 2;

// The main window: its title is the program's.
class CMainWindowView : public CContainerView {
public:
    explicit CMainWindowView(CScreenElement* element) : CContainerView(element, true) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override {
        const std::string title = HasEnvironment() ? GetEnvironment()->GetTitle() : std::string();
        return gui.CreateMainWindow(this, title);
    }
};

// Installed as the task activation recorder by the constructor; MoveInHistory switches recording
// off while it walks the history.
void RecordActivation(CTaskEntry* task) {
    GetNavigationHistory().Record(task);
}

// A task can be shown when it is visible and its enabled ancestor allows.
bool CanShow(CScreenElement* subject) {
    if (!subject->IsVisible()) return false;
    // No enabled ancestor means nothing restricts the task.
    CFieldReference* enabled = subject->FindEnabledAncestor();
    return !enabled || enabled->IsTrue();
}

// The caption a task was given; a hidden task's control may never have
// shown it.
std::string CaptionOf(CScreenElement* subject) {
    CElementView* view = subject->GetOwnView();
    const CSecretText* kept = view ? view->GetKeptCaption() : nullptr;
    if (!kept) return subject->GetViewCaption();
    std::string caption(*kept);
    // Placeholders in the kept caption are expanded on the task's own page, with kCaptionRoom as
    // the room.
    if (HasEnvironment() && GetEnvironment()->HasPlaceholders(caption)) ExpandOnOwnPage(subject, caption, kCaptionRoom);
    return caption;
}

void ShowNotAvailable(CScreenElement* subject) {
    // The message's placeholder is replaced with the task's caption.
    const std::string text = ReplacePlaceholder(NumberedMessageText(kScreenNotAvailable), CaptionOf(subject));
    ShowMessageNow(MessageKindWarning, text, subject, MessageButtonsOk);
}

bool SaveTheDocument() {
    // A saver set through SetDocumentSaver takes the place of SaveDocument.
    return g_documentSaver ? g_documentSaver() : SaveDocument();
}

// The last save of the document failed: what it holds is not in its file.
bool DocumentNotInItsFile() {
    const CDocumentBase* document = GetCurrentDocument();
    return document && document->HasUnsavedData();
}

bool EndsShowing(MessageResult result) {
    // Yes and Ok both let the next queued message show.
    return result == MessageResultNo || result == MessageResultCancel;
}

// Shows the queued messages one by one; a message with Ok alone is asked
// with Ok and Cancel, its own button set kept. False once one is answered
// No or Cancel (the rest is dropped).
bool AskQueuedMessages() {
    CMessageQueue& queue = GetMessageQueue();
    for (;;) {
        std::unique_ptr<CQueuedMessage> owner;
        CQueuedMessage* message = queue.Take(owner);
        if (!message) return true;
        const MessageButtons own = message->GetButtons();
        // A lone Ok becomes Ok and Cancel so that the user can stop; the message's own buttons are
        // put back after the answer.
        if (own == MessageButtonsOk) message->SetButtons(MessageButtonsOkCancel);
        const MessageResult result = message->Show();
        message->SetButtons(own);
        if (EndsShowing(result)) {
            queue.DropAll();
            return false;
        }
    }
}

CProgramEnvironment* Environment() {
    return HasEnvironment() ? GetEnvironment() : nullptr;
}

void Validate(CScreenElement* element) {
    bool hasBinding = false;
    // The binding answer is collected and not looked at; only the validation itself matters here.
    element->Validate(&hasBinding, nullptr);
}

}  // namespace

void ShowOpeningMessages() {
    // Callers run this after the move is complete, so the messages appear over the screen that now
    // stands.
    ShowQueuedMessages(false);
}

CMainContainer* GetMainScreenContainer() {
    return g_mainScreenContainer;
}

void CMainContainer::SetExitQuestion(ExitQuestion question) {
    g_exitQuestion = question;
}

void CMainContainer::SetDocumentSaver(DocumentSaver saver) {
    g_documentSaver = saver;
}

// The context pane, toolbar and explanation panel are added in this order, and LoadTaskList adds
// the menu page later. The constructor also registers the instance globally and hooks activation
// recording.
CMainContainer::CMainContainer() {
    auto* pane = new CContextPane();
    AddChild(pane, true);
    SetContextPane(pane);
    auto* toolbar = new CToolbar();
    AddChild(toolbar, true);
    SetToolbar(toolbar);
    AddChild(new CExplanationPanel(), true);
    SetView(std::make_unique<CMainWindowView>(this));
    SetMainContainer(this);
    g_mainScreenContainer = this;
    SetTaskActivationRecorder(RecordActivation);
    m_link = std::make_unique<CElementScreenLink>();
}

// The screen link goes and the recorder is unhooked before the children are deleted.
CMainContainer::~CMainContainer() {
    m_link.reset();
    SetTaskActivationRecorder(nullptr);
    if (g_mainScreenContainer == this) g_mainScreenContainer = nullptr;
    DeleteChildren();
}

// The constructor installs the pane and toolbar, and LoadTaskList the menu page, as exactly these
// types.
CMenuPage* CMainContainer::GetMenuPage() const {
    return static_cast<CMenuPage*>(GetTaskListPage());
}

CScreenPage* CMainContainer::GetMainScreenPage() const {
    return static_cast<CScreenPage*>(GetScreenPage());
}

CToolbar* CMainContainer::GetMainToolbar() const {
    return static_cast<CToolbar*>(GetToolbar());
}

CContextPane* CMainContainer::GetMainContextPane() const {
    return static_cast<CContextPane*>(GetContextPane());
}

// ---- Screens and the task list.

bool CMainContainer::LoadTaskList(const std::string& name) {
    // The menu page is made on the first load only; later loads reuse it.
    CMenuPage* menu = GetMenuPage();
    if (!menu) {
        menu = new CMenuPage();
        AddChild(menu, true);
        SetTaskListPage(menu);
        menu->CreateControls();
    }
    if (!LoadScreen(menu, name, std::string(), false)) return false;
    ReadAllCompanionLists();
    // The first valid task is activated and shown. A failed show displays its queued messages, and
    // the journal transaction for its screen begins either way. With no valid task, the list is
    // loaded, no screen is shown, and the result is still true.
    if (CTaskEntry* first = FirstValidTask()) {
        first->Activate();
        if (!ShowScreen(first->GetScreenName(), first->IsApplicant(), first->GetRecordPath()))
            ShowQueuedMessages(false);
        BeginScreenTransaction(first->GetScreenName());
    }
    return true;
}

// Without a screen page there is nothing to validate, so it counts as valid.
bool CMainContainer::ValidatePage(int mode) {
    CScreenPage* page = GetMainScreenPage();
    return !page || ValidateScreenPage(page, mode);
}

bool ValidateScreenPage(CPageBase* page, int mode) {
    // The mode applies only to this raise and is restored at once.
    const int previous = SetMessageMode(mode);
    const bool raised = page->RaiseMessages();
    SetMessageMode(previous);
    // An error among the raised messages stops at once. Otherwise the messages are shown until
    // answered, then the Save and Okay events run, and any messages they queued get the same
    // answering.
    if (raised && HighestMessageKind() == MessageKindError) {
        ShowFirstMessage();
        return false;
    }
    if (!ShowMessagesUntilAnswer()) return false;
    if (!page->FireEvent(ScreenEventSave) || !page->FireEvent(ScreenEventOkay)) {
        ShowFirstMessage();
        return false;
    }
    return ShowMessagesUntilAnswer();
}

bool CMainContainer::CommitScreen() {
    CProgramEnvironment* environment = Environment();
    CTaskEntry* task = GetActiveTask();
    // With no active task there is nothing to commit: the screen's journal level is rolled back
    // and the move goes on.
    if (!task) {
        if (environment) environment->RollbackTransaction();
        return true;
    }
    CFieldReference* bound = task->GetValueReference();
    // A task bound to no field counts as done.
    const bool wasDone = !bound || bound->IsTrue();
    // Read before ValidatePage fires the Save and Okay events.
    const bool changed = ::IsChanged(-1, -1, false);
    if (!ValidatePage(wasDone ? kModeChangedOnly : kModeAllMessages)) return false;

    bool save = false;
    // A task not yet done has its screen table stored even when nothing changed. Whether to save
    // then depends on the change check after the task states were updated.
    if (!wasDone || changed) {
        if (environment) environment->StoreScreenTable(task->GetScreenName());
        UpdateTaskStates(true);
        save = ::IsChanged(-1, -1, true);
    }
    // wasDone being false means bound is non-null and not true here. Marking the task done forces
    // a save unless its field is of the unsaved kind.
    if (!wasDone && bound->GetMemberKind() != MemberKindUnsavedField) {
        task->SetBoolean(true, true);
        save = true;
    }
    // Once room is made after a failed save, accepting any screen puts the
    // document in its file, changed or not.
    if (DocumentNotInItsFile()) save = true;
    // The journal commit comes before the save. A failed save shows its messages, and the move
    // still goes on.
    if (environment) environment->CommitTransaction();
    if (save && !SaveTheDocument()) ShowQueuedMessages(false);
    return true;
}

// Decides whether the current screen may be left for subject, which may be null. With nothing
// raised and nothing unsaved it rolls back; otherwise the user keeps the changes (Yes, which
// saves), drops them (No or Ok, which rolls back) or stays (Cancel, which returns false).
bool CMainContainer::LeaveDocument(CScreenElement* subject, bool) {
    CProgramEnvironment* environment = Environment();
    CScreenPage* page = GetMainScreenPage();
    if (subject) CheckChangeAllowed(true, false);
    // A screen flagged ButtonNoSave can only drop its changes.
    const bool noSave = page && (page->GetScreenFlags() & ButtonNoSave);
    CElementView* current = GetCurrentView();
    const bool commitFailed = current && !current->CommitValue();
    const bool dirty = HasUnsavedChanges();
    if (subject && !CanShow(subject)) {
        ShowNotAvailable(subject);
        return false;
    }
    // A failed commit with nothing unsaved keeps the screen.
    if (commitFailed && !dirty) return false;

    bool raised = commitFailed;
    bool errorQueued = commitFailed && HighestMessageKind() == MessageKindError;
    // Only a dirty, saveable screen whose commit worked raises its messages. An error among them
    // is shown, then all are discarded, so the question that follows stands alone.
    if (dirty && !noSave && !commitFailed) {
        raised = page && page->RaiseMessages();
        errorQueued = PendingMessageCount() > 0 && HighestMessageKind() == MessageKindError;
        if (errorQueued) ShowFirstMessage();
        DiscardMessages();
    }
    if (!raised && !dirty) {
        if (environment) environment->RollbackTransaction();
        return true;
    }
    DiscardMessages();
    // An error or a no-save screen offers only dropping with Ok and Cancel; Ok then falls through
    // to the rollback below, like No.
    const bool discardOnly = errorQueued || noSave;
    const MessageResult answer =
        ShowMessageNow(MessageKindWarning, NumberedMessageText(discardOnly ? kChangesLost : kKeepChanges), nullptr,
                       discardOnly ? MessageButtonsOkCancel : MessageButtonsYesNoCancel);
    if (answer == MessageResultCancel) return false;

    if (answer == MessageResultYes) {
        CTaskEntry* active = GetActiveTask();
        if (active) {
            CFieldReference* bound = active->GetValueReference();
            if (bound && bound->IsTrue()) active->MarkNotDone();
            if (environment) environment->StoreScreenTable(active->GetScreenName());
            UpdateTaskStates(true);
        }
        // Updating the task states may have hidden subject, so it is checked again before saving.
        if (subject && !CanShow(subject)) {
            ShowNotAvailable(subject);
            return false;
        }
        if (page && !page->FireEvent(ScreenEventSave)) {
            ShowFirstMessage();
            return false;
        }
        if (environment) environment->CommitTransaction();
        if (!SaveTheDocument()) ShowQueuedMessages(false);
        return true;
    }

    // After a rollback, leaving succeeds even when subject cannot be shown; only the warning
    // appears.
    if (environment) environment->RollbackTransaction();
    if (CElementContainer* top = GetTopContainer()) top->Recalc(true, true);
    if (subject && !CanShow(subject)) ShowNotAvailable(subject);
    return true;
}

bool CMainContainer::ShowTask(CTaskEntry* task) {
    task->Activate();
    if (CElementView* view = task->GetOwnView())
        if (view->CanFocus()) view->TakeFocus();
    const bool shown = ShowScreen(task->GetScreenName(), task->IsApplicant(), task->GetRecordPath());
    if (!shown) ShowQueuedMessages(false);
    // The screen transaction begins even when the screen failed to show.
    BeginScreenTransaction(task->GetScreenName());
    return shown;
}

void CMainContainer::RefreshAfterMove() {
    if (CMenuPage* menu = GetMenuPage()) menu->Reset();
    ::Validate(this);
    RefreshControl();
}

void CMainContainer::PlaceFirstFocus(bool last) {
    CScreenPage* page = GetMainScreenPage();
    CElementView* view = page ? page->GetOwnView() : nullptr;
    if (!view) return;
    // Interaction is off while focus moves, and it is switched back on only if the view still
    // lives.
    view->SetInteractive(0);
    if (last) {
        CScreenElement* element = page->FindLastShown();
        // When the last shown element is the page itself or cannot take focus, focus stays where
        // it is.
        if (element != page && CanTakeFocus(element)) element->GetOwnView()->TakeFocus();
    } else {
        page->FocusNext(nullptr);
    }
    // Focus events may have rebuilt the page.
    if (IsLiveView(view)) view->SetInteractive(1);
}

// ---- Navigation.

bool CMainContainer::Accept() {
    CScreenPage* page = GetMainScreenPage();
    CScreenElement* content = page ? page->GetContent() : nullptr;
    // When the content's accept event reports true, as the document-management hook can, none of
    // the default steps below run.
    if (CEventList* events = content ? content->FindEventList() : nullptr)
        if (events->RunEvent(ScreenEventAccept)) return true;

    // The steps go in order: commit the edited field, let queued messages be answered, close the
    // explanation, commit the screen. Any of them can stop the accept.
    CElementView* current = GetCurrentView();
    if (current && !current->CommitValue()) {
        ShowQueuedMessages(false);
        return false;
    }
    if (!AskQueuedMessages()) return false;
    CloseExplanationWindow();
    if (!CommitScreen()) return false;

    if (CMenuPage* menu = GetMenuPage()) {
        menu->Reset();
        ::Validate(menu);
    }
    {
        // The busy scope covers showing the next screen and placing focus; opening messages come
        // only after it closes.
        CBusyScope busy;
        CTaskEntry* next = GetNextTask(true);
        if (next) {
            ShowTask(next);
        } else if (page) {
            // Without a task list the screen stays, in a new journal level.
            BeginScreenTransaction(page->GetName());
        }
        RefreshAfterMove();
        CFieldReference* done = next ? next->GetValueReference() : nullptr;
        // Focus goes to the last shown element when the next task is already done, else to the
        // first.
        PlaceFirstFocus(done && done->IsTrue());
        FireEvent(ScreenEventInfo);
    }
    ShowOpeningMessages();
    return true;
}

bool CMainContainer::GoTo(CTaskEntry* task) {
    if (!task) return false;
    // The task's click event can refuse the move before the current screen is left.
    if (!task->FireEvent(ScreenEventClick)) {
        ShowQueuedMessages(false);
        return false;
    }
    if (!LeaveDocument(task, true)) return false;
    CloseExplanationWindow();
    // When leaving succeeded but the chosen task cannot be shown, the active task is shown again
    // instead.
    if (!CanShow(task)) task = GetActiveTask();
    if (!task) return false;
    ShowTask(task);
    RefreshAfterMove();
    CGuiSystem* gui = GetGuiSystem();
    // In screen reader mode no first field is focused, so focus stays where ShowTask put it.
    if (!gui || !gui->IsScreenReaderMode()) PlaceFirstFocus(false);
    FireEvent(ScreenEventInfo);
    ShowOpeningMessages();
    return true;
}

bool CMainContainer::MoveInHistory(int step) {
    CNavigationHistory& history = GetNavigationHistory();
    const int start = history.Position();
    CTaskEntry* startTask = history.Current();
    // Recording is off while moving, so the move is not added to the history as a new entry.
    history.SetRecording(false);
    int at = start + step;
    while (at >= 0 && at < history.Count() && !CanShow(history.At(at))) at += step;
    bool moved = false;
    if (at >= 0 && at < history.Count()) {
        history.SetPosition(at);
        moved = GoTo(history.At(at));
        // A refused move puts the old position back.
        if (!moved) history.SetPosition(start);
    } else if (startTask) {
        GoTo(startTask);
    }
    history.SetRecording(true);
    return moved;
}

bool CMainContainer::Previous() {
    return MoveInHistory(-1);
}

bool CMainContainer::Next() {
    return MoveInHistory(1);
}

bool CMainContainer::HasPrevious() {
    return GetNavigationHistory().HasPrevious();
}

bool CMainContainer::HasNext() {
    return GetNavigationHistory().HasNext();
}

bool CMainContainer::IsToolbarButtonShown(int code) {
    CToolbar* toolbar = GetMainToolbar();
    return toolbar && toolbar->IsButtonShown(code);
}

bool CMainContainer::StopAction() {
    // Unsaved changes are settled first, then the optional exit question is asked; either can keep
    // the window open.
    if (!AskDiscard(-1, true)) return false;
    if (g_exitQuestion && !g_exitQuestion()) return false;
    if (CGuiSystem* gui = GetGuiSystem()) gui->CloseMainWindow();
    return true;
}

// ---- Refreshes.

void CMainContainer::RefreshAfterPopup(bool taskList, bool screen) {
    // Resets only the parts named and recalculates them, then validates and redraws the whole
    // container.
    if (taskList && GetMenuPage()) GetMenuPage()->Reset();
    if (screen && GetMainScreenPage()) GetMainScreenPage()->Reset();
    Recalc(taskList, screen);
    ::Validate(this);
    RefreshControl();
}

void CMainContainer::RefreshTaskList(bool toFirst) {
    CMenuPage* menu = GetMenuPage();
    if (!menu) return;
    CloseExplanationWindow();
    // Started over on a document as it stands (one opened, as at the
    // program's start): its answers are what the companion lists compare
    // with from now on, or the next accept would take every tick they
    // watch. Pending changes of the screen that asked still count.
    if (!::IsChanged(-1, -1, false)) UpdateTaskStates(false);
    menu->Reset();
    // The reloaded list starts with an empty history.
    GetNavigationHistory().Clear();
    CTaskEntry* task = toFirst ? FirstValidTask() : GetActiveTask();
    // When no task is active, even without toFirst, the first valid task is taken.
    if (!task) task = FirstValidTask();
    if (!task) return;
    task->Activate();
    if (CElementView* view = task->GetOwnView())
        if (view->CanFocus()) view->TakeFocus();
    // What the screen's opening queued waits for the caller to show once the
    // screen stands: at the program's start only after the main window is up.
    if (!ShowScreen(task->GetScreenName(), task->IsApplicant(), task->GetRecordPath())) ShowQueuedMessages(false);
    PlaceFirstFocus(false);
    // The menu and screen are reset again after the screen was shown and focus placed, before the
    // full recalculation.
    menu->Reset();
    if (GetMainScreenPage()) GetMainScreenPage()->Reset();
    Recalc(true, true);
    ::Validate(this);
    RefreshControl();
    BeginScreenTransaction(task->GetScreenName());
}

void CMainContainer::RefreshMainPage(bool store) {
    if (store)
        if (CElementView* current = GetCurrentView()) current->CommitValue();
    RefreshAfterPopup(false, true);
}

void CMainContainer::EnableToolbarButton(int code, bool on) {
    CToolbar* toolbar = GetMainToolbar();
    if (!toolbar) return;
    // The toolbar is validated right after the change.
    toolbar->EnableButton(code, on);
    ::Validate(toolbar);
}

void CMainContainer::Shutdown() {
    // The journal level is rolled back only when a screen page exists.
    if (GetScreenPage())
        if (CProgramEnvironment* environment = Environment()) environment->RollbackTransaction();
    DeleteChildren();
}
