/*
 * Ties each screen element to a GUI control and keeps the control's shown, enabled and caption
 * state. A view asks the GUI system for its control once, through the creation context, and
 * destroys it either with the view or through DestroyControl. A file-level current view and a set
 * of live views let focus moves, commits and TAB moves check whether a view survived an action
 * that rebuilt the screen. TakeFocus moves the focus in this order: commit the old value, focus
 * the new control, then fire KillFocus and SetFocus. Either event can refuse, and then the focus
 * goes back. CCaptionedView adds caption cutting and template expansion.
 */
#include "screens/elements/view.h"

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/elements/element.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/explanation_panel.h"
#include "screens/elements/question_label.h"
#include "screens/elements/page_base.h"

#include <unordered_set>

namespace {

CElementView* g_currentView = nullptr;
// Views alive, so that code after an event can tell whether the view it
// started from survived an action that rebuilt the screen.
std::unordered_set<const CElementView*> g_liveViews;
// 0 means no override, so ShowHelp looks for a topic elsewhere.
int g_helpTopicOverride = 0;

// Function keys.
constexpr int kKeySettings = 2;
constexpr int kKeyAccept = 3;
constexpr int kKeyOpen = 5;
constexpr int kKeyCalculator = 6;
constexpr int kKeyPrint = 7;

// Tool bar button codes the keys belong to.
constexpr int kPrintButton = 8;
constexpr int kOpenButton = 512;

// The captioned views keep at most this much and expand into one more.
constexpr size_t kExpansionRoom = 1024;

// A 1500-character text keeps its first 1023 characters. A text of 1023 or fewer comes back whole.
std::string Cut(const std::string& text) {
    return text.size() > kMaxCaptionLength ? text.substr(0, kMaxCaptionLength) : text;
}

}  // namespace

CElementView* GetCurrentView() {
    return g_currentView;
}

void SetCurrentView(CElementView* view) {
    g_currentView = view;
}

void ResetCurrentViewForTesting() {
    g_currentView = nullptr;
    g_helpTopicOverride = 0;
}

void SetHelpTopicOverride(int topic) {
    g_helpTopicOverride = topic;
}

int GetHelpTopicOverride() {
    return g_helpTopicOverride;
}

// ---- CElementView.

bool IsLiveView(const CElementView* view) {
    return view && g_liveViews.count(view) != 0;
}

CElementView::CElementView(CScreenElement* element) : m_element(element) {
    // A view counts as live from construction until its destructor starts.
    g_liveViews.insert(this);
}

CElementView::~CElementView() {
    // Leaving the live set first means that code reached while the control is destroyed already
    // sees this view as gone.
    g_liveViews.erase(this);
    // Clearing the current view keeps GetCurrentView from returning a destroyed view.
    if (g_currentView == this) g_currentView = nullptr;
    DestroyControl();
    if (CElementContainer* top = GetTopContainer()) top->ForgetSavedView(this);
}

void CElementView::Create() {
    // An existing control makes Create do nothing, so a view never holds two controls.
    if (m_control) return;
    CGuiSystem* gui = GetGuiSystem();
    if (!gui) return;
    if (CCreationContext* context = gui->GetCreationContext()) {
        CElementView* parentView = FindParentView();
        // A parent view without a control of its own passes on its nearest ancestor's control,
        // through FindControl.
        context->SetParent(parentView ? parentView->FindControl() : nullptr);
        context->SetPosition(m_element->GetRow(), m_element->GetColumn());
        context->SetColour(static_cast<uint32_t>(m_element->GetColourKind()), m_element->GetColourValue());
    }
    // The context must be set up before CreateControl, because the subclass's GUI factory call
    // reads it.
    AdoptControl(CreateControl(*gui));
}

CControl* CElementView::CreateControl(CGuiSystem&) {
    // The base view makes no control. AdoptControl then leaves the caption flag as it is.
    return nullptr;
}

void CElementView::AdoptControl(CControl* control) {
    m_control = control;
    // The first Show puts the caption into the new control.
    if (m_control) m_captionStale = true;
}

