/*
 * Joins the texts of the given message numbers in order, with nothing between them, and asks them
 * as one Yes/No Warning.
 */
#include "core/text/warning_question.h"

#include <string>

#include "core/text/message_queue.h"
#include "core/text/text_services.h"

bool AskWarning(std::initializer_list<int> messageNumbers) {
    std::string text;
    for (int number : messageNumbers) {
        if (number != 0) text += NumberedMessageText(number);
    }
    return ShowMessageNow(MessageKindWarning, text, nullptr, MessageButtonsYesNo) == MessageResultYes;
}
