// The protocol between the sender and the receiving service, shared by the
// sender and the tests' loopback service. No toolkit, no network code.
//
// One HTTPS POST to the configured address, a multipart/form-data body of
// these parts (all text):
//   message-id             the application's identity: kMessageIdLength
//                          lower-case hex digits that the program draws at
//                          random and keeps across the retries, and across
//                          sends of the same unchanged application after an
//                          unknown outcome; the service answers a repeat
//                          with its first answer
//   message                the XML message, whole
//   auth-mode              the link's mode as the program gives it:
//                          sender_link::kAuthPin (PIN digests in the message)
//                          or sender_link::kAuthDigiD (signed with DigiD)
//   signer-count           the number of signers, decimal
//   signer-<n>-bsn         citizen service number of signer n (from 0)
//   signer-<n>-digid-user, signer-<n>-digid-password
//                          only with kAuthDigiD: signer n's DigiD login
//
// The answer is a text body of "key=value" lines:
//   200  status=accepted, receipt=<receipt>
//   4xx  status=refused, code=<code>, reason=<reason, UTF-8>: not sent again
//   5xx  the service cannot take it now (503: busy): sent again later
#pragma once

#include <string>

#include "submission/payload/sender_link_protocol.h"

namespace receiving {

inline constexpr const char* kPartMessageId = "message-id";
inline constexpr const char* kPartMessage = "message";
inline constexpr const char* kPartAuthMode = "auth-mode";
inline constexpr const char* kPartSignerCount = "signer-count";

// Hex digits of a message identity (128 random bits).
inline constexpr std::size_t kMessageIdLength = sender_link::kMessageIdHexLength;

// Whether text is a message identity as the sender makes them.
inline bool IsMessageId(const std::string& text) {
    return text.size() == kMessageIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The most signers a message has: the applicant and the partner.
inline constexpr int kMaxSigners = 2;

// HTTP status of a refusal; a busy service answers 503.
inline constexpr long kHttpAccepted = 200;
inline constexpr long kHttpRefused = 422;
inline constexpr long kHttpBusy = 503;

// Refusal codes of the service.
inline constexpr const char* kRefusedMessage = "MESSAGE";  // the message is not valid
inline constexpr const char* kRefusedSigner = "SIGNER";    // signer data missing or wrong
inline constexpr const char* kRefusedLogin = "LOGIN";      // a DigiD login is not right

// Part name of signer n's field ("bsn", "digid-user", "digid-password").
inline std::string SignerPart(int n, const char* field) {
    return "signer-" + std::to_string(n) + "-" + field;
}
inline constexpr const char* kSignerBsn = "bsn";
inline constexpr const char* kSignerDigiDUser = "digid-user";
inline constexpr const char* kSignerDigiDPassword = "digid-password";

// What an answer body says.
struct Answer {
    std::string status;  // "accepted", "refused" or empty
    std::string receipt;
    std::string code;
    std::string reason;
};

// Reads the "key=value" lines of an answer; unknown keys are skipped and a
// line without "=" is ignored. Values lose a trailing carriage return.
inline Answer ParseAnswer(const std::string& body) {
    Answer answer;
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('\n', at);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        if (key == "status")
            answer.status = value;
        else if (key == "receipt")
            answer.receipt = value;
        else if (key == "code")
            answer.code = value;
        else if (key == "reason")
            answer.reason = value;
    }
    return answer;
}

inline std::string FormatAccepted(const std::string& receipt) {
    return "status=accepted\nreceipt=" + receipt + "\n";
}

inline std::string FormatRefused(const std::string& code, const std::string& reason) {
    return "status=refused\ncode=" + code + "\nreason=" + reason + "\n";
}

}  // namespace receiving
