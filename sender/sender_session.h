// One send from the sender's side of the link: prove who it is, fetch the
// configuration, the signers and the message from the program, send them
// to the receiving service and report progress, texts and the outcome.
#pragma once

#include <string>

#include "sender/send_status.h"
#include "sender/submission_transport.h"

class SenderLink;

// The largest message the sender takes from the program.
constexpr std::size_t kMaxMessageBytes = 64 * 1024 * 1024;

class SenderSession {
public:
    // folder is the sender's own folder (ending in "/"), where its
    // configuration file lies.
    SenderSession(SenderLink& link, std::string folder);

    // A file of the sender's own was found untrusted before the link was
    // made (see IsTrustedFile): the run only reports that, naming the file.
    void RefuseUntrustedFile(const std::string& path) { untrustedFile_ = path; }

    // Runs the send under the program's message identity; secret is wiped
    // as soon as it has been sent. Answers the final status, which the
    // program has been told unless the link failed.
    SendStatus Run(const std::string& startNumber, std::string& secret, const std::string& messageId);

    // Fetches what is sent: the signers (with their DigiD logins only in
    // the DigiD mode) and the message from its chunks. False when the
    // program's answers are missing or do not fit together.
    bool FetchSubmission(Submission* submission);

private:
    void Report(SendStatus status, const SendResult& result);
    bool Text(const std::string& item, std::string* reply);

    SenderLink& link_;
    std::string folder_;
    std::string untrustedFile_;
};

// A text of the receiving service made fit to show in the program: UTF-8
// letters of the Latin-1 range become their single byte, other characters
// "?", control characters a space; at most maxBytes bytes.
std::string TextForProgram(const std::string& utf8, std::size_t maxBytes);
