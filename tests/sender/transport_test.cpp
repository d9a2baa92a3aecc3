/*
 * Sends submissions through SendSubmission to the loopback service, with the fixture's config_.
 * The tests cover acceptance and refusal, retries, repeats of one identity and transport failures.
 * RecordingObserver records the attempts and upload progress reported during a send. The service's
 * counters show how many requests arrived and how many were accepted. With two retries configured,
 * a passing failure leads to at most three attempts.
 */
#include <gtest/gtest.h>

#include "sender/receiving_protocol.h"
#include "sender/submission_transport.h"
#include "sender_test_support.h"
#include "submission/payload/sender_link_protocol.h"

namespace {

using Certificate = LoopbackService::Certificate;

// Keeps every attempt number, but only the latest total and percent; lastPercent starts at -1, so
// a run without progress shows up.
class RecordingObserver : public TransportObserver {
public:
    void OnAttempt(int attempt, int of) override {
        attempts.push_back(attempt);
        lastOf = of;
    }
    void OnUploadPercent(int percent) override { lastPercent = percent; }

    std::vector<int> attempts;
    int lastOf = 0;
    int lastPercent = -1;
};

using Transport = LoopbackFixture;

TEST_F(Transport, PinSubmissionIsAcceptedWithAReceiptAndArrivesWhole) {
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 2, 100000);
    RecordingObserver observer;
    SendResult result = SendSubmission(config_, submission, &observer);
    ASSERT_EQ(SendStatus::kAccepted, result.status) << result.detail;
    EXPECT_EQ("QV2008-1001", result.receipt);
    EXPECT_EQ(1, result.attempts);
    EXPECT_EQ(std::vector<int>{1}, observer.attempts);
    // The total counts the first attempt plus config_.retries = 2.
    EXPECT_EQ(3, observer.lastOf);
    EXPECT_EQ(100, observer.lastPercent);
    LoopbackService::Received received = service_->LastReceived();
    EXPECT_EQ(submission.message, received.message);
    EXPECT_EQ("AUTH1", received.authMode);
    EXPECT_EQ((std::vector<std::string>{kApplicantBsn, kPartnerBsn}), received.signerBsns);
}

TEST_F(Transport, DigiDLoginsAreCheckedAndARefusalIsNotSentAgain) {
    Submission right;
    Fill(&right, sender_link::kAuthDigiD, 2);
    // A null observer must be accepted.
    EXPECT_EQ(SendStatus::kAccepted, SendSubmission(config_, right, nullptr).status);

    Submission wrong;
    Fill(&wrong, sender_link::kAuthDigiD, 2);
    wrong.signers[1].digidPassword = "geraden";
    SendResult result = SendSubmission(config_, wrong, nullptr);
    EXPECT_EQ(SendStatus::kRefused, result.status);
    EXPECT_EQ(receiving::kRefusedLogin, result.refusalCode);
    EXPECT_FALSE(result.refusalReason.empty());
    EXPECT_EQ(1, result.attempts);
    // One request each for the right and the wrong submission: a login refusal is final and is
    // never retried.
    EXPECT_EQ(2, service_->RequestCount());
}

TEST_F(Transport, TheServiceChecksTheMessageAndItsSigners) {
    struct Case {
        const char* what;
        std::string message;
        const char* mode;
        const char* secondBsn;
        const char* code;
    } cases[] = {
        {"not XML", "<aanvraag>", sender_link::kAuthPin, kPartnerBsn, receiving::kRefusedMessage},
        {"another document", "<?xml version=\"1.0\"?><aanvraag/>", sender_link::kAuthPin, kPartnerBsn,
         receiving::kRefusedMessage},
        {"a signer not in the message", Message(300), sender_link::kAuthPin, "100000009", receiving::kRefusedSigner},
        {"a signer number failing the eleven test", Message(300), sender_link::kAuthPin, "123456789",
         receiving::kRefusedSigner},
        {"an unknown mode", Message(300), "AUTH2", kPartnerBsn, receiving::kRefusedSigner},
    };
    for (const Case& c : cases) {
        Submission submission;
        // Fill gives a valid PIN submission; each case then replaces the message, the mode or the
        // second signer's number.
        Fill(&submission, sender_link::kAuthPin, 2);
        submission.message = c.message;
        submission.authMode = c.mode;
        submission.signers[1].bsn = c.secondBsn;
        SendResult result = SendSubmission(config_, submission, nullptr);
        EXPECT_EQ(SendStatus::kRefused, result.status) << c.what;
        EXPECT_EQ(c.code, result.refusalCode) << c.what << ": " << result.refusalReason;
    }
    // No case is accepted, so no receipt is issued.
    EXPECT_EQ(0, service_->AcceptedCount());
}

TEST_F(Transport, TheServiceReasonOfARefusalComesBack) {
    service_->RefuseWith(receiving::kRefusedMessage, "Aanvraag voor 2008 is gesloten");
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 1);
    SendResult result = SendSubmission(config_, submission, nullptr);
    EXPECT_EQ(SendStatus::kRefused, result.status);
    EXPECT_EQ(receiving::kRefusedMessage, result.refusalCode);
    EXPECT_EQ("Aanvraag voor 2008 is gesloten", result.refusalReason);
    // A refusal carrying a reason comes back with HTTP 422 after a single request.
    EXPECT_EQ(422, result.httpStatus);
    EXPECT_EQ(1, service_->RequestCount());
}

