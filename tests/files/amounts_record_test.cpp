/*
 * Checks the yearly amounts file: a header text, a 1232-byte record of little-endian fields, and a
 * 4-byte CRC of the record. Fill sets every field, FileBytes serialises the record, and IntAt and
 * RealAt read fields back at fixed offsets. Load must accept that file and refuse one with another
 * header, a missing byte, a missing file or any changed byte. Current tracks the most recently
 * constructed record.
 */
#include "core/files/amounts_record.h"

#include "file_test_support.h"

#include "core/util/crc_scramble.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace filetest;

namespace {

// sizeof counts the terminating zero, hence the minus one wherever the header length is needed.
constexpr char kAmountsHeader[] = "Bedragen QV2008\r\n\x1a";

// Assembles four bytes least significant first, matching the little-endian record.
int32_t IntAt(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(v);
}

// Copies the bit pattern of eight little-endian bytes into a double, since the record holds
// doubles in binary form.
double RealAt(const std::string& bytes, size_t offset) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

void Fill(CAmountsRecord& record) {
    record.SetMinTestIncome(-12);
    record.SetMaxTestIncome(999999);
    record.SetThresholdAmount(17500);
    record.SetMaxHourlyRateDayCare(6.1);
    record.SetMaxHourlyRateOutOfSchool(5.77);
    for (int i = 0; i < CAmountsRecord::kBracketCount; ++i)
        record.SetBracket(i, 17000 + 1000 * i, 0.96 - i / 100.0, 0.965 - i / 200.0);
    record.SetTopPercentageFirstChild(0.335);
    record.SetTopPercentageOtherChild(0.67);
    record.SetUncoveredContributionFactor(1.5);
}

class AmountsRecordTest : public ::testing::Test {
protected:
    TempFolder folder;
    // folder is declared first, so it already exists when path is built from it.
    std::string path = folder.File("qv2008.bdr");
};

TEST_F(AmountsRecordTest, FileIsHeaderPlainRecordAndCrcWithFieldsAtTheirOffsets) {
    CAmountsRecord written;
    Fill(written);
    const std::string bytes = written.FileBytes(kAmountsHeader);
    const size_t h = sizeof kAmountsHeader - 1;
    ASSERT_EQ(h + 1232 + 4, bytes.size());
    EXPECT_EQ(kAmountsHeader, bytes.substr(0, h));

    const std::string record = bytes.substr(h, 1232);
    EXPECT_EQ(-12, IntAt(record, 0));
    EXPECT_EQ(999999, IntAt(record, 4));
    EXPECT_EQ(17500, IntAt(record, 8));
    EXPECT_EQ(6.1, RealAt(record, 12));
    EXPECT_EQ(5.77, RealAt(record, 20));
    EXPECT_EQ(17000, IntAt(record, 28));
    EXPECT_EQ(0.96, RealAt(record, 32));
    EXPECT_EQ(0.965, RealAt(record, 40));
    // Each bracket is an int and two doubles, 20 bytes, starting at offset 28. Brackets 0 to 58
    // end at 28+59*20 = 1208, where the top percentages start.
    EXPECT_EQ(17000 + 58 * 1000, IntAt(record, 28 + 20 * 58));
    EXPECT_EQ(0.335, RealAt(record, 1208));
    EXPECT_EQ(0.67, RealAt(record, 1216));
    EXPECT_EQ(1.5, RealAt(record, 1224));
    // The trailing CRC covers only the record, not the header, with a start value of 0.
    EXPECT_EQ(Crc32Block(record.data(), record.size(), 0), static_cast<uint32_t>(IntAt(bytes, h + 1232)));

    WriteBytes(path, bytes);
    CAmountsRecord read;
    ASSERT_TRUE(read.Load(path, kAmountsHeader));
    EXPECT_EQ(written.Bytes(), read.Bytes());
    EXPECT_EQ(17000 + 58 * 1000, read.BracketLimit(58));
    EXPECT_EQ(0.965 - 58 / 200.0, read.BracketOtherChild(58));
    EXPECT_EQ(0, read.BracketLimit(59));  // outside the table
    EXPECT_EQ(1.5, read.UncoveredContributionFactor());
}

TEST_F(AmountsRecordTest, OtherYearsShortFilesAndChangedBytesAreRefused) {
    CAmountsRecord written;
    Fill(written);
    const std::string good = written.FileBytes(kAmountsHeader);
    CAmountsRecord read;

    WriteBytes(path, written.FileBytes("Bedragen QV2007\r\n\x1a"));
    EXPECT_FALSE(read.Load(path, kAmountsHeader));
    WriteBytes(path, good.substr(0, good.size() - 1));
    EXPECT_FALSE(read.Load(path, kAmountsHeader));
    EXPECT_FALSE(read.Load(folder.File("weg.bdr"), kAmountsHeader));

    const size_t h = sizeof kAmountsHeader - 1;
    // Flipping one bit in any byte after the header, in the record or the CRC, must make Load
    // fail.
    for (size_t i = h; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x20);
        WriteBytes(path, bad);
        EXPECT_FALSE(read.Load(path, kAmountsHeader)) << "byte " << i;
    }
    EXPECT_EQ(0, read.MaxTestIncome());  // nothing of a refused record is kept
}

TEST(AmountsRecordCurrent, NewestRecordIsCurrentUntilItGoes) {
    EXPECT_EQ(nullptr, CAmountsRecord::Current());
    {
        CAmountsRecord first;
        EXPECT_EQ(&first, CAmountsRecord::Current());
        {
            CAmountsRecord second;
            EXPECT_EQ(&second, CAmountsRecord::Current());
        }
        // Destroying the newest record leaves no current record, even though the first one is
        // still alive.
        EXPECT_EQ(nullptr, CAmountsRecord::Current());
    }
    EXPECT_EQ(nullptr, CAmountsRecord::Current());
}

}  // namespace
