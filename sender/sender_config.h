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
    std::string proxy;                // http(s):// proxy to go through; empty: none
};

// True when name is a bare file name: not empty, no folder part, not "."
// or "..", no ".." anywhere, no control character.
bool IsPlainFileName(const std::string& name);

// Parses the text of a configuration file: "key = value" lines, "#"
// comments and blank lines. Keys: address, certificate, connect-timeout,
// timeout, retries, retry-delay, proxy. The certificate is a plain file name taken
// from folder (which ends with "/"). Answers false with a reason in *error.
bool ParseSenderConfig(const std::string& text, const std::string& folder, SenderConfig* config, std::string* error);

// Whether the file at path may be trusted as one of the sender's own: a
// regular file owned by root or this user that neither group nor others may
// write. False with a reason naming the file in *error.
bool IsTrustedFile(const std::string& path, std::string* error);

// Reads and parses the file name (a plain file name) in folder; the file
// and the certificate it names must be trusted (IsTrustedFile). When one of
// them is not, *untrustedFile (when given) gets its path.
bool ReadSenderConfig(const std::string& folder, const std::string& name, SenderConfig* config, std::string* error,
                      std::string* untrustedFile = nullptr);
