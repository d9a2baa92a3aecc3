// The process-wide message queue: messages raised anywhere in the model wait
// here, newest first, until the code that owns the user interaction shows or
// drops them. Also the operations that show a message at once.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/text/message_presenter.h"
#include "core/text/queued_message.h"

class CMessageQueue {
public:
    CMessageQueue() = default;
    ~CMessageQueue();
    CMessageQueue(const CMessageQueue&) = delete;
    CMessageQueue& operator=(const CMessageQueue&) = delete;

    void Push(CQueuedMessage* element, bool owned);
    // The newest element, or null. An owned element stays valid until the
    // next pop, which deletes it.
    CQueuedMessage* Pop();
    int Count() const { return static_cast<int>(m_entries.size()); }
    MessageKind HighestKind() const { return m_highestKind; }
    void ResetHighestKind() { m_highestKind = MessageKindNone; }

    // Like Pop, but the caller keeps an owned element alive for as long as
    // it needs it, so that pops during its showing cannot delete it.
    CQueuedMessage* Take(std::unique_ptr<CQueuedMessage>& owner);
    void DropAll();
    // Forgets every waiting entry of the element without deleting it, for an
    // element that goes before the queue is shown; answers how many went.
    int Remove(const CQueuedMessage* element);

private:
    friend class CKeptMessages;

    struct Entry {
        CQueuedMessage* element;
        bool owned;
    };

    void ReleaseHeld();

    std::vector<Entry> m_entries;            // oldest first; the back is the newest
    std::unique_ptr<CQueuedMessage> m_held;  // last popped owned element
    MessageKind m_highestKind = MessageKindNone;
};

CMessageQueue& GetMessageQueue();

// Takes the process queue's waiting messages and highest kind out for its
// life and puts them back when it ends, older than anything queued
// meanwhile: for short work that empties the queue on its way (reading a
// document header) and destroys no screen.
class CKeptMessages {
public:
    CKeptMessages();
    ~CKeptMessages();
    CKeptMessages(const CKeptMessages&) = delete;
    CKeptMessages& operator=(const CKeptMessages&) = delete;

private:
    std::vector<CMessageQueue::Entry> m_entries;
    MessageKind m_highestKind;
};

// Queues a message of the text; the queue owns the answered element.
CQueuedMessage* QueueMessage(MessageKind kind, const std::string& text, CScreenElement* subject = nullptr,
                             MessageButtons buttons = MessageButtonsDefault, const std::string& title = std::string(),
                             int explanationIndex = 0);
// Pushes an element the queue does not own (a screen's own message).
void PushMessage(CQueuedMessage* element);
void PushMessageOwned(CQueuedMessage* element, bool owned);
CQueuedMessage* PopMessage();
// Takes a message that is about to be deleted out of the queue.
void WithdrawMessage(const CQueuedMessage* element);

// Shows a message modally at once; nothing is queued.
MessageResult ShowMessageNow(MessageKind kind, const std::string& text, CScreenElement* subject = nullptr,
                             MessageButtons buttons = MessageButtonsDefault, const std::string& title = std::string(),
                             int explanationIndex = 0);
// Shows an existing element modally; MessageButtonsDefault keeps its own set.
MessageResult ShowMessage(CQueuedMessage* element, MessageButtons buttons = MessageButtonsDefault);

// The texts of the numbered messages joined in order into at most 1023
// characters: 0 is skipped, -1 ends the list, at most six numbers are read,
// and a text that would not fit is left out.
std::string JoinMessageTexts(std::initializer_list<int> numbers);
MessageResult ShowMessageTextsNow(MessageKind kind, MessageButtons buttons, const std::string& title,
                                  std::initializer_list<int> numbers);
int QueueMessageTexts(MessageKind kind, MessageButtons buttons, const std::string& title,
                      std::initializer_list<int> numbers);

// Pops everything and resets the highest kind.
void ClearMessages();
// Pops everything.
void DiscardMessages();
int PendingMessageCount();
// The highest kind queued since the queue was last empty.
MessageKind HighestMessageKind();

// Shows and pops every queued message, newest first; with stopAtCancel the
// showing ends after a Cancel and the rest is dropped. Answers the last
// result, MessageResultNone for an empty queue.
MessageResult ShowQueuedMessages(bool stopAtCancel);
// Shows messages until one answers No or Cancel (false, the rest dropped);
// true when the queue ran empty first.
bool ShowMessagesUntilAnswer();
// Shows the newest message and drops the rest.
void ShowFirstMessage();

// Drops every message and the highest kind: the state of a fresh process.
void ResetMessageQueue();
