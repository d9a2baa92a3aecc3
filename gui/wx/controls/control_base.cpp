/*
 * Shared behaviour of every control window. Construction registers an id and may connect the event
 * handler. Detach undoes that, plus the focus and owner links, exactly once, whether Destroy or
 * the destructor reaches it first. Show, Hide, Enable, Disable and SetLabel also act on the linked
 * control. A first hide can wait for the end of a control batch: HideUntilShown starts the wait,
 * Show and SyncShown cancel it, Hide only records the wish, and EndDeferredHide settles it.
 * RefreshTree walks the child windows depth-first.
 */
#include "gui/wx/controls/control_base.h"

#include <wx/sizer.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "gui/control_owner.h"
#include "gui/control_text.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"
#include "gui/wx/controls/accessible_name.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/deferred_hides.h"
#include "gui/wx/controls/event_handler.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/wx_text.h"

WxControlBase::WxControlBase(wxWindow* window, bool connect) : m_window(window) {
    (void)m_flags;
    (void)m_reserved;
    // A windowless control keeps id 0 and no events, so Detach skips both.
    if (!m_window) return;
    // The id is recorded in the window too, so the window and the registry agree until Detach
    // unregisters it.
    m_id = NewControlId(this);
    m_window->SetId(m_id);
    if (connect) {
        WxControlEventHandler::Get().Connect(m_window);
        m_eventsConnected = true;
    }
    // A window the derived class creates later is hidden by HideUntilShown.
    if (m_window->GetHandle()) m_window->Hide();
}

void WxControlBase::HideUntilShown() {
    if (!m_window || !m_window->GetHandle()) return;
    // Only a shown child window can wait, and only if DeferHide accepts this control; a top-level
    // window is hidden at once.
    m_hideDeferred = !m_window->IsTopLevel() && m_window->IsShown() && DeferHide(this);
    if (!m_hideDeferred) m_window->Hide();
}

void WxControlBase::EndDeferredHide() {
    if (!m_hideDeferred) return;
    m_hideDeferred = false;
    // At the end of the batch the window hides if Hide was called meanwhile or the owner is not
    // shown; a null owner counts as not shown. With a shown owner and no Hide call, it stays
    // visible.
    if (m_window && (m_hideAsked || !IsOwnerShown())) m_window->Hide();
    m_hideAsked = false;
}

void WxControlBase::KeepShown() {
    // Both flags are cleared, so a later EndDeferredHide on this control returns at once.
    m_hideDeferred = false;
    m_hideAsked = false;
    ForgetDeferredHide(this);
}

WxControlBase::~WxControlBase() {
    // The linked control goes first; Detach then does nothing if Destroy already ran it.
    DestroyLinked();
    Detach();
}

void WxControlBase::Detach() {
    if (m_detached) return;
    m_detached = true;
    // A pending wait is dropped, so the batch no longer refers to this control.
    if (m_hideDeferred) KeepShown();
    ForgetFocusControl(this);
    ForgetTopLevelPart(this);
    if (m_eventsConnected) {
        WxControlEventHandler::Get().Disconnect(m_window);
        m_eventsConnected = false;
    }
    if (m_id != 0) {
        UnregisterControlId(m_id);
        m_id = 0;
    }
    if (CControlOwner* owner = m_owner) {
        // The owner pointer is cleared before the owner is told, so any call back into this
        // control during ForgetControl finds no owner.
        m_owner = nullptr;
        owner->ForgetControl();
    }
    if (CGuiSystem* gui = GetGuiSystem()) gui->ForgetControl(this);
}

void WxControlBase::DestroyLinked() {
    if (WxControlBase* linked = m_linked) {
        m_linked = nullptr;
        linked->Destroy();
    }
}

void WxControlBase::Destroy() {
    if (m_detached) return;
    // The sizer is removed (by the toolkit's default, also deleted) before the control lets go of
    // everything else.
    if (m_window && m_window->GetSizer()) m_window->SetSizer(nullptr);
    Detach();
    if (m_window) {
        // The toolkit deletes the object (the window is this control).
        m_window->Destroy();
    } else {
        // A windowless control deletes itself, so it must have been made with new.
        delete this;
    }
}

void WxControlBase::Show() {
    if (!m_window) return;
    // The window was never hidden, so cancelling the wait is enough to keep it shown.
    if (m_hideDeferred) {
        // Still shown as made.
        KeepShown();
        if (m_linked) m_linked->Show();
        UpdateAccessible(this);
        return;
    }
    // An already shown window returns before the linked control or the accessible name is touched.
    if (m_window->IsShown()) return;
    if (m_linked) m_linked->Show();
    m_window->Show();
    UpdateAccessible(this);
}

