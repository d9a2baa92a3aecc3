/*
 * Holds back message boxes during a batch in one process-wide list. DeferMessageBox takes a box
 * together with the focused control. FlushDeferredMessages shows and destroys the boxes, then
 * gives the focus back to the control that was current when an error box was deferred. It does
 * this through the installed refocus function, or through SetFocus when none is installed.
 */
#include "gui/deferred_messages.h"

#include <utility>

#include "gui/focus_record.h"
#include "gui/message_box.h"

namespace {

CDeferredMessageList g_list;
std::function<void(CControl*)> g_refocus;

}  // namespace

CDeferredMessageList::~CDeferredMessageList() {
    Clear();
}

bool CDeferredMessageList::Defer(std::unique_ptr<CMessageBox>& box, CControl* currentControl) {
    // On refusal the box stays with the caller.
    if (!box || !CanDefer()) return false;
    // Only error boxes record the control, and a later error replaces it.
    if (box->GetKind() == MessageKindError) m_refocus = currentControl;
    m_boxes.push_back(std::move(box));
    return true;
}

void CDeferredMessageList::Flush(const std::function<void(CControl*)>& refocus) {
    // The boxes are shown now, not deferred again.
    m_batch = false;
    while (!m_boxes.empty()) {
        // The boxes are shown newest first.
        std::unique_ptr<CMessageBox> box = std::move(m_boxes.back());
        m_boxes.pop_back();
        box->Show();
        // Destroy tells the owner and the GUI system that the box goes.
        box.release()->Destroy();
    }
    // The record is cleared before the callback runs.
    if (CControl* control = std::exchange(m_refocus, nullptr)) {
        if (refocus) refocus(control);
    }
}

void CDeferredMessageList::Forget(const CControl* control) {
    // A control that goes away must be forgotten, so that a later Flush does not hand it to the
    // refocus function.
    if (control != nullptr && m_refocus == control) m_refocus = nullptr;
}

void CDeferredMessageList::Clear() {
    while (!m_boxes.empty()) {
        m_boxes.back().release()->Destroy();
        m_boxes.pop_back();
    }
    m_refocus = nullptr;
    m_batch = false;
}

CDeferredMessageList& GetDeferredMessages() {
    return g_list;
}

void SetMessageBatch(bool on) {
    g_list.SetBatch(on);
}

bool IsMessageBatch() {
    return g_list.IsBatch();
}

bool DeferMessageBox(std::unique_ptr<CMessageBox>& box) {
    return g_list.Defer(box, GetFocusControl());
}

void SetRefocusFunction(std::function<void(CControl*)> refocus) {
    g_refocus = std::move(refocus);
}

void FlushDeferredMessages() {
    g_list.Flush([](CControl* control) {
        if (g_refocus) {
            g_refocus(control);
        } else {
            control->SetFocus();
        }
    });
}

void ResetFocusHandlingForTesting() {
    g_list.Clear();
    g_refocus = nullptr;
    // The focus record is reset together with the list.
    GetFocusRecord() = CFocusRecord();
}
