/*
 * Stores the process-wide GUI system pointer in a file-scope global, null until set.
 */
#include "gui/gui_system.h"

#include <utility>

namespace {

CGuiSystem* g_guiSystem = nullptr;

}  // namespace

CGuiSystem* GetGuiSystem() {
    return g_guiSystem;
}

CGuiSystem* SetGuiSystem(CGuiSystem* system) {
    return std::exchange(g_guiSystem, system);
}
