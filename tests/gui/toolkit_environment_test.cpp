// What the program sets for the toolkit before it starts: GDK_GL=disable
// only where the user's environment names no GDK_GL, and nothing of it left
// for the programs started later.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gui/wx/system/toolkit_environment.h"

namespace {

// The variable's value, or "(unset)".
std::string GlSetting() {
    const char* value = std::getenv("GDK_GL");
    return value ? value : "(unset)";
}

TEST(ToolkitEnvironmentTest, OpenGlIsSwitchedOffOnlyWhereTheUserSaidNothing) {
    const struct {
        const char* user;  // null: not set
        const char* whileStarting;
    } cases[] = {
        {nullptr, "disable"},
        {"", ""},
        {"always", "always"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user ? c.user : "(unset)");
        if (c.user) {
            setenv("GDK_GL", c.user, 1);
        } else {
            unsetenv("GDK_GL");
        }
        const std::string before = GlSetting();
        PrepareToolkitEnvironment();
        EXPECT_EQ(c.whileStarting, GlSetting());
        RestoreUserEnvironment();
        EXPECT_EQ(before, GlSetting()) << "the user's environment is back";
    }
    unsetenv("GDK_GL");
}

}  // namespace
