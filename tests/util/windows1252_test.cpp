/*
 * Checks the Windows-1252 table in both directions: Windows1252CodePoint maps a byte to a code
 * point, and Windows1252Byte maps a code point back to a byte. It also checks the five bytes that
 * the code page leaves undefined.
 */
#include "core/util/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteHasACodePointAndDefinedOnesComeBack) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        {0x00, 0x0000}, {'A', U'A'},    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019},
        {0x96, 0x2013}, {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252CodePoint(c.byte), c.codePoint) << int(c.byte);
        EXPECT_FALSE(IsUndefinedWindows1252Byte(c.byte)) << int(c.byte);
    }
    // Every defined byte must survive the round trip from byte to code point and back to byte.
    for (int b = 0; b <= 0xFF; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (IsUndefinedWindows1252Byte(byte)) continue;
        char back = 0;
        ASSERT_TRUE(Windows1252Byte(Windows1252CodePoint(byte), back)) << b;
        EXPECT_EQ(static_cast<unsigned char>(back), byte) << b;
    }
}

TEST(Windows1252, TheFiveUndefinedBytesAndCodePointsWithoutAByte) {
    int undefined = 0;
    for (int b = 0; b <= 0xFF; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (!IsUndefinedWindows1252Byte(byte)) continue;
        ++undefined;
        // Their own C1 control, which is no character of the code page.
        EXPECT_EQ(Windows1252CodePoint(byte), static_cast<char32_t>(b));
        char back = 0;
        EXPECT_FALSE(Windows1252Byte(static_cast<char32_t>(b), back)) << b;
    }
    EXPECT_EQ(undefined, 5);
    EXPECT_TRUE(IsUndefinedWindows1252Byte(0x81));
    EXPECT_TRUE(IsUndefinedWindows1252Byte(0x9D));

    // Starts as 'x' so the test can see that failed lookups never write the output byte.
    char byte = 'x';
    // These all have no byte: the C1 control 0x80, letters and symbols absent from the page, the
    // replacement character, a character beyond the basic plane, and a value beyond Unicode's
    // range.
    for (char32_t codePoint : {char32_t{0x0080}, char32_t{0x0100}, char32_t{0x20AD}, char32_t{0xFFFD},
                               char32_t{0x1F600}, char32_t{0xFFFFFFFF}})
        EXPECT_FALSE(Windows1252Byte(codePoint, byte)) << static_cast<unsigned long>(codePoint);
    EXPECT_EQ(byte, 'x');
}

}  // namespace
