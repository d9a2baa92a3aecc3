// Screen reader and high contrast: off unless the desktop reports them,
// and always overridable through the environment.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/desktop_setting.h"
#include "platform/high_contrast.h"
#include "platform/screen_reader.h"
#include "scoped_environment.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A stand-in for gsettings that answers from files named
// "<schema> <key>", and fails for keys without a file.
class DesktopSettings : public ::testing::Test {
protected:
    // Each test gets a fresh scratch folder holding the stub program, its key files and the "ran"
    // marker; the stub is registered as the program the desktop settings are read through.
    void SetUp() override {
        folder = MakeTestScratchFolder("desktop");
        ASSERT_FALSE(folder.empty());
        const fs::path program = folder / "gsettings";
        // The stub touches "ran" on every start, exits 2 for any command but "get", and prints the
        // file named after the schema and key; with no such file cat fails quietly, giving a
        // failing run with no output.
        std::ofstream(program) << "#!/bin/sh\n"
                               << "touch '" << (folder / "ran").string() << "'\n"
                               << "[ \"$1\" = get ] || exit 2\n"
                               << "cat \"" << folder.string() << "/$2 $3\" 2>/dev/null\n";
        // Without the execute bit the stub could not be started at all.
        chmod(program.c_str(), 0755);
        SetDesktopSettingsProgramForTesting(program.string());
    }
    // Clears the registration so later tests do not run a stub from a removed folder.
    void TearDown() override { SetDesktopSettingsProgramForTesting(""); }

    // The printed text is written as is, so quotes and the trailing newline must be given the way
    // gsettings prints them.
    void Set(const std::string& schema, const std::string& key, const std::string& printed) {
        std::ofstream(folder / (schema + " " + key)) << printed;
    }

    fs::path folder;
    // A session bus address must be present for the settings to be asked at all; it need not reach
    // a real bus, since the stub answers.
    ScopedEnvironment bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    // The overrides and the forced theme are removed for the test's length, so the developer's own
    // environment cannot change a result.
    ScopedEnvironment screenReader{"QV_SCREEN_READER", nullptr};
    ScopedEnvironment highContrast{"QV_HIGH_CONTRAST", nullptr};
    ScopedEnvironment theme{"GTK_THEME", nullptr};
};

TEST_F(DesktopSettings, ReadsAValueWithoutItsQuotes) {
    Set("org.gnome.desktop.interface", "gtk-theme", "'HighContrast'\n");
    Set("org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true\n");
    EXPECT_EQ(ReadDesktopSetting("org.gnome.desktop.interface", "gtk-theme"), "HighContrast");
    EXPECT_EQ(ReadDesktopSetting("org.gnome.desktop.a11y.applications", "screen-reader-enabled"), "true");
    // No file for this key makes the stub fail, which must read as an empty value.
    EXPECT_EQ(ReadDesktopSetting("org.gnome.desktop.a11y.interface", "high-contrast"), "") << "no such key";
}

TEST_F(DesktopSettings, WithoutADesktopSessionNothingIsAskedAndBothAreOff) {
    ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    Set("org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true\n");
    Set("org.gnome.desktop.a11y.interface", "high-contrast", "true\n");
    EXPECT_FALSE(IsScreenReaderRunning());
    EXPECT_FALSE(IsHighContrastOn());
    // The missing marker shows the stub was never started, not merely ignored.
    EXPECT_FALSE(fs::exists(folder / "ran"));
}

TEST_F(DesktopSettings, AProgramThatHangsDoesNotHoldUpTheStart) {
    const fs::path program = folder / "slow";
    // exec makes sleep the process itself, so nothing of the script outlives the call beyond it.
    std::ofstream(program) << "#!/bin/sh\nexec sleep 20\n";
    chmod(program.c_str(), 0755);
    SetDesktopSettingsProgramForTesting(program.string());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadDesktopSetting("org.gnome.desktop.interface", "gtk-theme"), "");
    // Five seconds against a twenty-second sleep: the read must give up early and return empty.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(DesktopSettings, ScreenReaderFollowsTheDesktopUnlessOverridden) {
    EXPECT_FALSE(IsScreenReaderRunning());
    Set("org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true\n");
    EXPECT_TRUE(IsScreenReaderRunning());
    {
        ScopedEnvironment off("QV_SCREEN_READER", "0");
        EXPECT_FALSE(IsScreenReaderRunning());
    }
    Set("org.gnome.desktop.a11y.applications", "screen-reader-enabled", "false\n");
    // The desktop now says false, so only the override can make this true.
    ScopedEnvironment on("QV_SCREEN_READER", "1");
    EXPECT_TRUE(IsScreenReaderRunning());
}

TEST_F(DesktopSettings, HighContrastFromOverrideThemeOrDesktop) {
    const struct {
        const char* override;
        const char* gtkTheme;
        const char* highContrastKey;
        const char* themeKey;
        bool expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "true\n", nullptr, true},
        {nullptr, nullptr, "false\n", "'HighContrastInverse'\n", true},
        {nullptr, nullptr, "false\n", "'Adwaita'\n", false},
        {nullptr, "HighContrast:dark", nullptr, nullptr, true},
        {nullptr, "Adwaita", "true\n", nullptr, false},  // a forced theme decides
        {"1", "Adwaita", nullptr, nullptr, true},
        {"0", nullptr, "true\n", nullptr, false},
        {"maybe", nullptr, "true\n", nullptr, true},  // not an override
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.override ? c.override : "-") + " " + (c.gtkTheme ? c.gtkTheme : "-") + " " +
                     (c.highContrastKey ? c.highContrastKey : "-") + " " + (c.themeKey ? c.themeKey : "-"));
        // Files of the previous case are removed first, so every case starts with neither key set;
        // removing a missing file is no error.
        fs::remove(folder / "org.gnome.desktop.a11y.interface high-contrast");
        fs::remove(folder / "org.gnome.desktop.interface gtk-theme");
        if (c.highContrastKey) Set("org.gnome.desktop.a11y.interface", "high-contrast", c.highContrastKey);
        if (c.themeKey) Set("org.gnome.desktop.interface", "gtk-theme", c.themeKey);
        // Declared inside the loop, both variables are restored at the end of each case; a null
        // entry leaves the variable unset.
        ScopedEnvironment override("QV_HIGH_CONTRAST", c.override);
        ScopedEnvironment gtkTheme("GTK_THEME", c.gtkTheme);
        EXPECT_EQ(IsHighContrastOn(), c.expected);
    }
}

}  // namespace
