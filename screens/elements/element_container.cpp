/*
 * Keeps a stack of open containers in file-scope globals, linked through each container's previous
 * pointer: construction pushes, and destruction pops or unlinks a container closed out of order,
 * then makes the new top's control the parent for the next controls created. A container's panes
 * are children it only points at, and DeleteChildren clears those pointers. LoadScreen runs the
 * page's Leave event, empties the content under the page's registry, parses the script, creates
 * the controls in one batch, then runs Reset, Init and Validate. ShowScreen makes the screen page
 * on first use, and RemakeScreenControls rebuilds the controls without running any screen event.
 * Free functions expose the top container, the main container, the running element and the pop-up
 * opener.
 */
#include "screens/elements/element_container.h"

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/containers/context_pane.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_kinds.h"
#include "screens/script/parser.h"

namespace {

// Null while no container is open; each container's m_previous leads down the stack from here.
CElementContainer* g_topContainer = nullptr;
CElementContainer* g_mainContainer = nullptr;
// The running element while no container is open.
CScreenElement* g_runningWithoutContainer = nullptr;
// Null until SetScreenDialogOpener is called; OpenScreenDialog then returns false without opening
// anything.
ScreenDialogOpener g_screenDialogOpener = nullptr;

}  // namespace

CElementContainer::CElementContainer() : m_previous(g_topContainer) {
    g_topContainer = this;
}

CElementContainer::~CElementContainer() {
    // The children are deleted while this container is still on the stack, so the destructors of
    // event lists and action items among them can still clear this container's running element.
    DeleteChildren();
    if (g_topContainer == this) {
        g_topContainer = m_previous;
    } else {
        // Closed out of order: unlink it from the stack wherever it is.
        for (CElementContainer* above = g_topContainer; above; above = above->m_previous)
            if (above->m_previous == this) above->m_previous = m_previous;
    }
    // The main container pointer is cleared, so GetMainContainer never returns this container
    // after it is gone.
    if (g_mainContainer == this) g_mainContainer = nullptr;
    CGuiSystem* gui = GetGuiSystem();
    // When the stack is now empty, the creation context keeps its parent unchanged.
    if (gui && g_topContainer) {
        CElementView* view = g_topContainer->GetOwnView();
        if (CCreationContext* context = gui->GetCreationContext())
            context->SetParent(view ? view->GetControl() : nullptr);
    }
}

void CElementContainer::DeleteChildren() {
    // The registry current on entry is restored at the end, unless it belongs to one of the pages
    // being deleted; for example, if the screen page's registry was current on entry, no registry
    // is current afterwards.
    CFieldRegistry* previous = GetCurrentRegistry();
    // The pages die with the children, and their registries with them.
    if ((m_screenPage && previous == &m_screenPage->GetRegistry()) ||
        (m_taskListPage && previous == &m_taskListPage->GetRegistry()))
        previous = nullptr;
    // The children and the context pane's bindings are released with the screen page's registry
    // current. Without a screen page, the current registry stays as it was.
    if (m_screenPage) SetCurrentRegistry(&m_screenPage->GetRegistry());
    if (m_contextPane) m_contextPane->ReleaseBindings();
    // The pane pointers are cleared before the base deletes the children, so they never point at
    // deleted panes.
    m_taskListPage = nullptr;
    m_contextPane = nullptr;
    m_screenPage = nullptr;
    m_toolbar = nullptr;
    CScreenElement::DeleteChildren();
    SetCurrentRegistry(previous);
}

bool CElementContainer::OnChildChanged(CScreenElement*) {
    bool hasBinding = false;
    // The child is not looked at, and the binding flag is ignored. The answer is always true.
    Validate(&hasBinding, nullptr);
    if (m_screenPage) m_screenPage->RefreshControl();
    return true;
}

CScreenElement* CElementContainer::FocusNext(CScreenElement* from) {
    // With a starting element, or without a task list, this is the base behaviour. Otherwise the
    // task list page is searched from its start for a focusable element, skipping hidden views.
    if (from || !m_taskListPage) return CScreenElement::FocusNext(from);
    CScreenElement* first = m_taskListPage->FindNext(nullptr, CanTakeFocus, IsHiddenView);
    // The page itself is never focused. The element found is returned even when it did not take
    // the focus.
    if (first && first != m_taskListPage && CanTakeFocus(first)) first->GetOwnView()->TakeFocus();
    return first;
}

void CElementContainer::Recalc(bool taskList, bool screen) {
    if (taskList && m_taskListPage) m_taskListPage->Recalc();
    if (screen && m_screenPage) m_screenPage->Recalc();
}