void CElementView::DestroyControl() {
    if (m_control) {
        CControl* control = m_control;
        // m_control is cleared before Destroy, so a callback made during Destroy finds no control.
        m_control = nullptr;
        control->Destroy();
    }
    // Resets the flags to the state of a fresh control, so the next Show really shows it.
    m_shown = false;
    m_enabled = true;
}

void CElementView::RefreshCaption() {}

void CElementView::Show() {
    if (m_captionStale) {
        m_captionStale = false;
        RefreshCaption();
    }
    // The caption is refreshed before the control first appears, so a new control never shows an
    // empty or old label.
    if (!m_shown) {
        if (m_control) m_control->Show();
        m_shown = true;
    }
    if (CInstructionToggleElement* toggle = m_element->GetInstructionToggle())
        if (CElementView* view = toggle->GetOwnView()) view->Show();
}

void CElementView::Hide() {
    // A view that is not shown also leaves its toggle and its open explanation alone.
    if (!m_shown) return;
    if (m_control) m_control->Hide();
    m_shown = false;
    // A hidden element takes its toggle and its open explanation along.
    if (CInstructionToggleElement* toggle = m_element->GetInstructionToggle())
        if (CElementView* view = toggle->GetOwnView()) view->Hide();
    CloseExplanationOf(m_element);
}

void CElementView::Disable() {
    // Acts only on a change of state, so the control gets no repeated Disable or Enable calls.
    if (!m_enabled) return;
    if (m_control) m_control->Disable();
    m_enabled = false;
}

void CElementView::Enable() {
    if (m_enabled) return;
    if (m_control) m_control->Enable();
    m_enabled = true;
}

void CElementView::Select() {
    // Unlike TakeFocus, this neither commits the previous view nor fires focus events.
    g_currentView = this;
    if (m_control) m_control->Select();
}

void CElementView::Deselect() {
    if (m_control) m_control->Deselect();
}

bool CElementView::CanFocus() {
    // All four are needed: a hidden or disabled view keeps a control that could otherwise take the
    // focus.
    return m_control && m_control->CanFocus() && m_shown && m_enabled;
}

void CElementView::RestoreFocus() {
    if (m_control) m_control->SetFocus();
}

bool CElementView::TakeFocus() {
    if (!CanFocus()) return false;
    CElementView* previous = g_currentView;
    // A view with its focus lock set is the one whose TAB move is under way. Having just
    // committed, it is not committed again. A failed commit keeps the focus on the old view.
    if (previous && previous != this && !previous->m_focusLock && !previous->CommitValue()) {
        previous->RestoreFocus();
        return false;
    }
    // If the control refuses the focus, nothing has changed yet and the current view stays.
    if (!m_control->SetFocus()) return false;
    g_currentView = this;
    // The current view is already this one while KillFocus runs on the old element, which may
    // refuse.
    if (previous && previous != this && !previous->m_element->FireEvent(ScreenEventKillFocus)) {
        ShowQueuedMessages(false);
        // The refusing field keeps the focus: current view and control both.
        if (IsLiveView(previous)) {
            g_currentView = previous;
            previous->RestoreFocus();
        }
        return false;
    }
    // A refused SetFocus gives the focus back to the old view, or leaves none current when that
    // view has gone.
    if (!m_element->FireEvent(ScreenEventSetFocus)) {
        ShowQueuedMessages(false);
        g_currentView = IsLiveView(previous) ? previous : nullptr;
        if (g_currentView) previous->RestoreFocus();
        return false;
    }
    return true;
}

void CElementView::SetCaption(const std::string& text) {
    if (m_control) m_control->SetLabel(text);
    KeepCaption(text);
}

void CElementView::KeepCaption(const std::string& text) {
    if (m_caption) {
        *m_caption = text;
    } else {
        m_caption.emplace(text);
    }
}

// Reading the control also refreshes the kept copy, so the copy matches what the control shows.
std::string CElementView::GetCaption() {
    if (m_control) {
        std::string text = m_control->GetLabel();
        KeepCaption(text);
        return text;
    }
    return KeptCaptionText();
}

bool CElementView::OnClickedFocus() {
    // Takes the focus only when ShowMessagesUntilAnswer returns true. The click counts as handled
    // either way.
    if (ShowMessagesUntilAnswer()) TakeFocus();
    return true;
}

