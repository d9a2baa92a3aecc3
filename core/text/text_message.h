// A message the queue builds from a text: shown through the registered
// message presenter.
#pragma once

#include <utility>

#include "core/text/message_presenter.h"
#include "core/text/queued_message.h"

class CTextMessage : public CQueuedMessage {
public:
    explicit CTextMessage(MessageRequest request) : m_request(std::move(request)) {}

    MessageKind GetKind() const override { return m_request.kind; }
    MessageButtons GetButtons() const override { return m_request.buttons; }
    void SetButtons(MessageButtons buttons) override { m_request.buttons = buttons; }
    MessageResult Show() override;

    const MessageRequest& GetRequest() const { return m_request; }
    // The answer of the last showing.
    MessageResult GetResult() const { return m_result; }

private:
    MessageRequest m_request;
    MessageResult m_result = MessageResultNone;
};
