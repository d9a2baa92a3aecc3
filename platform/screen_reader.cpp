/*
 * Decides first from the QV_SCREEN_READER variable, then from the GNOME accessibility setting read
 * through ReadDesktopSetting.
 */
#include "platform/screen_reader.h"

#include <cstdlib>
#include <cstring>

#include "platform/desktop_setting.h"

bool IsScreenReaderRunning() {
    if (const char* forced = std::getenv("QV_SCREEN_READER")) {
        if (std::strcmp(forced, "1") == 0) return true;
        // Any other value of the variable falls through to the desktop setting.
        if (std::strcmp(forced, "0") == 0) return false;
    }
    return ReadDesktopSetting("org.gnome.desktop.a11y.applications", "screen-reader-enabled") == "true";
}
