/*
 * Runs a screen as a modal pop-up over the container beneath. OpenModal disables the window
 * beneath, saves the focused view and opens the content. CloseContainer undoes this and restores
 * the registry and the focus. Accept commits or rolls back the pop-up's journal level, and Cancel
 * asks before discarding; both end in CloseTopAndRefresh. Close deletes the container and
 * recalculates the page beneath only after a committed change.
 */
#include "screens/containers/popup_container.h"
#include "screens/elements/busy_scope.h"

#include <memory>

#include "core/env/environment.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/containers/main_container.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_button.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_kinds.h"

namespace {

// The screen opened by the open key and the tool bar's open button.
const char kFileScreenName[] = "BESTAND";

// Every message applies while the page is validated.
constexpr int kModeAllMessages = 1;

// Function keys a pop-up lets through: 1, accept (3) and the calculator (6).
bool IsPopupCommand(int code) {
    return code == 1 || code == 3 || code == 6;
}

// Null when no environment exists, so the transaction steps are skipped.
CProgramEnvironment* Environment() {
    return HasEnvironment() ? GetEnvironment() : nullptr;
}

// Points the GUI creation context at the container's control, or at none for a null container, so
// controls created next get that parent.
void SetCreationParent(CElementContainer* container) {
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    if (!context) return;
    CElementView* view = container ? container->GetOwnView() : nullptr;
    context->SetParent(view ? view->GetControl() : nullptr);
}

void ValidateElement(CScreenElement* element) {
    bool hasBinding = false;
    element->Validate(&hasBinding, nullptr);
}

// The pop-up window: lets through the function keys of a dialog, never
// moves in the history, and stopping or closing it cancels the pop-up.
class CPopupView : public CContainerView {
public:
    explicit CPopupView(CScreenElement* element) : CContainerView(element, false) {}

    bool AllowsCommand(int code) override { return IsPopupCommand(code); }
    bool PageMove(int) override { return false; }
    bool Stop() override {
        if (CElementContainer* top = GetTopContainer()) top->Cancel();
        return true;
    }
    // The window closes only through its container: a cancel that closes
    // the pop-up destroys the window (and this view) itself.
    bool CanClose() override {
        CElementContainer* top = GetTopContainer();
        if (top != GetElement()) return false;
        return top->Cancel();
    }

protected:
    CControl* CreateControl(CGuiSystem& gui) override { return gui.CreatePopup(this, KeptCaptionText()); }
};

}  // namespace

CPopupContainer::CPopupContainer() {
    SetView(std::make_unique<CPopupView>(this));
}

bool CPopupContainer::OpenContent(const std::string& name, const std::string& path) {
    // A false return makes OpenModal close the container again through CloseContainer.
    if (!CreateControls() || !GetOwnView()->GetControl()) return false;
    SetCreationParent(this);
    if (!ShowScreen(name, IsApplicantSelected(), path)) return false;
    BeginScreenTransaction(name);
    ValidateElement(this);
    RefreshControl();
    GetOwnView()->Show();
    CPageBase* page = GetScreenPage();
    CElementView* pageView = page->GetOwnView();
    // The page view is non-interactive while the first focus is placed. It becomes interactive
    // again only if the view survived the focus events.
    if (pageView) pageView->SetInteractive(0);
    page->FocusNext(nullptr);
    // Focus events may have rebuilt the page.
    if (pageView && IsLiveView(pageView)) pageView->SetInteractive(1);
    return true;
}

bool CPopupContainer::Accept() {
    CElementView* current = GetCurrentView();
    // A value the current field rejects keeps the pop-up open, with the first message shown.
    if (current && !current->CommitValue()) {
        ShowFirstMessage();
        return false;
    }
    CPageBase* page = GetScreenPage();
    if (!page) return false;
    // Marks this container as running, so the check after validation can tell whether an event
    // replaced it.
    SetRunningElement(this);
    if (!ValidateScreenPage(page, kModeAllMessages)) return false;
    // An event replaced the content (and maybe this container).
    if (::GetRunningElement() != this) return true;

    if (CProgramEnvironment* environment = Environment()) {
        // A no-save screen rolls its changes back even on accept. Otherwise whether anything
        // changed is kept for Close, which refreshes the page beneath only then.
        if (page->GetScreenFlags() & ButtonNoSave) {
            environment->RollbackTransaction();
        } else {
            m_changed = ::IsChanged(-1, -1, true);
            environment->CommitTransaction();
        }
    }
    CloseTopAndRefresh(true);
    return true;
}

