/*
 * Loads the sender's configuration. ReadSenderConfig opens the named file in the folder, judges
 * the opened file's type, owner and mode, reads at most 64 KiB and hands the text to
 * ParseSenderConfig. The parser fills a SenderConfig only when every line is valid and both
 * address and certificate are present. The certificate the file names must then be readable and
 * pass the same trust test by path. When either file fails the trust test, its path goes to the
 * caller's untrustedFile, which lets callers report it apart from other failures.
 */
#include "sender/sender_config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

// A configuration file is a few lines; anything far larger is not one.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

// The file's state as IsTrustedFile judges it.
bool IsTrustedState(const struct stat& state, const std::string& path, std::string* error) {
    if (!S_ISREG(state.st_mode)) {
        *error = path + " is not a plain file";
        return false;
    }
    // Files owned by root or by the effective user pass; any other owner fails, however strict the
    // mode.
    if (state.st_uid != 0 && state.st_uid != geteuid()) {
        *error = path + " belongs to another user";
        return false;
    }
    // Only the group and other write bits matter, so mode 0644 passes and 0664 fails.
    if ((state.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *error = path + " may be changed by others";
        return false;
    }
    return true;
}

// The whole text of an open file of at most kMaxConfigBytes; false when it
// cannot be read or is larger.
bool ReadAll(int fd, std::string* text) {
    // One byte more than the limit is read. A file of exactly 65536 bytes passes, while a larger
    // one leaves length at 65537 and fails.
    text->assign(kMaxConfigBytes + 1, '\0');
    std::size_t length = 0;
    while (length < text->size()) {
        const ssize_t got = read(fd, &(*text)[length], text->size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    text->resize(length);
    return length <= kMaxConfigBytes;
}

std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool ReadNumber(const std::string& text, long low, long high, long* value) {
    // Only digits are taken, so a sign, an inner space or an empty value fails before strtol.
    // errno is cleared so that ERANGE can only come from this call. For example, "3601" fails on
    // the bound and a twenty-digit value fails on range.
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
    // Any "..", even inside a name such as "a..b", rejects it. Together with the slash and
    // backslash test, this keeps the name a single entry of the folder.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool ParseSenderConfig(const std::string& text, const std::string& folder, SenderConfig* config, std::string* error) {
    // Values collect in a local copy, so *config stays unchanged when any line or the final check
    // fails.
    SenderConfig parsed;
    bool haveAddress = false;
    bool haveCertificate = false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string content = Trim(line);
        // Lines are trimmed first, so indented comments and lines of only blanks are skipped.
        // number still counts every line, so errors name the file's real line.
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
            // A key may repeat, and the last valid line wins; a bad value returns false below
            // before the flag is used.
            haveAddress = ok;
        } else if (key == "certificate") {
            ok = IsPlainFileName(value);
            // The folder is joined without a separator, so it must end with "/". Readability and
            // trust of this path are checked only in ReadSenderConfig.
            parsed.certificateFile = folder + value;
            haveCertificate = ok;
        } else if (key == "proxy") {
            // The sender's environment holds no proxy: only this one is used.
            const std::size_t scheme = StartsWithNoCase(value, "http://")    ? 7
                                       : StartsWithNoCase(value, "https://") ? 8
                                                                             : 0;
            ok = scheme > 0 && value.size() > scheme && value.find_first_of(" \t") == std::string::npos;
            parsed.proxy = value;
        } else if (key == "connect-timeout") {
            // The field assigned after a failed ReadNumber is never used, because the bad value
            // returns false below.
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
    // Only address and certificate are required; the other fields keep their SenderConfig
    // defaults. With both missing, the error names the address.
    if (!haveAddress || !haveCertificate) {
        *error = haveAddress ? "no certificate" : "no address";
        return false;
    }
    *config = parsed;
    return true;
}

bool IsTrustedFile(const std::string& path, std::string* error) {
    struct stat state {};
    if (stat(path.c_str(), &state) != 0) {
        *error = "cannot read " + path;
        return false;
    }
    return IsTrustedState(state, path, error);
}

bool ReadSenderConfig(const std::string& folder, const std::string& name, SenderConfig* config, std::string* error,
                      std::string* untrustedFile) {
    if (!IsPlainFileName(name)) {
        *error = "the configuration name is not a plain file name";
        return false;
    }
    const std::string path = folder + name;
    // O_CLOEXEC keeps the descriptor from being inherited across an exec.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open " + name;
        return false;
    }
    // Judged on the file as opened, so that the file read is the one checked.
    struct stat state {};
    std::string text;
    // When fstat fails, the trust test is skipped and the failure is reported below as unreadable.
    bool ok = fstat(fd, &state) == 0;
    if (ok && !IsTrustedState(state, path, error)) {
        // untrustedFile is set only here and at the certificate test; on every other failure it
        // keeps whatever the caller left in it.
        if (untrustedFile) *untrustedFile = path;
        close(fd);
        return false;
    }
    ok = ok && ReadAll(fd, &text);
    close(fd);
    if (!ok) {
        *error = name + " cannot be read or is too large";
        return false;
    }
    if (!ParseSenderConfig(text, folder, config, error)) {
        *error = name + ": " + *error;
        return false;
    }
    // access tests the real user's read permission before the trust test, so a missing certificate
    // gives a read error rather than an untrusted-file report.
    if (access(config->certificateFile.c_str(), R_OK) != 0) {
        *error = name + ": cannot read the certificate file";
        return false;
    }
    // IsTrustedFile uses stat, which follows symbolic links, so the file judged is the one a link
    // points to.
    if (!IsTrustedFile(config->certificateFile, error)) {
        if (untrustedFile) *untrustedFile = config->certificateFile;
        return false;
    }
    return true;
}
