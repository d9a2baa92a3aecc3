#include "submission/message_identity.h"

#include <gtest/gtest.h>

#include "submission/payload/sender_link_protocol.h"

namespace {

// A send without a final answer keeps its identity for the same unchanged
// application; an acceptance or a refusal (a DigiD login the service turned
// down among them, which the fingerprint cannot see) ends it.
TEST(MessageIdentity, KeptForTheSameApplicationUntilTheServiceAnswersForGood) {
    struct Case {
        const char* status;
        bool kept;
    } cases[] = {
        {"7", true},   // the answer was not understood: it may have been received
        {"6", true},   // no answer in time
        {"3", true},   // no connection
        {"", true},    // cancelled
        {"0", false},  // accepted
        {"5", false},  // refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ResetMessageIdentityForTesting();
        const std::string identity = MessageIdentityFor("application");
        ASSERT_EQ(identity.size(), sender_link::kMessageIdHexLength);
        EXPECT_NE(MessageIdentityFor("application"), identity) << "an identity was kept before any send";
        NoteSendOutcome("application", identity, c.status);
        EXPECT_EQ(MessageIdentityFor("application") == identity, c.kept);
        EXPECT_NE(MessageIdentityFor("changed application"), identity);
    }
    ResetMessageIdentityForTesting();
}

}  // namespace