bool CElementView::ConfirmLeave() {
    if (g_currentView == this) return true;
    // Passes the question up to the topmost view, which then commits whatever view is current.
    if (CElementView* parent = FindParentView()) return parent->ConfirmLeave();
    CElementView* current = g_currentView;
    // With no current view there is nothing to commit, so leaving is allowed.
    if (!current || current->CommitValue()) return true;
    ShowQueuedMessages(false);
    current->RestoreFocus();
    return false;
}

bool CElementView::SwitchPane(bool backward) {
    CElementView* container = FindContainerView();
    // The container != this test keeps the call from coming back to this same view, since
    // FindContainerView can return the view of the element itself.
    return container && container != this && container->SwitchPane(backward);
}

bool CElementView::TabMove(bool backward) {
    CElementView* current = g_currentView;
    const bool committed = current ? current->CommitValue() : true;
    const bool passed = ShowMessagesUntilAnswer();
    if (committed && passed) {
        // The move starts from the current view, or from this one when none is current.
        CElementView* from = current ? current : this;
        CScreenElement* element = from->m_element;
        // The lock keeps the TakeFocus done by the move from committing this view a second time.
        from->m_focusLock = true;
        if (backward)
            element->FocusPrevious(nullptr);
        else
            element->FocusNext(nullptr);
        // The move may have rebuilt the screen and taken the view with it.
        if (IsLiveView(from)) from->m_focusLock = false;
    }
    // A failed commit reports false. Messages that are still unanswered only stop the move.
    return committed;
}

bool CElementView::ArrowMove(int code) {
    // Passed up the parent chain. At the root nothing handles the key.
    CElementView* parent = FindParentView();
    return parent && parent->ArrowMove(code);
}

bool CElementView::AllowsCommand(int code) {
    CElementView* container = FindContainerView();
    return container && container != this && container->AllowsCommand(code);
}

namespace {

// Runs an opening step after the current view committed; otherwise the
// queued messages tell why not.
void OpenAfterCommit(bool (*open)()) {
    // The lambdas below capture nothing, so they convert to this function pointer. The opened
    // screen's result is not used.
    CElementView* current = GetCurrentView();
    if (!current || current->CommitValue())
        open();
    else
        ShowQueuedMessages(false);
}

bool ToolbarButtonShown(int code) {
    CElementContainer* main = GetMainContainer();
    return main && main->IsToolbarButtonShown(code);
}

}  // namespace

// Returns true for every code, known or not, so the key always counts as handled.
bool CElementView::HandleFunctionKey(int code, bool repeated) {
    switch (code) {
        case kKeySettings:
            OpenAfterCommit([] { return OpenScreenDialog("SETTINGS", std::string()); });
            break;
        case kKeyAccept:
            if (CElementContainer* top = GetTopContainer()) top->Accept();
            break;
        case kKeyOpen:
            // Open and Print act only when their tool bar button is shown, and never on a repeated
            // key.
            if (ToolbarButtonShown(kOpenButton) && !repeated) OpenAfterCommit([] { return OpenFileScreen(); });
            break;
        case kKeyCalculator:
            if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolCalculator, std::string());
            break;
        case kKeyPrint:
            if (ToolbarButtonShown(kPrintButton) && !repeated)
                OpenAfterCommit([] { return OpenScreenDialog("PRINT", std::string()); });
            break;
        default:
            break;
    }
    return true;
}

void CElementView::ShowHelp() {
    int topic = g_helpTopicOverride;
    // In order: the override, then ExplainedHelpTopic, then the focused element's explanation
    // index. 0 at each step means that step has none.
    if (topic == 0) topic = ExplainedHelpTopic();
    if (topic == 0) {
        CElementView* current = g_currentView ? g_currentView : this;
        topic = current->m_element->GetExplanationIndex(true);
    }
    ShowHelpTopic(topic);
}

void CElementView::ShowHelpTopic(int topic) {
    // The topic goes to the help tool as decimal text: 42 becomes "42".
    if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolHelp, std::to_string(topic));
}

void CElementView::ShowInstruction() {
    m_element->ShowInstruction();
}

