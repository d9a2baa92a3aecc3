/*
 * Gives a control without a window its neutral default answers, plus the bookkeeping it does need.
 * Teardown runs once whether Destroy or the destructor comes first, and clears the focus record,
 * the owner's link and the GUI system's entry. Text queries fall back from the owner's label to
 * the control's own label before being expanded.
 */
#include "gui/windowless_control.h"

#include "gui/control_owner.h"
#include "gui/control_text.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"

CWindowlessControl::~CWindowlessControl() {
    Detach();
}

void CWindowlessControl::Detach() {
    // Destroy runs Detach and then delete this, which runs the destructor and so Detach again; the
    // flag turns that second call into a no-op.
    if (m_detached) return;
    m_detached = true;
    ForgetFocusControl(this);
    if (CControlOwner* owner = m_owner) {
        // The link is cleared before the owner is told, so calls back into this control during
        // ForgetControl find no owner.
        m_owner = nullptr;
        owner->ForgetControl();
    }
    if (CGuiSystem* gui = GetGuiSystem()) gui->ForgetControl(this);
}

void CWindowlessControl::Destroy() {
    Detach();
    delete this;
}

bool CWindowlessControl::IsOwnerShown() {
    return m_owner != nullptr && m_owner->IsShown();
}

bool CWindowlessControl::SetModified(bool modified) {
    const bool old = m_modified;
    m_modified = modified;
    return old;
}

bool CWindowlessControl::SetFocus() {
    return false;
}

bool CWindowlessControl::IsComplete() {
    // Short-circuiting means ConfirmLeave is asked only of an owner that is both shown and
    // enabled.
    return m_owner != nullptr && m_owner->IsShownAndEnabled() && m_owner->ConfirmLeave();
}

void CWindowlessControl::OnKeyDown(CInputEvent& event) {
    event.Skip();
}

void CWindowlessControl::OnChar(CInputEvent& event) {
    event.Skip();
}

void CWindowlessControl::OnCommand(CInputEvent& event) {
    event.Skip();
}

std::string CWindowlessControl::GetHelpText() {
    // With no owner, or an empty element label, the control's own label is used.
    std::string text = m_owner != nullptr ? m_owner->GetElementLabel() : std::string();
    if (text.empty()) text = GetLabel();
    return ExpandControlText(text);
}

void CWindowlessControl::NotifyOwner(int a, int b) {
    if (m_owner != nullptr) m_owner->Notify(a, b);
}

std::string CWindowlessControl::GetDescription() {
    return ExpandControlText(GetHint());
}
