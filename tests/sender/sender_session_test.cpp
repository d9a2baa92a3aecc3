/*
 * Drives SenderSession against FakeLink, which plays the program on the other side of the link,
 * and against the fixture's loopback service, then checks what the session asked for, what it
 * poked back and what reached the service. SetUp writes a configuration file that points at the
 * loopback service. It also fills the link's reply table with a complete two-signer application
 * whose message spans two chunks. Each test overrides single replies before calling Run, which
 * gives every call a fresh message identity. Results are read from the recorded pokes, mostly
 * through Ending, and from the service's counters.
 */
#include "sender/sender_session.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "sender/sender_link.h"
#include "sender_test_support.h"
#include "submission/payload/sender_link_protocol.h"

namespace {

constexpr char kStartNumber[] = "12345";
// Run passes this in; the session must poke it back unchanged as the very first P0 and leave the
// caller's copy empty.
constexpr char kSecret[] = "00112233445566778899aabbccddeeff";

// The program's side as a table of replies; records every request and poke.
class FakeLink : public SenderLink {
public:
    // The item is recorded before lookup, so failed requests show up in requests too. An item
    // absent from replies returns false; the cases with erase rely on this to act as a program
    // that gives no reply.
    bool Request(const std::string& item, std::string* reply) override {
        requests.push_back(item);
        auto found = replies.find(item);
        if (found == replies.end()) return false;
        *reply = found->second;
        return true;
    }
    // Always succeeds and keeps arrival order, which PokesOf and Ending depend on.
    bool Poke(const std::string& item, const std::string& text) override {
        pokes.emplace_back(item, text);
        return true;
    }
    // The message in chunks, as the program serves it.
    void ServeMessage(const std::string& message) {
        // Rounds up: with a message of kChunkSize + 1 bytes, (kChunkSize + 1 + kChunkSize - 1) /
        // kChunkSize = 2. R8_0 holds a full chunk and R8_1 holds the last byte.
        std::size_t chunks = (message.size() + sender_link::kChunkSize - 1) / sender_link::kChunkSize;
        replies["R9"] = std::to_string(message.size());
        replies["R7"] = std::to_string(chunks);
        for (std::size_t n = 0; n < chunks; ++n)
            replies["R8_" + std::to_string(n)] = message.substr(n * sender_link::kChunkSize, sender_link::kChunkSize);
    }
    // Texts poked to one item, oldest first, so back() is the final value.
    std::vector<std::string> PokesOf(const std::string& item) const {
        std::vector<std::string> texts;
        for (const auto& poke : pokes)
            if (poke.first == item) texts.push_back(poke.second);
        return texts;
    }
    // The last pokes: the numbered texts, the status and the end.
    std::vector<std::pair<std::string, std::string>> Ending() const {
        // Drops P0, P2 and P4, keeping P5, P1 and P3 in arrival order, so one equality checks both
        // the ending texts and their sequence.
        std::vector<std::pair<std::string, std::string>> ending;
        for (const auto& poke : pokes)
            if (poke.first == "P5" || poke.first == "P1" || poke.first == "P3") ending.push_back(poke);
        return ending;
    }

    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
    std::vector<std::pair<std::string, std::string>> pokes;
};

class Session : public LoopbackFixture {
protected:
    void SetUp() override {
        LoopbackFixture::SetUp();
        // retries = 1 gives the session two attempts, unlike the fixture's config_ with its two
        // retries.
        std::ofstream(folder_ + "qv2008d.cfg") << "address = " << service_->Address()
                                               << "\ncertificate = loopback-ca.pem\nconnect-timeout = 5\n"
                                                  "timeout = 5\nretries = 1\nretry-delay = 0\n";
        // R0 must be the proof of kStartNumber, R1 the configuration file name, R3 the signer
        // count, and R4_n, R5_n and R6_n the number, login and password of signer n. The logins
        // match the accounts the fixture registers with the service.
        link_.replies = {{"R0", sender_link::StartNumberProof(kStartNumber)},
                         {"R1", "qv2008d.cfg"},
                         {"R2", "AUTH3"},
                         {"R3", "2"},
                         {"R4_0", kApplicantBsn},
                         {"R5_0", "jan.jansen"},
                         {"R6_0", "geheim-1"},
                         {"R4_1", kPartnerBsn},
                         {"R5_1", "els.jansen"},
                         {"R6_1", "geheim-2"}};
        // One byte over a chunk, so the session must fetch and join R8_0 and R8_1.
        link_.ServeMessage(Message(sender_link::kChunkSize + 1));
    }

