// The sender's final status codes (reported to the program with "P1") and
// the numbered messages that explain them (reported with "P5").
#pragma once

enum class SendStatus : int {
    kAccepted = 0,       // the service took the application
    kConfiguration = 1,  // the configuration file is missing or wrong
    kLink = 2,           // the program's data could not be fetched or made no sense
    kConnection = 3,     // the service could not be reached, or stayed busy
    kCertificate = 4,    // the service's certificate did not check out
    kRefused = 5,        // the service refused the application
    kTimeout = 6,        // the service did not answer in time
    kBadAnswer = 7,      // the service's answer could not be understood
};

// Numbered messages of the program's messages file.
namespace sender_messages {
constexpr int kFinished = 3515;       // the general failure text; also marks the end
constexpr int kConfiguration = 3520;  // %s: the status code
constexpr int kLink = 3521;
constexpr int kConnection = 3522;
constexpr int kCertificate = 3523;
constexpr int kRefused = 3524;  // %s: the service's reason
constexpr int kTimeout = 3525;
constexpr int kBadAnswer = 3526;
constexpr int kLoginRefused = 3527;   // no placeholder
constexpr int kBusy = 3528;           // %s: the status code
constexpr int kUntrustedFile = 3529;  // %s: the file's path
constexpr int kAccepted = 3530;       // %s: the receipt
}  // namespace sender_messages