bool CPopupContainer::Cancel() {
    CElementView* view = GetOwnView();
    // The window is disabled while the cancel event runs. It is enabled again if the event refuses
    // and the view still exists.
    view->Disable();
    CPageBase* page = GetScreenPage();
    if (page && !page->FireEvent(ScreenEventCancel)) {
        if (IsLiveView(view)) view->Enable();
        return false;
    }
    const bool noSave = page && (page->GetScreenFlags() & ButtonNoSave);
    // A no-save screen closes without asking; otherwise AskDiscard decides, and a refusal keeps
    // the pop-up open and enabled.
    if (noSave || AskDiscard(-1, true)) {
        if (CProgramEnvironment* environment = Environment()) environment->RollbackTransaction();
        CloseTopAndRefresh(false);
        // A change in the pop-up took the tick of the screen beneath; the
        // rollback gave its done field back, and the task list shows it.
        if (auto* main = dynamic_cast<CMainContainer*>(GetTopContainer())) main->RefreshAfterPopup(true, false);
        return true;
    }
    view->Enable();
    return false;
}

bool CPopupContainer::Close() {
    // Read before delete this, because the member is gone afterwards; after the delete only global
    // state is used.
    const bool changed = m_changed;
    delete this;
    CElementContainer* top = GetTopContainer();
    CPageBase* page = top ? top->GetScreenPage() : nullptr;
    if (page) SetCurrentRegistry(&page->GetRegistry());
    if (changed && page) {
        page->Reset();
        page->Recalc();
        ValidateElement(page);
        top->RefreshControl();
    }
    return true;
}

// ---- Opening and closing.

bool OpenPopupScreen(const std::string& name, const std::string& path) {
    // A screen that does not load closes the pop-up again.
    return OpenModal(new CPopupContainer(), name, path);
}

bool OpenFileScreenDialog() {
    return OpenScreenDialog(kFileScreenName, std::string());
}

void RegisterPopupContainers() {
    SetScreenDialogOpener(OpenPopupScreen);
}

bool OpenModal(CElementContainer* container, const std::string& name, const std::string& path) {
    // The window beneath becomes the creation parent and is disabled, so the pop-up is modal to
    // it. The view focused before is saved for CloseContainer.
    CElementContainer* beneath = container->GetPreviousContainer();
    SetCreationParent(beneath);
    CBusyScope busy;
    container->SetSavedView(GetCurrentView());
    if (CElementView* view = beneath ? beneath->GetOwnView() : nullptr) view->Disable();
    // A failed open takes the same close path, which re-enables the window beneath.
    if (container->OpenContent(name, path)) return true;
    CloseContainer(container);
    return false;
}

bool CloseContainer(CElementContainer* container) {
    CBusyScope busy;
    if (CElementContainer* beneath = container->GetPreviousContainer()) {
        if (CElementView* view = beneath->GetOwnView()) {
            if (!view->IsShown()) view->Show();
            view->Enable();
        }
    }
    CElementView* saved = container->GetSavedView();
    // The saved view is taken before Close, which for a pop-up deletes the container.
    container->SetSavedView(nullptr);
    container->Close();

    CElementContainer* top = GetTopContainer();
    if (top && top->GetScreenPage()) SetCurrentRegistry(&top->GetScreenPage()->GetRegistry());
    SetCreationParent(top);
    // Focus returns to the saved view if it still exists and accepts focus. Failing that, it goes
    // to the element after it in its parent, and failing that, to the top container's first
    // element.
    if (IsLiveView(saved) && saved->TakeFocus()) return true;
    if (IsLiveView(saved)) {
        CScreenElement* element = saved->GetElement();
        if (CScreenElement* parent = element->GetParent()) return parent->FocusNext(element) != nullptr;
    }
    return top && top->FocusNext(nullptr) != nullptr;
}

bool CloseTopAndRefresh(bool refresh) {
    CElementContainer* top = GetTopContainer();
    if (!top) return false;
    const bool closed = CloseContainer(top);
    // Without a refresh the close's own result is returned. With one, the main container's screen
    // page is refreshed after the close.
    if (!refresh) return closed;
    if (auto* main = dynamic_cast<CMainContainer*>(GetTopContainer())) main->RefreshAfterPopup(false, true);
    return false;
}

void CloseTopContainer() {
    if (CElementContainer* top = GetTopContainer()) CloseContainer(top);
}