    // Each run sends a new application: its own message identity.
    SendStatus Run() {
        std::string secret = kSecret;
        // A new session per run, sharing the same link and folder, so state left by a previous run
        // can only come through link_ or the service.
        SenderSession session(link_, folder_);
        char number[3];
        // The buffer holds two hex digits and the NUL. The first run gives "01" and a 32-character
        // identity; after 255 runs the & 0xff wraps it back to "00".
        std::snprintf(number, sizeof number, "%02x", ++runs_ & 0xff);
        messageId_ = std::string("0123456789abcdef0123456789abcd") + number;
        SendStatus status = session.Run(kStartNumber, secret, messageId_);
        // The session must clear the secret even when it fails.
        EXPECT_TRUE(secret.empty());
        return status;
    }

    FakeLink link_;
    int runs_ = 0;
    std::string messageId_;  // of the last run
};

using Ending = std::vector<std::pair<std::string, std::string>>;

TEST_F(Session, ProvesItselfFetchesEverythingSendsAndReportsSuccess) {
    EXPECT_EQ(SendStatus::kAccepted, Run());
    ASSERT_FALSE(link_.pokes.empty());
    // The secret is the first poke, and the proof request R0 comes before any other request.
    EXPECT_EQ(std::make_pair(std::string("P0"), std::string(kSecret)), link_.pokes.front());
    EXPECT_EQ("R0", link_.requests.front());
    // A successful send ends with the (3530) text carrying the service's receipt, status "0" on P1
    // and an empty P3.
    EXPECT_EQ((Ending{{"P5", "(3530)QV2008-1001"}, {"P1", "0"}, {"P3", ""}}), link_.Ending());
    EXPECT_EQ("100", link_.PokesOf("P4").back());
    EXPECT_EQ(Message(sender_link::kChunkSize + 1), service_->LastReceived().message);
    // Both signers reached the service, and the single identity shows the application went out
    // under this run's identity only.
    EXPECT_EQ(2, service_->LastReceived().signerCount);
    EXPECT_EQ(std::vector<std::string>{messageId_}, service_->MessageIds());
}

TEST_F(Session, AProgramThatCannotProveTheStartNumberLearnsNothing) {
    // None of these replies is accepted as proof, the bare start number included. The session must
    // then end as a link failure before poking anything, the secret included.
    for (const char* proof : {"", "12345", "65056x"}) {
        link_.replies["R0"] = proof;
        // Pokes accumulate across runs, so each case clears them before checking.
        link_.pokes.clear();
        EXPECT_EQ(SendStatus::kLink, Run()) << proof;
        EXPECT_TRUE(link_.pokes.empty()) << proof;
    }
    // A failed proof also means no request ever reaches the service.
    EXPECT_EQ(0, service_->RequestCount());
}

TEST_F(Session, AMissingOrUnsafeConfigurationIsReportedAsSuch) {
    // An empty name, a path leaving the folder, an absolute path and a different file name are all
    // rejected in the same way.
    for (const char* name : {"", "../qv2008d.cfg", "/etc/passwd", "ander.cfg"}) {
        link_.replies["R1"] = name;
        link_.pokes.clear();
        EXPECT_EQ(SendStatus::kConfiguration, Run()) << name;
        // Every failing ending has this shape: (3515) followed by the same number that is then
        // poked to P1, a second numbered text, and an empty P3.
        EXPECT_EQ((Ending{{"P5", "(3515)1"}, {"P5", "(3520)1"}, {"P1", "1"}, {"P3", ""}}), link_.Ending()) << name;
    }
    // One that others may change is named.
    link_.replies["R1"] = "qv2008d.cfg";
    link_.pokes.clear();
    // With the right name, a file that others may write is still refused, and its full path is
    // reported in the (3529) text.
    ASSERT_EQ(0, chmod((folder_ + "qv2008d.cfg").c_str(), 0666));
    EXPECT_EQ(SendStatus::kConfiguration, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)1"}, {"P5", "(3529)" + folder_ + "qv2008d.cfg"}, {"P1", "1"}, {"P3", ""}}),
              link_.Ending());
    EXPECT_EQ(0, service_->RequestCount());
}

