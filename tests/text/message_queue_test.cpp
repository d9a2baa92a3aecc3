/*
 * Exercises the global message queue through its free functions, with a CRecordingMessagePresenter
 * capturing every box and answering from a script. The tests cover the show order (newest first),
 * stopping on Cancel or No, and the highest-kind tracking. They also cover when owned elements are
 * deleted, that elements not owned never are, removal and withdrawal, and a missing presenter.
 * Finally they cover joining numbered texts under a length limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/message_queue.h"
#include "core/text/text_message.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"

namespace {

// A message the test owns, like a screen's own message element.
class CFakeElement : public CQueuedMessage {
public:
    // When destroyed is given, a test can watch when the element is deleted; the flag must outlive
    // the element.
    CFakeElement(MessageKind kind, bool* destroyed = nullptr) : m_kind(kind), m_destroyed(destroyed) {}
    ~CFakeElement() override {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }
    MessageKind GetKind() const override { return m_kind; }
    MessageButtons GetButtons() const override { return m_buttons; }
    void SetButtons(MessageButtons buttons) override { m_buttons = buttons; }
    // Counts shows and returns the answer the test set, without going through the presenter.
    MessageResult Show() override {
        ++shows;
        return answer;
    }

    int shows = 0;
    MessageResult answer = MessageResultOk;

private:
    MessageKind m_kind;
    MessageButtons m_buttons = MessageButtonsDefault;
    bool* m_destroyed;
};

class MessageQueueTest : public ::testing::Test {
protected:
    // The fixture's presenter is a member, so it is installed before SetUp runs and restored only
    // after TearDown.
    void SetUp() override { ResetMessageQueue(); }
    void TearDown() override { ResetMessageQueue(); }

    CRecordingMessagePresenter m_presenter;
};

TEST_F(MessageQueueTest, ShowsNewestFirstAndEmptiesTheQueue) {
    QueueMessage(MessageKindInfo, "eerste");
    QueueMessage(MessageKindWarning, "tweede", nullptr, MessageButtonsOkCancel, "Titel", 12);
    QueueMessage(MessageKindInfo, "derde");
    EXPECT_EQ(PendingMessageCount(), 3);

    // The boxes appear newest first; every answer is the default Ok, so the last one, Ok, is
    // returned.
    EXPECT_EQ(ShowQueuedMessages(false), MessageResultOk);
    EXPECT_EQ(m_presenter.ShownTexts(), (std::vector<std::string>{"derde", "tweede", "eerste"}));
    // Index 1 is "tweede", whose non-default fields must reach the presenter unchanged.
    const MessageRequest& second = m_presenter.Shown()[1];
    EXPECT_EQ(second.kind, MessageKindWarning);
    EXPECT_EQ(second.buttons, MessageButtonsOkCancel);
    EXPECT_EQ(second.title, "Titel");
    EXPECT_EQ(second.explanationIndex, 12);
    EXPECT_EQ(PendingMessageCount(), 0);
}

TEST_F(MessageQueueTest, ShowQueuedMessagesOnEmptyQueueShowsNothing) {
    // An empty queue returns MessageResultNone, not Ok.
    EXPECT_EQ(ShowQueuedMessages(true), MessageResultNone);
    EXPECT_TRUE(m_presenter.Shown().empty());
}

TEST_F(MessageQueueTest, CancelStopsShowingOnlyWhenAsked) {
    for (bool stopAtCancel : {true, false}) {
        // Clears the boxes and any unused answers of the previous round.
        m_presenter.Forget();
        QueueMessage(MessageKindInfo, "1");
        QueueMessage(MessageKindInfo, "2");
        QueueMessage(MessageKindInfo, "3");
        m_presenter.ScriptAnswers({MessageResultOk, MessageResultCancel, MessageResultYes});
        // Trace: "3" gets Ok and "2" gets Cancel. With stopAtCancel the showing ends there and "1"
        // is dropped unshown; otherwise "1" gets Yes, which becomes the result. The queue ends
        // empty either way.
        const MessageResult last = ShowQueuedMessages(stopAtCancel);
        if (stopAtCancel) {
            EXPECT_EQ(m_presenter.ShownTexts(), (std::vector<std::string>{"3", "2"}));
            EXPECT_EQ(last, MessageResultCancel);
        } else {
            EXPECT_EQ(m_presenter.ShownTexts(), (std::vector<std::string>{"3", "2", "1"}));
            EXPECT_EQ(last, MessageResultYes);
        }
        EXPECT_EQ(PendingMessageCount(), 0);
    }
}

TEST_F(MessageQueueTest, HighestKindFollowsTheQueueUntilItIsEmpty) {
    EXPECT_EQ(HighestMessageKind(), MessageKindNone);
    QueueMessage(MessageKindInfo, "i");
    EXPECT_EQ(HighestMessageKind(), MessageKindInfo);
    QueueMessage(MessageKindError, "e");
    QueueMessage(MessageKindWarning, "w");
    EXPECT_EQ(HighestMessageKind(), MessageKindError);
    // Pops "w" and then "e", newest first, leaving "i".
    PopMessage();
    PopMessage();
    // Still one queued: the Error stays the highest since the queue was empty.
    EXPECT_EQ(HighestMessageKind(), MessageKindError);
    // Only emptying the queue resets the highest kind to None.
    PopMessage();
    EXPECT_EQ(HighestMessageKind(), MessageKindNone);
}

TEST_F(MessageQueueTest, PoppedOwnedElementLivesUntilNextPop) {
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    PushMessageOwned(new CFakeElement(MessageKindInfo, &firstDestroyed), true);
    PushMessageOwned(new CFakeElement(MessageKindInfo, &secondDestroyed), true);
    // A popped owned element is not deleted at once, so the caller can still show it.
    CQueuedMessage* newest = PopMessage();
    ASSERT_NE(newest, nullptr);
    EXPECT_FALSE(secondDestroyed);
    EXPECT_EQ(newest->Show(), MessageResultOk);
    // This pop deletes the element popped before and returns the first one.
    PopMessage();
    EXPECT_TRUE(secondDestroyed);
    EXPECT_FALSE(firstDestroyed);
    // Popping an empty queue returns null but still deletes the last popped owned element.
    EXPECT_EQ(PopMessage(), nullptr);
    EXPECT_TRUE(firstDestroyed);
}

TEST_F(MessageQueueTest, NotOwnedElementIsNeverDeleted) {
    bool destroyed = false;
    {
        CFakeElement element(MessageKindWarning, &destroyed);
        // The same element may be queued twice. Not being owned, it is dropped by ClearMessages
        // and DiscardMessages without deletion, and only leaving the scope destroys it.
        PushMessage(&element);
        PushMessage(&element);
        EXPECT_EQ(HighestMessageKind(), MessageKindWarning);
        EXPECT_EQ(ShowQueuedMessages(false), MessageResultOk);
        // Shown once per queued entry.
        EXPECT_EQ(element.shows, 2);
        PushMessage(&element);
        ClearMessages();
        PushMessage(&element);
        DiscardMessages();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(MessageQueueTest, RepushedPoppedElementIsNotDeletedByNextPop) {
    bool destroyed = false;
    // Pushing a popped element again takes it back into the queue. The next pop then hands it out
    // instead of deleting it, and only the pop after that deletes it.
    PushMessageOwned(new CFakeElement(MessageKindInfo, &destroyed), true);
    CQueuedMessage* element = PopMessage();
    PushMessageOwned(element, true);
    EXPECT_EQ(PopMessage(), element);
    EXPECT_FALSE(destroyed);
    PopMessage();
    EXPECT_TRUE(destroyed);
}

TEST_F(MessageQueueTest, RemovedElementIsNeverShownAndTheOthersStayInOrder) {
    bool destroyed = false;
    auto* going = new CFakeElement(MessageKindError, &destroyed);
    QueueMessage(MessageKindInfo, "eerste");
    PushMessage(going);
    QueueMessage(MessageKindInfo, "tweede");
    PushMessage(going);
    // Remove takes out every entry of the element (2 here), returns that count and deletes
    // nothing; a second call finds none.
    EXPECT_EQ(GetMessageQueue().Remove(going), 2);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(GetMessageQueue().Remove(going), 0);
    // The queue never owned it, so the test deletes it.
    delete going;
    EXPECT_EQ(PendingMessageCount(), 2);
    EXPECT_EQ(ShowQueuedMessages(false), MessageResultOk);
    EXPECT_EQ(m_presenter.ShownTexts(), (std::vector<std::string>{"tweede", "eerste"}));

    // Emptied by the removal, the queue forgets the highest kind.
    CFakeElement only(MessageKindError);
    PushMessage(&only);
    // Withdraws the element's only entry without showing it.
    WithdrawMessage(&only);
    EXPECT_EQ(PendingMessageCount(), 0);
    EXPECT_EQ(HighestMessageKind(), MessageKindNone);
}

TEST_F(MessageQueueTest, ShowMessagesUntilAnswerStopsAtNoOrCancel) {
    const struct {
        std::vector<MessageResult> answers;
        bool passed;
        size_t shown;
    } cases[] = {
        {{MessageResultOk, MessageResultYes, MessageResultOk}, true, 3},
        {{MessageResultYes, MessageResultNo}, false, 2},
        {{MessageResultCancel}, false, 1},
    };
    // Ok, Yes, Ok passes after all three boxes, Yes then No fails after two, and Cancel fails
    // after one. Unshown messages are still discarded, so the queue ends empty each time.
    for (const auto& c : cases) {
        m_presenter.Forget();
        for (const char* text : {"a", "b", "c"}) {
            QueueMessage(MessageKindWarning, text);
        }
        for (MessageResult answer : c.answers) {
            // ScriptAnswers appends, so one answer per call scripts the same as passing them all
            // at once.
            m_presenter.ScriptAnswers({answer});
        }
        EXPECT_EQ(ShowMessagesUntilAnswer(), c.passed);
        EXPECT_EQ(m_presenter.Shown().size(), c.shown);
        EXPECT_EQ(PendingMessageCount(), 0);
    }
}

TEST_F(MessageQueueTest, ShowFirstMessageShowsOnlyTheNewest) {
    QueueMessage(MessageKindError, "oud");
    QueueMessage(MessageKindError, "nieuw");
    // "nieuw" is shown and "oud" is discarded unshown, which also clears the highest kind.
    ShowFirstMessage();
    EXPECT_EQ(m_presenter.ShownTexts(), std::vector<std::string>{"nieuw"});
    EXPECT_EQ(PendingMessageCount(), 0);
    EXPECT_EQ(HighestMessageKind(), MessageKindNone);
}

TEST_F(MessageQueueTest, ShowMessageNowQueuesNothing) {
    QueueMessage(MessageKindInfo, "wacht");
    m_presenter.ScriptAnswers({MessageResultNo});
    // Goes straight to the presenter, so the queued "wacht" stays pending and unshown.
    EXPECT_EQ(ShowMessageNow(MessageKindWarning, "nu", nullptr, MessageButtonsYesNo), MessageResultNo);
    EXPECT_EQ(m_presenter.ShownTexts(), std::vector<std::string>{"nu"});
    EXPECT_EQ(PendingMessageCount(), 1);
}

TEST_F(MessageQueueTest, ShowMessageWidensButtonsOnlyWhenGiven) {
    CFakeElement element(MessageKindError);
    element.SetButtons(MessageButtonsOk);
    // Without a button argument the element keeps its own buttons; with one, the buttons are
    // replaced.
    ShowMessage(&element);
    EXPECT_EQ(element.GetButtons(), MessageButtonsOk);
    ShowMessage(&element, MessageButtonsOkCancel);
    EXPECT_EQ(element.GetButtons(), MessageButtonsOkCancel);
    EXPECT_EQ(element.shows, 2);
}

TEST_F(MessageQueueTest, WithoutPresenterNothingIsShown) {
    // SetMessagePresenter returns the presenter it replaces, which is restored at the end.
    // Meanwhile the queued message is dropped unshown and the result is None.
    CMessagePresenter* saved = SetMessagePresenter(nullptr);
    QueueMessage(MessageKindError, "x");
    EXPECT_EQ(ShowQueuedMessages(false), MessageResultNone);
    EXPECT_EQ(PendingMessageCount(), 0);
    SetMessagePresenter(saved);
}

TEST_F(MessageQueueTest, JoinedTextsSkipZeroStopAtEndAndLeaveOutWhatDoesNotFit) {
    CInMemoryTextServices texts;
    // Message 4100's text, "?", is what an unknown number yields, as the {9} case shows.
    texts.SetMessage(1, "Een. ");
    texts.SetMessage(2, "Twee.");
    texts.SetMessage(3, std::string(1000, 'x'));
    texts.SetMessage(4, std::string(30, 'y'));
    texts.SetMessage(5, "Vijf.");
    texts.SetMessage(4100, "?");

    // 0 is skipped and -1 ends the list, so "Vijf." is never reached.
    EXPECT_EQ(JoinMessageTexts({1, 0, 2, -1, 5}), "Een. Twee.");
    // Repeated numbers repeat their text, but here "Vijf.", the seventh number, is left out.
    EXPECT_EQ(JoinMessageTexts({1, 2, 1, 2, 1, 2, 5}), "Een. Twee.Een. Twee.Een. Twee.");
    EXPECT_EQ(JoinMessageTexts({9}), "?");
    // 5 + 1000 characters fit; 30 more would reach 1024 and are left out,
    // the short text after them still fits.
    const std::string joined = JoinMessageTexts({1, 3, 4, 2});
    EXPECT_EQ(joined, "Een. " + std::string(1000, 'x') + "Twee.");
    EXPECT_LE(joined.size(), 1023u);
    // The second 1000-character text would pass the limit, so it is left out.
    EXPECT_EQ(JoinMessageTexts({3, 3}), std::string(1000, 'x'));

    // Queues one message holding the joined texts and returns 0.
    EXPECT_EQ(QueueMessageTexts(MessageKindInfo, MessageButtonsOk, "Let op!", {2, 5, -1}), 0);
    ASSERT_EQ(PendingMessageCount(), 1);
    m_presenter.ScriptAnswers({MessageResultCancel});
    // Shown at once, ahead of the queued message, so it is Shown()[0].
    EXPECT_EQ(ShowMessageTextsNow(MessageKindWarning, MessageButtonsYesNo, "", {1, -1}), MessageResultCancel);
    ShowQueuedMessages(false);
    ASSERT_EQ(m_presenter.Shown().size(), 2u);
    EXPECT_EQ(m_presenter.Shown()[0].text, "Een. ");
    EXPECT_EQ(m_presenter.Shown()[1].text, "Twee.Vijf.");
    EXPECT_EQ(m_presenter.Shown()[1].title, "Let op!");
    // With no subject given, subject stays null.
    EXPECT_EQ(m_presenter.Shown()[1].subject, nullptr);
}

}  // namespace
