/*
 * Keeps the stack of element containers as a singly linked list through m_previous, headed by a
 * file-level top pointer. Each constructor pushes itself, and the destructor unlinks the container
 * whether it sits on top or lower down. The destructor also clears the main-container pointer when
 * it names this container, and it makes the new top's control the GUI's creation parent. The
 * running element and the screen-dialog opener are reached through the top container or through
 * file-level state, so callers need not know which container is open.
 */
#include "screens/element_container.h"

#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/field_reference.h"
#include "screens/page_base.h"
#include "screens/view.h"

namespace {

CElementContainer* g_topContainer = nullptr;
CElementContainer* g_mainContainer = nullptr;
// The running element while no container is open.
CScreenElement* g_runningWithoutContainer = nullptr;
ScreenDialogOpener g_screenDialogOpener = nullptr;

}  // namespace

CElementContainer::CElementContainer() : m_previous(g_topContainer) {
    g_topContainer = this;
}

CElementContainer::~CElementContainer() {
    DeleteChildren();
    if (g_topContainer == this) {
        g_topContainer = m_previous;
    } else {
        // Closed out of order: unlink it from the stack wherever it is.
        for (CElementContainer* above = g_topContainer; above; above = above->m_previous)
            if (above->m_previous == this) above->m_previous = m_previous;
    }
    if (g_mainContainer == this) g_mainContainer = nullptr;
    CGuiSystem* gui = GetGuiSystem();
    // With no container left, the creation parent is left as it was.
    if (gui && g_topContainer) {
        CElementView* view = g_topContainer->GetOwnView();
        if (CCreationContext* context = gui->GetCreationContext())
            context->SetParent(view ? view->GetControl() : nullptr);
    }
}

void CElementContainer::DeleteChildren() {
    // The registry that was current before the deletion is restored afterwards, unless it belongs
    // to one of the pages being deleted; in that case no registry is current.
    CFieldRegistry* previous = GetCurrentRegistry();
    // The pages die with the children, and their registries with them.
    if ((m_screenPage && previous == &m_screenPage->GetRegistry()) ||
        (m_taskListPage && previous == &m_taskListPage->GetRegistry()))
        previous = nullptr;
    if (m_screenPage) SetCurrentRegistry(&m_screenPage->GetRegistry());
    if (m_contextPane) m_contextPane->ReleaseBindings();
    // The cached child pointers are cleared before the children are deleted, so no later call
    // through them reaches a deleted element.
    m_taskListPage = nullptr;
    m_contextPane = nullptr;
    m_screenPage = nullptr;
    m_toolbar = nullptr;
    CScreenElement::DeleteChildren();
    SetCurrentRegistry(previous);
}

bool CElementContainer::OnChildChanged(CScreenElement*) {
    bool hasBinding = false;
    // The whole container is validated after any child change, then only the screen page's control
    // is refreshed; the answer is true whatever the validation finds.
    Validate(&hasBinding, nullptr);
    if (m_screenPage) m_screenPage->RefreshControl();
    return true;
}

CScreenElement* CElementContainer::FocusNext(CScreenElement* from) {
    // Only a first focus with a task list present is handled here. The search starts in the task
    // list and skips hidden views, and focus is given only when the element found is not the page
    // itself and can take it; the element is returned even when it was not focused.
    if (from || !m_taskListPage) return CScreenElement::FocusNext(from);
    CScreenElement* first = m_taskListPage->FindNext(nullptr, CanTakeFocus, IsHiddenView);
    if (first && first != m_taskListPage && CanTakeFocus(first)) first->GetOwnView()->TakeFocus();
    return first;
}

void CElementContainer::Recalc(bool taskList, bool screen) {
    if (taskList && m_taskListPage) m_taskListPage->Recalc();
    if (screen && m_screenPage) m_screenPage->Recalc();
}

void CElementContainer::ForgetSavedView(CElementView* view) {
    if (m_savedView == view) m_savedView = nullptr;
}

CElementContainer* GetTopContainer() {
    return g_topContainer;
}

CElementContainer* GetMainContainer() {
    return g_mainContainer;
}

void SetMainContainer(CElementContainer* container) {
    g_mainContainer = container;
}

CScreenElement* GetRunningElement() {
    // With no container open, a separate pointer holds the running element, so SetRunningElement
    // and GetRunningElement stay paired.
    return g_topContainer ? g_topContainer->GetRunningElement() : g_runningWithoutContainer;
}

void SetRunningElement(CScreenElement* element) {
    if (g_topContainer)
        g_topContainer->SetRunningElement(element);
    else
        g_runningWithoutContainer = element;
}

void SetScreenDialogOpener(ScreenDialogOpener opener) {
    g_screenDialogOpener = opener;
}

bool OpenScreenDialog(const std::string& name, const std::string& path) {
    // False when no opener has been registered.
    return g_screenDialogOpener && g_screenDialogOpener(name, path);
}

void ResetContainerStackForTesting() {
    // Only the pointers are reset; no container is deleted.
    g_topContainer = nullptr;
    g_mainContainer = nullptr;
    g_runningWithoutContainer = nullptr;
    g_screenDialogOpener = nullptr;
}
