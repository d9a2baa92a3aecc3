#include "app/screens_main_container.h"

#include "form/product_functions.h"
#include "gui/control.h"
#include "screens/containers/main_container.h"
#include "screens/containers/page_menu.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/view.h"

namespace {

// The task list the program starts with.
const char kTaskListName[] = "menu";

class CScreensStartContainer : public CStartMainContainer {
public:
    CScreensStartContainer() {
        CMainContainer::SetExitQuestion(ConfirmExit);
        // The settings, print and file screens, and every screen an action
        // opens, come up as pop-ups.
        RegisterPopupContainers();
    }
    ~CScreensStartContainer() override {
        Shutdown();
        CMainContainer::SetExitQuestion(nullptr);
    }

    bool CreateControls() override {
        m_main = std::make_unique<CMainContainer>();
        if (!m_main->CreateControls()) return false;
        CElementView* view = m_main->GetOwnView();
        if (!view || !view->GetControl()) return false;
        // The window shows now but is laid out once the task list and the
        // screen exist: a layout made now would leave those panes unplaced.
        bool hasBinding = false;
        m_main->Validate(&hasBinding, nullptr);
        return true;
    }

    bool ShowTaskList() override {
        if (!m_main || !m_main->LoadTaskList(kTaskListName)) return false;
        if (CMenuPage* menu = m_main->GetMenuPage()) menu->Reset();
        Refresh();
        m_main->PlaceFirstFocus(false);
        return true;
    }

    void ShowHelp() override {
        if (CElementView* view = m_main ? m_main->GetOwnView() : nullptr) view->ShowHelp();
    }

    void Shutdown() override {
        if (!m_main) return;
        m_main->Shutdown();
        m_main.reset();
    }

private:
    // The visible and enabled state of the whole window, then its layout.
    void Refresh() {
        bool hasBinding = false;
        m_main->Validate(&hasBinding, nullptr);
        if (CControl* control = m_main->GetOwnView()->GetControl()) {
            control->LayoutChildren();
            control->RefreshAll();
        }
    }

    std::unique_ptr<CMainContainer> m_main;
};

}  // namespace

std::unique_ptr<CStartMainContainer> CreateScreensMainContainer() {
    return std::make_unique<CScreensStartContainer>();
}
