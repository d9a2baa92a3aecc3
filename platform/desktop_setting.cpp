/*
 * Reads one desktop setting by running gsettings "get" with a one-second limit and strips the
 * quotes from a string answer. Tests can swap the program path.
 */
#include "platform/desktop_setting.h"

#include <cstdlib>

#include "platform/child_program.h"

namespace {

constexpr char kGsettings[] = "/usr/bin/gsettings";
// Reading a key takes a few milliseconds; a program that hangs must not
// hold up the start.
constexpr int kTimeoutMs = 1000;

// The function-local static keeps a replacement path for all later reads.
std::string& ProgramPath() {
    static std::string path = kGsettings;
    return path;
}

// Without a session bus the program is not run at all.
bool HasDesktopSession() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

// For example, "'HighContrast'\n" becomes HighContrast; a value without both quotes keeps its
// text.
std::string Unquoted(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

std::string ReadDesktopSetting(const std::string& schema, const std::string& key) {
    if (!HasDesktopSession()) return std::string();
    std::string output;
    // Any exit code other than 0, including -1 for a timeout or a failed start, gives the empty
    // answer.
    if (RunProgram(ProgramPath(), {"get", schema, key}, &output, kTimeoutMs) != 0) return std::string();
    return Unquoted(output);
}

void SetDesktopSettingsProgramForTesting(const std::string& path) {
    ProgramPath() = path.empty() ? kGsettings : path;
}
