// What the sender tests share: a loopback service with a configuration
// that points at it, and submissions whose signers the service knows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sender/sender_config.h"
#include "sender/submission_transport.h"
#include "support/loopback_service.h"

// Citizen service numbers that pass the eleven test.
inline constexpr char kApplicantBsn[] = "111222333";
inline constexpr char kPartnerBsn[] = "123456782";

class LoopbackFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // A message naming both signers, length bytes long (at least 200).
    static std::string Message(std::size_t length);
    // A submission of the message with one or two signers.
    static void Fill(Submission* submission, const std::string& authMode, int signers, std::size_t length = 300);

    std::string folder_;
    std::unique_ptr<LoopbackService> service_;
    SenderConfig config_;  // quick timeouts, no pause between attempts
};
