/*
 * Builds one multipart body from a Submission and posts it over HTTPS with libcurl, retrying as
 * far as each failure allows. SendSubmission picks the message identity, ChooseBoundary picks a
 * boundary, and BuildSubmissionBody builds the body once; every Attempt then posts that same body.
 * An answer that arrives is judged by ReadAnswer, and a failed transfer by
 * ClassifyTransferFailure, using how far the transfer got. Each attempt shares a Transfer record
 * with the two libcurl callbacks. The body and the Submission's identity texts are wiped once they
 * are no longer needed.
 */
#include "sender/submission_transport.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "core/value/wipe.h"
#include "platform/system_random.h"
#include "sender/receiving_protocol.h"
#include "sender/transfer_failure.h"

namespace {

// An answer is a few short lines; more than this is not one.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// The value goes in unescaped, so the part is only well formed because ChooseBoundary picks a
// boundary that occurs in none of the message or signer texts.
void AddPart(std::string& body, const std::string& boundary, const std::string& name, const std::string& value,
             const char* contentType) {
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + name + "\"\r\n";
    body += "Content-Type: ";
    body += contentType;
    body += "\r\n\r\n";
    body += value;
    body += "\r\n";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The body grows to its final size once, so that no copy of the
// identity data is left behind in a freed buffer.
std::size_t BodySize(const Submission& submission) {
    // Room for the part headers around the values: a fixed 2048 for the four leading parts and the
    // closing line, plus 512 per signer. For example, a 1000-byte message and one signer with a
    // 9-byte bsn and empty login reserve 1000+2048+9+512 = 3569 bytes.
    std::size_t size = submission.message.size() + 2048;
    for (const SignerIdentity& signer : submission.signers) {
        size += signer.bsn.size() + signer.digidUser.size() + signer.digidPassword.size() + 512;
    }
    return size;
}

// Lives on Attempt's stack and is reached by both callbacks through WRITEDATA and XFERINFODATA, so
// it is only valid during curl_easy_perform.
struct Transfer {
    std::string answer;
    bool answerTooLarge = false;
    TransportObserver* observer = nullptr;
    int lastPercent = -1;
};

// libcurl hands size*count bytes per call. Returning fewer than it gave stops the transfer, and
// answerTooLarge lets Attempt replace the generic error text with the real reason.
size_t OnAnswerBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->answer.size() + bytes > kMaxAnswerBytes) {
        transfer->answerTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->answer.append(data, bytes);
    return bytes;
}

// Only the upload figures are used, and nothing is reported while uploadTotal is still 0. A report
// goes out only when the whole percent changes: at 123,456 of 1,000,000 bytes that is 12, and
// further calls that still give 12 stay silent. Returning 0 lets the transfer go on.
int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploadNow) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->observer != nullptr && uploadTotal > 0) {
        int percent = static_cast<int>(uploadNow * 100 / uploadTotal);
        if (percent != transfer->lastPercent) {
            transfer->lastPercent = percent;
            transfer->observer->OnUploadPercent(percent);
        }
    }
    return 0;
}

// curl_global_init must run before any easy handle exists and is not thread-safe itself; call_once
// makes it happen exactly once across threads.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reads one HTTP answer into result; answers whether another attempt may help.
bool ReadAnswer(long httpStatus, const std::string& body, SendResult* result) {
    receiving::Answer answer = receiving::ParseAnswer(body);
    // Success needs both the accepted status code and an "accepted" answer with a receipt.
    // Anything less is a bad answer and is not retried.
    if (httpStatus == receiving::kHttpAccepted) {
        if (answer.status == "accepted" && !answer.receipt.empty()) {
            result->status = SendStatus::kAccepted;
            result->receipt = answer.receipt;
        } else {
            result->status = SendStatus::kBadAnswer;
            result->detail = "an answer 200 without a receipt";
        }
        return false;
    }
    // A server error counts as not taken, so the loop tries again with the same identity.
    if (httpStatus >= 500 && httpStatus <= 599) {
        result->status = SendStatus::kConnection;
        result->detail = "the service answered " + std::to_string(httpStatus);
        return true;
    }
    // A client error counts as a refusal only when the body says "refused"; any other status falls
    // through to a final bad answer.
    if (httpStatus >= 400 && httpStatus <= 499 && answer.status == "refused") {
        result->status = SendStatus::kRefused;
        result->refusalCode = answer.code;
        result->refusalReason = answer.reason;
        return false;
    }
    result->status = SendStatus::kBadAnswer;
    result->detail = "an unexpected answer " + std::to_string(httpStatus);
    return false;
}

