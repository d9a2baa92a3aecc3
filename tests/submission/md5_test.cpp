/*
 * Checks CMd5 and Md5HexDigest, which turns a CValue's text into a CValue string of 32 lower-case
 * hex digits. Digests made in one call are compared with the digests of the same bytes fed in
 * pieces of several sizes. The piece sizes and text lengths sit around the 64-byte block and the
 * 55/56-byte padding limit.
 */
#include "submission/digest/md5.h"
#include "submission/digest/md5_hex_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Hex(const std::string& text) {
    // The digest comes back as a CValue, and its text member holds the hex digits.
    return std::string(Md5HexDigest(CValue::FromText(text)).text);
}

std::string DigestInPieces(const std::string& text, std::size_t piece) {
    CMd5 md5;
    for (std::size_t at = 0; at < text.size(); at += piece)
        md5.Update(text.data() + at, std::min(piece, text.size() - at));
    // A zero-length update must leave the state as it is; for empty text it is the only Update
    // call.
    md5.Update(text.data(), 0);
    unsigned char digest[16];
    md5.Final(digest);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lower-case hex digits, high nibble first, e.g. 0x0c gives "0c".
    for (unsigned char b : digest) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

struct DigestCase {
    std::string text;
    const char* digest;
};

const DigestCase kCases[] = {
    // RFC 1321 test suite.
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    // Padding across the block boundary.
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    // Windows-1252 bytes are digested as they are.
    {"\xe9\x80", "c17ca5490b95aa07bb32d9127125086f"},
};

TEST(Md5Test, KnownDigestsInLowerCase) {
    for (const DigestCase& c : kCases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(c.digest, Hex(c.text));
    }
}

TEST(Md5Test, PiecewiseUpdatesGiveTheSameDigest) {
    for (const DigestCase& c : kCases)
        for (std::size_t piece : {1, 3, 55, 63, 64, 65})
            EXPECT_EQ(c.digest, DigestInPieces(c.text, piece)) << c.text.size() << " in pieces of " << piece;
}

TEST(Md5Test, EmptyDigestOfTheRfcSuite) {
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", DigestInPieces("", 1));
}

TEST(Md5Test, PinDigestIsAStringOfThirtyTwoHexDigits) {
    CValue digest = Md5HexDigest(CValue::FromText("1234"));
    EXPECT_EQ(ValueKind::String, digest.kind);
    EXPECT_EQ("81dc9bdb52d04dc20036dbd8313ed055", digest.text);
}

// A default CValue, an empty string kind and text of spaces alone all count as empty. Each gives
// an empty string rather than the digest of empty input.
TEST(Md5Test, EmptyValueGivesTheEmptyString) {
    for (const CValue& empty : {CValue(), CValue::OfKind(ValueKind::String), CValue::FromText("   ")}) {
        CValue digest = Md5HexDigest(empty);
        EXPECT_EQ(ValueKind::String, digest.kind);
        EXPECT_TRUE(digest.IsEmpty());
        EXPECT_EQ("", digest.text);
    }
}

}  // namespace
