/*
 * Checks that COwnedString starts empty, builds text by assigning and appending, lowercases only
 * ASCII letters, survives assigning its own text, and is empty again after Free.
 */
#include <gtest/gtest.h>

#include "core/util/owned_string.h"

TEST(OwnedString, BuildsTextPieceByPiece) {
    COwnedString text;
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_STREQ(text.CStr(), "");

    text.Assign("Data");
    text.Append("QV");
    text.AppendYear(2008);
    // A year below 1000 is padded to four digits, so 7 appends "0007".
    text.AppendYear(7);
    EXPECT_EQ(text.Get(), "DataQV20080007");

    text.ToLower();
    EXPECT_EQ(text.Get(), "dataqv20080007");

    text.Assign(text.Get());
    EXPECT_EQ(text.Get(), "dataqv20080007");

    text.Free();
    EXPECT_TRUE(text.IsEmpty());
}

TEST(OwnedString, LowersAsciiLettersOnly) {
    COwnedString text("AZ\xC9\xD6-09");
    text.ToLower();
    EXPECT_EQ(text.Get(), "az\xC9\xD6-09");
}
