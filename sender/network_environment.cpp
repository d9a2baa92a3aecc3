#include "sender/network_environment.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Read by libcurl (key log, CA bundle, .netrc home, TLS back end) or by
// OpenSSL (configuration and its includes, engines, providers, default
// certificate places, certificate transparency logs).
const char* const kNamedVariables[] = {
    "SSLKEYLOGFILE", "CURL_CA_BUNDLE",  "CURL_HOME",       "CURL_SSL_BACKEND",     "SSL_CERT_FILE", "SSL_CERT_DIR",
    "OPENSSL_CONF",  "OPENSSL_ENGINES", "OPENSSL_MODULES", "OPENSSL_CONF_INCLUDE", "CTLOG_FILE",
};

std::string Lower(const char* text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool EndsWith(const std::string& text, const char* end) {
    const std::size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// Whether the variable changes how the sender connects: a proxy, the TLS
// key log, certificate files, the TLS library's set-up.
bool IsNetworkVariable(const char* name) {
    for (const char* named : kNamedVariables) {
        if (std::strcmp(name, named) == 0) return true;
    }
    // libcurl takes "<scheme>_proxy", "all_proxy" and "no_proxy" in either case.
    const std::string lower = Lower(name);
    return EndsWith(lower, "_proxy");
}

}  // namespace

void DropNetworkVariables() {
    std::vector<std::string> names;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        const std::string name = equals ? std::string(*entry, equals - *entry) : std::string(*entry);
        if (IsNetworkVariable(name.c_str())) names.push_back(name);
    }
    for (const std::string& name : names) unsetenv(name.c_str());
}
