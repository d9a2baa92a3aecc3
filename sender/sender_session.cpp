/*
 * Runs one send over the link to the program. Run first exchanges proofs, then reads the
 * configuration the program names. It fetches the authentication mode, signers and chunked message
 * through FetchSubmission, and passes them to SendSubmission with a ProgressReporter. Report tells
 * the program the outcome as numbered texts, the status code and a finished poke, in that order.
 * TextForProgram turns service text and file paths into bounded one-byte-per-character text for
 * those messages. A failed link request at any step ends the run with SendStatus::kLink.
 */
#include "sender/sender_session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/value/wipe.h"
#include "sender/receiving_protocol.h"
#include "sender/sender_config.h"
#include "sender/sender_link.h"
#include "submission/payload/sender_link_protocol.h"

namespace {

using namespace sender_link;

// Progress: fetching takes the first tenth, sending up to nine tenths.
constexpr int kPercentFetched = 10;
constexpr int kPercentSent = 90;

constexpr std::size_t kMaxReasonBytes = 200;
constexpr std::size_t kMaxReceiptBytes = 64;

// A non-negative decimal number without sign or spaces, at most limit.
bool ReadCount(const std::string& text, unsigned long long limit, unsigned long long* value) {
    // The 19-digit cap keeps every accepted text below the range of unsigned long long, so
    // strtoull cannot overflow. limit then bounds the value: "3" fails against kMaxSigners of 2.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (n > limit) return false;
    *value = n;
    return true;
}

// Wipes a buffer on every way out of a scope.
class WipeOnExit {
public:
    explicit WipeOnExit(std::string& text) : text_(text) {}
    // The buffer is held by reference, so whatever the string holds when the scope ends, on a
    // return or an exception, is what gets wiped.
    ~WipeOnExit() { WipeText(text_); }

private:
    std::string& text_;
};

std::string Numbered(int number, const std::string& rest) {
    return "(" + std::to_string(number) + ")" + rest;
}

// Tells the program how the send went.
class ProgressReporter : public TransportObserver {
public:
    explicit ProgressReporter(SenderLink& link) : link_(link) {}

    void OnAttempt(int attempt, int of) override {
        // Each attempt puts progress back at the fetched mark. last_ is not reset, so during a
        // retry only upload progress above the highest value already sent is reported.
        if (attempt == 1) {
            link_.Poke(kPokeStatusText, "Gegevens verzenden naar het Tarvelonkantoor");
        } else {
            link_.Poke(kPokeStatusText,
                       "Opnieuw proberen (poging " + std::to_string(attempt) + " van " + std::to_string(of) + ")");
        }
        link_.Poke(kPokeProgress, std::to_string(kPercentFetched));
    }

    void OnUploadPercent(int percent) override {
        // Upload percent maps onto 10 to 90: 50 percent gives 10 + 50 * 80 / 100 = 50. Repeated or
        // falling values send nothing.
        int overall = kPercentFetched + percent * (kPercentSent - kPercentFetched) / 100;
        if (overall > last_) {
            last_ = overall;
            link_.Poke(kPokeProgress, std::to_string(overall));
        }
    }

private:
    SenderLink& link_;
    int last_ = kPercentFetched;
};

}  // namespace

std::string TextForProgram(const std::string& utf8, std::size_t maxBytes) {
    std::string shown;
    // Each input character adds exactly one output byte, so the result never exceeds maxBytes
    // bytes.
    for (std::size_t i = 0; i < utf8.size() && shown.size() < maxBytes;) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            // Control characters, newline included, become spaces, so the text stays on one line.
            shown += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
            ++i;
            continue;
        }
        // Length of the sequence from its lead byte; a stray byte counts as one.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        bool whole = i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        }
        // Only two-byte sequences for U+00A0 to U+00FF are kept, as that single byte; for example
        // C3 A9 gives 0xE9. Longer sequences, even valid ones, become one '?'.
        if (whole && length == 2) {
            unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            shown += code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            shown += '?';
        }
        // A broken sequence advances one byte only, so the bytes after its lead are examined again
        // on their own.
        i += whole ? length : 1;
    }
    return shown;
}

SenderSession::SenderSession(SenderLink& link, std::string folder) : link_(link), folder_(std::move(folder)) {}

bool SenderSession::Text(const std::string& item, std::string* reply) {
    return link_.Request(item, reply);
}

bool SenderSession::FetchSubmission(Submission* submission) {
    std::string countText;
    unsigned long long signers = 0;
    // The mode must be one of the two known modes and the signer count from 1 to kMaxSigners.
    // Short-circuiting stops further requests at the first failure.
    if (!Text(kRequestAuthMode, &submission->authMode) ||
        (submission->authMode != kAuthPin && submission->authMode != kAuthDigiD) ||
        !Text(kRequestSignerCount, &countText) || !ReadCount(countText, receiving::kMaxSigners, &signers) ||
        signers == 0)
        return false;
    bool digiD = submission->authMode == kAuthDigiD;
    submission->signers.resize(signers);
    for (unsigned long long n = 0; n < signers; ++n) {
        SignerIdentity& signer = submission->signers[n];
        std::string index = std::to_string(n);
        if (!Text(kRequestSignerSofi + index, &signer.bsn)) return false;
        // DigiD logins are requested only in DigiD mode; in PIN mode those fields stay empty.
        if (digiD && (!Text(kRequestDigiDUser + index, &signer.digidUser) ||
                      !Text(kRequestDigiDPassword + index, &signer.digidPassword)))
            return false;
    }

    std::string lengthText;
    unsigned long long length = 0;
    unsigned long long chunks = 0;
    // The chunk count must match the length exactly. A length of 2 * kChunkSize + 1 needs 3
    // chunks, and any other count fails.
    if (!Text(kRequestMessageLength, &lengthText) || !ReadCount(lengthText, kMaxMessageBytes, &length) || length == 0 ||
        !Text(kRequestChunkCount, &countText) || !ReadCount(countText, length, &chunks) ||
        chunks != (length + kChunkSize - 1) / kChunkSize)
        return false;
    // The message is reserved at its full length, so appending chunks does not reallocate it.
    submission->message.reserve(length);
    std::string chunk;
    WipeOnExit wipeChunk(chunk);
    for (unsigned long long n = 0; n < chunks; ++n) {
        if (!Text(kRequestChunk + std::to_string(n), &chunk)) return false;
        bool last = n + 1 == chunks;
        // Every chunk but the last must be exactly kChunkSize, the last must not be empty, and the
        // total may never pass length.
        if (chunk.empty() || chunk.size() > kChunkSize || (!last && chunk.size() != kChunkSize) ||
            submission->message.size() + chunk.size() > length)
            return false;
        submission->message += chunk;
    }
    // A short last chunk passes the checks in the loop, so the final length comparison is what
    // rejects it.
    return submission->message.size() == length;
}

