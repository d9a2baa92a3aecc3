/*
 * Checks that CSecretText works like a std::string for common edits and conversions, and that no
 * operation which drops the secret leaves its bytes in memory. Each heap case arms heapprobe with
 * the secret and a run length, runs one operation, and disarms it. The findings then count freed
 * and still-held blocks that hold the secret, plus an overflow flag. The last test checks that
 * WipeText clears the inline buffer of a short std::string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/value/secret_text.h"
#include "core/value/value.h"
#include "core/value/wipe.h"
#include "support/heap_probe.h"

QV_HEAP_PROBE_HOOKS()

namespace {

// 23 characters, longer than "ab" and "plain", which overwrite it below.
constexpr char kSecret[] = "wachtwoord-93715-geheim";
// Passed to heapprobe::Arm together with the secret.
constexpr std::size_t kRun = 6;

TEST(SecretText, BehavesAsAText) {
    CSecretText text = "abc";
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.size(), 3u);
    EXPECT_EQ(text.c_str()[3], '\0');
    text += "def";
    text.push_back('g');
    EXPECT_EQ(text, "abcdefg");
    EXPECT_EQ(text.substr(2, 3), "cde");
    text.resize(9, 'x');
    EXPECT_EQ(text, "abcdefgxx");
    text.resize(2);
    EXPECT_EQ(text, "ab");
    // Shrinking moves the terminator, so c_str stays terminated at the new size.
    EXPECT_EQ(text.c_str()[2], '\0');

    const CSecretText copy = text;
    EXPECT_EQ(copy, text);
    EXPECT_NE(copy, "abc");
    text = text;  // self-assignment keeps the text
    EXPECT_EQ(text, "ab");

    CSecretText none;
    EXPECT_TRUE(none.empty());
    EXPECT_STREQ(none.c_str(), "");
    EXPECT_EQ(none, "");
    EXPECT_EQ(std::string(copy), "ab");
}

TEST(SecretText, TakesPartsOfItself) {
    CSecretText text = "0123456789";
    // The source points inside the buffer being overwritten, so the bytes have to be read before
    // that buffer is reused or wiped.
    text.assign(text.data() + 3, 4);
    EXPECT_EQ(text, "3456");
    text.append(text);  // grows: the old buffer is both source and garbage
    EXPECT_EQ(text, "34563456");
    text.append(text.data(), 2);
    EXPECT_EQ(text, "3456345634");
}

TEST(SecretText, MovingLeavesTheSourceWithoutABuffer) {
    CSecretText source = kSecret;
    CSecretText target = std::move(source);
    EXPECT_EQ(target, kSecret);
    // The moved-from state is the point here.
    EXPECT_TRUE(source.empty());       // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(source.capacity(), 0u);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)

    CSecretText other = "x";
    // Move assignment onto a text that has its own buffer also leaves the source with no buffer.
    other = std::move(target);
    EXPECT_EQ(other, kSecret);
    EXPECT_EQ(target.capacity(), 0u);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

// Every operation that gives up the secret's bytes leaves none of them in a
// freed block or in the buffer the text keeps (looked at while it is held).
TEST(SecretText, NoOperationLeavesTheSecretBehind) {
    struct Case {
        const char* name;
        std::function<void(CSecretText& kept)> act;
    };
    const Case cases[] =
        {
            {"assign a shorter text",
             [](CSecretText& kept) {
        kept = kSecret;
        kept = "ab";
             }},
            {"assign a longer text",
             [](CSecretText& kept) {
        kept = kSecret;
        kept = "a text longer than the secret that was here";
             }},
               {"assign a copy",
                [](CSecretText& kept) {
        kept = kSecret;
        const CSecretText other = "plain";
        kept = other;
                }},
        {"move over it",
         [](CSecretText& kept) {
        kept = kSecret;
        CSecretText other = "plain";
        kept = std::move(other);
         }},
        {"move it away, then drop it",
         [](CSecretText& kept) {
        kept = kSecret;
        CSecretText taken = std::move(kept);
         }},
        {"resize shorter",
         [](CSecretText& kept) {
        kept = kSecret;
        kept.resize(3);
         }},
        {"resize past the capacity, then clear",
         [](CSecretText& kept) {
        kept = kSecret;
        // Growing past the capacity forces a new buffer, and the old block holding the secret is
        // freed.
        kept.resize(kept.capacity() + 40, '-');
        kept.clear();
         }},
        {"append past the capacity, then clear",
         [](CSecretText& kept) {
        kept = kSecret;
        kept += " and a good deal more text after it";
        kept.clear();
         }},
        {"reserve, then clear",
         [](CSecretText& kept) {
        kept = kSecret;
        kept.reserve(200);
        kept.clear();
         }},
        {"release",
         [](CSecretText& kept) {
        kept = kSecret;
        kept.release();
         }},
        {"destroy a copy",
         [](CSecretText&) {
        const CSecretText copy = kSecret;
         }},
        {"copy values around",
         [](CSecretText& kept) {
        // The secret passes through CValue copies, ConvertFrom and assignment; in the end kept
        // holds only "plain".
        CValue value = CValue::FromText(kSecret);
        CValue copy = value;
        copy.ConvertFrom(CValue::FromText("plain"));
        value = copy;
        kept = value.text;
         }},
        {"wipe a shortened string",
         [](CSecretText&) {
        // Shrinking a std::string keeps the old bytes past the new size, so WipeText has to clear
        // the whole buffer, not just the shown text.
        std::string text = kSecret;
        text.resize(3);
        WipeText(text);
         }},
        };
    for (const Case& c : cases) {
        // kept is built before arming and destroyed after Disarm. Only its contents while the
        // probe is armed count, as heldBlocks.
        CSecretText kept;
        heapprobe::Arm({{kSecret, kRun}});
        c.act(kept);
        const heapprobe::Findings found = heapprobe::Disarm();
        EXPECT_EQ(found.freedBlocks, 0) << c.name;
        EXPECT_EQ(found.heldBlocks, 0) << c.name;
        EXPECT_FALSE(found.overflow) << c.name;
    }
}

TEST(SecretText, WipeTextClearsAShortStringsInlineBuffer) {
    std::string pin = "73915";
    // The pointer and capacity are recorded before wiping, so the same inline bytes can be read
    // afterwards up to the full capacity.
    const char* bytes = pin.data();
    const std::size_t capacity = pin.capacity();
    WipeText(pin);
    EXPECT_TRUE(pin.empty());
    for (std::size_t i = 0; i < capacity; ++i) EXPECT_EQ(bytes[i], '\0') << i;
}

}  // namespace
