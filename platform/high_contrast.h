// Whether the desktop shows high contrast, so that the program takes the
// system's colours.
#pragma once

#include <string>

// The environment variable QV_HIGH_CONTRAST decides when it is "1" (yes)
// or "0" (no). Otherwise a theme forced through GTK_THEME decides; without
// one, the desktop's high-contrast switch or its high-contrast theme.
bool IsHighContrastOn();

// Whether a GTK theme name ("HighContrast", "HighContrastInverse:dark")
// names a high-contrast theme.
bool IsHighContrastThemeName(const std::string& theme);