// How far a failed transfer of a body of bodySize bytes came.
TransferStage StageReached(CURL* curl, std::size_t bodySize) {
    // A nonzero connect time means a connection to the service or proxy was made. Upload reaching
    // the body size means everything went out: with a 5000-byte body and 5000 uploaded, the stage
    // is kBodySent whatever the connect time.
    curl_off_t uploaded = 0;
    curl_off_t connectMicroseconds = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectMicroseconds);
    if (uploaded >= static_cast<curl_off_t>(bodySize)) return TransferStage::kBodySent;
    return connectMicroseconds > 0 ? TransferStage::kConnected : TransferStage::kNotConnected;
}

// One attempt; answers whether another attempt may help.
bool Attempt(const SenderConfig& config, const std::string& body, const std::string& boundary,
             TransportObserver* observer, SendResult* result) {
    // Each attempt gets a new handle and frees it before returning, so no handle state carries
    // over between attempts.
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result->status = SendStatus::kConnection;
        result->detail = "no transfer handle";
        return false;
    }
    Transfer transfer;
    transfer.observer = observer;
    std::string contentType = "Content-Type: multipart/form-data; boundary=" + boundary;
    curl_slist* headers = curl_slist_append(nullptr, contentType.c_str());
    // The whole body goes at once; no waiting for "100 Continue".
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, config.address.c_str());
    // Only https may be used, and redirects are not followed, so the body can go only to the
    // configured address.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only the configured proxy; the empty text means a direct connection.
    curl_easy_setopt(curl, CURLOPT_PROXY, config.proxy.c_str());
    // The service must prove itself with a certificate from the configured
    // authority, for the address's host name; no other authority counts.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CAINFO, config.certificateFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, config.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, config.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl reads straight from the caller's body string, which stays alive and unchanged until
    // curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnAnswerBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Without this the transfer-info callback is never called and no upload percentages are
    // reported.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode code = curl_easy_perform(curl);
    bool again = false;
    if (code == CURLE_OK) {
        long httpStatus = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
        // Recorded before judging the answer, so even a bad or refused answer keeps its status
        // code.
        result->httpStatus = httpStatus;
        again = ReadAnswer(httpStatus, transfer.answer, result);
    } else {
        // An answer that was too large ends as a write error after the body went out, so it is
        // classified as possibly received and retried.
        const TransferFailure failure = ClassifyTransferFailure(code, StageReached(curl, body.size()));
        result->status = failure.status;
        again = failure.retry;
        result->detail = curl_easy_strerror(code);
        if (transfer.answerTooLarge) result->detail = "the answer is too large";
    }
    // Freed on every path that got a handle, whatever the outcome.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return again;
}

// Whether the service may have taken the application although it did not
// say so.
bool MayHaveArrived(SendStatus status) {
    return status == SendStatus::kTimeout || status == SendStatus::kBadAnswer;
}

// Whether the attempt ended before the service could have the application.
bool NotSent(SendStatus status) {
    return status == SendStatus::kConnection || status == SendStatus::kCertificate ||
           status == SendStatus::kConfiguration;
}

// A fresh random message identity; empty when no random source answers.
std::string NewMessageId() {
    std::string id;
    // On failure any partly appended text is cleared, so the caller can treat an empty id as "no
    // random source".
    if (!AppendSystemRandomHex(receiving::kMessageIdLength / 2, id)) id.clear();
    return id;
}

}  // namespace

// The message and each signer's bsn and DigiD login are overwritten before their strings release
// their memory.
Submission::~Submission() {
    WipeText(message);
    for (SignerIdentity& signer : signers) {
        WipeText(signer.bsn);
        WipeText(signer.digidUser);
        WipeText(signer.digidPassword);
    }
}

