#include <gtest/gtest.h>

#include "gui/colour_table.h"
#include "gui/display_settings.h"
#include "gui/palette.h"

namespace {

class ColourTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDisplaySettingsForTesting();
        ResetColourTableForTesting();
        // Every system colour reads as grey of its index, so the index shows.
        SetSystemColourLookup([](int index) { return CColour::Rgb(index, index, index); });
    }
    void TearDown() override {
        ResetDisplaySettingsForTesting();
        ResetColourTableForTesting();
    }
};

TEST_F(ColourTableTest, DefaultsAndTheirSystemColours) {
    struct Case {
        int slot;
        CColour own;
        int systemIndex;  // -1: keeps its own colour in system-colour mode
    };
    const Case cases[] = {
        {0, CColour::Rgb(222, 42, 141), 13},   {3, CColour::Rgb(255, 0, 0), -1},
        {4, CColour::Rgb(0, 0, 102), -1},      {5, CColour::Rgb(0, 0, 102), 4},
        {9, CColour::Rgb(213, 214, 234), 5},   {12, CColour::Invalid(), -1},
        {13, CColour::Rgb(255, 255, 175), 24}, {17, CColour::Rgb(213, 214, 234), 7},
        {18, CColour::Rgb(0, 0, 102), -1},     {23, CColour::Rgb(184, 184, 220), 15},
        {24, CColour::Invalid(), -1},          {25, CColour::Rgb(128, 128, 179), 17},
        {28, CColour::Rgb(255, 254, 48), -1},  {29, CColour::Rgb(76, 76, 148), -1},
    };
    for (const Case& c : cases) {
        GetDisplaySettings().SetSystemColourMode(false);
        EXPECT_EQ(c.own, GetColour(c.slot)) << "slot " << c.slot;
        GetDisplaySettings().SetSystemColourMode(true);
        const CColour expected = c.systemIndex < 0 ? c.own : CColour::Rgb(c.systemIndex, c.systemIndex, c.systemIndex);
        EXPECT_EQ(expected, GetColour(c.slot)) << "slot " << c.slot << " in system-colour mode";
        EXPECT_EQ(c.slot, GetColourTable().GetEntry(c.slot).slot);
    }
}

TEST_F(ColourTableTest, SlotsOutsideTheTableAreRefusedAndInvalid) {
    for (int slot : {-1, 30, 31}) {
        EXPECT_FALSE(GetColour(slot).valid);
        EXPECT_FALSE(GetColourTable().SetColourSlot(slot, CColour::Rgb(1, 2, 3)));
        EXPECT_FALSE(GetColourTable().SetColourSlotSystem(slot, 5, CColour::Rgb(1, 2, 3)));
    }
}

TEST_F(ColourTableTest, AProductColourKeepsTheSystemIndex) {
    ASSERT_TRUE(GetColourTable().SetColourSlot(9, ColourFromWord(0x00332211)));
    EXPECT_EQ(CColour::Rgb(0x11, 0x22, 0x33), GetColour(9));
    EXPECT_EQ(255, GetColour(9).alpha);
    GetDisplaySettings().SetSystemColourMode(true);
    EXPECT_EQ(CColour::Rgb(5, 5, 5), GetColour(9));
}

TEST_F(ColourTableTest, ASystemIndexIsSetOnlyOnce) {
    CColourTable& table = GetColourTable();
    table.SetColourSlotSystem(0, 7, CColour::Rgb(1, 1, 1));
    EXPECT_EQ(13, table.GetEntry(0).systemIndex);
    EXPECT_EQ(CColour::Rgb(222, 42, 141), table.GetOwnColour(0));
}

TEST_F(ColourTableTest, WithoutASystemLookupSystemColoursAreInvalid) {
    SetSystemColourLookup(nullptr);
    GetDisplaySettings().SetSystemColourMode(true);
    EXPECT_FALSE(GetColour(0).valid);
    EXPECT_TRUE(GetColour(3).valid);
}

TEST(ColourText, HtmlText) {
    EXPECT_EQ("#FF0A00", HtmlColourText(CColour::Rgb(255, 10, 0)));
}

