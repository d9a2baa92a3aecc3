/*
 * Checks the byte layout written and read by CRecordFile against files built by hand. After the
 * header comes one key byte, then the records: each has a record number stored low byte first, a
 * length, and data scrambled with the key. Record 0x7FFF closes the list, followed by a four-byte
 * CRC of everything after the key byte. HandMadeFile, Scrambled and KeysInOrder rebuild or parse
 * that layout, and the fixture sets the writer's key through SetFileKeyForTesting and clears it
 * afterwards. The tests cover length encoding, rewrite order, malformed files that must be neither
 * read nor overwritten, CRC coverage and the range of record numbers.
 */
#include "core/files/record_file.h"
#include "core/files/file_io.h"

#include "file_test_support.h"

#include "core/util/crc_scramble.h"

#include <gtest/gtest.h>

using namespace filetest;

namespace {

constexpr char kHeader[] = "Niet-fiscale data\r\n\x1a";

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out += static_cast<char>(v);
    return out;
}

// A file of hand-made record bytes (plain key and length, data already
// scrambled), the end record and the CRC of all of them.
std::string HandMadeFile(uint8_t key, const std::string& records) {
    // The bytes 0xFF 0x7F are record number 0x7FFF and 0x80 is a zero length; together they form
    // the end record.
    const std::string body = records + Bytes({0xFF, 0x7F, 0x80});
    // The CRC covers the records and the end record but not the header or the key byte. Its four
    // bytes are appended low byte first.
    const uint32_t crc = Crc32Block(body.data(), body.size(), 0);
    return std::string(kHeader) + static_cast<char>(key) + body +
           Bytes({int(crc & 0xFF), int((crc >> 8) & 0xFF), int((crc >> 16) & 0xFF), int(crc >> 24)});
}

std::string Scrambled(const std::string& text, uint8_t key) {
    std::string out;
    for (const char c : text) out += static_cast<char>(ScrambleByte(static_cast<uint8_t>(c), key));
    return out;
}

// Record numbers in file order, for files of short records only.
std::vector<int> KeysInOrder(const std::string& bytes) {
    std::vector<int> keys;
    // sizeof counts the header's terminating zero, which here stands in for the key byte, so pos
    // starts at the first record.
    size_t pos = sizeof kHeader;  // header and key byte
    while (pos + 3 <= bytes.size()) {
        const int key = static_cast<uint8_t>(bytes[pos]) | (static_cast<uint8_t>(bytes[pos + 1]) << 8);
        keys.push_back(key);
        if (key == 0x7FFF) break;
        // Only the low seven bits of a one-byte length are used, so a two-byte length would be
        // misread here.
        pos += 3 + (static_cast<uint8_t>(bytes[pos + 2]) & 0x7F);
    }
    return keys;
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetFileKeyForTesting(0x21); }
    void TearDown() override { SetFileKeyForTesting(0); }

    std::string Read(int key) {
        // Preloaded so that an empty result for an absent record proves the reader cleared it.
        std::string out = "stale";
        EXPECT_TRUE(CRecordFile::ReadRecord(path, kHeader, key, out)) << "key " << key;
        return out;
    }

    TempFolder folder;
    std::string path = folder.File("12345678.PAS");
};

TEST_F(RecordFileTest, WritesPlainKeyAndLengthAndScrambledDataWithTheirCrc) {
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 1, "AB"));
    // 'A' 0x41 -> nibbles swapped 0x14 -> xor 0x21 = 0x35; 'B' -> 0x24 ^ 0x21 = 0x05.
    EXPECT_EQ(HandMadeFile(0x21, Bytes({0x01, 0x00, 0x82, 0x35, 0x05})), ReadBytes(path));
    EXPECT_EQ(0600, ModeOf(path));
    EXPECT_EQ("AB", Read(1));
    EXPECT_EQ("", Read(2));
}

TEST_F(RecordFileTest, LengthTakesOneByteUpTo127AndTwoBytesAbove) {
    const struct {
        size_t size;
        std::string lengthBytes;
    } cases[] = {{0, Bytes({0x80})}, {127, Bytes({0xFF})}, {128, Bytes({0x00, 0x80})}, {1024, Bytes({0x04, 0x00})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ::unlink(path.c_str());
        const std::string value(c.size, 'v');
        ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 300, value));
        // Record number 300 is 0x012C, stored as 0x2C 0x01.
        EXPECT_EQ(HandMadeFile(0x21, Bytes({0x2C, 0x01}) + c.lengthBytes + Scrambled(value, 0x21)), ReadBytes(path));
        EXPECT_EQ(value, Read(300));
    }
    // The writer keeps to the reader's limit.
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 300, std::string(1100, 'w')));
    // The 1100-character value is stored as its first 1024 characters.
    EXPECT_EQ(std::string(1024, 'w'), Read(300));
}