SendStatus SenderSession::Run(const std::string& startNumber, std::string& secret, const std::string& messageId) {
    // The program proves it knows the start number before the sender
    // proves it knows the secret; a stranger learns neither.
    std::string proof;
    // An empty expected proof fails the exchange before anything is requested.
    std::string expected = StartNumberProof(startNumber.c_str());
    bool proven =
        !expected.empty() && Text(kRequestProof, &proof) && proof == expected && link_.Poke(kPokeProof, secret);
    // The caller's secret, passed by reference, is wiped whether or not the exchange succeeded,
    // before anything else is done.
    WipeText(secret);
    if (!proven) return SendStatus::kLink;

    link_.Poke(kPokeProgress, "0");
    link_.Poke(kPokeStatusText, "Gegevens voor het verzenden ophalen");
    std::string configName;
    SenderConfig config;
    std::string error;
    // A file found untrusted before the link was made is reported as such.
    bool configured = false;
    // When untrustedFile_ was already set, the configuration name is not requested and configured
    // stays false. The run then goes straight to a configuration report naming that file.
    if (untrustedFile_.empty()) {
        if (!Text(kRequestConfigName, &configName)) return SendStatus::kLink;
        configured = ReadSenderConfig(folder_, configName, &config, &error, &untrustedFile_);
        if (!untrustedFile_.empty()) std::fprintf(stderr, "qv2008d: %s\n", error.c_str());
    }
    if (!configured) {
        Report(SendStatus::kConfiguration, SendResult());
        return SendStatus::kConfiguration;
    }

    Submission submission;
    submission.messageId = messageId;
    if (!FetchSubmission(&submission)) {
        Report(SendStatus::kLink, SendResult());
        return SendStatus::kLink;
    }
    link_.Poke(kPokeProgress, std::to_string(kPercentFetched));

    ProgressReporter reporter(link_);
    // SendSubmission's status is both reported to the program and returned as the exit status.
    SendResult result = SendSubmission(config, submission, &reporter);
    Report(result.status, result);
    return result.status;
}

void SenderSession::Report(SendStatus status, const SendResult& result) {
    namespace msg = sender_messages;
    std::string code = std::to_string(static_cast<int>(status));
    if (status == SendStatus::kAccepted) {
        link_.Poke(kPokeProgress, "100");
        link_.Poke(kPokeNumberedText, Numbered(msg::kAccepted, TextForProgram(result.receipt, kMaxReceiptBytes)));
    } else {
        // The finishing number first: the program then keeps the text that
        // says what went wrong instead of replacing it with its general one.
        link_.Poke(kPokeNumberedText, Numbered(msg::kFinished, code));
        std::string text;
        switch (status) {
            case SendStatus::kConfiguration:
                text = untrustedFile_.empty()
                           ? Numbered(msg::kConfiguration, code)
                           : Numbered(msg::kUntrustedFile, TextForProgram(untrustedFile_, kMaxReasonBytes));
                break;
            case SendStatus::kLink:
                text = Numbered(msg::kLink, code);
                break;
            case SendStatus::kCertificate:
                text = Numbered(msg::kCertificate, code);
                break;
            case SendStatus::kTimeout:
                text = Numbered(msg::kTimeout, code);
                break;
            case SendStatus::kBadAnswer:
                text = Numbered(msg::kBadAnswer, code);
                break;
            case SendStatus::kConnection:
                // An HTTP status of 500 or above picks the busy message; anything lower picks the
                // connection message.
                text = Numbered(result.httpStatus >= 500 ? msg::kBusy : msg::kConnection, code);
                break;
            case SendStatus::kRefused: {
                std::string reason = TextForProgram(result.refusalReason, kMaxReasonBytes);
                // Without a reason, the refusal code is shown instead. A LOGIN refusal uses its
                // own message, which has no placeholder, and drops the reason.
                if (reason.empty()) reason = TextForProgram(result.refusalCode, kMaxReasonBytes);
                text = result.refusalCode == receiving::kRefusedLogin ? Numbered(msg::kLoginRefused, "")
                                                                      : Numbered(msg::kRefused, reason);
                break;
            }
            // The accepted status is taken by the branch above; it is listed only so every status
            // has a case.
            case SendStatus::kAccepted:
                break;
        }
        link_.Poke(kPokeNumberedText, text);
    }
    // In both branches the status code and the finished poke come last, after the texts.
    link_.Poke(kPokeStatus, code);
    link_.Poke(kPokeFinished, "");
}
