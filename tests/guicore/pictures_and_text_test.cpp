/*
 * Tests five picture and text helpers: shortening a string with "..." to fit a pixel width or a
 * number of grid columns, drawing a three-letter currency code as a 7 by 11 glyph grid and as an
 * XPM, sizing a picture under display scaling, recolouring a picture around a key colour and
 * taking its mask, and reading uncompressed 24-bit BMPs. Text widths come from a measuring
 * function passed in, so each test fixes the width of every character. The display settings are
 * shared state, so the tests that use them reset them before relying on the grid or scale.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gui/currency_picture.h"
#include "gui/display_settings.h"
#include "gui/picture_processing.h"
#include "gui/shorten_text.h"

namespace {

// Every character 10 pixels wide; counts the measurements.
struct Measure {
    int calls = 0;
    // The returned function captures this, so the Measure must outlive it; calls is counted but no
    // test here checks it.
    TextMeasure Function() {
        return [this](const std::string& text) {
            ++calls;
            return static_cast<int>(text.size()) * 10;
        };
    }
};

// At 10 pixels a character, "..." costs 30, so a prefix of m characters fits beside it when 10m +
// 30 is at most the width; for 80 that gives m = 5.
TEST(ShortenText, Cases) {
    struct Case {
        std::string text;
        int width;
        std::string result;
    };
    const Case cases[] = {
        {"", 0, ""},                     // empty stays
        {"abc", 0, "abc"},               // no longer than "..." stays
        {"abcdef", 60, "abcdef"},        // fits
        {"abcdef", 29, "abcdef"},        // not even "..." fits
        {"abcdefghij", 80, "abcd..."},   // prefix of 5 fits beside "...": keeps 4
        {"abcdefghij", 30, "..."},       // only "..." fits
        {"abcd", 39, "..."},             // a prefix of 1 fits: keeps m - 1 = 0
        {"abcdefghij", 99, "abcde..."},  // prefix of 6 fits: keeps 5
    };
    for (const Case& c : cases) {
        Measure measure;
        std::string text = c.text;
        // The text is changed in place, and each case gets a fresh Measure.
        ShortenTextToWidth(text, c.width, measure.Function());
        EXPECT_EQ(c.result, text) << "'" << c.text << "' in " << c.width;
        // Whatever the width, shortening never makes the text longer.
        EXPECT_LE(text.size(), c.text.size());
    }
}

TEST(ShortenText, KeepsAtMostThreeFewerCharactersThanTheText) {
    // Narrow dots: a prefix of 9 of 10 letters fits beside "...", but only
    // 7 are kept so that the result is no longer than the text.
    const TextMeasure measure = [](const std::string& text) {
        int width = 0;
        // Here "..." costs 3 pixels, so 9 letters and the dots take 93 of the 95 pixels.
        for (char c : text) width += c == '.' ? 1 : 10;
        return width;
    };
    std::string text = "abcdefghij";
    ShortenTextToWidth(text, 95, measure);
    EXPECT_EQ("abcdefg...", text);
}

TEST(ShortenText, ColumnsFollowTheGrid) {
    // The reset keeps another test's display settings from changing the column width.
    ResetDisplaySettingsForTesting();
    Measure measure;
    std::string text = "Een lange tekst die niet past";  // 29 characters, 290 pixels
    ShortenTextToColumns(text, 40, measure.Function());  // 40 x 6 = 240 pixels
    EXPECT_EQ("Een lange tekst die ...", text);          // 21 fit beside "...", 20 kept
}

TEST(CurrencyPicture, NameIsLowerCase) {
    EXPECT_EQ("munt_eur.bmp", CurrencyPictureName("EUR"));
}

TEST(CurrencyPicture, EurPutsEAndUOnTopAndRBelow) {
    // Each row is 7 cells: the first letter in columns 0 to 2, a blank column, and the second
    // letter in columns 4 to 6; the third letter fills the five rows below the blank row.
    const std::vector<std::string> expected = {
        "1110101",  // E U
        "1000101", "1100101", "1000101", "1110111",
        "0000000",  // gap
        "0011000",  // R
        "0010100", "0011000", "0010100", "0010100",
    };
    EXPECT_EQ(expected, CurrencyGlyphRows("EUR"));
}

TEST(CurrencyPicture, OnlyThreeCharacterCodesAndCapitalLettersAreDrawn) {
    EXPECT_TRUE(CurrencyGlyphRows("EU").empty());
    EXPECT_TRUE(CurrencyGlyphRows("EURO").empty());
    // The code has the right length, so rows are drawn, but only the capital U is lit; the
    // lower-case e and the digit leave their cells at 0.
    const std::vector<std::string> rows = CurrencyGlyphRows("eU1");
    ASSERT_EQ(11u, rows.size());
    for (int row = 0; row < 5; ++row) EXPECT_EQ("000", rows[row].substr(0, 3)) << row;  // lower-case e unlit
    for (int row = 6; row < 11; ++row) EXPECT_EQ("0000000", rows[row]) << row;          // digit unlit
    EXPECT_EQ("101", rows[0].substr(4, 3));                                             // the U
}

TEST(CurrencyPicture, XpmHeaderAndColours) {
    // The first XPM line gives width, height, colour count and characters per pixel; the size 14
    // is that line, two colour lines and the 11 glyph rows.
    const std::vector<std::string> xpm = CurrencyPictureXpm("USD", "#FF0000", "#000066");
    ASSERT_EQ(14u, xpm.size());
    EXPECT_EQ("7 11 2 1", xpm[0]);
    EXPECT_EQ("0 c #FF0000", xpm[1]);
    EXPECT_EQ("1 c #000066", xpm[2]);
    EXPECT_TRUE(CurrencyPictureXpm("US", "#FF0000", "#000066").empty());
}

TEST(PictureSize, RequestedSides) {
    ResetDisplaySettingsForTesting();
    GetDisplaySettings().SetScalingOn(true);
    // The 40 by 20 image then scales to 60 by 30 when no side is asked for.
    GetDisplaySettings().ComputeScaleFactor(1200, 900);  // 150 percent
    struct Case {
        int width, height;
        CPictureSize result;
    };
    const CPictureSize image{40, 20};
    // One given side keeps the aspect ratio: a width of 100 gives 20 x 100 / 40 = 50. Negative
    // sides count as not given.
    const Case cases[] = {
        {100, 0, {100, 50}},  // width only: height follows
        {0, 10, {20, 10}},    // height only: width follows
        {30, 30, {30, 30}},   // both as given
        {0, 0, {60, 30}},     // neither: scaled
        {-5, -1, {60, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, TargetPictureSize(image, c.width, c.height)) << c.width << "," << c.height;
    }
    ResetDisplaySettingsForTesting();
}

CPixelImage TwoByTwo(const CColour& a, const CColour& b, const CColour& c, const CColour& d) {
    // Two by two pixels at three bytes each make 12 bytes.
    CPixelImage image{2, 2, std::vector<uint8_t>(12)};
    image.Set(0, 0, a);
    image.Set(1, 0, b);
    image.Set(0, 1, c);
    image.Set(1, 1, d);
    return image;
}

TEST(PictureRecolouring, KeyPixelsStayAndTheRestTakesTheForeground) {
    const CColour key = CColour::Rgb(255, 0, 0);
    const CColour fore = CColour::Rgb(0, 0, 102);
    // The pixel at (0, 1) is one step away from the key in red, so only an exact match counts as
    // the key colour.
    CPixelImage image = TwoByTwo(key, CColour::Rgb(1, 2, 3), CColour::Rgb(254, 0, 0), key);
    ASSERT_TRUE(RecolourPicture(image, key, fore, CColour::Invalid()));
    EXPECT_EQ(key, image.At(0, 0));
    EXPECT_EQ(fore, image.At(1, 0));
    EXPECT_EQ(fore, image.At(0, 1));  // near the key colour is not the key colour
    // The mask runs row by row: (0,0), (1,0), (0,1), (1,1).
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), PictureMask(image, key));
}

TEST(PictureRecolouring, AReplacementTakesTheKeyPixelsAndTheyStayVisible) {
    const CColour key = CColour::Rgb(255, 0, 0);
    const CColour fore = CColour::Rgb(9, 9, 9);
    const CColour replacement = CColour::Rgb(200, 200, 200);
    CPixelImage image = TwoByTwo(key, CColour::Rgb(1, 2, 3), key, key);
    ASSERT_TRUE(RecolourPicture(image, key, fore, replacement));
    EXPECT_EQ(replacement, image.At(0, 0));
    EXPECT_EQ(fore, image.At(1, 0));
    // The mask is taken after recolouring: nothing has the key colour now.
    EXPECT_EQ((std::vector<bool>(4, false)), PictureMask(image, key));
}

TEST(PictureRecolouring, NothingChangesWithoutAKeyOrForeground) {
    const CColour key = CColour::Rgb(255, 0, 0);
    CPixelImage image = TwoByTwo(key, CColour::Rgb(1, 2, 3), key, key);
    const CPixelImage before = image;
    // Without a valid key or foreground, RecolourPicture returns false and leaves the pixels as
    // they were.
    EXPECT_FALSE(RecolourPicture(image, CColour::Invalid(), key, CColour::Invalid()));
    EXPECT_FALSE(RecolourPicture(image, key, CColour::Invalid(), CColour::Invalid()));
    EXPECT_EQ(before.rgb, image.rgb);
    // An invalid key gives an empty mask, not a mask of all false.
    EXPECT_TRUE(PictureMask(image, CColour::Invalid()).empty());
}

// A 24-bit BMP of 2 x 2 pixels (rows padded to 8 bytes): red, green on the
// top row, blue, white below; `height` negative stores the top row first.
std::string TrueColourBmp(int height = 2, uint16_t bits = 24, uint32_t compression = 0) {
    std::string out = "BM";
    const auto put = [&out](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The file size is the 14-byte file header plus the 40-byte info header plus 16 bytes of
    // pixels.
    put(14 + 40 + 16, 4);
    put(0, 4);
    // Pixel data starts right after the two headers, at offset 54.
    put(14 + 40, 4);
    put(40, 4);
    put(2, 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(bits, 2);
    put(compression, 4);
    put(16, 4);
    put(0, 4);
    put(0, 4);
    put(0, 4);
    put(0, 4);
    // Blue-green-red per pixel.
    const std::string top("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    const std::string bottom("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);
    // A positive height stores the bottom row first, as BMP does by default.
    out += height > 0 ? bottom + top : top + bottom;
    return out;
}

TEST(TrueColourBmp, RowsComeOutTopDownInRgb) {
    // Both row orders must come out as the same top-down image.
    for (const int height : {2, -2}) {
        CPixelImage image;
        ASSERT_TRUE(ReadTrueColourBmp(TrueColourBmp(height), image)) << height;
        ASSERT_EQ(2, image.width);
        ASSERT_EQ(2, image.height);
        EXPECT_EQ(CColour::Rgb(255, 0, 0), image.At(0, 0)) << height;
        EXPECT_EQ(CColour::Rgb(0, 255, 0), image.At(1, 0)) << height;
        EXPECT_EQ(CColour::Rgb(0, 0, 255), image.At(0, 1)) << height;
        EXPECT_EQ(CColour::Rgb(255, 255, 255), image.At(1, 1)) << height;
    }
}

TEST(TrueColourBmp, OtherKindsAndShortFilesAreLeftToTheToolkit) {
    const std::string whole = TrueColourBmp();
    const std::string cases[] = {
        TrueColourBmp(2, 8),      // palettised
        TrueColourBmp(2, 24, 1),  // compressed
        TrueColourBmp(std::numeric_limits<int>::min()),
        whole.substr(0, whole.size() - 1),
        whole.substr(0, 30),
        std::string(),
        "XM" + whole.substr(2),
    };
    for (const std::string& bytes : cases) {
        CPixelImage image;
        EXPECT_FALSE(ReadTrueColourBmp(bytes, image)) << bytes.size();
    }
}

}  // namespace
