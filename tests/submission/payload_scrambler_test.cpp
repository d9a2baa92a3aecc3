/*
 * Tests the byte scrambler on payloads between the program and the sender. DerivePayloadKey turns
 * a start number into a key byte. SetKey arms the shared scrambler from GetPayloadScrambler. Run
 * scrambles or unscrambles a buffer in place. TearDown calls DeletePayloadScrambler after each
 * test, so no key carries into the next. The tests pin byte-exact vectors and round trips over
 * random texts and every byte value. They also check that no NUL byte is produced and how an
 * unkeyed scrambler, empty text and start numbers that are not integers are handled.
 */
#include "submission/payload/payload_scrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Run works in place, so it runs on a copy and the copy is returned.
std::string Scrambled(const std::string& text, int direction) {
    std::string copy = text;
    GetPayloadScrambler().Run(copy.data(), copy.size(), direction);
    return copy;
}

class PayloadScramblerTest : public ::testing::Test {
protected:
    void TearDown() override { DeletePayloadScrambler(); }

    // A start number that does not derive fails the assertion before any key is set.
    static void KeyFromStartNumber(const char* startNumber) {
        unsigned char key = 0;
        ASSERT_TRUE(DerivePayloadKey(startNumber, &key));
        GetPayloadScrambler().SetKey(key);
    }
};

// The sender program must produce and accept exactly these bytes.
TEST_F(PayloadScramblerTest, FixedVectorsSharedWithTheSender) {
    struct Vector {
        const char* startNumber;
        std::string text;
        std::vector<unsigned char> scrambled;
    };
    const Vector vectors[] = {
        {"0", "AUTH1", {0xcc, 0x95, 0xcf, 0xc3, 0xd0}},
        {"12345", "0", {0xe5}},
        {"32767",
         "M\xfcller-L\xfc"
         "denscheid \x80",
         {0x57, 0xc7, 0xd5, 0x0a, 0x15, 0xc8, 0x84, 0x27, 0x51, 0x2f,
          0x0e, 0x25, 0x49, 0x60, 0x39, 0x5b, 0x06, 0x6a, 0x72, 0x1d}},
        {"2121", "<Bericht/>", {0x2a, 0xba, 0x69, 0xbf, 0x7f, 0xb7, 0x64, 0xa3, 0x25, 0xee}},
        {"-5", "xyz", {0xaa, 0xcb, 0xa9}},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.startNumber);
        KeyFromStartNumber(v.startNumber);
        // Scrambling must give exactly the listed bytes, and unscrambling them must give back the
        // text.
        std::string scrambled = Scrambled(v.text, CPayloadScrambler::kScramble);
        EXPECT_EQ(std::string(v.scrambled.begin(), v.scrambled.end()), scrambled);
        EXPECT_EQ(v.text, Scrambled(scrambled, CPayloadScrambler::kUnscramble));
    }
}

TEST_F(PayloadScramblerTest, RoundTripsRandomTextsWithoutProducingNul) {
    // A fixed seed makes every round repeatable. Texts use bytes 1 to 255 and keys 1 to 255, so a
    // NUL in the output can only come from the scrambler. The first three rounds use texts just
    // under 70000 bytes; the rest use 1 to 300 bytes.
    std::mt19937 random(20080305);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> key(1, 255);
    std::uniform_int_distribution<int> shortLength(1, 300);
    for (int round = 0; round < 3000; ++round) {
        int length = round < 3 ? 70000 - round : shortLength(random);
        std::string text(static_cast<std::size_t>(length), ' ');
        for (char& c : text) c = static_cast<char>(byte(random));
        GetPayloadScrambler().SetKey(static_cast<unsigned char>(key(random)));

        std::string scrambled = Scrambled(text, CPayloadScrambler::kScramble);
        ASSERT_EQ(text.size(), scrambled.size());
        ASSERT_EQ(std::string::npos, scrambled.find('\0')) << "round " << round;
        ASSERT_EQ(text, Scrambled(scrambled, CPayloadScrambler::kUnscramble)) << "round " << round;
    }
}

TEST_F(PayloadScramblerTest, EveryKeyByteRoundTripsAllByteValues) {
    std::string all;
    // All 255 non-zero byte values in one text. Every non-zero key must change it, produce no NUL
    // and round-trip.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    for (int k = 1; k < 256; ++k) {
        GetPayloadScrambler().SetKey(static_cast<unsigned char>(k));
        std::string scrambled = Scrambled(all, CPayloadScrambler::kScramble);
        ASSERT_NE(all, scrambled) << "key " << k;
        ASSERT_EQ(std::string::npos, scrambled.find('\0')) << "key " << k;
        ASSERT_EQ(all, Scrambled(scrambled, CPayloadScrambler::kUnscramble)) << "key " << k;
    }
}

TEST_F(PayloadScramblerTest, UnkeyedScramblerPassesTextUnchanged) {
    EXPECT_EQ("plain", Scrambled("plain", CPayloadScrambler::kScramble));
    GetPayloadScrambler().SetKey(77);
    // After deletion the shared instance is unkeyed again. Its key byte reads 0 and text passes
    // through unchanged. A null buffer with a non-zero length is expected to be left alone.
    DeletePayloadScrambler();  // as after a disconnect
    EXPECT_EQ(0, GetPayloadScrambler().KeyByte());
    EXPECT_EQ("plain", Scrambled("plain", CPayloadScrambler::kScramble));
    GetPayloadScrambler().Run(nullptr, 5, CPayloadScrambler::kScramble);
}

TEST_F(PayloadScramblerTest, EmptyTextIsLeftAloneByEveryPass) {
    GetPayloadScrambler().SetKey(99);
    // A zero length must leave even the terminating NUL untouched in both directions.
    char text[] = "";
    GetPayloadScrambler().Run(text, 0, CPayloadScrambler::kScramble);
    GetPayloadScrambler().Run(text, 0, CPayloadScrambler::kUnscramble);
    EXPECT_EQ('\0', text[0]);
}

TEST_F(PayloadScramblerTest, DerivedByteIsNeverZero) {
    // Key 0 is included: the derived byte is non-zero for every key byte.
    for (int k = 0; k < 256; ++k) {
        GetPayloadScrambler().SetKey(static_cast<unsigned char>(k));
        EXPECT_NE(0, GetPayloadScrambler().DerivedByte()) << "key " << k;
    }
}

TEST_F(PayloadScramblerTest, EveryStartNumberGivesANonZeroKey) {
    // The sender's start numbers are 0..32767; the others guard the arithmetic.
    for (int n = -70000; n <= 70000; ++n) {
        unsigned char key = 0;
        ASSERT_TRUE(DerivePayloadKey(std::to_string(n).c_str(), &key));
        ASSERT_NE(0, key) << "start number " << n;
    }
    unsigned char key = 0;
    EXPECT_TRUE(DerivePayloadKey("9223372036854775807", &key));
    EXPECT_NE(0, key);
}

TEST_F(PayloadScramblerTest, StartNumberThatIsNotAnIntegerKeysNothing) {
    // Rejected inputs are the empty text, letters, trailing or leading spaces, a sign with no
    // digits, and a number too large for 64 bits. The key keeps its 42, so a refusal writes
    // nothing.
    for (const char* text : {"", "abc", "12a", " 12", "12 ", "+", "-", "99999999999999999999"}) {
        unsigned char key = 42;
        EXPECT_FALSE(DerivePayloadKey(text, &key)) << '"' << text << '"';
        EXPECT_EQ(42, key);
    }
    unsigned char key = 42;
    EXPECT_FALSE(DerivePayloadKey(nullptr, &key));
}

}  // namespace
