// What the program and the sender program agree on for the link between
// them: the IPC topic, the request and poke items, the start-number proof,
// the per-send secret and where the socket lives. Both ends include this
// header; it needs nothing but the standard library.
//
// A send, from the program's side:
// 1. The program finds or makes the socket folder (SocketFolder), listens on
//    the socket kSocketFileName in it and draws a start number
//    (0..kMaxStartNumber) and a secret of kSecretBytes random bytes.
// 2. It starts the sender with the argument vector {sender path, start
//    number} and writes to the sender's standard input, a pipe, the line
//    "<socket path>\n", the line "<secret as kSecretHexLength lower-case
//    hex digits>\n" and the line "<message identity as kMessageIdHexLength
//    lower-case hex digits>\n", and closes it. The secret never appears in
//    arguments, environment or logs.
// 3. The sender connects with the topic kTopic. Its first poke must be
//    kPokeProof carrying the secret's hex digits. Until then the program
//    answers only kRequestProof and ignores every other poke; a wrong proof
//    ends the connection; once proven, no other connection is accepted.
// 4. Every payload in both directions is scrambled with the payload
//    scrambler keyed from the start number (DerivePayloadKey). Payloads are
//    NUL-free byte texts; a request reply carries its terminating NUL.
#pragma once

#include <cstddef>
#include <string>

namespace sender_link {

// The IPC topic of the conversation; any other topic is refused.
constexpr char kTopic[] = "IPC_QNCOM";

// Requests of the sender; the program answers each with a text.
constexpr char kRequestProof[] = "R0";           // the start number plus kProofAddend
constexpr char kRequestConfigName[] = "R1";      // the configuration file name
constexpr char kRequestAuthMode[] = "R2";        // kAuthPin or kAuthDigiD
constexpr char kRequestSignerCount[] = "R3";     // number of signers, decimal
constexpr char kRequestSignerSofi[] = "R4_";     // + n: signer n's citizen service number
constexpr char kRequestDigiDUser[] = "R5_";      // + n: signer n's DigiD user name
constexpr char kRequestDigiDPassword[] = "R6_";  // + n: signer n's DigiD password
constexpr char kRequestChunkCount[] = "R7";      // number of message chunks, decimal
constexpr char kRequestChunk[] = "R8_";          // + n: message chunk n
constexpr char kRequestMessageLength[] = "R9";   // message length in bytes, decimal

// Pokes of the sender.
constexpr char kPokeProof[] = "P0";         // the secret, first poke of a connection
constexpr char kPokeStatus[] = "P1";        // the final status code; "0" is success
constexpr char kPokeStatusText[] = "P2";    // a progress text
constexpr char kPokeFinished[] = "P3";      // the sender is done (payload unused)
constexpr char kPokeProgress[] = "P4";      // a percentage, decimal 0..100
constexpr char kPokeNumberedText[] = "P5";  // "(n)" and an optional rest: message n

// The status code of an accepted send.
constexpr char kStatusAccepted[] = "0";
// The status code of a send the service refused.
constexpr char kStatusRefused[] = "5";
// The status the program shows itself when the link could not be made or
// the sender could not be started: the sender's own code for link failures.
constexpr char kStatusLinkFailed[] = "2";

// Authentication modes answered to kRequestAuthMode.
constexpr char kAuthPin[] = "AUTH1";
constexpr char kAuthDigiD[] = "AUTH3";

// The message is served in chunks of this many bytes, the last one shorter.
constexpr std::size_t kChunkSize = 32768;

// The start number is the sender's only argument: decimal, 0..kMaxStartNumber.
constexpr long kMaxStartNumber = 32767;
// The reply to kRequestProof is the start number plus this addend, decimal.
constexpr long long kProofAddend = 52711;

// The per-send secret: kSecretBytes random bytes, sent as kSecretHexLength
// lower-case hex digits on standard input and in the kPokeProof poke.
constexpr std::size_t kSecretBytes = 16;
constexpr std::size_t kSecretHexLength = 2 * kSecretBytes;
// The identity the application is sent under: kMessageIdBytes random bytes
// as kMessageIdHexLength lower-case hex digits. The program keeps it for a
// resend of the same application after an outcome it cannot know.
constexpr std::size_t kMessageIdBytes = 16;
constexpr std::size_t kMessageIdHexLength = 2 * kMessageIdBytes;
// Standard input holds at most this many bytes (three lines).
constexpr std::size_t kMaxStandardInput = 4096;

// The socket folder: $XDG_RUNTIME_DIR when it is set to an absolute path
// and is a real folder (no symbolic link) owned by the user with mode 0700;
// otherwise a fresh folder made for the send alone: the temporary folder
// ($TMPDIR when absolute, else /tmp) with kFreshFolderPrefix, the user id,
// "-" and random characters, removed after the send. A fixed name there
// could be taken first by another user.
constexpr char kRuntimeFolderVariable[] = "XDG_RUNTIME_DIR";
constexpr char kTemporaryFolderVariable[] = "TMPDIR";
constexpr char kFreshFolderPrefix[] = "qv2008-";
constexpr char kSocketFileName[] = "qv2008-sender-link";

// An absolute folder from an environment value (null or empty when unset),
// without trailing separators; empty when the value is not absolute.
inline std::string AbsoluteFolder(const char* value) {
    if (value == nullptr || value[0] != '/') return std::string();
    std::string folder(value);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The temporary folder from the value of kTemporaryFolderVariable (null
// when unset): the value when absolute, else /tmp.
inline std::string TemporaryFolder(const char* value) {
    std::string folder = AbsoluteFolder(value);
    return folder.empty() ? std::string("/tmp") : folder;
}

// How the name of a fresh socket folder of the user id begins.
inline std::string FreshFolderNamePrefix(unsigned long uid) {
    return kFreshFolderPrefix + std::to_string(uid) + "-";
}

// The prefix of a fresh socket folder in the temporary folder (the value
// of kTemporaryFolderVariable, null when unset) for the user id.
inline std::string FreshFolderPrefix(const char* temporaryFolder, unsigned long uid) {
    std::string parent = TemporaryFolder(temporaryFolder);
    if (parent.back() != '/') parent += '/';
    return parent + FreshFolderNamePrefix(uid);
}

// The reply to kRequestProof for a start number text: the number plus
// kProofAddend in decimal; empty when the text is not a decimal integer
// (an optional sign, then digits only) within 0..kMaxStartNumber.
inline std::string StartNumberProof(const char* startNumber) {
    if (startNumber == nullptr) return std::string();
    const char* p = startNumber;
    if (*p == '+') ++p;
    if (*p < '0' || *p > '9') return std::string();
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        if (n > kMaxStartNumber) return std::string();
    }
    if (*p != '\0') return std::string();
    return std::to_string(n + kProofAddend);
}

}  // namespace sender_link
