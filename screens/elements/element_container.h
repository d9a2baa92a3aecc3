// An element pushed on the stack of open containers (the main window,
// pop-ups, the document manager, the progress dialog); the top one receives
// navigation. The container keeps the element whose events are being
// dispatched, so a dispatch notices when an action replaced the screen.
#pragma once

#include <string>

#include "screens/elements/element.h"
#include "screens/elements/view.h"

class CElementView;
class CPageBase;
class CScreenPage;
class CTaskEntry;

class CElementContainer : public CScreenElement {
public:
    // Pushes the container: the old top becomes its previous container.
    CElementContainer();
    // Pops it: the top becomes its previous container, whose control is
    // the parent of the next controls made.
    ~CElementContainer() override;

    // ---- Element operations.
    void DeleteChildren() override;
    // Validates the container and redraws the screen page.
    bool OnChildChanged(CScreenElement* child) override;
    // Without a starting element: the task list's first focusable element
    // when the container has a task list.
    CScreenElement* FocusNext(CScreenElement* from) override;

    // ---- Navigation, abstract here.
    virtual bool Accept() = 0;
    virtual bool Continue() = 0;
    virtual bool Cancel() = 0;
    virtual bool GoTo(CTaskEntry* task) = 0;
    virtual bool Previous() = 0;
    virtual bool Next() = 0;
    virtual bool OpenContent(const std::string& name, const std::string& path) = 0;
    virtual bool Close() = 0;
    virtual bool HasPrevious() { return false; }
    virtual bool HasNext() { return false; }
    // Whether the main tool bar's button of that code (8, 512) is shown;
    // false without a tool bar.
    virtual bool IsToolbarButtonShown(int /*code*/) { return false; }
    // The stop action of the main window; false where there is none.
    virtual bool StopAction() { return false; }

    // The recalculation pass over the task list page's and/or the screen
    // page's registry.
    void Recalc(bool taskList, bool screen);
    // After an action wrote fields through the model, past the screen's
    // references: every element bound to a field reads it again (but the
    // entry being typed in), both pages recalculate and the screen page
    // validates, as after a typed value.
    void ShowActionWrites();

    // ---- Screens.
    // Loads the screen item name + ".SCR" into the page bound to the record
    // path and creates its controls; false when the item is missing or does
    // not parse. The page's Leave event runs before it is emptied. rows: the
    // script is laid out in rows (screens; not the task list).
    bool LoadScreen(CPageBase* page, const std::string& name, const std::string& recordPath, bool rows);
    // Shows a screen in the screen page (made on first use) for the
    // applicant or the partner and a record path.
    bool ShowScreen(const std::string& name, bool applicant, const std::string& recordPath);
    // The open screen's controls made anew, as they are placed in pixels
    // of the scale they were made at; the values, the open changes and the
    // focused field stay, and no screen event runs again.
    void RemakeScreenControls();
    // Opens a journal level and lets the product fill the screen's overview
    // cells.
    void BeginScreenTransaction(const std::string& name);
    // Passes the values to the context pane; false without one.
    bool SetContext(bool shown, int personMode, bool hasPartner);
    // With checkChanges, true at once when nothing needs saving; otherwise
    // asks the message (2402 when negative) as a Warning with Ok and
    // Cancel and answers whether it was Ok.
    bool AskDiscard(int message, bool checkChanges);
    // F6 and Ctrl+TAB: the focus goes to the next (previous) shown and
    // enabled pane of task list, screen page and tool bar.
    bool SwitchPane(bool backward);
    // Whether the open journal level changed a saved field or the current
    // view holds a modified value.
    static bool HasUnsavedChanges();

    // ---- Panes; null when the container has none.
    CPageBase* GetTaskListPage() const { return m_taskListPage; }
    CScreenElement* GetContextPane() const { return m_contextPane; }
    CPageBase* GetScreenPage() const { return m_screenPage; }
    CScreenElement* GetToolbar() const { return m_toolbar; }
    CElementContainer* GetPreviousContainer() const { return m_previous; }

    // The view current when the container opened.
    CElementView* GetSavedView() const { return m_savedView; }
    void SetSavedView(CElementView* view) { m_savedView = view; }
    // Forgets the saved view when it is that one.
    void ForgetSavedView(CElementView* view);
    CScreenElement* GetRunningElement() const { return m_running; }
    void SetRunningElement(CScreenElement* element) { m_running = element; }

protected:
    // The panes are children of the container; these only point at them.
    void SetTaskListPage(CPageBase* page) { m_taskListPage = page; }
    void SetContextPane(CScreenElement* pane) { m_contextPane = pane; }
    void SetScreenPage(CPageBase* page) { m_screenPage = page; }
    void SetToolbar(CScreenElement* toolbar) { m_toolbar = toolbar; }

private:
    CPageBase* m_taskListPage = nullptr;
    CScreenElement* m_contextPane = nullptr;
    CPageBase* m_screenPage = nullptr;
    CScreenElement* m_toolbar = nullptr;
    CElementContainer* m_previous = nullptr;
    CElementView* m_savedView = nullptr;
    CScreenElement* m_running = nullptr;
};

// The view of a container's window: passes pane switching to the
// container; the main window's answers every command code and NotifyParent.
class CContainerView : public CElementView {
public:
    CContainerView(CScreenElement* element, bool main) : CElementView(element), m_main(main) {}

    bool SwitchPane(bool backward) override;
    bool AllowsCommand(int code) override;
    bool NotifyParent(int code) override;
    bool NotifyParentKey(int) override { return false; }
    bool IsMain() const { return m_main; }

private:
    bool m_main;
};

// The top of the container stack, or null.
CElementContainer* GetTopContainer();
// The main container, or null; its own work registers it.
CElementContainer* GetMainContainer();
void SetMainContainer(CElementContainer* container);
// The element whose events are being dispatched: the top container's, or
// one slot of its own while no container is open.
CScreenElement* GetRunningElement();
void SetRunningElement(CScreenElement* element);

// Opens a screen as a pop-up in the top container. The pop-up container
// registers the opener; without one nothing opens and the answer is false.
using ScreenDialogOpener = bool (*)(const std::string& name, const std::string& path);
void SetScreenDialogOpener(ScreenDialogOpener opener);
bool OpenScreenDialog(const std::string& name, const std::string& path);

// An empty stack, no main container, no running element and no opener: the
// state of a fresh process.
void ResetContainerStackForTesting();
