/*
 * Checks the CRC-32 helpers and the byte scrambling pair against their single-step forms.
 * Crc32Step folds one byte into a running value, and Crc32Update and Crc32Block do the same over a
 * buffer. All three must agree, with the start value inverted neither on entry nor on exit, so
 * results chain across calls. ScrambleByte and UnscrambleByte must undo each other for every key,
 * and the block forms must match them byte by byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/crc_scramble.h"

TEST(Crc32, StartsAtZeroAndIsNotInverted) {
    EXPECT_EQ(Crc32Update("abc", 3, 0), 0xCA6598D0u);
    // A zero length returns the start value unchanged.
    EXPECT_EQ(Crc32Update("abc", 0, 0x12345678u), 0x12345678u);
    EXPECT_EQ(Crc32Block("", 0, 0x12345678u), 0x12345678u);
}

TEST(Crc32, LongDataFedInPiecesMatchesSingleSteps) {
    std::vector<uint8_t> data(70000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);

    uint32_t stepped = 0;
    for (uint8_t byte : data) stepped = Crc32Step(stepped, byte);

    // The two pieces, 65535 and 4465 bytes, add up to all 70000, with the first result passed in
    // as the start of the second.
    const uint32_t pieces = Crc32Update(data.data() + 65535, 4465, Crc32Update(data.data(), 65535, 0));
    EXPECT_EQ(pieces, stepped);
    EXPECT_EQ(Crc32Block(data.data(), data.size(), 0), stepped);
}

TEST(Crc32, BlocksOfEveryLengthAndAlignmentMatchSingleSteps) {
    // The usual CRC-32 check value is our form with start and end inverted.
    EXPECT_EQ(~Crc32Block("123456789", 9, 0xFFFFFFFFu), 0xCBF43926u);

    std::vector<uint8_t> data(40);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0xA5 ^ (i * 73));
    // Start offsets 0 to 7, each with every length up to the buffer's end, make any result that
    // depends on where a block starts or how long it is show up.
    for (size_t start = 0; start < 8; ++start) {
        for (size_t length = 0; start + length <= data.size(); ++length) {
            uint32_t stepped = 0x9E3779B9u;
            for (size_t i = start; i < start + length; ++i) stepped = Crc32Step(stepped, data[i]);
            ASSERT_EQ(Crc32Block(data.data() + start, length, 0x9E3779B9u), stepped)
                << "start " << start << " length " << length;
        }
    }
}

TEST(ByteScrambling, SwapsNibblesThenAppliesKey) {
    EXPECT_EQ(ScrambleByte(0x12, 0), 0x21);
    // With key 0 the nibbles of 0x12 swap to 0x21. With key 0xFF the result 0xDE equals 0x21 XOR
    // 0xFF.
    EXPECT_EQ(ScrambleByte(0x12, 0xFF), 0xDE);
    EXPECT_EQ(UnscrambleByte(0xDE, 0xFF), 0x12);
    // All 65536 key and byte pairs must come back unchanged.
    for (int key = 0; key < 256; ++key) {
        for (int byte = 0; byte < 256; ++byte) {
            const auto k = static_cast<uint8_t>(key), b = static_cast<uint8_t>(byte);
            ASSERT_EQ(UnscrambleByte(ScrambleByte(b, k), k), b) << "key " << key << " byte " << byte;
        }
    }
}

TEST(ByteScrambling, BlockFormsMatchTheByteForms) {
    uint8_t block[] = {0x00, 0x12, 0xAB, 0xFF};
    ScrambleBytes(block, sizeof block, 0x3C);
    EXPECT_EQ(block[1], ScrambleByte(0x12, 0x3C));
    EXPECT_EQ(block[2], ScrambleByte(0xAB, 0x3C));
    UnscrambleBytes(block, sizeof block, 0x3C);
    EXPECT_EQ(block[0], 0x00);
    EXPECT_EQ(block[1], 0x12);
    EXPECT_EQ(block[2], 0xAB);
    EXPECT_EQ(block[3], 0xFF);
}

TEST(ByteScrambling, BlocksOfEveryLengthMatchTheByteForms) {
    for (const uint8_t key : {0x00, 0x5A, 0xFF}) {
        // Lengths 0 to 27 include the empty block and many uneven sizes. Each is checked against
        // the byte form and then restored.
        for (size_t length = 0; length <= 27; ++length) {
            std::vector<uint8_t> plain(length);
            for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 11);
            std::vector<uint8_t> block = plain;
            ScrambleBytes(block.data(), block.size(), key);
            for (size_t i = 0; i < length; ++i)
                ASSERT_EQ(block[i], ScrambleByte(plain[i], key)) << "key " << int(key) << " length " << length;
            UnscrambleBytes(block.data(), block.size(), key);
            ASSERT_EQ(block, plain) << "key " << int(key) << " length " << length;
        }
    }
}
