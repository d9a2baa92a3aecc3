#include "gui/wx/system/toolkit_environment.h"

#include <cstdlib>

namespace {

const char kGlVariable[] = "GDK_GL";
bool g_glSetHere = false;

}  // namespace

void PrepareToolkitEnvironment() {
    if (std::getenv(kGlVariable)) return;
    g_glSetHere = setenv(kGlVariable, "disable", 0) == 0;
}

void RestoreUserEnvironment() {
    if (!g_glSetHere) return;
    unsetenv(kGlVariable);
    g_glSetHere = false;
}
