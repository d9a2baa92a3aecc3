#include "sender/transfer_failure.h"

#include <gtest/gtest.h>

namespace {

// Every libcurl result the sender can meet, read at each stage a transfer can
// fail at: before a connection, connected with the body not yet all sent,
// and after the whole application went out.
TEST(TransferFailure, EachLibcurlResultMeansWhatItDoesForTheApplication) {
    using Stage = TransferStage;
    constexpr SendStatus kConfiguration = SendStatus::kConfiguration;
    constexpr SendStatus kConnection = SendStatus::kConnection;
    constexpr SendStatus kCertificate = SendStatus::kCertificate;
    constexpr SendStatus kTimeout = SendStatus::kTimeout;
    constexpr SendStatus kMayHaveArrived = SendStatus::kBadAnswer;
    struct Case {
        CURLcode code;
        Stage stage;
        SendStatus status;
        bool retry;
    } cases[] = {
        // The sender's own set-up: nothing was sent, and nothing changes by trying again.
        {CURLE_UNSUPPORTED_PROTOCOL, Stage::kNotConnected, kConfiguration, false},
        {CURLE_URL_MALFORMAT, Stage::kNotConnected, kConfiguration, false},
        {CURLE_FAILED_INIT, Stage::kNotConnected, kConfiguration, false},
        {CURLE_SSL_CACERT_BADFILE, Stage::kNotConnected, kConfiguration, false},
        {CURLE_SSL_CERTPROBLEM, Stage::kConnected, kConfiguration, false},
        {CURLE_SSL_CIPHER, Stage::kConnected, kConfiguration, false},
        // The service did not prove who it is: nothing was sent.
        {CURLE_PEER_FAILED_VERIFICATION, Stage::kConnected, kCertificate, false},
        {CURLE_SSL_ISSUER_ERROR, Stage::kConnected, kCertificate, false},
        {CURLE_SSL_PINNEDPUBKEYNOTMATCH, Stage::kConnected, kCertificate, false},
        // Before the whole application went out: not sent, the network may recover.
        {CURLE_COULDNT_RESOLVE_HOST, Stage::kNotConnected, kConnection, true},
        {CURLE_COULDNT_RESOLVE_PROXY, Stage::kNotConnected, kConnection, true},
        {CURLE_COULDNT_CONNECT, Stage::kNotConnected, kConnection, true},
        {CURLE_OPERATION_TIMEDOUT, Stage::kNotConnected, kConnection, true},
        {CURLE_SSL_CONNECT_ERROR, Stage::kConnected, kConnection, true},
        {CURLE_SEND_ERROR, Stage::kConnected, kConnection, true},
        {CURLE_RECV_ERROR, Stage::kConnected, kConnection, true},
        {CURLE_GOT_NOTHING, Stage::kConnected, kConnection, true},
        {CURLE_OPERATION_TIMEDOUT, Stage::kConnected, kConnection, true},
        {CURLE_UNSUPPORTED_PROTOCOL, Stage::kConnected, kConnection, true},
        {CURLE_WEIRD_SERVER_REPLY, Stage::kConnected, kConnection, true},
        {CURLE_HTTP2, Stage::kConnected, kConnection, true},
        // After it went out: the answer is unknown or not understood, so the
        // service may have it; a retry carries the same identity.
        {CURLE_OPERATION_TIMEDOUT, Stage::kBodySent, kTimeout, true},
        {CURLE_UNSUPPORTED_PROTOCOL, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_WEIRD_SERVER_REPLY, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_GOT_NOTHING, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_RECV_ERROR, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_SEND_ERROR, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_PARTIAL_FILE, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_HTTP2_STREAM, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_BAD_CONTENT_ENCODING, Stage::kBodySent, kMayHaveArrived, true},
        {CURLE_WRITE_ERROR, Stage::kBodySent, kMayHaveArrived, true},
    };
    for (const Case& c : cases) {
        const TransferFailure failure = ClassifyTransferFailure(c.code, c.stage);
        const std::string what =
            std::string(curl_easy_strerror(c.code)) + " at stage " + std::to_string(static_cast<int>(c.stage));
        EXPECT_EQ(c.status, failure.status) << what;
        EXPECT_EQ(c.retry, failure.retry) << what;
    }
}

}  // namespace
