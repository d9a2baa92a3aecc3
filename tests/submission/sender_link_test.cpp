// The program's side of the sender link without the toolkit: the proof a
// connection must give first, the request items and the message chunks,
// and the sender's reports reaching the progress dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "submission/payload/sender_link_protocol.h"
#include "submission/payload/sender_link_session.h"

namespace {

using Poke = CSenderLinkSession::PokeResult;

// The session and the sender's scrambler are keyed from this same start number.
const char kStart[] = "12345";
// A secret of 32 hex digits. The proof must match it exactly, byte for byte.
const char kSecret[] = "00112233445566778899aabbccddeeff";

// A provider whose message and signers the test sets and whose progress
// reports it records.
class CRecordingProvider : public CIpcDataProvider {
public:
    // `message` is served through GetMessageText. The vectors record each progress call in order,
    // and `doneCalls` counts ProgressDone.
    std::string message;
    std::vector<std::string> shown;
    std::vector<int> percents;
    std::vector<int> outcomes;
    int doneCalls = 0;

    std::string GetConfigName() override { return "qv2008d.cfg"; }
    std::string GetAuthMode() override { return "AUTH3"; }
    std::string GetSignerCount() override { return "2"; }
    // A negative signer index gives the empty text; any other index n gives its own numbered
    // value.
    void GetSignerSofiNumber(int n, std::string& out) override { out = n < 0 ? "" : "sofi" + std::to_string(n); }
    void GetSignerDigiDUser(int n, std::string& out) override { out = n < 0 ? "" : "user" + std::to_string(n); }
    void GetSignerDigiDPassword(int n, std::string& out) override { out = n < 0 ? "" : "pw" + std::to_string(n); }
    std::string_view GetMessageText() override { return message; }
    // Only three numbers have texts; every other number, -1 among them, gives the empty text.
    std::string GetNumberedText(int n) override {
        if (n == 3515) return "Verzenden mislukt (code %s).";
        if (n == 2001) return "Bestand %s niet gevonden.";
        return n == 17 ? "Bezig met verbinden" : "";
    }

protected:
    void ShowProgressText(const std::string& text) override { shown.push_back(text); }
    void ShowProgressPercent(int percent) override { percents.push_back(percent); }
    void SetProgressOutcome(int outcome) override { outcomes.push_back(outcome); }
    void ProgressDone() override { ++doneCalls; }
};

// The sender's end of the scrambling, keyed from the same start number.
CPayloadScrambler SenderScrambler(const char* start = kStart) {
    CPayloadScrambler scrambler;
    unsigned char key = 0;
    EXPECT_TRUE(DerivePayloadKey(start, &key));
    scrambler.SetKey(key);
    return scrambler;
}

class SenderLinkSessionTest : public ::testing::Test {
protected:
    // The reply to a request as the sender reads it; "<none>" for no data.
    std::string Ask(const std::string& item) {
        const std::vector<char>* reply = session.Request(item);
        if (!reply) return "<none>";
        EXPECT_FALSE(reply->empty());
        EXPECT_EQ(reply->back(), '\0') << item;
        std::string text(reply->data(), reply->size() - 1);
        sender.Run(text.data(), text.size(), CPayloadScrambler::kUnscramble);
        return text;
    }

    Poke Send(const std::string& item, std::string text) {
        // Scrambles first and then appends the NUL, the form in which the session expects poked
        // data.
        sender.Run(text.data(), text.size(), CPayloadScrambler::kScramble);
        text.push_back('\0');
        return session.Poke(item, text.data(), text.size());
    }

    void Prove() { ASSERT_EQ(Send("P0", kSecret), Poke::Taken); }

