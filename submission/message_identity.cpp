/*
 * Keeps one fingerprint and identity pair in a function-local static: NoteSendOutcome replaces it
 * after each send, and MessageIdentityFor hands the identity back only for the same fingerprint.
 */
#include "submission/message_identity.h"

#include "platform/system_random.h"
#include "submission/payload/sender_link_protocol.h"

namespace {

// The application whose last send ended without a final answer.
struct KeptIdentity {
    std::string fingerprint;
    std::string identity;
};

KeptIdentity& Kept() {
    static KeptIdentity kept;
    return kept;
}

}  // namespace

std::string MessageIdentityFor(const std::string& fingerprint) {
    const KeptIdentity& kept = Kept();
    // An empty fingerprint never reuses an identity.
    if (!fingerprint.empty() && fingerprint == kept.fingerprint) return kept.identity;
    std::string identity;
    if (!AppendSystemRandomHex(sender_link::kMessageIdBytes, identity)) identity.clear();
    return identity;
}

void NoteSendOutcome(const std::string& fingerprint, const std::string& identity, const std::string& status) {
    // An empty status, as after a cancel, is not final, so the pair is kept.
    const bool final = status == sender_link::kStatusAccepted || status == sender_link::kStatusRefused;
    const bool keep = !final && !fingerprint.empty() && !identity.empty();
    Kept() = keep ? KeptIdentity{fingerprint, identity} : KeptIdentity();
}

void ResetMessageIdentityForTesting() {
    Kept() = KeptIdentity();
}
