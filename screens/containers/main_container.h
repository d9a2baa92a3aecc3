// The main container: the main window with its task list, screen page, tool
// bar and context pane. It moves the user through the tasks: accepting a
// screen and going on to the next task, going to a task, the back and
// forward history, leaving a document and the stop action. Each shown
// screen's changes form one journal level, committed when the screen is
// accepted and rolled back when it is left unsaved or the program ends.
#pragma once

#include <memory>
#include <string>

#include "screens/elements/element_container.h"

class CContextPane;
class CElementScreenLink;
class CMenuPage;
class CPageBase;
class CScreenPage;
class CToolbar;

class CMainContainer : public CElementContainer {
public:
    // Appends the context pane, the tool bar and the explanation window, makes the main window view,
    // becomes the main container and records task activations in the
    // history.
    CMainContainer();
    ~CMainContainer() override;

    // ---- Navigation.
    // Accepts the screen and moves to the next task that is not done.
    bool Accept() override;
    bool Continue() override { return Accept(); }
    bool Cancel() override { return true; }
    // Leaves the current screen (asking when it changed) and shows the task's.
    bool GoTo(CTaskEntry* task) override;
    // Back and forward in the history, skipping tasks that cannot be shown.
    bool Previous() override;
    bool Next() override;
    bool OpenContent(const std::string&, const std::string&) override { return false; }
    bool Close() override { return false; }
    bool HasPrevious() override;
    bool HasNext() override;
    bool IsToolbarButtonShown(int code) override;
    // Asks about unsaved changes and the product's exit question, then
    // closes the main window; saves nothing.
    bool StopAction() override;

    // ---- Screens and the task list.
    // Loads the task list into the menu page, reads the companion lists,
    // shows the first valid task's screen and begins its journal level.
    bool LoadTaskList(const std::string& name);
    // Validates, writes the overview cells, ticks the task, commits the
    // journal level and saves when a saved field changed or the task
    // became done. False when the page refused.
    bool CommitScreen();
    // Raises the page's messages in the mode and runs its Save and Okay
    // events; false when a message or an event refused.
    bool ValidatePage(int mode);
    // Leaves the current screen for subject (a task; null when the document
    // is left): rolls an unchanged screen back, asks 2403 or 2402 for a
    // changed one. False when the user stays.
    bool LeaveDocument(CScreenElement* subject, bool newDocument);
    // After a pop-up: resets and recalculates the pages asked for,
    // validates and redraws.
    void RefreshAfterPopup(bool taskList, bool screen);
    // After a document change: back to the first (or the active) task with
    // its screen shown anew and a new journal level.
    void RefreshTaskList(bool toFirst);
    // Stores the current view's value when asked, then resets, recalculates
    // and redraws the screen page.
    void RefreshMainPage(bool store);
    // Shows or hides the tool bar's print (8) or open (512) button.
    void EnableToolbarButton(int code, bool on);
    // Rolls the open journal level back and deletes the children.
    void Shutdown();
    // Focuses the screen page's first element, or its last when asked; the
    // page view's interactive word is 0 meanwhile.
    void PlaceFirstFocus(bool last);

    CMenuPage* GetMenuPage() const;
    CScreenPage* GetMainScreenPage() const;
    CToolbar* GetMainToolbar() const;
    CContextPane* GetMainContextPane() const;

    // The product's exit question asked by the stop action; none asks
    // nothing.
    using ExitQuestion = bool (*)();
    static void SetExitQuestion(ExitQuestion question);
    // How the document is saved after a screen is accepted or a changed
    // screen is kept; SaveDocument unless replaced (null restores it).
    using DocumentSaver = bool (*)();
    static void SetDocumentSaver(DocumentSaver saver);

private:
    // Makes the task active, focused and shown, begins its journal level.
    bool ShowTask(CTaskEntry* task);
    // Walks the history one way to the first task that can be shown.
    bool MoveInHistory(int step);
    // Resets the task list page, validates the container and redraws.
    void RefreshAfterMove();

    // The environment's way to the screens while this container lives.
    std::unique_ptr<CElementScreenLink> m_link;
};

// The main container while it exists.
CMainContainer* GetMainScreenContainer();

// Shows what a screen's opening queued (its start actions' notices), once
// the screen stands, focused and without the busy cursor: left queued, it
// would pop up at the next click or key, over work on another screen.
void ShowOpeningMessages();

// Raises a screen page's messages in the mode and runs its Save and Okay
// events; false when a message or an event refused (the main screen's and
// a pop-up's validation).
bool ValidateScreenPage(CPageBase* page, int mode);