TEST_F(Session, DataFromTheProgramThatDoesNotFitTogetherIsALinkFailure) {
    // Each case breaks one piece of the application data. The rest stay valid because of SetUp:
    // one signing mode, two signers, a length of message.size() and two chunks.
    const std::string message = Message(sender_link::kChunkSize + 1);
    struct Case {
        const char* what;
        const char* item;
        std::string reply;  // empty with erase: no reply at all
        bool erase;
    } cases[] = {
        {"unknown signing mode", "R2", "AUTH2", false},
        {"no signers", "R3", "0", false},
        {"three signers", "R3", "3", false},
        {"signer count not a number", "R3", "twee", false},
        {"no DigiD password", "R6_1", "", true},
        {"length not a number", "R9", "-1", false},
        {"length beyond the message", "R9", std::to_string(message.size() + 1), false},
        {"chunk count too small", "R7", "1", false},
        {"chunk count too large", "R7", "3", false},
        {"a short first chunk", "R8_0", message.substr(0, 100), false},
        {"a chunk missing", "R8_1", "", true},
    };
    // Replies persist between iterations, so the message and the three items earlier cases change
    // are restored before this case's change is applied.
    for (const Case& c : cases) {
        link_.ServeMessage(message);
        link_.replies["R2"] = "AUTH3";
        link_.replies["R3"] = "2";
        link_.replies["R6_1"] = "geheim-2";
        if (c.erase)
            link_.replies.erase(c.item);
        else
            link_.replies[c.item] = c.reply;
        link_.pokes.clear();
        EXPECT_EQ(SendStatus::kLink, Run()) << c.what;
        // All of these are link failures, reported with status 2 and never reaching the service.
        EXPECT_EQ((Ending{{"P5", "(3515)2"}, {"P5", "(3521)2"}, {"P1", "2"}, {"P3", ""}}), link_.Ending()) << c.what;
    }
    EXPECT_EQ(0, service_->RequestCount());
}

// One signer with AUTH1 must still be accepted, while no login or password item is ever requested.
TEST_F(Session, PinSigningAsksForNoDigiDLogin) {
    link_.replies["R2"] = "AUTH1";
    link_.replies["R3"] = "1";
    EXPECT_EQ(SendStatus::kAccepted, Run());
    for (const std::string& item : link_.requests) {
        // Shorter items such as "R0" give the whole item from substr, which never equals a
        // three-character prefix.
        EXPECT_NE("R5_", item.substr(0, 3));
        EXPECT_NE("R6_", item.substr(0, 3));
    }
}

