/*
 * Tests the eleven-test check and the two number ranges on citizen numbers, and padding a number's
 * text to ten digits. It also checks that the document refuses a failing number typed into the
 * applicant's "sNr" field, queues message 1000 and leaves the field empty.
 */
#include <gtest/gtest.h>

#include "core/doc/citizen_number.h"
#include "core/node/field_access.h"
#include "doc_test_support.h"

TEST(SofiNumber, ElevenTestAndRanges) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"123456782", true},                         // 9*1 + 8*2 + ... + 2*8 = 156, 156 mod 11 = 2
        {"123456781", false},                        // any other check digit
        {"123456783", false},  {"012345672", true},  // leading 0: 12345672 lies in the first range
        {"000000000", false},                        // below the first range
        {"009999994", false},                        // 9999994 is still below it
        {"700000001", false},                        // between the ranges, check digit holds
        {"700000000", false},  {"780000006", true},  // second range
        {"799999996", false},                        // remainder 10 never matches
        {"12345678", false},                         // eight digits
        {"1234567820", false}, {"12345678a", false}, {"1234 5678", false}, {"", false},
    };
    // Streaming c.text names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(IsValidSofiNumber(c.text), c.valid) << c.text;
}

TEST(SofiNumber, PaddedToTenDigits) {
    std::string out;
    // A string-kind value made without any text is refused by the padding.
    EXPECT_FALSE(PadNumberTo10Digits(CValue::OfKind(ValueKind::String), out));
    // Five digits get five leading zeros; ten digits pass through unchanged.
    ASSERT_TRUE(PadNumberTo10Digits(CValue::FromText("12345"), out));
    EXPECT_EQ(out, "0000012345");
    ASSERT_TRUE(PadNumberTo10Digits(CValue::FromText("1234567890"), out));
    EXPECT_EQ(out, "1234567890");
}

TEST_F(DocumentTest, TypedNumberIsRefusedWithMessage1000) {
    CSoFi* sofi = document->Applicant()->SoFi();
    const int member = sofi->FindMemberByName("sNr", MemberKind::SavedField);
    // A number whose check digit holds and an empty text are both accepted, and neither queues a
    // message.
    EXPECT_TRUE(CheckNodeMemberText(sofi->Index(), member, "123456782", nullptr));
    EXPECT_TRUE(CheckNodeMemberText(sofi->Index(), member, "", nullptr));
    EXPECT_TRUE(TakeQueuedTexts().empty());

    // 9*1 + 8*2 + 7*3 + 6*4 + 5*5 + 4*6 + 3*7 + 2*8 = 156, and 156 mod 11 = 2, so the check digit
    // 9 fails.
    EXPECT_FALSE(CheckNodeMemberText(sofi->Index(), member, "123456789", nullptr));
    EXPECT_EQ(TakeQueuedTexts(), std::vector<std::string>{"M1000"});
    // After the refusal the field holds no value.
    EXPECT_TRUE(Get(sofi, "sNr").IsEmpty());
}
