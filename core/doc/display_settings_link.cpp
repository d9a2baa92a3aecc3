/*
 * Keeps the one registered display-settings link in a global; registering swaps the new link in
 * and answers the previous one.
 */
#include "core/doc/display_settings_link.h"

#include <utility>

namespace {

CDisplaySettingsLink* g_displaySettings = nullptr;

}  // namespace

CDisplaySettingsLink* SetDisplaySettingsLink(CDisplaySettingsLink* link) {
    return std::exchange(g_displaySettings, link);
}

CDisplaySettingsLink* GetDisplaySettingsLink() {
    return g_displaySettings;
}
