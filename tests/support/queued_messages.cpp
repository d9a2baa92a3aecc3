/*
 * Drains the whole queue through PopMessage; a popped message that is not a text message leaves no
 * request.
 */
#include "queued_messages.h"

#include "core/text/message_queue.h"
#include "core/text/text_message.h"

std::vector<MessageRequest> TakeQueuedMessages() {
    std::vector<MessageRequest> requests;
    while (CQueuedMessage* message = PopMessage()) {
        if (auto* text = dynamic_cast<CTextMessage*>(message)) requests.push_back(text->GetRequest());
    }
    return requests;
}