void WxControlBase::Hide() {
    // While waiting, only the wish is recorded for EndDeferredHide; the linked control hides at
    // once.
    if (m_hideDeferred) {
        m_hideAsked = true;
        if (m_linked) m_linked->Hide();
        return;
    }
    if (!m_window || !m_window->IsShown()) return;
    m_window->Hide();
    if (m_linked) m_linked->Hide();
}

void WxControlBase::Enable() {
    if (m_window) m_window->Enable();
    if (m_linked) m_linked->Enable();
}

void WxControlBase::Disable() {
    if (m_window) m_window->Disable();
    if (m_linked) m_linked->Disable();
}

void WxControlBase::SetLabel(const std::string& text) {
    // With a linked control the text lives there only, and GetLabel reads it back from there.
    if (m_linked) {
        m_linked->SetLabel(text);
    } else if (m_window) {
        m_window->SetLabel(ToWxString(text));
    }
}

std::string WxControlBase::GetLabel() {
    if (m_linked) return m_linked->GetLabel();
    return m_window ? FromWxString(m_window->GetLabel()) : std::string();
}

bool WxControlBase::IsOwnerShown() {
    return m_owner && m_owner->IsShown();
}

bool WxControlBase::SetModified(bool modified) {
    // Returns the previous value: SetModified(true) on an unmodified control returns false.
    const bool old = m_modified;
    m_modified = modified;
    return old;
}

bool WxControlBase::SetFocus() {
    return SetFocusControl(this, false);
}

bool WxControlBase::CanFocus() {
    // A windowless control never takes the focus.
    return m_window && !m_window->IsBeingDeleted();
}

void WxControlBase::RefreshAll() {
    // Starts from the top-level control, not from this one.
    if (WxTopLevelControl* top = GetTopLevelControl()) top->RefreshTree();
}

void WxControlBase::RefreshTree() {
    if (!m_window) return;
    // The base returns false. Only a derived control that arranges its children sets each child's
    // sizer visibility and fits. Child windows that are not controls are skipped.
    const bool arranges = LayoutChildren();
    for (wxWindow* child : m_window->GetChildren()) {
        WxControlBase* control = ControlFromWindow(child);
        if (!control) continue;
        control->RefreshTree();
        // A child whose owner is hidden is hidden in the sizer and takes no room.
        if (arranges && m_window->GetSizer()) m_window->GetSizer()->Show(child, control->IsOwnerShown());
    }
    if (arranges) FitToChildren();
    SyncShown();
    // Questions and captions follow the answers: what a screen reader hears
    // is brought up to date with what shows.
    if (m_window->IsShown()) UpdateAccessible(this);
    // Layout runs last, after children and own visibility are final.
    m_window->Layout();
}

void WxControlBase::SetOwner(CControlOwner* owner) {
    m_owner = owner;
    if (m_linked) m_linked->SetOwner(owner);
}

bool WxControlBase::IsComplete() {
    // Short-circuits: ConfirmLeave runs only for an owner that is shown and enabled.
    return m_owner && m_owner->IsShownAndEnabled() && m_owner->ConfirmLeave();
}

void WxControlBase::OnKeyDown(CInputEvent& event) {
    // The base passes every key and command on to the next handler.
    event.Skip();
}

void WxControlBase::OnChar(CInputEvent& event) {
    event.Skip();
}

void WxControlBase::OnCommand(CInputEvent& event) {
    event.Skip();
}

long WxControlBase::GetWindowStyle() {
    return m_window ? m_window->GetWindowStyleFlag() : 0;
}

void WxControlBase::SyncShown() {
    if (!m_window) return;
    const bool shown = IsOwnerShown();
    // While waiting, a shown owner cancels the hide. Otherwise clearing the Hide wish lets the
    // owner's state alone decide at the end of the batch.
    if (m_hideDeferred) {
        // Hidden at the end of the batch unless shown now.
        if (shown) KeepShown();
        m_hideAsked = false;
        return;
    }
    if (shown != m_window->IsShown()) m_window->Show(shown);
}

std::string WxControlBase::GetHelpText() {
    // The first non-empty of element label, window name and label is expanded. For example, with
    // no element label and an empty name, the label is used.
    std::string text = m_owner ? m_owner->GetElementLabel() : std::string();
    if (text.empty() && m_window) text = FromWxString(m_window->GetName());
    if (text.empty()) text = GetLabel();
    return ExpandControlText(text);
}

std::string WxControlBase::GetDescription() {
    std::string text = GetHint();
    // The hint comes before the tool tip.
    if (text.empty() && m_window && m_window->GetToolTip()) text = FromWxString(m_window->GetToolTip()->GetTip());
    return ExpandControlText(text);
}

void WxControlBase::NotifyOwner(int a, int b) {
    // Without an owner the notice is dropped.
    if (m_owner) m_owner->Notify(a, b);
}