void CElementContainer::ShowActionWrites() {
    CElementView* current = GetCurrentView();
    CControl* control = current ? current->GetControl() : nullptr;
    // What the person is typing stays theirs until it is committed.
    CScreenElement* typing = control && control->IsModified() ? current->GetElement() : nullptr;
    // Passing the element being typed in makes both refreshes leave it alone.
    if (m_taskListPage) m_taskListPage->GetRegistry().RefreshFields(typing);
    if (m_screenPage) m_screenPage->GetRegistry().RefreshFields(typing);
    Recalc(true, true);
    if (m_screenPage) m_screenPage->OnChildChanged(m_screenPage);
}

namespace {

// The number of the question asked when changes would be lost.
constexpr int kChangesLostMessage = 2402;

// The control the screen's controls are made in.
CControl* HolderOf(CScreenElement* content) {
    // Walks up from the content to the first element whose view has a control; null when none has
    // one.
    for (CScreenElement* up = content; up; up = up->GetParent()) {
        CElementView* view = up->GetOwnView();
        if (view && view->GetControl()) return view->GetControl();
    }
    return nullptr;
}

}  // namespace

bool CElementContainer::ShowScreen(const std::string& name, bool applicant, const std::string& recordPath) {
    auto* page = static_cast<CScreenPage*>(GetScreenPage());
    if (!page) {
        // The new page is appended as a child and registered as the screen page before its
        // controls are made.
        page = new CScreenPage();
        AddChild(page, true);
        SetScreenPage(page);
        page->CreateControls();
    }
    if (auto* view = dynamic_cast<CGroupFocusView*>(page->GetOwnView())) view->ForgetFirstFocus();
    // The page's registry stays current after the call, unlike the scoped registry inside
    // LoadScreen. It is set before choosing applicant or partner.
    SetCurrentRegistry(&page->GetRegistry());
    SelectScreenPerson(applicant);
    return LoadScreen(page, name, recordPath, true);
}

void CElementContainer::RemakeScreenControls() {
    CPageBase* page = GetScreenPage();
    CScreenElement* content = page ? page->GetContent() : nullptr;
    if (!content) return;
    CElementView* focused = GetCurrentView();
    // A focused view outside the screen's content is neither committed nor focused again.
    if (focused && !content->Contains(focused->GetElement())) focused = nullptr;
    // What is typed but not yet stored would go with its control.
    if (focused) focused->CommitValue();
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    // The creation parent is saved here and restored at the end, but only when a creation context
    // exists.
    CControl* creationParent = context ? context->GetParent() : nullptr;
    CRegistryScope scope(&page->GetRegistry());
    CControlBatch batch(HolderOf(content));
    // The order is hide, destroy, then create. Reset, Validate and a refresh follow, and no
    // FireEvent is called.
    content->HideAll();
    content->DestroyControls();
    content->CreateControls();
    if (m_contextPane && m_contextPane->GetOwnView()) m_contextPane->GetOwnView()->MarkCaptionStale();
    page->Reset();
    bool hasBinding = false;
    page->Validate(&hasBinding, nullptr);
    page->RefreshControl();
    // The focus returns to the same view object that held it before.
    if (focused) focused->TakeFocus();
    if (context) context->SetParent(creationParent);
}

bool CElementContainer::LoadScreen(CPageBase* page, const std::string& name, const std::string& recordPath, bool rows) {
    CTextServices* services = GetTextServices();
    std::string script;
    // When the page, the text services or the item is missing, the call returns false before
    // anything changes, and the page keeps its screen. For example, name "A" loads the item
    // "A.SCR".
    if (!page || !services || !services->LoadItemText((name + ".SCR").c_str(), "SCR", script)) return false;

    // Leave runs for the screen that is still loaded, before its content is deleted.
    page->FireEvent(ScreenEventLeave);
    CRegistryScope scope(&page->GetRegistry());
    if (CScreenElement* content = page->GetContent()) {
        content->HideAll();
        content->DeleteChildren();
        content->ReleaseBindings();
    }
    if (m_contextPane) m_contextPane->ReleaseBindings();
    page->SetName(name);
    page->SelectRecord(recordPath);
    // A script that does not parse returns false with the page already emptied and carrying the
    // new name and record.
    if (!ParseScript(script.c_str(), page, rows)) return false;
    CScreenElement* content = page->GetContent();
    CControlBatch batch(HolderOf(content));
    if (content) content->CreateControls();
    if (m_contextPane && m_contextPane->GetOwnView()) m_contextPane->GetOwnView()->MarkCaptionStale();
    page->Reset();
    // Init runs after Reset and before Validate.
    page->FireEvent(ScreenEventInit);
    bool hasBinding = false;
    page->Validate(&hasBinding, nullptr);
    CGuiSystem* gui = GetGuiSystem();
    // Afterwards this container's control, or null, is the parent of the next controls made. The
    // earlier parent is not restored.
    if (CCreationContext* context = gui ? gui->GetCreationContext() : nullptr)
        context->SetParent(GetOwnView() ? GetOwnView()->GetControl() : nullptr);
    return true;
}

