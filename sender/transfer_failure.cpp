#include "sender/transfer_failure.h"

namespace {

// Failures of the sender's own set-up: its address, its certificate file or
// its TLS library. Trying again changes nothing.
bool IsSetUpFailure(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_FAILED_INIT:
        case CURLE_URL_MALFORMAT:
        case CURLE_NOT_BUILT_IN:
        case CURLE_FUNCTION_NOT_FOUND:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_UNKNOWN_OPTION:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
            return true;
        default:
            return false;
    }
}

// The service failed to prove who it is.
bool IsCertificateFailure(CURLcode code) {
    switch (code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return true;
        default:
            return false;
    }
}

}  // namespace

TransferFailure ClassifyTransferFailure(CURLcode code, TransferStage stage) {
    if (stage == TransferStage::kBodySent) {
        // The service may have taken the application, whatever came back
        // (nothing, too late, a broken connection, bytes that are not HTTP).
        // Another attempt is safe: it carries the same identity, and the
        // service answers a repeat with its first answer.
        if (code == CURLE_OPERATION_TIMEDOUT) return {SendStatus::kTimeout, true};
        return {SendStatus::kBadAnswer, true};
    }
    if (IsCertificateFailure(code)) return {SendStatus::kCertificate, false};
    // An unknown protocol is the address's scheme before a connection, and
    // an answer that is not HTTP after it.
    const bool setUp =
        IsSetUpFailure(code) && (code != CURLE_UNSUPPORTED_PROTOCOL || stage == TransferStage::kNotConnected);
    if (setUp) return {SendStatus::kConfiguration, false};
    // No connection, a broken one, a failed handshake, a timeout or an
    // answer before the application went out: it was not sent, and the
    // network may recover.
    return {SendStatus::kConnection, true};
}