    // Declared before `session`, so it is built first; the session is given its address.
    CRecordingProvider provider;
    CSenderLinkSession session{kStart, kSecret, &provider};
    CPayloadScrambler sender = SenderScrambler();
};

TEST_F(SenderLinkSessionTest, OnlyTheProofIsServedUntilTheSecretIsProven) {
    // Before the proof, only R0 answers: the start number plus kProofAddend, for example 12345 +
    // kProofAddend.
    const std::string proof = std::to_string(12345 + sender_link::kProofAddend);
    EXPECT_EQ(Ask("R0"), proof);
    for (const char* item : {"R1", "R2", "R3", "R4_0", "R6_0", "R7", "R8_0", "R9"})
        EXPECT_EQ(Ask(item), "<none>") << item;

    // Reports before the proof change nothing.
    EXPECT_EQ(Send("P1", "0"), Poke::Ignored);
    EXPECT_EQ(Send("P3", ""), Poke::Ignored);
    EXPECT_EQ(Send("P2", "vals"), Poke::Ignored);
    EXPECT_EQ(provider.GetStatus(), "");
    EXPECT_FALSE(provider.IsFinished());
    EXPECT_TRUE(provider.shown.empty());

    Prove();
    EXPECT_TRUE(session.IsProven());
    // Once proven, the other items answer; R0 keeps giving the same proof.
    EXPECT_EQ(Ask("R6_1"), "pw1");
    EXPECT_EQ(Ask("R0"), proof);
    // A second proof is no poke of a proven connection.
    EXPECT_EQ(Send("P0", kSecret), Poke::Ignored);
}

TEST_F(SenderLinkSessionTest, AWrongProofIsRefused) {
    const std::string secret = kSecret;
    // The wrong proofs are: empty, one digit short, one digit extra, the first digit changed, and
    // the last digit changed. Each is poked scrambled into a fresh session, which stays unproven
    // and serves nothing.
    const std::string wrong[] = {"", secret.substr(0, 31), secret + "0", "10112233445566778899aabbccddeeff",
                                 "00112233445566778899aabbccddeefe"};
    for (const std::string& proof : wrong) {
        CSenderLinkSession fresh(kStart, kSecret, &provider);
        std::string text = proof;
        sender.Run(text.data(), text.size(), CPayloadScrambler::kScramble);
        text.push_back('\0');
        EXPECT_EQ(fresh.Poke("P0", text.data(), text.size()), Poke::Refused) << proof;
        EXPECT_FALSE(fresh.IsProven());
        EXPECT_EQ(fresh.Request("R9"), nullptr);
    }
    // The secret sent unscrambled is no proof either.
    std::string plain = std::string(kSecret) + '\0';
    // The session unscrambles what it gets, so the secret sent plain reads as other bytes and is
    // refused.
    EXPECT_EQ(session.Poke("P0", plain.data(), plain.size()), Poke::Refused);
}

TEST_F(SenderLinkSessionTest, RequestItemsAnswerTheProvider) {
    Prove();
    provider.message = "<bericht/>";
    struct Case {
        const char* item;
        const char* reply;
    } const cases[] = {
        {"R1", "qv2008d.cfg"},
        {"R2", "AUTH3"},
        {"R3", "2"},
        {"R4_0", "sofi0"},
        {"R4_7", "sofi7"},
        {"R5_1", "user1"},
        {"R6_0", "pw0"},
        {"R7", "1"},
        {"R8_0", "<bericht/>"},
        {"R9", "10"},
        // An index that is no number, or a negative one, gets the empty reply.
        {"R4_-1", ""},
        {"R4_x", ""},
        {"R5_", ""},
        {"R6_1x", ""},
        {"R8_-1", ""},
        {"R8_1", ""},
        {"R8_99999999999999999999", ""},
        // Items outside the table get no data at all.
        {"R10", "<none>"},
        {"R4", "<none>"},
        {"P1", "<none>"},
        {"", "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(c.item), c.reply) << c.item;
}

TEST_F(SenderLinkSessionTest, TheMessageIsServedInChunks) {
    Prove();
    // The chunk count is the length divided by kChunkSize, rounded up. For example, 3 × kChunkSize
    // + 5 gives 4 chunks with 5 bytes in the last. The chunk at the count itself is empty.
    constexpr std::size_t kChunk = sender_link::kChunkSize;
    struct Case {
        std::size_t length;
        const char* count;
        std::size_t lastChunkLength;
    } const cases[] = {
        {1, "1", 1},
        {kChunk, "1", kChunk},
        {kChunk + 1, "2", 1},
        {3 * kChunk + 5, "4", 5},
    };
    for (const Case& c : cases) {
        provider.message.clear();
        // A repeating alphabet, so joining the chunks in the wrong order would not match.
        for (std::size_t i = 0; i < c.length; ++i) provider.message.push_back(static_cast<char>('a' + i % 26));
        ASSERT_EQ(Ask("R7"), c.count) << c.length;
        EXPECT_EQ(Ask("R9"), std::to_string(c.length));
        const int count = std::stoi(c.count);
        std::string joined;
        for (int n = 0; n < count; ++n) joined += Ask("R8_" + std::to_string(n));
        EXPECT_EQ(joined, provider.message) << c.length;
        EXPECT_EQ(Ask("R8_" + std::to_string(count - 1)).size(), c.lastChunkLength);
        EXPECT_EQ(Ask("R8_" + std::to_string(count)), "");
    }
    // An empty message answers the count, the length and the first chunk with the empty text.
    provider.message.clear();
    EXPECT_EQ(Ask("R7"), "");
    EXPECT_EQ(Ask("R9"), "");
    EXPECT_EQ(Ask("R8_0"), "");
}

TEST_F(SenderLinkSessionTest, ReportsReachTheProgressDialog) {
    Prove();
    // P2 shows its text as it stands. P4 sets a percent: "40" gives 40, "veertig" gives 0 and
    // "250" gives 100.
    EXPECT_EQ(Send("P2", "Verbinden met de ontvanger"), Poke::Taken);
    EXPECT_EQ(Send("P4", "40"), Poke::Taken);
    EXPECT_EQ(Send("P4", "veertig"), Poke::Taken);
    EXPECT_EQ(Send("P4", "250"), Poke::Taken);
    // P5 "(n)rest" shows numbered text n with the rest put in place of %s. A text without %s shows
    // alone. Without a bracket, the text is shown as it stands.
    EXPECT_EQ(Send("P5", "(2001)qv2008d.cfg"), Poke::Taken);
    EXPECT_EQ(Send("P5", "(17)"), Poke::Taken);
    // A rest with format markers is put in as it stands.
    EXPECT_EQ(Send("P5", "(2001)%s%n%d"), Poke::Taken);
    EXPECT_EQ(Send("P5", "geen nummer"), Poke::Taken);
    // A number that does not read as one is message -1, which has no text.
    EXPECT_EQ(Send("P5", "(x)tekst"), Poke::Taken);
    // An item outside the table is ignored and adds nothing to the record.
    EXPECT_EQ(Send("P9", "onbekend"), Poke::Ignored);
    const std::vector<std::string> shown = {"Verbinden met de ontvanger",
                                            "Bestand qv2008d.cfg niet gevonden.",
                                            "Bezig met verbinden",
                                            "Bestand %s%n%d niet gevonden.",
                                            "geen nummer",
                                            ""};
    EXPECT_EQ(provider.shown, shown);
    EXPECT_EQ(provider.percents, (std::vector<int>{40, 0, 100}));
    EXPECT_FALSE(provider.IsFinished());
    EXPECT_EQ(provider.doneCalls, 0);

    // P1 sets the status and P3 finishes. Status "0" ends with one ProgressDone, no outcome and no
    // further text.
    EXPECT_EQ(Send("P1", "0"), Poke::Taken);
    EXPECT_EQ(Send("P3", ""), Poke::Taken);
    EXPECT_EQ(provider.GetStatus(), "0");
    EXPECT_TRUE(provider.IsFinished());
    EXPECT_EQ(provider.doneCalls, 1);
    EXPECT_TRUE(provider.outcomes.empty());
    EXPECT_EQ(provider.shown.size(), shown.size());
}

TEST_F(SenderLinkSessionTest, AFailureShowsItsCodeOnce) {
    Prove();
    // A failure code is put into numbered text 3515 as it stands. Only the first P3 shows it,
    // while each P3 sets outcome -1 and calls ProgressDone.
    EXPECT_EQ(Send("P1", "%s7%n"), Poke::Taken);
    EXPECT_EQ(Send("P3", ""), Poke::Taken);
    EXPECT_EQ(Send("P3", ""), Poke::Taken);
    EXPECT_EQ(provider.shown, (std::vector<std::string>{"Verzenden mislukt (code %s7%n)."}));
    EXPECT_EQ(provider.outcomes, (std::vector<int>{-1, -1}));
    EXPECT_EQ(provider.doneCalls, 2);
}

TEST_F(SenderLinkSessionTest, TheFinishingNumberOnlyMarksTheEnd) {
    Prove();
    // Numbered text 3515 marks the end without showing anything or calling ProgressDone.
    EXPECT_EQ(Send("P5", "(3515)"), Poke::Taken);
    EXPECT_TRUE(provider.IsFinished());
    EXPECT_EQ(provider.doneCalls, 0);
    EXPECT_TRUE(provider.shown.empty());
    // After that a failure is not shown again, only its outcome.
    EXPECT_EQ(Send("P1", "4"), Poke::Taken);
    EXPECT_EQ(Send("P3", ""), Poke::Taken);
    EXPECT_TRUE(provider.shown.empty());
    EXPECT_EQ(provider.outcomes, (std::vector<int>{-1}));
}

TEST_F(SenderLinkSessionTest, PokeDataIsCopiedBeforeUnscrambling) {
    Prove();
    std::string text = "Bezig";
    sender.Run(text.data(), text.size(), CPayloadScrambler::kScramble);
    // Read-only bytes with something after the NUL, as the toolkit may hand them.
    const std::string data = text + std::string(1, '\0') + "rest";
    const std::string before = data;
    EXPECT_EQ(session.Poke("P2", data.data(), data.size()), Poke::Taken);
    EXPECT_EQ(data, before);
    EXPECT_EQ(provider.shown, (std::vector<std::string>{"Bezig"}));
    // Null data is ignored, whatever length comes with it.
    EXPECT_EQ(session.Poke("P2", nullptr, 4), Poke::Ignored);
}

TEST(SenderLinkProtocolTest, ProofAndSocketFolder) {
    // StartNumberProof takes only integers from 0 to 32767 written plainly; anything else gives
    // the empty text.
    EXPECT_EQ(sender_link::StartNumberProof("0"), std::to_string(sender_link::kProofAddend));
    EXPECT_EQ(sender_link::StartNumberProof("32767"), std::to_string(32767 + sender_link::kProofAddend));
    for (const char* bad : std::initializer_list<const char*>{"", "-1", "32768", "12a", " 1", nullptr})
        EXPECT_EQ(sender_link::StartNumberProof(bad), "") << (bad ? bad : "null");
    // AbsoluteFolder drops a trailing slash and rejects a relative path.
    EXPECT_EQ(sender_link::AbsoluteFolder("/run/user/1000/"), "/run/user/1000");
    EXPECT_EQ(sender_link::AbsoluteFolder("relative"), "");
    // FreshFolderPrefix falls back to /tmp for a null or relative folder, then adds "qv2008-", the
    // number and a dash.
    EXPECT_EQ(sender_link::FreshFolderPrefix(nullptr, 1000), "/tmp/qv2008-1000-");
    EXPECT_EQ(sender_link::FreshFolderPrefix("relative", 7), "/tmp/qv2008-7-");
    EXPECT_EQ(sender_link::FreshFolderPrefix("/scratch/", 7), "/scratch/qv2008-7-");
}

// Without a start number the payloads are not scrambled and the proof reply
// is empty; the secret must still be proven.
TEST(SenderLinkSessionUnkeyedTest, NoStartNumber) {
    CRecordingProvider provider;
    // With an empty start number the session has no key: R0 answers only its NUL, the proof is
    // taken in plain form, and the message is served unscrambled.
    CSenderLinkSession session("", kSecret, &provider);
    const std::vector<char>* reply = session.Request("R0");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(std::string(reply->data()), "");
    const std::string proof = std::string(kSecret) + '\0';
    EXPECT_EQ(session.Poke("P0", proof.data(), proof.size()), Poke::Taken);
    provider.message = "abc";
    reply = session.Request("R8_0");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(std::string(reply->data()), "abc");
}

}  // namespace
