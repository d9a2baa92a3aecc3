// Sending one application to the receiving service over HTTPS (libcurl),
// with retries of the failures that may pass: no connection, a timeout, a
// busy service, an answer lost or garbled after the application went out.
// A refusal is final.
#pragma once

#include <string>
#include <vector>

#include "sender/send_status.h"
#include "sender/sender_config.h"

// One signer's identity data; the DigiD login only with the DigiD mode.
struct SignerIdentity {
    std::string bsn;
    std::string digidUser;
    std::string digidPassword;
};

// What is sent. Wipes the message and every signer's data when destroyed.
struct Submission {
    std::string messageId;  // as the program gave it; empty: a fresh one per send
    std::string message;
    std::string authMode;
    std::vector<SignerIdentity> signers;

    Submission() = default;
    Submission(const Submission&) = delete;
    Submission& operator=(const Submission&) = delete;
    ~Submission();
};

struct SendResult {
    SendStatus status = SendStatus::kConnection;
    int attempts = 0;
    long httpStatus = 0;      // of the last answer; 0 when none came
    std::string receipt;      // when accepted
    std::string refusalCode;  // when refused
    std::string refusalReason;
    std::string detail;  // for the sender's own diagnostics; never holds identity data
};

// Told how a send goes; every call comes from the sending thread.
class TransportObserver {
public:
    virtual ~TransportObserver() = default;
    // Attempt number (from 1) of at most `of` is about to start.
    virtual void OnAttempt(int attempt, int of) = 0;
    // Share of the body sent in this attempt, 0..100.
    virtual void OnUploadPercent(int percent) = 0;
};

// The multipart body of a submission with the given boundary and message
// identity.
std::string BuildSubmissionBody(const Submission& submission, const std::string& boundary,
                                const std::string& messageId);

// A boundary that occurs nowhere in the submission's texts.
std::string ChooseBoundary(const Submission& submission);

// Sends with the configuration's address, certificate, timeouts and retries.
// The submission's message identity (a fresh one when it has none) goes
// with every attempt, so that the service can tell a repeat from a new
// application. observer may be null.
SendResult SendSubmission(const SenderConfig& config, const Submission& submission, TransportObserver* observer);
