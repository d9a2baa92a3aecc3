// The message queue as the tests read it.
#pragma once

#include <vector>

#include "core/text/message_presenter.h"

// Pops every queued message; the requests of the text messages, newest first.
std::vector<MessageRequest> TakeQueuedMessages();