void CElementContainer::BeginScreenTransaction(const std::string& name) {
    // Without an environment, neither the journal level nor the table is touched.
    if (!HasEnvironment()) return;
    GetEnvironment()->BeginTransaction();
    GetEnvironment()->PrepareScreenTable(name);
}

bool CElementContainer::SetContext(bool shown, int personMode, bool hasPartner) {
    auto* pane = dynamic_cast<CContextPane*>(m_contextPane);
    if (!pane) return false;
    pane->Set(shown, personMode, hasPartner);
    return true;
}

bool CElementContainer::HasUnsavedChanges() {
    if (::IsChanged(-1, -1, true)) return true;
    CElementView* current = GetCurrentView();
    CControl* control = current ? current->GetControl() : nullptr;
    return control && control->IsModified();
}

bool CElementContainer::AskDiscard(int message, bool checkChanges) {
    if (checkChanges && !HasUnsavedChanges()) return true;
    // For example, -1 asks message 2402, while 0 asks message 0.
    const int number = message < 0 ? kChangesLostMessage : message;
    return ShowMessageNow(MessageKindWarning, NumberedMessageText(number), nullptr, MessageButtonsOkCancel) ==
           MessageResultOk;
}

bool CElementContainer::SwitchPane(bool backward) {
    // The cycle order is task list, screen page, tool bar. Missing panes are null and skipped.
    CScreenElement* panes[] = {m_taskListPage, m_screenPage, m_toolbar};
    constexpr int kPanes = 3;
    CElementView* current = GetCurrentView();
    CScreenElement* focused = current ? current->GetElement() : nullptr;
    int at = -1;
    // at is the first pane that is, or contains, the focused element; it stays -1 when none does.
    for (int i = 0; i < kPanes && at < 0; ++i)
        if (panes[i] && focused && (panes[i] == focused || panes[i]->Contains(focused))) at = i;
    // The pane left keeps its place, so that coming back lands there.
    if (at >= 0)
        if (auto* group = dynamic_cast<CGroupFocusView*>(panes[at]->GetOwnView())) group->RecordFocus(current);
    // Adding kPanes - 1 modulo 3 steps back by one and keeps the index non-negative. Example: at =
    // 1 backward visits (1+2)%3 = 0, then (1+4)%3 = 2.
    const int step = backward ? kPanes - 1 : 1;
    // Without a pane holding the focus, the cycle starts before the first.
    const int start = at < 0 ? (backward ? 0 : kPanes - 1) : at;
    for (int i = 1; i <= kPanes; ++i) {
        CScreenElement* pane = panes[(start + i * step) % kPanes];
        // The pane that held the focus is never focused again. The call returns false when no
        // other pane is shown and enabled.
        if (!pane || pane == (at >= 0 ? panes[at] : nullptr)) continue;
        CElementView* view = pane->GetOwnView();
        if (!view || !view->IsShownAndEnabled()) continue;
        return view->TakeFocus();
    }
    return false;
}

void CElementContainer::ForgetSavedView(CElementView* view) {
    if (m_savedView == view) m_savedView = nullptr;
}

bool CContainerView::SwitchPane(bool backward) {
    auto* container = dynamic_cast<CElementContainer*>(GetElement());
    return container && container->SwitchPane(backward);
}

// The code is ignored; only the main window's view answers true.
bool CContainerView::AllowsCommand(int) {
    return m_main;
}

bool CContainerView::NotifyParent(int) {
    return m_main;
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
    // The container's own slot is used while the stack has a top; the file-scope slot is used only
    // while the stack is empty.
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
    return g_screenDialogOpener && g_screenDialogOpener(name, path);
}

void ResetContainerStackForTesting() {
    g_topContainer = nullptr;
    g_mainContainer = nullptr;
    g_runningWithoutContainer = nullptr;
    g_screenDialogOpener = nullptr;
}
