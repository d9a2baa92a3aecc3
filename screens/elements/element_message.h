// Messages a screen script attaches to an element: shown when their
// conditions hold while the page validates. The message list holds the
// messages about one element.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/text/message_types.h"
#include "core/text/queued_message.h"
#include "screens/elements/element.h"

class CMessageElement : public CScreenElement, public CQueuedMessage {
public:
    // Kind 3 error, 2 warning, 1 info; the hint appends the explanation
    // hint text when shown.
    CMessageElement(MessageKind kind, bool explanationHint);
    // Leaves the message queue and unsubscribes every condition.
    ~CMessageElement() override;

    void SetKind(MessageKind kind) { m_kind = kind; }
    MessageKind GetKind() const override { return m_kind; }
    MessageButtons GetButtons() const override { return m_buttons; }
    void SetButtons(MessageButtons buttons) override { m_buttons = buttons; }
    void SetSubject(CScreenElement* subject) { m_subject = subject; }
    CScreenElement* GetSubject() const { return m_subject; }
    // Kept only when not empty.
    void SetTitle(const std::string& title);
    const std::string& GetTitle() const { return m_title; }
    bool HasExplanationHint() const { return m_explanationHint; }
    // An empty name: the message applies only while its subject has no
    // value; otherwise a visibility reference of this element.
    void AddCondition(const std::string& name);
    int GetConditionCount() const { return static_cast<int>(m_conditions.size()); }
    CFieldReference* GetCondition(int index) const { return m_conditions.at(index); }
    bool IsOnlyWhenEmpty() const { return m_onlyWhenEmpty; }
    // Nothing to refresh.
    void Refresh() override {}
    // Whether the message applies now; one that applies is queued (the
    // list keeps owning it).
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    void ReleaseBindings() override;

    // Shows the message box modally, then gives the focus back to the
    // subject, or to the next element after it that can take it. Answers
    // the user's answer (MessageResultNone when nothing was shown).
    MessageResult Show() override;
    // The answer of the last showing.
    MessageResult GetResult() const;

private:
    bool m_explanationHint;
    MessageKind m_kind;
    MessageButtons m_buttons = MessageButtonsDefault;
    CScreenElement* m_subject = nullptr;
    std::vector<CFieldReference*> m_conditions;
    bool m_onlyWhenEmpty = false;
    std::string m_title;
};

// The message mode of validation: 0 only Error messages apply, 1 every
// message, 2 Info and Warning messages only when their subject changed.
// Answers the previous mode.
int SetMessageMode(int mode);
int GetMessageMode();

// The messages about one element.
class CMessageList : public CScreenElement {
public:
    CMessageList() = default;

    // Asks each message whether it applies (which queues it); true when
    // any applied. After an Error applied the later ones are not asked.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
};
