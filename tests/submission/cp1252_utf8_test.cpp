/*
 * Checks the conversion between CP1252 and UTF-8 in both directions. Every byte value survives the
 * round trip. The bytes where CP1252 differs from Latin-1 map to their own characters. UTF-8 that
 * has no CP1252 form or is malformed turns into question marks.
 */
#include "submission/cp1252_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252Utf8Test, EveryByteRoundTrips) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    // A lossless round trip means each of the 256 bytes needs its own UTF-8 form, the bytes 0x80
    // to 0x9F included.
    EXPECT_EQ(all, Utf8ToCp1252(Cp1252ToUtf8(all)));
}

TEST(Cp1252Utf8Test, ConvertsTheCharactersThatDifferFromLatin1) {
    EXPECT_EQ("\xe2\x82\xac", Cp1252ToUtf8("\x80"));  // euro sign
    EXPECT_EQ("\xe2\x80\x9c", Cp1252ToUtf8("\x93"));  // left double quote
    EXPECT_EQ("\xc3\xa9", Cp1252ToUtf8("\xe9"));      // e acute
    EXPECT_EQ("\x80\x93\xe9", Utf8ToCp1252("\xe2\x82\xac\xe2\x80\x9c\xc3\xa9"));
}

TEST(Cp1252Utf8Test, CharactersWithoutAFormAndMalformedUtf8BecomeQuestionMarks) {
    EXPECT_EQ("a?b", Utf8ToCp1252("a\xe4\xb8\xad"
                                  "b"));               // CJK character
    EXPECT_EQ("?", Utf8ToCp1252("\xf0\x9f\x98\x80"));  // emoji
    // Each bad byte of a malformed sequence gives one "?", and a truncated sequence may give more
    // than one. The byte after the bad sequence is kept.
    EXPECT_EQ("?x", Utf8ToCp1252("\xe9x"));            // lone Latin-1 byte
    EXPECT_EQ("??", Utf8ToCp1252("\xc0\xaf"));         // overlong
    EXPECT_EQ("??", Utf8ToCp1252("\xe2\x82"));         // truncated at the end
    EXPECT_EQ("???", Utf8ToCp1252("\xed\xa0\x80"));    // surrogate
}

}  // namespace
