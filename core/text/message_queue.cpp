/*
 * Keeps one process-wide stack of message elements, newest at the back, which the free functions
 * push onto and show from. The queue deletes the elements it owns: Pop parks one in m_held until
 * the next pop, while Take hands it to the caller's unique_ptr so it survives pops made during its
 * showing. CKeptMessages moves the entries out and back around short work, and a flag set as the
 * static queue is destroyed stops late withdrawals.
 */
#include "core/text/message_queue.h"

#include <algorithm>

#include "core/text/text_message.h"
#include "core/text/text_services.h"

namespace {

// Limits of JoinMessageTexts: the total joined length, and how many list numbers are read, skipped
// zeros included.
constexpr size_t kMaxJoinedLength = 1023;
constexpr int kMaxJoinedNumbers = 6;

MessageRequest MakeRequest(MessageKind kind, const std::string& text, CScreenElement* subject, MessageButtons buttons,
                           const std::string& title, int explanationIndex) {
    MessageRequest request;
    request.kind = kind;
    request.text = text;
    request.subject = subject;
    request.buttons = buttons;
    request.title = title;
    request.explanationIndex = explanationIndex;
    return request;
}

// No and Cancel stop ShowMessagesUntilAnswer; Ok, Yes and MessageResultNone let it go on.
bool EndsShowing(MessageResult result) {
    return result == MessageResultNo || result == MessageResultCancel;
}

}  // namespace

CMessageQueue::~CMessageQueue() {
    DropAll();
}

void CMessageQueue::ReleaseHeld() {
    m_held.reset();
}

void CMessageQueue::Push(CQueuedMessage* element, bool owned) {
    if (element == nullptr) {
        return;
    }
    if (element == m_held.get()) {
        // Queued again after its pop: it lives on in the new entry.
        m_held.release();
    }
    m_entries.push_back(Entry{element, owned});
    if (element->GetKind() > m_highestKind) {
        m_highestKind = element->GetKind();
    }
}

CQueuedMessage* CMessageQueue::Take(std::unique_ptr<CQueuedMessage>& owner) {
    // Deletes the owned element parked by the previous Pop before anything else, so a pointer Pop
    // returned for it goes invalid here.
    ReleaseHeld();
    if (m_entries.empty()) {
        return nullptr;
    }
    const Entry newest = m_entries.back();
    m_entries.pop_back();
    if (m_entries.empty()) {
        m_highestKind = MessageKindNone;
    }
    if (newest.owned) {
        owner.reset(newest.element);
    }
    return newest.element;
}

CQueuedMessage* CMessageQueue::Pop() {
    std::unique_ptr<CQueuedMessage> owner;
    CQueuedMessage* element = Take(owner);
    // Parks the popped element instead of deleting it, so the caller may still use it until the
    // next Pop, Take or DropAll.
    m_held = std::move(owner);
    return element;
}

void CMessageQueue::DropAll() {
    // Each pop deletes the element parked by the one before it; the closing ReleaseHeld deletes
    // the last.
    while (Pop() != nullptr) {}
    ReleaseHeld();
}

int CMessageQueue::Remove(const CQueuedMessage* element) {
    if (element == nullptr) {
        return 0;
    }
    const auto first = std::remove_if(m_entries.begin(), m_entries.end(),
                                      [element](const Entry& entry) { return entry.element == element; });
    const int removed = static_cast<int>(m_entries.end() - first);
    m_entries.erase(first, m_entries.end());
    // Only an emptied queue lowers the highest kind; removing some entries leaves it as it was
    // even if they carried it.
    if (removed > 0 && m_entries.empty()) {
        m_highestKind = MessageKindNone;
    }
    return removed;
}

CKeptMessages::CKeptMessages() {
    CMessageQueue& queue = GetMessageQueue();
    m_entries.swap(queue.m_entries);
    m_highestKind = queue.m_highestKind;
    queue.m_highestKind = MessageKindNone;
}

CKeptMessages::~CKeptMessages() {
    CMessageQueue& queue = GetMessageQueue();
    // Inserting at the front makes the kept entries older: kept [A, B] with C queued meanwhile
    // gives [A, B, C], so C is shown first.
    queue.m_entries.insert(queue.m_entries.begin(), m_entries.begin(), m_entries.end());
    queue.m_highestKind = std::max(queue.m_highestKind, m_highestKind);
}

namespace {

// The process's queue, which tells when it has gone: elements destroyed
// later at exit must not reach into it.
bool g_processQueueGone = false;

struct ProcessQueue {
    // The body runs before the member is destroyed, so the flag is already set while the queue's
    // destructor deletes its elements.
    ~ProcessQueue() { g_processQueueGone = true; }
    CMessageQueue queue;
};

}  // namespace

