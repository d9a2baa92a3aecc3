// The sender's configuration file: where the receiving service is, which
// certificate authority vouches for it, and how long and how often to try.
// The file lies in the sender's own folder; the program names it.
#pragma once

#include <string>

struct SenderConfig {
    std::string address;              // https:// address of the receiving service
    std::string certificateFile;      // CA certificate file (PEM), full path
    long connectTimeoutSeconds = 30;  // to reach the service
    long timeoutSeconds = 300;        // for one whole attempt
    int retries = 3;                  // attempts after the first
    long retryDelaySeconds = 10;      // pause before each further attempt
};

// True when name is a bare file name: not empty, no folder part, not "."
// or "..", no ".." anywhere, no control character.
bool IsPlainFileName(const std::string& name);

// Parses the text of a configuration file: "key = value" lines, "#"
// comments and blank lines. Keys: address, certificate, connect-timeout,
// timeout, retries, retry-delay. The certificate is a plain file name taken
// from folder (which ends with "/"). Answers false with a reason in *error.
bool ParseSenderConfig(const std::string& text, const std::string& folder, SenderConfig* config, std::string* error);

// Reads and parses the file name (a plain file name) in folder.
bool ReadSenderConfig(const std::string& folder, const std::string& name, SenderConfig* config, std::string* error);
