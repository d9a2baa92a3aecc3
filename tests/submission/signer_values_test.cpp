// The signers of the message: the form's per-slot identity rules, the
// value source the sender link asks, and the PIN digest that only the
// message itself may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "message_check.h"
#include "message_fixture.h"
#include "submission/message_value_source.h"

namespace {

// The PIN typed into the first signer's slot; the dump test checks that this text reaches neither
// the message nor its dump.
constexpr char kPin[] = "73915";
// The text that XMLPinCode is expected to give for slot 0 once kPin is set, and the one text the
// dump test blanks out of the message.
constexpr char kPinDigest[] = "072bc6ceffca628418c7bd0c64ccfb19";
// A value no slot can take, which SendRule reads as "call the rule without an argument"; it stays
// distinct from -1, which the cases pass as a real slot out of range.
constexpr int kNoArgument = -100;

class SignerValuesTest : public MessageTest {
protected:
    // A rule of the applicant's send node called with a slot argument, as
    // the template's "(i)" does; kNoArgument reads it plainly.
    std::string SendRule(const std::string& rule, int slot) {
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        // The trailing "()" asks for the rule itself; the check on kind fails the test when the
        // name resolves to a field or to nothing.
        LookUpPath("aangever.verzend." + rule + "()", node, member, -1, kind);
        EXPECT_EQ(kind, PathKind::Rule) << rule;
        CValue value;
        // With a slot, SetValueCopy passes it as the rule's argument, as the template's "(i)" does
        // at walk time; without one, GetValue reads the rule with no argument.
        if (slot == kNoArgument)
            GetValue(value, node, member, false);
        else
            SetValueCopy(value, node, member, CValue::FromInt(slot), false);
        // A value of another kind fails the test, but its text is still returned, so the caller's
        // comparison reports it too.
        EXPECT_TRUE(value.kind == ValueKind::String) << rule;
        return value.ToText();
    }
    // Setting the signature type to 'D' switches signing from PIN to DigiD; the tests below expect
    // this to blank every PIN rule.
    void SignWithDigiD() { ASSERT_TRUE(Set("aangever.verzend.handtekening.cHandtekeningType", CValue::FromChar('D'))); }
};

TEST_F(SignerValuesTest, NumberAndDigestPerSlotUnderPin) {
    FillApplication();
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", kPin));
    struct Case {
        int slot;
        const char* number;
        const char* digest;
    };
    // The filled application has signers in slots 0 and 1 only, and only slot 0 holds the PIN, so
    // slot 1 has a number but "NIL" as digest; every other slot and the plain call give "NIL" for
    // both.
    const Case cases[] = {
        {0, "123456782", kPinDigest},
        {1, "111222333", "NIL"},
        {2, "NIL", "NIL"},
        {7, "NIL", "NIL"},
        {8, "NIL", "NIL"},
        {-1, "NIL", "NIL"},
        {kNoArgument, "NIL", "NIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(SendRule("XMLSofiNummer", c.slot), c.number);
        EXPECT_EQ(SendRule("XMLPinCode", c.slot), c.digest);
    }
    EXPECT_EQ(SendRule("XMLCustIdType", 0), "SOFINR");
    EXPECT_EQ(SendRule("XMLPinProvider", 1), "Tarvelonkantoor");
    EXPECT_EQ(SendRule("XMLPinType", kNoArgument), "MD5hashed");

    // A signer without a number, and a partner who takes no part.
    ASSERT_TRUE(SetText("aangever.soFi.sNr", ""));
    EXPECT_EQ(SendRule("XMLSofiNummer", 0), "NIL");
    // Dropping the partner turns slot 1 to "NIL" although its number is still filled in.
    ASSERT_TRUE(Answer("aangever.huishouden.heeftEchtgenoot", 'N'));
    EXPECT_EQ(SendRule("XMLSofiNummer", 1), "NIL");
}

TEST_F(SignerValuesTest, DigiDSendsNoPinValuesAndNoSigner) {
    FillApplication();
    SignWithDigiD();
    // Under DigiD each rule gives an empty string rather than "NIL", with slot 0 and without an
    // argument alike.
    for (const char* rule : {"XMLSofiNummer", "XMLPinCode", "XMLCustIdType", "XMLPinProvider", "XMLPinType"}) {
        EXPECT_EQ(SendRule(rule, 0), "") << rule;
        EXPECT_EQ(SendRule(rule, kNoArgument), "") << rule;
    }
    const std::string text(Build(ShippedTemplate()).text);
    // No signer element is built at all, yet the applicant's own number still appears under
    // m:Aanvrager.
    EXPECT_TRUE(MessageElementTexts(text, "m:Ondertekenaar").empty()) << text;
    EXPECT_TRUE(MessageElementTexts(text, "PinCode").empty());
    EXPECT_EQ(MessageElementTexts(text, "m:Aanvrager", "SofiNummer"), std::vector<std::string>{"123456782"});
}

TEST_F(SignerValuesTest, TheLinkAsksForTheNthActiveSigner) {
    FillApplication();
    CMessageValueSource source;
    EXPECT_TRUE(source.IsSignerActive(0));
    EXPECT_TRUE(source.IsSignerActive(1));
    // Two signers are filled in, so negative slots and slots from 2 up are inactive.
    for (int slot : {-1, 2, 7, 8}) EXPECT_FALSE(source.IsSignerActive(slot)) << slot;
    // SignerSlot maps the n-th active signer to its form slot, with -1 when there is none.
    EXPECT_EQ(source.SignerSlot(0), 0);
    EXPECT_EQ(source.SignerSlot(1), 1);
    EXPECT_EQ(source.SignerSlot(2), -1);
    EXPECT_EQ(source.SignerSlot(-1), -1);
    // The count comes back as text.
    EXPECT_EQ(source.SignerCount(), "2");
    EXPECT_FALSE(source.UsesDigiD());

    CSecretText text;
    ASSERT_TRUE(source.SignerSofiNumber(1, text));
    EXPECT_EQ(text, "111222333");
    // A slot without a signer still succeeds and gives an empty text.
    ASSERT_TRUE(source.SignerSofiNumber(2, text));
    EXPECT_TRUE(text.empty());

    // Without a partner the partner's slot is skipped.
    ASSERT_TRUE(Answer("aangever.huishouden.heeftEchtgenoot", 'N'));
    EXPECT_EQ(source.SignerCount(), "1");
    EXPECT_EQ(source.SignerSlot(1), -1);

    SignWithDigiD();
    EXPECT_TRUE(source.UsesDigiD());
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sDigiDUID", "jansen1975"));
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sDigiDPWD", "geheim!"));
    ASSERT_TRUE(source.SignerDigiDUser(0, text));
    EXPECT_EQ(text, "jansen1975");
    ASSERT_TRUE(source.SignerDigiDPassword(0, text));
    EXPECT_EQ(text, "geheim!");
    // Only slot 0 carries the DigiD credentials; slot 1 gives an empty text.
    ASSERT_TRUE(source.SignerDigiDUser(1, text));
    EXPECT_TRUE(text.empty());
}

TEST_F(SignerValuesTest, TheDigestIsInTheMessageAndBlankInTheDump) {
    FillApplication();
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", kPin));
    const CBuiltMessage message = Build(ShippedTemplate());
    const std::string text(message.text);
    // An empty result means the built message passes CheckElectronicMessage.
    EXPECT_EQ(CheckElectronicMessage(text), "");
    // The partner signs in the second slot without a PIN: an empty element.
    EXPECT_EQ(MessageElementTexts(text, "PinCode"), (std::vector<std::string>{kPinDigest, ""}));
    // The dump keeps both PinCode elements, each with empty text.
    EXPECT_EQ(MessageElementTexts(message.dump, "PinCode"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(message.dump.find(kPinDigest), std::string::npos);
    EXPECT_EQ(message.dump.find(kPin), std::string::npos);
    EXPECT_EQ(text.find(kPin), std::string::npos) << "the PIN itself is never sent";

    // Apart from the digests the dump is the message.
    std::string blanked = text;
    // The message holds the digest once; erasing it must give exactly the dump, and sizeof minus
    // one leaves the terminating NUL out of the length.
    blanked.erase(blanked.find(kPinDigest), sizeof(kPinDigest) - 1);
    EXPECT_EQ(message.dump, blanked);
}

}  // namespace
