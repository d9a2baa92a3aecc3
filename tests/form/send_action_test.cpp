// The send screen's accept on a full application: ACTVerzend saves and lets
// the accept go on, ACTDoVerzend runs the transmission and keeps its result
// in the applicant's send marks, which the accept's save then stores.
#include <gtest/gtest.h>

#include <functional>

#include "core/env/electronic_send.h"
#include "form_fixture.h"
#include "full_application.h"

namespace {

int g_transmissions = 0;
bool g_accept = false;
// What the document held while the transmission ran.
bool g_doneDuringTransmission = true;
std::function<bool()> g_readDone;

bool FakeTransmission() {
    ++g_transmissions;
    g_doneDuringTransmission = g_readDone();
    return g_accept;
}

class SendActionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Started());
        ASSERT_TRUE(FillFullApplication().empty());
        g_transmissions = 0;
        g_doneDuringTransmission = true;
        g_readDone = [this] {
            return ValueIsTrue(Get("aangever.verzend.bEdiDone"));
        };
        m_previous = SetMessageTransmitter(FakeTransmission);
    }
    void TearDown() override {
        SetMessageTransmitter(m_previous);
        FormTest::TearDown();
    }

    MessageTransmitter m_previous = nullptr;
};

TEST_F(SendActionTest, AnAcceptedSendMarksTheApplicantsSendNode) {
    g_accept = true;
    EXPECT_TRUE(ValueIsTrue(Get("aangever.verzend.ACTVerzend()")));
    EXPECT_TRUE(ValueIsTrue(Get("aangever.verzend.ACTDoVerzend()")));
    EXPECT_EQ(g_transmissions, 1);
    EXPECT_FALSE(g_doneDuringTransmission);
    EXPECT_TRUE(ValueIsTrue(Get("aangever.verzend.bEdiDone")));
    const std::string time = Get("aangever.verzend.sEdiTijdstip").ToText();
    // "DD-MM-JJJJ om HH:MM:SS"
    ASSERT_EQ(time.size(), 22u) << time;
    EXPECT_EQ(time.substr(10, 4), " om ");
    EXPECT_EQ(time[2], '-');
    EXPECT_EQ(time[19], ':');
}

TEST_F(SendActionTest, AFailedSendLeavesTheSendNodeUnsent) {
    g_accept = false;
    // As after an earlier send.
    ASSERT_TRUE(SetText("aangever.verzend.sEdiTijdstip", "01-01-2009 om 10:00:00"));
    ASSERT_TRUE(SetBool("aangever.verzend.bEdiDone", true));
    EXPECT_FALSE(ValueIsTrue(Get("aangever.verzend.ACTDoVerzend()")));
    EXPECT_EQ(g_transmissions, 1);
    EXPECT_FALSE(ValueIsTrue(Get("aangever.verzend.bEdiDone")));
    // The last successful send's time stays.
    EXPECT_EQ(Get("aangever.verzend.sEdiTijdstip").ToText(), "01-01-2009 om 10:00:00");
}

TEST_F(SendActionTest, TheNetworkVariantNeverTransmits) {
    g_accept = true;
    Environment().SetVariantCode("QLAN");
    EXPECT_FALSE(ValueIsTrue(Get("aangever.verzend.ACTVerzend()")));
    EXPECT_FALSE(ValueIsTrue(Get("aangever.verzend.ACTDoVerzend()")));
    EXPECT_EQ(g_transmissions, 0);
}

}  // namespace
