#include "sender/sender_config.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A configuration file is a few lines; anything far larger is not one.
constexpr std::streamsize kMaxConfigBytes = 64 * 1024;

std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool ReadNumber(const std::string& text, long low, long high, long* value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    long n = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n < low || n > high) return false;
    *value = n;
    return true;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool ParseSenderConfig(const std::string& text, const std::string& folder, SenderConfig* config, std::string* error) {
    SenderConfig parsed;
    bool haveAddress = false;
    bool haveCertificate = false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string content = Trim(line);
        if (content.empty() || content[0] == '#') continue;
        std::size_t equals = content.find('=');
        if (equals == std::string::npos) {
            *error = "line " + std::to_string(number) + ": no \"key = value\"";
            return false;
        }
        std::string key = Trim(content.substr(0, equals));
        std::string value = Trim(content.substr(equals + 1));
        long n = 0;
        bool ok = true;
        if (key == "address") {
            // Only HTTPS: the message and the DigiD logins never travel in the clear.
            ok = StartsWithNoCase(value, "https://") && value.size() > 8 &&
                 value.find_first_of(" \t") == std::string::npos;
            parsed.address = value;
            haveAddress = ok;
        } else if (key == "certificate") {
            ok = IsPlainFileName(value);
            parsed.certificateFile = folder + value;
            haveCertificate = ok;
        } else if (key == "connect-timeout") {
            ok = ReadNumber(value, 1, 3600, &n);
            parsed.connectTimeoutSeconds = n;
        } else if (key == "timeout") {
            ok = ReadNumber(value, 1, 3600, &n);
            parsed.timeoutSeconds = n;
        } else if (key == "retries") {
            ok = ReadNumber(value, 0, 10, &n);
            parsed.retries = static_cast<int>(n);
        } else if (key == "retry-delay") {
            ok = ReadNumber(value, 0, 600, &n);
            parsed.retryDelaySeconds = n;
        } else {
            *error = "line " + std::to_string(number) + ": unknown key \"" + key + "\"";
            return false;
        }
        if (!ok) {
            *error = "line " + std::to_string(number) + ": bad value for \"" + key + "\"";
            return false;
        }
    }
    if (!haveAddress || !haveCertificate) {
        *error = haveAddress ? "no certificate" : "no address";
        return false;
    }
    *config = parsed;
    return true;
}

bool ReadSenderConfig(const std::string& folder, const std::string& name, SenderConfig* config, std::string* error) {
    if (!IsPlainFileName(name)) {
        *error = "the configuration name is not a plain file name";
        return false;
    }
    std::ifstream file(folder + name, std::ios::binary);
    if (!file) {
        *error = "cannot open " + name;
        return false;
    }
    std::string text(static_cast<std::size_t>(kMaxConfigBytes) + 1, '\0');
    file.read(text.data(), kMaxConfigBytes + 1);
    if (file.gcount() > kMaxConfigBytes) {
        *error = name + " is too large";
        return false;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (!ParseSenderConfig(text, folder, config, error)) {
        *error = name + ": " + *error;
        return false;
    }
    if (access(config->certificateFile.c_str(), R_OK) != 0) {
        *error = name + ": cannot read the certificate file";
        return false;
    }
    return true;
}
