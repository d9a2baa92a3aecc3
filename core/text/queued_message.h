// A message as the message queue holds it. The screens' message element is
// one; the queue's own messages (QueueMessage) are CTextMessage.
#pragma once

#include "core/text/message_types.h"

class CQueuedMessage {
public:
    virtual ~CQueuedMessage() = default;

    virtual MessageKind GetKind() const = 0;
    virtual MessageButtons GetButtons() const = 0;
    virtual void SetButtons(MessageButtons buttons) = 0;

    // Shows the message modally and answers the user's answer
    // (MessageResultNone when nothing was shown).
    virtual MessageResult Show() = 0;
};
