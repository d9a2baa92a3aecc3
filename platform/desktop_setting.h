// The desktop's settings (GNOME's settings database), read through the
// gsettings program when a desktop session runs.
#pragma once

#include <string>

// The value of a key as text, without the quotes of a string value ("true",
// "HighContrast"); empty when there is no desktop session (no session bus),
// no gsettings program, or no such schema or key.
std::string ReadDesktopSetting(const std::string& schema, const std::string& key);

// The program ReadDesktopSetting runs; tests put a stand-in in its place.
// An empty path restores /usr/bin/gsettings.
void SetDesktopSettingsProgramForTesting(const std::string& path);
