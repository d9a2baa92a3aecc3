#include "core/doc/display_settings_link.h"

namespace {

CDisplaySettingsLink* g_displaySettings = nullptr;

}  // namespace

CDisplaySettingsLink* SetDisplaySettingsLink(CDisplaySettingsLink* link) {
    CDisplaySettingsLink* previous = g_displaySettings;
    g_displaySettings = link;
    return previous;
}

CDisplaySettingsLink* GetDisplaySettingsLink() { return g_displaySettings; }
