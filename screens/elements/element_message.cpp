/*
 * Decides during validation which script messages apply and queues them, then shows a queued one
 * modally and hands the focus back. A file-wide message mode, changed through SetMessageMode,
 * filters non-Error messages that have conditions. CMessageList asks its children in order and
 * stops after an applied Error. Conditions are visibility references; ReleaseBindings drops their
 * subscriptions, also during destruction.
 */
#include "screens/elements/element_message.h"

#include "core/text/message_queue.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_message.h"

namespace {

int g_messageMode = 0;

}  // namespace

int SetMessageMode(int mode) {
    const int previous = g_messageMode;
    g_messageMode = mode;
    return previous;
}

int GetMessageMode() {
    return g_messageMode;
}

CMessageElement::CMessageElement(MessageKind kind, bool explanationHint)
    : m_explanationHint(explanationHint), m_kind(kind) {
    SetView(std::make_unique<CMessageView>(this));
}

CMessageElement::~CMessageElement() {
    // The queue holds script messages without owning them: one still
    // waiting there when its page is emptied must not be shown afterwards.
    WithdrawMessage(this);
    // Unsubscribes each condition before the base class releases its own bindings.
    CMessageElement::ReleaseBindings();
}

void CMessageElement::SetTitle(const std::string& title) {
    if (!title.empty()) m_title = title;
}

void CMessageElement::AddCondition(const std::string& name) {
    if (name.empty()) {
        m_onlyWhenEmpty = true;
        return;
    }
    if (CFieldReference* condition = AddVisibilityReference(this, name)) m_conditions.push_back(condition);
}

void CMessageElement::ReleaseBindings() {
    std::vector<CFieldReference*> conditions;
    // Swapped out first, so the member is already empty while each Unsubscribe runs.
    conditions.swap(m_conditions);
    for (CFieldReference* condition : conditions) condition->Unsubscribe(this);
    CScreenElement::ReleaseBindings();
}

bool CMessageElement::Validate(bool*, CScreenElement**) {
    CScreenElement* subject = m_subject;
    // A message needs a subject whose view is shown and which has a bound ancestor; otherwise it
    // never applies.
    if (!subject || !subject->GetOwnView() || !subject->GetOwnView()->IsShown() || !subject->FindBoundAncestor())
        return false;
    if (!m_conditions.empty()) {
        // Error messages skip the mode check. A Warning in mode 2 applies only when its subject
        // changed, and in mode 0 it never applies.
        if (m_kind != MessageKindError) {
            const int mode = g_messageMode;
            if (mode == 0) return false;
            if (mode == 2 && !subject->IsChanged()) return false;
            if (mode != 1 && mode != 2) return false;
        }
        if (m_onlyWhenEmpty && subject->HasValue()) return false;
        // Only the first condition is tested. Without conditions, the message applies only while
        // the subject has no value.
        if (!m_conditions.front()->IsTrue()) return false;
    } else if (subject->HasValue()) {
        return false;
    }
    PushMessage(this);
    return true;
}

MessageResult CMessageElement::Show() {
    auto* view = static_cast<CMessageView*>(GetOwnView());
    const MessageResult result = view->ShowModal();
    // The box's modal loop may have run actions that emptied the screen.
    if (!IsLiveView(view) || !m_subject) return result;
    if (CanTakeFocus(m_subject))
        m_subject->GetOwnView()->TakeFocus();
    else
        m_subject->FocusNext(nullptr);
    return result;
}

MessageResult CMessageElement::GetResult() const {
    return static_cast<const CMessageView*>(GetOwnView())->GetResult();
}

bool CMessageList::Validate(bool*, CScreenElement**) {
    bool applied = false;
    if (ElementList* messages = GetChildren()) {
        CPointerListIterator<CScreenElement> it(*messages);
        while (CScreenElement* child = it.Next()) {
            if (!child->Validate(nullptr, nullptr)) continue;
            applied = true;
            auto* message = dynamic_cast<CMessageElement*>(child);
            if (message && message->GetKind() == MessageKindError) break;
        }
    }
    return applied;
}