std::string BuildSubmissionBody(const Submission& submission, const std::string& boundary,
                                const std::string& messageId) {
    std::string body;
    body.reserve(BodySize(submission));
    // Parts go in a fixed order: identity, message, mode and signer count, then each signer's
    // indexed parts. The DigiD login parts are added only when the mode equals kAuthDigiD.
    AddPart(body, boundary, receiving::kPartMessageId, messageId, "text/plain");
    AddPart(body, boundary, receiving::kPartMessage, submission.message, "application/xml");
    AddPart(body, boundary, receiving::kPartAuthMode, submission.authMode, "text/plain");
    AddPart(body, boundary, receiving::kPartSignerCount, std::to_string(submission.signers.size()), "text/plain");
    bool digiD = submission.authMode == sender_link::kAuthDigiD;
    for (std::size_t i = 0; i < submission.signers.size(); ++i) {
        const SignerIdentity& signer = submission.signers[i];
        int n = static_cast<int>(i);
        AddPart(body, boundary, receiving::SignerPart(n, receiving::kSignerBsn), signer.bsn, "text/plain");
        if (digiD) {
            AddPart(body, boundary, receiving::SignerPart(n, receiving::kSignerDigiDUser), signer.digidUser,
                    "text/plain");
            AddPart(body, boundary, receiving::SignerPart(n, receiving::kSignerDigiDPassword), signer.digidPassword,
                    "text/plain");
        }
    }
    // The closing delimiter has the two trailing dashes that end the multipart body.
    body += "--" + boundary + "--\r\n";
    return body;
}

std::string ChooseBoundary(const Submission& submission) {
    // The boundary does not need to be secret, only absent from the texts. The loop keeps drawing
    // new 24-digit hex tails until none of the message or signer fields contains the boundary.
    std::random_device source;
    std::mt19937_64 random(source());
    static const char digits[] = "0123456789abcdef";
    while (true) {
        std::string boundary = "qv2008d-";
        for (int i = 0; i < 24; ++i) boundary += digits[random() % 16];
        bool used = Contains(submission.message, boundary);
        for (const SignerIdentity& signer : submission.signers) {
            used = used || Contains(signer.bsn, boundary) || Contains(signer.digidUser, boundary) ||
                   Contains(signer.digidPassword, boundary);
        }
        if (!used) return boundary;
    }
}

SendResult SendSubmission(const SenderConfig& config, const Submission& submission, TransportObserver* observer) {
    InitCurlOnce();
    SendResult result;
    // A well-formed identity from the program is kept; otherwise a fresh one is made. All attempts
    // share this identity.
    const std::string messageId = receiving::IsMessageId(submission.messageId) ? submission.messageId : NewMessageId();
    if (messageId.empty()) {
        result.detail = "no random source for the message identity";
        // Returned without any attempt: status stays kConnection and attempts stays 0.
        return result;
    }
    std::string boundary = ChooseBoundary(submission);
    std::string body = BuildSubmissionBody(submission, boundary, messageId);
    // For example, retries = 2 gives three attempts. The delay applies only before the second and
    // later attempts.
    int attempts = 1 + config.retries;
    // The last attempt after which the service may have the application.
    SendResult uncertain;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1 && config.retryDelaySeconds > 0) {
            std::this_thread::sleep_for(std::chrono::seconds(config.retryDelaySeconds));
        }
        if (observer != nullptr) observer->OnAttempt(attempt, attempts);
        // Reset per attempt so that no receipt or detail from an earlier attempt leaks into this
        // one.
        result = SendResult();
        result.attempts = attempt;
        const bool again = Attempt(config, body, boundary, observer, &result);
        if (MayHaveArrived(result.status)) uncertain = result;
        if (!again) break;
    }
    WipeText(body);
    // A later attempt that got less far does not make an earlier one unsent.
    if (MayHaveArrived(uncertain.status) && NotSent(result.status)) {
        uncertain.attempts = result.attempts;
        return uncertain;
    }
    return result;
}