CMessageQueue& GetMessageQueue() {
    static ProcessQueue process;
    return process.queue;
}

CQueuedMessage* QueueMessage(MessageKind kind, const std::string& text, CScreenElement* subject, MessageButtons buttons,
                             const std::string& title, int explanationIndex) {
    auto* element = new CTextMessage(MakeRequest(kind, text, subject, buttons, title, explanationIndex));
    GetMessageQueue().Push(element, true);
    return element;
}

void PushMessage(CQueuedMessage* element) {
    GetMessageQueue().Push(element, false);
}

void PushMessageOwned(CQueuedMessage* element, bool owned) {
    GetMessageQueue().Push(element, owned);
}

CQueuedMessage* PopMessage() {
    return GetMessageQueue().Pop();
}

void WithdrawMessage(const CQueuedMessage* element) {
    if (!g_processQueueGone) GetMessageQueue().Remove(element);
}

MessageResult ShowMessageNow(MessageKind kind, const std::string& text, CScreenElement* subject, MessageButtons buttons,
                             const std::string& title, int explanationIndex) {
    CTextMessage element(MakeRequest(kind, text, subject, buttons, title, explanationIndex));
    return element.Show();
}

MessageResult ShowMessage(CQueuedMessage* element, MessageButtons buttons) {
    if (element == nullptr) {
        return MessageResultNone;
    }
    if (buttons != MessageButtonsDefault) {
        element->SetButtons(buttons);
    }
    return element->Show();
}

std::string JoinMessageTexts(std::initializer_list<int> numbers) {
    std::string joined;
    int read = 0;
    for (int number : numbers) {
        // -1 stops at once, while a zero counts toward the six: from {12, 0, 7, 5, 3, 8, 9} the 9
        // is never read.
        if (number == -1 || read == kMaxJoinedNumbers) {
            break;
        }
        ++read;
        if (number == 0) {
            continue;
        }
        const std::string text = NumberedMessageText(number);
        // A text that does not fit is skipped but a later shorter one may fit: at 1000 characters,
        // 30 more are refused and 20 more give 1020.
        if (joined.size() + text.size() <= kMaxJoinedLength) {
            joined += text;
        }
    }
    return joined;
}

MessageResult ShowMessageTextsNow(MessageKind kind, MessageButtons buttons, const std::string& title,
                                  std::initializer_list<int> numbers) {
    return ShowMessageNow(kind, JoinMessageTexts(numbers), nullptr, buttons, title, 0);
}

int QueueMessageTexts(MessageKind kind, MessageButtons buttons, const std::string& title,
                      std::initializer_list<int> numbers) {
    QueueMessage(kind, JoinMessageTexts(numbers), nullptr, buttons, title, 0);
    return 0;
}

void ClearMessages() {
    GetMessageQueue().DropAll();
    // DropAll lowers the highest kind only through a pop that empties the queue, so on an already
    // empty queue only this reset clears it.
    GetMessageQueue().ResetHighestKind();
}

void DiscardMessages() {
    GetMessageQueue().DropAll();
}

int PendingMessageCount() {
    return GetMessageQueue().Count();
}

MessageKind HighestMessageKind() {
    return GetMessageQueue().HighestKind();
}

MessageResult ShowQueuedMessages(bool stopAtCancel) {
    CMessageQueue& queue = GetMessageQueue();
    MessageResult result = MessageResultNone;
    for (;;) {
        std::unique_ptr<CQueuedMessage> owner;
        // The local owner keeps an owned element alive through its Show, even if the showing pops
        // the queue, and deletes it after the pass; messages queued meanwhile are taken next.
        CQueuedMessage* element = queue.Take(owner);
        if (element == nullptr) {
            break;
        }
        result = element->Show();
        if (stopAtCancel && result == MessageResultCancel) {
            break;
        }
    }
    // Drops what a Cancel left waiting and deletes any element parked by pops during the showings.
    queue.DropAll();
    return result;
}

bool ShowMessagesUntilAnswer() {
    CMessageQueue& queue = GetMessageQueue();
    for (;;) {
        std::unique_ptr<CQueuedMessage> owner;
        CQueuedMessage* element = queue.Take(owner);
        if (element == nullptr) {
            return true;
        }
        if (EndsShowing(element->Show())) {
            queue.DropAll();
            return false;
        }
    }
}

void ShowFirstMessage() {
    CMessageQueue& queue = GetMessageQueue();
    std::unique_ptr<CQueuedMessage> owner;
    if (CQueuedMessage* element = queue.Take(owner)) {
        element->Show();
    }
    queue.DropAll();
}

void ResetMessageQueue() {
    ClearMessages();
}