TEST_F(RecordFileTest, RewritingOneRecordKeepsTheOthersAndPutsItLast) {
    for (int key = 1; key <= 5; ++key)
        ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, key, "item " + std::to_string(key)));
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 3, "nieuw"));
    // Record 3 leaves its old place and follows record 5, and the end record stays last.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 3, 0x7FFF}), KeysInOrder(ReadBytes(path)));
    EXPECT_EQ("item 1", Read(1));
    EXPECT_EQ("nieuw", Read(3));
    EXPECT_EQ("item 5", Read(5));
    EXPECT_EQ(std::vector<std::string>{"12345678.PAS"}, NamesIn(folder.Path()));
}

TEST_F(RecordFileTest, ReaderTakesFlagBytesAndRefusesOverlongRecords) {
    const uint8_t k = 0x5D;
    const std::string flagged = Bytes({0x02, 0x80, 0x77, 0x83}) + Scrambled("abc", k);
    WriteBytes(path, HandMadeFile(k, flagged));
    // Record 2's bytes carry bits that the writer never sets, yet the reader still finds it.
    EXPECT_EQ("abc", Read(2));

    const struct {
        const char* what;
        std::string file;
    } bad[] = {
        {"length 1025", HandMadeFile(k, Bytes({0x01, 0x00, 0x04, 0x01}) + std::string(1025, 'x'))},
        {"short data", std::string(kHeader) + char(k) + Bytes({0x01, 0x00, 0x85, 0x01})},
        {"no end record", std::string(kHeader) + char(k) + Bytes({0x01, 0x00, 0x80})},
        {"no CRC", std::string(kHeader) + char(k) + Bytes({0x01, 0x00, 0x80, 0xFF, 0x7F, 0x80})},
        {"other header", "Iets\r\n\x1a" + HandMadeFile(k, "").substr(sizeof kHeader - 1)},
        {"no header end", std::string(1500, 'N')},
    };
    // Each bad file must fail to read, leave the result empty, and block any write that would
    // replace it.
    for (const auto& c : bad) {
        WriteBytes(path, c.file);
        std::string out;
        EXPECT_FALSE(CRecordFile::ReadRecord(path, kHeader, 1, out)) << c.what;
        EXPECT_EQ("", out) << c.what;
        // An old file that cannot be read back stays as it is.
        EXPECT_FALSE(CRecordFile::WriteRecord(path, kHeader, 1, "x")) << c.what;
        EXPECT_EQ(c.file, ReadBytes(path)) << c.what;
    }

    std::string out;
    EXPECT_FALSE(CRecordFile::ReadRecord(folder.File("weg.PAS"), kHeader, 1, out));
}

TEST_F(RecordFileTest, KeyByteZeroOrNoneMeansNoRecords) {
    // A file with only the header, or with the header and a zero key byte, holds no records and
    // can still be written to.
    for (const std::string& file : {std::string(kHeader), std::string(kHeader) + '\0'}) {
        WriteBytes(path, file);
        EXPECT_EQ("", Read(1));
        ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 1, "een"));
        EXPECT_EQ("een", Read(1));
    }
}

TEST_F(RecordFileTest, AnyChangedRecordByteFailsTheCrc) {
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 1, "123456782"));
    ASSERT_TRUE(CRecordFile::WriteRecord(path, kHeader, 2, std::string(200, 'n')));
    const std::string good = ReadBytes(path);
    // The key byte itself is outside the CRC (the format's choice); every
    // byte after it is covered.
    for (size_t i = sizeof kHeader; i < good.size(); ++i) {
        std::string bad = good;
        // Each byte from the first record to the end of the CRC is flipped in turn.
        bad[i] = static_cast<char>(bad[i] ^ 0x10);
        WriteBytes(path, bad);
        std::string out;
        EXPECT_FALSE(CRecordFile::ReadRecord(path, kHeader, 2, out)) << "byte " << i;
    }
}

TEST_F(RecordFileTest, KeysOutsideTheRecordRangeAreRefused) {
    EXPECT_FALSE(CRecordFile::WriteRecord(path, kHeader, 0x7FFF, "x"));
    EXPECT_FALSE(CRecordFile::WriteRecord(path, kHeader, -1, "x"));
    // Neither refused write creates the file.
    EXPECT_EQ(-1, ModeOf(path));
}

}  // namespace
