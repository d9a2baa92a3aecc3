// The digest of a PIN and its message text leave no copy of the PIN or the
// digest behind in freed heap blocks or in blocks still held.
#include <gtest/gtest.h>

#include "submission/digest/md5_hex_digest.h"
#include "submission/message_text.h"
#include "support/heap_probe.h"

QV_HEAP_PROBE_HOOKS()

namespace {

constexpr char kPin[] = "73915";
constexpr char kPinDigest[] = "072bc6ceffca628418c7bd0c64ccfb19";

}  // namespace

TEST(SecretProbe, APinDigestAndItsMessageTextLeaveNoCopy) {
    heapprobe::Arm({{kPin, 4}, {kPinDigest, 8}});
    {
        const CValue pin = CValue::FromText(kPin);
        const CValue digest = Md5HexDigest(pin);
        EXPECT_EQ(digest.text, kPinDigest);
        CSecretText out;
        EXPECT_TRUE(FormatValueForMessage(digest, out));
        EXPECT_EQ(out, kPinDigest);
        EXPECT_TRUE(FormatValueForMessage(pin, out));
        EXPECT_EQ(out, kPin);
    }
    const heapprobe::Findings found = heapprobe::Disarm();
    EXPECT_EQ(found.freedBlocks, 0);
    EXPECT_EQ(found.heldBlocks, 0);
    EXPECT_FALSE(found.overflow);
}