TEST_F(Transport, PassingFailuresAreTriedAgainUntilTheRetriesRunOut) {
    struct Case {
        const char* what;
        int busy;
        int drops;
        SendStatus status;
        int attempts;
    } cases[] = {
        {"busy twice, then accepted", 2, 0, SendStatus::kAccepted, 3},
        {"dropped once, then accepted", 0, 1, SendStatus::kAccepted, 2},
        {"busy beyond the retries", 5, 0, SendStatus::kConnection, 3},
    };
    for (const Case& c : cases) {
        // Busy answers and dropped connections are set up again for each case. busy = 2 needs
        // three attempts, drops = 1 needs two, and busy = 5 exhausts all three attempts.
        service_->AnswerBusy(c.busy);
        service_->DropConnections(c.drops);
        Submission submission;
        Fill(&submission, sender_link::kAuthPin, 1);
        RecordingObserver observer;
        SendResult result = SendSubmission(config_, submission, &observer);
        EXPECT_EQ(c.status, result.status) << c.what << ": " << result.detail;
        EXPECT_EQ(c.attempts, result.attempts) << c.what;
        EXPECT_EQ(static_cast<std::size_t>(c.attempts), observer.attempts.size()) << c.what;
    }
    // The two accepted cases; the third ends in kConnection.
    EXPECT_EQ(2, service_->AcceptedCount());
}

TEST_F(Transport, ARepeatAfterALostAnswerIsTakenOnceAndGetsTheFirstAnswer) {
    // The first attempt is accepted, but its answer is lost. The repeat carries the same identity,
    // so the service counts two requests and one acceptance, and it returns the first receipt.
    service_->DropAnswers(1);
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 1);
    SendResult result = SendSubmission(config_, submission, nullptr);
    EXPECT_EQ(SendStatus::kAccepted, result.status) << result.detail;
    EXPECT_EQ(2, result.attempts);
    EXPECT_EQ("QV2008-1001", result.receipt);
    EXPECT_EQ(2, service_->RequestCount());
    EXPECT_EQ(1, service_->AcceptedCount());
    // The next send of the same application is a new one.
    EXPECT_EQ("QV2008-1002", SendSubmission(config_, submission, nullptr).receipt);
}

TEST_F(Transport, AGarbledAnswerAfterTheWholeApplicationMayHaveBeenReceived) {
    // The service takes the whole application in and answers with bytes
    // that are not HTTP: it is sent again with the same identity, and when
    // every answer is garbled the application may have been received.
    for (int garbled : {1, 3}) {
        SCOPED_TRACE(garbled);
        service_->AnswerGarbage(garbled);
        const std::size_t before = service_->MessageIds().size();
        Submission submission;
        Fill(&submission, sender_link::kAuthPin, 1);
        SendResult result = SendSubmission(config_, submission, nullptr);
        // One garbled answer leaves a second attempt that is accepted; three garbled answers use
        // up all three attempts and end as kBadAnswer.
        EXPECT_EQ(garbled < 3 ? SendStatus::kAccepted : SendStatus::kBadAnswer, result.status) << result.detail;
        EXPECT_EQ(std::min(garbled + 1, 3), result.attempts);
        const std::vector<std::string> ids = service_->MessageIds();
        ASSERT_EQ(before + static_cast<std::size_t>(result.attempts), ids.size());
        // Every attempt of one send carries the identity of its first attempt.
        for (std::size_t n = before; n < ids.size(); ++n) EXPECT_EQ(ids[before], ids[n]);
    }
}

TEST_F(Transport, AServiceThatDoesNotAnswerInTimeIsATimeout) {
    service_->DelayAnswers(3000);
    config_.timeoutSeconds = 1;
    // One retry, so two attempts. Each attempt outlasts the one-second timeout after the body went
    // out, which ends as kTimeout.
    config_.retries = 1;
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 1);
    SendResult result = SendSubmission(config_, submission, nullptr);
    EXPECT_EQ(SendStatus::kTimeout, result.status) << result.detail;
    EXPECT_EQ(2, result.attempts);
}

TEST_F(Transport, AWrongCertificateEndsTheSendBeforeAnythingIsSent) {
    for (Certificate shown : {Certificate::kUnknownAuthority, Certificate::kOtherHost}) {
        service_->ShowCertificate(shown);
        Submission submission;
        Fill(&submission, sender_link::kAuthDigiD, 1);
        SendResult result = SendSubmission(config_, submission, nullptr);
        // A certificate failure is never retried, and no request reaches the service.
        EXPECT_EQ(SendStatus::kCertificate, result.status) << static_cast<int>(shown) << ": " << result.detail;
        EXPECT_EQ(1, result.attempts);
    }
    EXPECT_EQ(0, service_->RequestCount());
}

TEST_F(Transport, NoServiceAtTheAddressIsAConnectionFailure) {
    config_.address = "https://127.0.0.1:1/kroost2008/ontvang";
    config_.retries = 1;
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 1);
    SendResult result = SendSubmission(config_, submission, nullptr);
    // A connection failure is retried once before the send gives up.
    EXPECT_EQ(SendStatus::kConnection, result.status);
    EXPECT_EQ(2, result.attempts);
}

TEST_F(Transport, AnAnswerWithoutAReceiptIsABadAnswer) {
    // The service's path is right only for what it serves; another path
    // answers 404 without a refusal.
    config_.address += "-elders";
    Submission submission;
    Fill(&submission, sender_link::kAuthPin, 1);
    SendResult result = SendSubmission(config_, submission, nullptr);
    // A 404 without a refusal is not retried and is reported as a bad answer.
    EXPECT_EQ(SendStatus::kBadAnswer, result.status);
    EXPECT_EQ(404, result.httpStatus);
    EXPECT_EQ(1, result.attempts);
}

}  // namespace
