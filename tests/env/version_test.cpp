/*
 * Checks the build id, the build date stamp, the version line and key state queries. The build id
 * comes from a stamp in compiler date-and-time form and a year. The version line joins a fixed
 * product text with the text a GUI link supplies. Key queries go through the same GUI link, which
 * FakeGui replaces for the life of the object.
 */
#include "env_test_support.h"

#include <cctype>

#include "core/doc/build_date.h"
#include "core/env/gui_link.h"

namespace {

TEST(BuildIdTest, CountsDaysHoursAndSecondsWithinTheHour) {
    struct Case {
        const char* buildDate;
        int year;
        const char* id;
    };
    // Days count from 1 January of the year before the one given. For 27 November 2007, 304 days
    // to the end of October plus 26 gives 330, then hour 20, then the seconds within the hour,
    // 38*60+49 = 2329. 1 March 2008 gives 365+31+29 = 425. An unknown month or a missing time
    // gives an empty id.
    const Case cases[] = {
        {"Nov 27 2007 20:38:49", 2008, "330.20.2329"},
        {"Jan  1 2007 00:00:00", 2008, "0.0.0"},
        {"Mar  1 2008 01:00:59", 2008, "425.1.59"},  // across the leap day
        {"Foo 27 2007 20:38:49", 2008, ""},
        {"Nov 27 2007", 2008, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id, ComputeBuildId(c.buildDate, c.year)) << c.buildDate;
    // A valid stamp followed by 236 blanks is refused as well.
    EXPECT_EQ("", ComputeBuildId("Nov 27 2007 20:38:49" + std::string(236, ' '), 2008));
}

// "Mmm dd yyyy hh:mm:ss", with a blank before a one-digit day.
bool HasStampForm(const std::string& stamp) {
    const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    if (stamp.size() != 20) return false;
    const size_t month = months.find(stamp.substr(0, 3));
    // The month must start at a multiple of three in the table, so a text straddling two names,
    // such as "anF", is not taken for a month.
    if (month == std::string::npos || month % 3 != 0) return false;
    const std::string form = "xxx #9 9999 99:99:99";  // 9 digit, # blank or digit 1-3
    for (size_t i = 3; i < form.size(); ++i) {
        const char c = stamp[i];
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if ((form[i] == '9' && !digit) || (form[i] == '#' && c != ' ' && (c < '1' || c > '3')) ||
            (form[i] != '9' && form[i] != '#' && c != form[i]))
            return false;
    }
    // The form lets a blank or 1-3 stand before the day digit; this also rejects a blank followed
    // by 0.
    return stamp[4] != ' ' || stamp[5] != '0';
}

TEST(BuildIdTest, StampOfThisBuildHasTheReadableForm) {
    const std::string stamp = BuildDateStamp();
    EXPECT_TRUE(HasStampForm(stamp)) << stamp;
    // A zero-padded day fails the form, and a lowercase month is not found in the table.
    EXPECT_FALSE(HasStampForm("Dec 04 2026 18:41:21"));
    EXPECT_FALSE(HasStampForm("dec  4 2026 18:41:21"));
    EXPECT_TRUE(HasStampForm("Dec  4 2026 18:41:21"));
    EXPECT_NE("", ComputeBuildId(stamp, 2008));
}

class FakeGui : public CGuiLink {
public:
    // Installs itself as the GUI link and keeps the previous link, which the destructor puts back.
    FakeGui() { m_previous = SetGuiLink(this); }
    ~FakeGui() override { SetGuiLink(m_previous); }

    std::string GetEuroSign() override { return "\x80"; }
    std::string GetVersionText() override { return versionText; }
    int GetKeyModifiers() override { return modifiers; }
    bool IsModifierKeyDown(int key) override { return key == heldKey; }

    std::string versionText = "Linux.\nwxWidgets 3.2.";
    int modifiers = 0;
    int heldKey = 0;

private:
    CGuiLink* m_previous = nullptr;
};

class VersionLineTest : public EnvironmentTest {};

TEST_F(VersionLineTest, GuiTextFollowsOnlyWithRoomForIt) {
    CProgramEnvironment& environment = *CreateTestEnvironment();
    // Of this code only QVQV appears before the build id in the expected line below.
    environment.SetVariantCode("QVQV-extra");
    FakeGui gui;
    const std::string line = "Kroostvergoeding 2008 aanvragen of wijzigen (Versie 1.30 Productcode QV2008-13-10-QVQV-" +
                             environment.GetBuildId() + ")\n";

    EXPECT_EQ(line + "Linux.\nwxWidgets 3.2.", environment.VersionLine(1024));
    // The GUI text is added only when at least 128 bytes remain after the product line.
    // line.size()+128 adds it and line.size()+127 does not, although the text is only 21 bytes.
    EXPECT_EQ(line + "Linux.\nwxWidgets 3.2.", environment.VersionLine(line.size() + 128));
    EXPECT_EQ(line, environment.VersionLine(line.size() + 127));
    // The result is cut to the limit, so 10 keeps the first ten bytes of the product line and 0
    // gives an empty string.
    EXPECT_EQ(line.substr(0, 10), environment.VersionLine(10));
    gui.versionText = std::string(300, 'x');
    // A GUI text longer than the room left is cut: 130 spare bytes keep 130 x's.
    EXPECT_EQ(line + std::string(130, 'x'), environment.VersionLine(line.size() + 130));
    EXPECT_EQ("", environment.VersionLine(0));
}

TEST_F(VersionLineTest, KeysHeldNowOrInTheFunctionKeyWord) {
    EXPECT_FALSE(AreKeysHeld(1));  // no windowing layer
    FakeGui gui;
    struct Case {
        int modifiers;
        int heldKey;
        bool shift, control, alt;
    };
    // Modifier bits 1, 2 and 4 mean Shift, Control and Alt, queried as 1, 2 and 3. A held key of 3
    // makes only Alt count as held.
    const Case cases[] = {
        {0, 0, false, false, false},
        {0, 3, false, false, true},
        {1 | 2, 0, true, true, false},  // Alt is not held because Shift and Control are
        {4, 0, false, false, true},
    };
    for (const Case& c : cases) {
        gui.modifiers = c.modifiers;
        gui.heldKey = c.heldKey;
        EXPECT_EQ(c.shift, AreKeysHeld(1)) << c.modifiers << " " << c.heldKey;
        EXPECT_EQ(c.control, AreKeysHeld(2)) << c.modifiers << " " << c.heldKey;
        EXPECT_EQ(c.alt, AreKeysHeld(3)) << c.modifiers << " " << c.heldKey;
    }
}

}  // namespace
