// The identity an application is sent under. The service answers a repeat
// of an identity with its first answer, so an identity whose send ended
// without a final answer (the service may have the application) is kept
// for the next send of the same unchanged application in this run of the
// program. A final answer or a changed application means a fresh one.
#pragma once

#include <string>

// The identity to send a message with this fingerprint under (see
// CBuiltMessage::fingerprint): the kept one when it was kept for the same
// fingerprint, else a fresh random one; empty when no random source answers.
std::string MessageIdentityFor(const std::string& fingerprint);

// A send of the message with fingerprint under identity ended with the
// sender's status code (empty when it reported none, as after a cancel):
// keeps the two for a resend, unless the service accepted or refused it.
void NoteSendOutcome(const std::string& fingerprint, const std::string& identity, const std::string& status);

// Forgets the kept identity, so that tests do not leak into each other.
void ResetMessageIdentityForTesting();
