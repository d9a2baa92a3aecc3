/*
 * Checks the display settings' scale percent and the lengths built on it: window, menu, area and
 * content widths, column, row and character sizes, and placement on that grid by a creation
 * context. The scale factor comes from GetDisplaySettings() and the frame width from the function
 * passed to SetFrameWidthSource, and both are shared by every length function. So each case resets
 * the settings and sets the frame source before it reads any length.
 */
#include <gtest/gtest.h>

#include "gui/creation_context.h"
#include "gui/display_settings.h"

namespace {

// Resetting both before and after each test stops a percent or scaling switch left by one test
// from changing the lengths of the next.
class LengthFunctions : public ::testing::Test {
protected:
    void SetUp() override { ResetDisplaySettingsForTesting(); }
    void TearDown() override { ResetDisplaySettingsForTesting(); }
};

TEST_F(LengthFunctions, ScaleFactorFollowsTheSmallerRatioAndNeverDropsBelow100) {
    struct Case {
        int width, height;
        bool scaling;
        int answer;
    };
    // The answers match the smaller of width/800 and height/600, as a truncated percent raised to
    // at least 100. For example, 2400 x 700 gives 300 and 116, so 116, and 700 x 500 gives 87 and
    // 83, so 100. With scaling off the answer is 100 at any size.
    const Case cases[] = {
        {1600, 900, true, 150},  {700, 500, true, 100},   {800, 600, true, 100},
        {1600, 1200, true, 200}, {1600, 900, false, 100}, {2400, 700, true, 116},
    };
    for (const Case& c : cases) {
        // Reset per case so the previous row's percent or switch cannot carry over.
        ResetDisplaySettingsForTesting();
        GetDisplaySettings().SetScalingOn(c.scaling);
        EXPECT_EQ(c.answer, GetDisplaySettings().ComputeScaleFactor(c.width, c.height))
            << c.width << "x" << c.height << " scaling " << c.scaling;
    }
}

TEST_F(LengthFunctions, ScaleFactorKeepsTheLastValueWithoutASizeAndAppliesOnlyWhileScaling) {
    CDisplaySettings& settings = GetDisplaySettings();
    // Reset left scaling off, yet the 150 worked out here is still stored and GetScalePercent
    // reports it.
    settings.ComputeScaleFactor(1600, 900);
    EXPECT_EQ(150, settings.GetScalePercent());
    // A size of 0 x 0 keeps the stored percent. With scaling off the call still answers 100, and
    // after scaling is turned on it answers the kept 150.
    EXPECT_EQ(100, settings.ComputeScaleFactor(0, 0));
    settings.SetScalingOn(true);
    EXPECT_EQ(150, settings.ComputeScaleFactor(0, 0));
    // 8 x 150 / 100 = 12.
    EXPECT_EQ(12, ScaleLength(8));
}

TEST_F(LengthFunctions, LayoutAtEachScaleAndFrame) {
    struct Case {
        int scale;  // scaling on with this percent; 0 scaling off
        int frame;
        int client, menu, area, content, columns10, rows2, chars3, charColumns10, window, explanation;
    };
    // 800 - 0 = 800; menu 800 x 34125 / 100000 = 273; area 528; content
    // 508; column 6.
    const Case cases[] = {
        {0, 0, 800, 273, 528, 508, 60, 28, 24, 13, 800, 390},
        {0, 4, 792, 273, 520, 500, 60, 28, 24, 13, 800, 390},
        {150, 0, 1200, 409, 792, 772, 90, 42, 36, 13, 1200, 585},
        {200, 3, 1594, 546, 1049, 1029, 120, 56, 48, 13, 1600, 780},
    };
    // The client width is the window less twice the frame (800 - 2 x 4 = 792), while the menu
    // follows the window alone. The area is client - menu + 1 and the content is 20 less. Rows are
    // 14 and characters 8 per 100 percent, so ColumnsOfCharacters(10) = 10 x 8 / 6 = 13 at every
    // scale.
    for (const Case& c : cases) {
        ResetDisplaySettingsForTesting();
        if (c.scale > 0) {
            GetDisplaySettings().SetScalingOn(true);
            // A size of 8 x scale by 6 x scale makes both ratios equal, so the factor is exactly
            // the case's percent.
            GetDisplaySettings().ComputeScaleFactor(8 * c.scale, 6 * c.scale);
        }
        SetFrameWidthSource([&c] { return c.frame; });
        EXPECT_EQ(c.client, MainClientWidth()) << c.scale;
        EXPECT_EQ(c.menu, MenuWidth()) << c.scale;
        EXPECT_EQ(c.area, MainAreaWidth()) << c.scale;
        EXPECT_EQ(c.content, ContentWidth()) << c.scale;
        EXPECT_EQ(c.columns10, ScaleColumns(10)) << c.scale;
        EXPECT_EQ(c.rows2, ScaleRows(2)) << c.scale;
        EXPECT_EQ(c.chars3, CharacterColumns(3)) << c.scale;
        EXPECT_EQ(c.charColumns10, ColumnsOfCharacters(10)) << c.scale;
        EXPECT_EQ(c.window, WindowWidth()) << c.scale;
        EXPECT_EQ(c.explanation, ExplanationHeight()) << c.scale;
    }
}

TEST_F(LengthFunctions, AFrameTooWideForTheWindowLeavesNoContentAndNoColumns) {
    // A frame of 450 takes 900 from an 800 window, and every width stops at 0 instead of going
    // negative.
    SetFrameWidthSource([] { return 450; });
    EXPECT_EQ(0, MainClientWidth());
    EXPECT_EQ(0, MainAreaWidth());
    EXPECT_EQ(0, ContentWidth());
    EXPECT_EQ(0, ScaleColumns(40));
    EXPECT_EQ(0, ColumnsOfCharacters(10));   // no division by a zero column width
    SetFrameWidthSource([] { return -1; });  // the system reports no frame
    EXPECT_EQ(0, FrameAllowance());
}

TEST_F(LengthFunctions, CreationContextPlacesOnTheGrid) {
    CCreationContext context;
    // Row 3 at 14 per row gives y 42, and column 10 at 6 per column gives x 60.
    context.SetPosition(3, 10);
    EXPECT_EQ(42, context.GetY());
    EXPECT_EQ(60, context.GetX());
    context.SetColour(7, 0x336699);
    EXPECT_EQ(7u, context.GetColourCode());
    EXPECT_EQ(0x336699u, context.GetColourValue());

    // With no content width a column scales to 0, so an x set by column follows it to 0.
    SetFrameWidthSource([] { return 450; });
    context.SetColumn(10);
    EXPECT_EQ(0, context.GetX());
}

}  // namespace
