/*
 * Keeps one focus record in a file-scope global and reaches it through free functions. The record
 * holds the current control, whether it has the native focus, and ten fixed places of remembered
 * controls in which null marks a free place. ForgetFocusControl clears a control from both this
 * record and the deferred message list.
 */
#include "gui/focus_record.h"

#include "gui/control.h"
#include "gui/deferred_messages.h"

namespace {

CFocusRecord g_record;

}  // namespace

bool CFocusRecord::IsSettled(const CControl* control, bool forced) const {
    return !forced && m_nativeFocus && control != nullptr && control == m_current;
}

CControl* CFocusRecord::MakeCurrent(CControl* control, bool acceptsFocus) {
    CControl* old = m_current;
    m_current = control;
    m_nativeFocus = acceptsFocus;
    // Answering null when the control was current already keeps the caller from telling it that it
    // lost the status.
    return old != nullptr && old != control ? old : nullptr;
}

void CFocusRecord::SetCurrentQuietly(CControl* control) {
    CControl* old = m_current;
    m_current = control;
    if (old != nullptr && old != control) old->OnFocusChanged(false);
}

void CFocusRecord::Forget(const CControl* control) {
    if (control == nullptr) return;
    if (m_current == control) {
        m_current = nullptr;
        m_nativeFocus = false;
    }
    // The removal path only compares and clears pointers, so nothing is written through the cast
    // pointer.
    Remember(const_cast<CControl*>(control), false);
}

bool CFocusRecord::Remember(CControl* control, bool add) {
    if (control == nullptr) return false;
    if (!add) {
        for (CControl*& place : m_remembered) {
            if (place == control) place = nullptr;
        }
        return true;
    }
    // A control that is already remembered is not searched for first, so adding it twice fills two
    // places.
    for (CControl*& place : m_remembered) {
        if (place == nullptr) {
            place = control;
            return true;
        }
    }
    return false;
}

bool CFocusRecord::IsRemembered(const CControl* control) const {
    if (control == nullptr) return false;
    for (const CControl* place : m_remembered) {
        if (place == control) return true;
    }
    return false;
}

CFocusRecord& GetFocusRecord() {
    return g_record;
}

CControl* GetFocusControl() {
    return g_record.GetCurrent();
}

bool HasNativeFocus() {
    return g_record.HasNativeFocus();
}

void SetCurrentControlQuietly(CControl* control) {
    g_record.SetCurrentQuietly(control);
}

void ForgetFocusControl(CControl* control) {
    g_record.Forget(control);
    GetDeferredMessages().Forget(control);
}

void RememberFocus(CControl* control, bool add) {
    g_record.Remember(control, add);
}

bool IsRememberedFocus(const CControl* control) {
    return g_record.IsRemembered(control);
}