bool CElementView::PageMove(int code) {
    CElementContainer* top = GetTopContainer();
    if (!top) return false;
    // Code 1 turns to the next page and code 2 to the previous one, each only when such a page
    // exists. Any other code does nothing.
    if (code == 1) return top->HasNext() && top->Next();
    if (code == 2) return top->HasPrevious() && top->Previous();
    return false;
}

bool CElementView::NotifyParent(int code) {
    // A view without a control stops the notice here instead of passing it up.
    if (!m_control) return false;
    CElementView* parent = FindParentView();
    return parent && parent->NotifyParent(code);
}

bool CElementView::NotifyParentKey(int code) {
    if (!m_control) return false;
    CElementView* parent = FindParentView();
    return parent && parent->NotifyParentKey(code);
}

bool CElementView::CommitValue() {
    // An unmodified control has nothing to store, so the commit passes.
    if (!m_control || !m_control->IsModified()) return true;
    const bool stored = m_element->StoreText();
    // Storing may have rebuilt the screen and taken this view with it.
    if (!IsLiveView(this)) return stored;
    // If StoreText took the view with it, its members can no longer be touched, and only the
    // result is returned.
    if (!stored) return false;
    // Clearing the modified mark keeps the next commit from storing the same text again.
    if (m_control) m_control->SetModified(false);
    return true;
}

bool CElementView::CheckText(const std::string& text, bool showMessages) {
    if (m_element->ValidateText(&text)) return true;
    if (showMessages) ShowQueuedMessages(false);
    return false;
}

bool CElementView::CheckCurrentText(bool showMessages) {
    // Validation by the element itself, on the control's current text, runs only when the control
    // was modified.
    if (!m_control || !m_control->IsModified()) return true;
    if (m_element->ValidateText(nullptr)) return true;
    if (showMessages) ShowQueuedMessages(false);
    return false;
}

bool CElementView::Stop() {
    CElementContainer* main = GetMainContainer();
    return main && main->StopAction();
}

CControl* CElementView::FindControl() {
    if (m_control) return m_control;
    CElementView* parent = FindParentView();
    return parent ? parent->FindControl() : nullptr;
}

std::string CElementView::GetElementLabel() {
    return m_element->GetLabelText();
}

CControl* CElementView::GetLabelControl() {
    // Null when the element has no question label, when the label has no view of its own, or when
    // that view has no control.
    CScreenElement* label = FindQuestionLabel(m_element);
    CElementView* view = label ? label->GetOwnView() : nullptr;
    return view ? view->GetControl() : nullptr;
}

CElementView* CElementView::FindParentView() {
    CScreenElement* parent = m_element->GetParent();
    return parent ? parent->GetView() : nullptr;
}

CElementView* CElementView::FindContainerView() {
    CScreenElement* last = m_element;
    for (CScreenElement* up = m_element; up; up = up->GetParent()) {
        // The loop starts at the element itself, so a container element gets its own view. That
        // view may be null.
        if (dynamic_cast<CElementContainer*>(up)) return up->GetOwnView();
        last = up;
    }
    // Without a container anywhere above, the root element's own view is used.
    return last->GetOwnView();
}

// ---- CCaptionedView.

void CCaptionedView::SetCaption(const std::string& text) {
    // A plain caption drops the template, so later refreshes no longer expand.
    m_template.reset();
    CElementView::SetCaption(Cut(text));
}

void CCaptionedView::SetTemplateCaption(const std::string& text) {
    // The kept caption is the unexpanded template. Marking it stale makes the next Show expand it
    // into the control.
    m_template = std::make_unique<std::string>(Cut(text));
    KeepCaption(*m_template);
    MarkCaptionStale();
}

void CCaptionedView::RefreshCaption() {
    if (!GetControl()) return;
    if (m_template) {
        std::string text = *m_template;
        // The task list's captions expand beside a screen opened on a record.
        ExpandOnOwnPage(GetElement(), text, kExpansionRoom);
        // Expansion may grow the text, so it is cut again after expanding: a 1000-character
        // template that grows to 1100 shows its first 1023.
        GetControl()->SetLabel(Cut(text));
    } else if (const CSecretText* kept = GetKeptCaption()) {
        // Without a template, the control gets the kept plain caption again.
        GetControl()->SetLabel(std::string(*kept));
    }
}

std::string CCaptionedView::GetCaption() {
    return CElementView::GetCaption();
}
