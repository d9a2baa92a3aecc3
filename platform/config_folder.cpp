/*
 * Answers the XDG configuration folder: an absolute XDG_CONFIG_HOME, else the home folder plus
 * "/.config".
 */
#include "platform/config_folder.h"

#include "platform/home_folder.h"

#include <cstdlib>

std::string XdgConfigFolder() {
    std::string folder;
    // The base-directory rules ignore a relative value.
    if (const char* env = std::getenv("XDG_CONFIG_HOME"); env && env[0] == '/') {
        folder = env;
    } else {
        const std::string home = HomeFolder();
        // Without a home folder there is no fallback; callers treat the empty answer as no folder.
        if (home.empty()) return std::string();
        folder = home + "/.config";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