TEST(ColourContrast, AColourThatDoesNotReadTakesTheNearestShadeThatDoes) {
    const CColour white = CColour::Rgb(255, 255, 255), black = CColour::Rgb(0, 0, 0);
    EXPECT_NEAR(21.0, ContrastRatio(white, black), 0.01);
    EXPECT_NEAR(1.0, ContrastRatio(white, white), 0.01);
    // A desktop's selection blue under white text reads at 3.8:1: it darkens
    // just enough, and keeps its hue.
    const CColour blue = CColour::Rgb(53, 132, 228);
    const CColour darker = WithContrast(blue, white, kReadableContrast);
    EXPECT_GE(ContrastRatio(darker, white), kReadableContrast);
    EXPECT_LT(ContrastRatio(darker, white), kReadableContrast + 0.3);
    EXPECT_TRUE(darker.red < darker.green && darker.green < darker.blue);
    // Against dark text it lightens; a colour that reads stays as it is.
    EXPECT_GE(ContrastRatio(WithContrast(blue, black, 7.0), black), 7.0);
    EXPECT_GT(WithContrast(blue, black, 7.0).blue, blue.blue);
    EXPECT_EQ(blue, WithContrast(blue, black, kReadableContrast));
}

std::vector<CColour> SlotColours() {
    std::vector<CColour> colours;
    for (int slot = 0; slot < kColourSlotCount; ++slot) colours.push_back(GetColourTable().GetOwnColour(slot));
    return colours;
}

TEST_F(ColourTableTest, PaletteFillsDuplicatesWithMissingSlotColoursInOrder) {
    // A picture of 256 entries: 0..249 distinct greys not used by any slot,
    // then six copies of entry 0; slot 3 (red) is already present.
    std::vector<CColour> picture;
    for (int i = 0; i < 250; ++i) picture.push_back(CColour::Rgb(i, i, 1));
    picture[10] = CColour::Rgb(255, 0, 0);
    for (int i = 250; i < 256; ++i) picture.push_back(picture[0]);

    const PaletteEntries palette = BuildProgramPalette(picture, SlotColours());
    // Distinct slot colours other than red, in slot order: slot 0, 1, 2, 4
    // (0,0,102), 7, 9 fill the six duplicates; slots 5, 6 and 8 share slot
    // 4's colour, which is present by then.
    EXPECT_EQ(CColour::Rgb(222, 42, 141), palette[250]);
    EXPECT_EQ(CColour::Rgb(148, 0, 122), palette[251]);
    EXPECT_EQ(CColour::Rgb(229, 145, 197), palette[252]);
    EXPECT_EQ(CColour::Rgb(0, 0, 102), palette[253]);
    EXPECT_EQ(CColour::Rgb(155, 155, 205), palette[254]);
    EXPECT_EQ(CColour::Rgb(213, 214, 234), palette[255]);
    EXPECT_EQ(CColour::Rgb(255, 0, 0), palette[10]);
    EXPECT_EQ(picture[0], palette[0]);
}

TEST_F(ColourTableTest, PaletteTreatsMissingEntriesAsBlackAndSkipsInvalidSlots) {
    // Two entries only: the other 254 read as black, 253 of them duplicates.
    const std::vector<CColour> picture = {CColour::Rgb(1, 2, 3), CColour::Invalid()};
    const PaletteEntries palette = BuildProgramPalette(picture, SlotColours());
    EXPECT_EQ(CColour::Rgb(1, 2, 3), palette[0]);
    EXPECT_EQ(CColour::Rgb(0, 0, 0), palette[1]);
    // The 15 distinct valid slot colours take entries 2.. in slot order;
    // slots 12 and 24 have no colour and take nothing.
    EXPECT_EQ(CColour::Rgb(222, 42, 141), palette[2]);
    int black = 0;
    for (const CColour& entry : palette) {
        EXPECT_TRUE(entry.valid);
        if (entry.SameRgb(CColour::Rgb(0, 0, 0))) ++black;
    }
    EXPECT_EQ(256 - 1 - 15, black);
}

}  // namespace