TEST_F(Session, RefusalsShowTheServiceReasonOrTheLoginMessage) {
    // A wrong password for the first signer is refused with an empty (3527) text, without a
    // service reason.
    link_.replies["R6_0"] = "fout";
    EXPECT_EQ(SendStatus::kRefused, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)5"}, {"P5", "(3527)"}, {"P1", "5"}, {"P3", ""}}), link_.Ending());

    link_.replies["R6_0"] = "geheim-1";
    link_.pokes.clear();
    // The service's reason arrives as UTF-8 with a tab. The program receives its two-byte letters
    // as single bytes and the tab as a space, as TextForProgram does.
    service_->RefuseWith("MESSAGE", "Aanvraag ongeldig: geen \xC3\xA9\xC3\xA9n kind\tvermeld");
    EXPECT_EQ(SendStatus::kRefused, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)5"},
                      {"P5", "(3524)Aanvraag ongeldig: geen \xE9\xE9n kind vermeld"},
                      {"P1", "5"},
                      {"P3", ""}}),
              link_.Ending());
}

TEST_F(Session, TransportFailuresEndWithTheirOwnMessage) {
    // The cfg allows one retry, so both attempts meet a busy service. P2 shows the fetch, the send
    // and the single retry announced as attempt 2 of 2.
    service_->AnswerBusy(10);
    EXPECT_EQ(SendStatus::kConnection, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)3"}, {"P5", "(3528)3"}, {"P1", "3"}, {"P3", ""}}), link_.Ending());
    EXPECT_EQ(
        std::vector<std::string>({"Gegevens voor het verzenden ophalen", "Gegevens verzenden naar het Tarvelonkantoor",
                                  "Opnieuw proberen (poging 2 van 2)"}),
        link_.PokesOf("P2"));

    // Busy answers are turned off so that the certificate alone decides this run.
    service_->AnswerBusy(0);
    service_->ShowCertificate(LoopbackService::Certificate::kUnknownAuthority);
    link_.pokes.clear();
    EXPECT_EQ(SendStatus::kCertificate, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)4"}, {"P5", "(3523)4"}, {"P1", "4"}, {"P3", ""}}), link_.Ending());

    // Garbled answers after the whole application went out: it may have
    // been received, which is not a fault of the sender's settings.
    service_->ShowCertificate(LoopbackService::Certificate::kTrusted);
    service_->AnswerGarbage(10);
    link_.pokes.clear();
    EXPECT_EQ(SendStatus::kBadAnswer, Run());
    EXPECT_EQ((Ending{{"P5", "(3515)7"}, {"P5", "(3526)7"}, {"P1", "7"}, {"P3", ""}}), link_.Ending());
}

// TextForProgram maps UTF-8 onto single bytes from 0x00 to 0xFF and writes each line break, tab
// and other control character as a space. Code points past 0xFF, C1 controls, cut sequences and
// invalid bytes each become one "?". The result is then cut to max bytes.
TEST(TextForProgram, ServiceTextsBecomeShortSingleByteTexts) {
    struct Case {
        const char* utf8;
        std::size_t max;
        const char* shown;
    } cases[] = {
        {"gewoon", 200, "gewoon"},
        {"caf\xC3\xA9 \xC3\xAB", 200, "caf\xE9 \xEB"},
        {"regel\r\nregel\t!", 200, "regel  regel !"},
        {"\xE2\x82\xAC 5", 200, "? 5"},  // outside Latin-1
        {"\xC2\x85x", 200, "?x"},        // a C1 control
        // Two-byte letters past Latin-1 keep nothing of their code: not "A",
        // not a NUL that would cut the text, not a line feed.
        {"\xC5\x81\xC5\x82", 200, "??"},  // U+0141, U+0142
        {"a\xC4\x80"
         "b",
         200, "a?b"},  // U+0100
        {"a\xC4\x8A"
         "b",
         200, "a?b"},            // U+010A
        {"\xDF\xBF", 200, "?"},  // U+07FF
        {"\xC2\xA0\xC3\xBF", 200, "\xA0\xFF"},
        {"kapot \xC3", 200, "kapot ?"},  // cut sequence
        {"\xFF\xFE", 200, "??"},         // no UTF-8 at all
        {"abcdef", 3, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, TextForProgram(c.utf8, c.max)) << c.utf8;
}

}  // namespace
