/*
 * Decides high contrast from an override variable, then a GTK_THEME theme, then the desktop switch
 * and the desktop theme. Each desktop read runs gsettings.
 */
#include "platform/high_contrast.h"

#include <cstdlib>
#include <cstring>

#include "platform/desktop_setting.h"

bool IsHighContrastThemeName(const std::string& theme) {
    // Only the name before ':' counts: "HighContrastInverse:dark" gives "highcontrastinverse",
    // which contains the word.
    std::string name = theme.substr(0, theme.find(':'));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name.find("highcontrast") != std::string::npos;
}

bool IsHighContrastOn() {
    if (const char* forced = std::getenv("QV_HIGH_CONTRAST")) {
        if (std::strcmp(forced, "1") == 0) return true;
        if (std::strcmp(forced, "0") == 0) return false;
    }
    if (const char* theme = std::getenv("GTK_THEME")) {
        // An empty GTK_THEME counts as unset and falls through to the desktop.
        if (*theme) return IsHighContrastThemeName(theme);
    }
    if (ReadDesktopSetting("org.gnome.desktop.a11y.interface", "high-contrast") == "true") return true;
    return IsHighContrastThemeName(ReadDesktopSetting("org.gnome.desktop.interface", "gtk-theme"));
}
