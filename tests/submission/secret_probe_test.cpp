// The digest of a PIN and its message text leave no copy of the PIN or the
// digest behind in freed heap blocks or in blocks still held.
#include <gtest/gtest.h>

#include "message_fixture.h"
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

namespace {

class MessageSecretProbe : public MessageTest {};

}  // namespace

// Building the message digests the PIN, writes the digest through the XML
// layer and blanks it for the dump: once the message is gone, no copy of the
// digest or the PIN is left on the heap.
TEST_F(MessageSecretProbe, BuildingTheMessageLeavesNoCopyOfThePinOrItsDigest) {
    FillApplication();
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", kPin));
    const std::string templateText = ShippedTemplate();
    heapprobe::Arm({{kPin, 4}, {kPinDigest, 8}});
    {
        CBuiltMessage message;
        ASSERT_EQ(BuildMessageFromTemplate(templateText.c_str(), message), MessageBuildError::None);
        EXPECT_NE(std::string_view(message.text).find(kPinDigest), std::string_view::npos);
    }
    const heapprobe::Findings found = heapprobe::Disarm();
    EXPECT_EQ(found.freedBlocks, 0);
    EXPECT_EQ(found.heldBlocks, 0);
    EXPECT_FALSE(found.overflow);
}
