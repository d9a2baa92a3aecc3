// A send whose message cannot be built from the message template: the
// person is told that the application could not be prepared, and no link is
// opened and no sender started. Headless, on copies of the built component
// files with the template archive rebuilt by the archive builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/send_job.h"
#include "core/doc/document_base.h"
#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "support/fake_gui_system.h"
#include "support/queued_messages.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"
#include "tools/archive_builder/archive_build.h"

namespace {

namespace fs = std::filesystem;

int g_serversMade = 0;

std::unique_ptr<CSenderLinkServer> CountingServerFactory() {
    ++g_serversMade;
    return nullptr;
}

class SendJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string scratch = MakeTestScratchFolder("send-job");
        ASSERT_FALSE(scratch.empty());
        m_variables.SetHome(scratch + "home");
        m_program = scratch + "program/";
        fs::create_directories(m_program);
        for (const char* name : {"qv2008.mld", "qv2008.scr", "qv2008.pfr", "qv2008.top", "qv2008.gui", "qv2008.htb",
                                 "qv2008.bdr", "qv2008d", "qv2008d.cfg", "qv2008d.cer"})
            fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, m_program + name);
        ResetEnvironmentForTesting();
        ResetMessageQueue();
        SetEnvironmentFactory(CreateFormEnvironment);
        m_gui = std::make_unique<FakeGuiSystem>();
        g_serversMade = 0;
        m_previousFactory = SetSenderLinkServerFactory(CountingServerFactory);
        m_previousTransmitter = SetMessageTransmitter(TransmitElectronicMessage);
    }

    void TearDown() override {
        SetMessageTransmitter(m_previousTransmitter);
        SetSenderLinkServerFactory(m_previousFactory);
        ResetEnvironmentForTesting();
        ResetMessageQueue();
        m_gui.reset();
    }

    // The message template archive with these items.
    void WriteTemplateArchive(const std::vector<ArchiveItemSource>& items) {
        std::string error;
        ASSERT_TRUE(BuildComponentArchive(m_program + "qv2008.efr", ArchiveHeaderName("Edifact QV2008"), items, error))
            << error;
    }

    std::string m_program;

private:
    // The send job opens its progress window on it.
    std::unique_ptr<FakeGuiSystem> m_gui;
    CTestVariables m_variables;
    SenderLinkServerFactory m_previousFactory = nullptr;
    MessageTransmitter m_previousTransmitter = nullptr;
};

TEST_F(SendJobTest, AMessageThatCannotBeBuiltIsReportedAndNothingIsSent) {
    struct Case {
        const char* name;
        std::vector<ArchiveItemSource> items;
    };
    const Case cases[] = {
        {"a template cut off in the middle",
         {{"EDIFRAME.TXT", "<m:T xmlns:m=\"urn:Upload_RVW_Service\" container=\"1\"><A fixed=\"1\">x</A><m:R"}}},
        {"a template that gives nothing", {{"EDIFRAME.TXT", "<m:T container=\"1\"><A>niad</A></m:T>"}}},
        {"no template item", {{"ANDERS.TXT", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTemplateArchive(c.items);
        ASSERT_TRUE(StartEnvironment(m_program));
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_NE(GetEnvironment()->GetRootDocument(), nullptr);
        TakeQueuedMessages();

        EXPECT_FALSE(SendElectronicMessage());
        EXPECT_EQ(g_serversMade, 0) << "a link was opened for a message that was never built";
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].kind, MessageKindError);
        EXPECT_EQ(queued[0].text.rfind("Het programma kon uw gegevens niet klaarmaken om te verzenden.", 0), 0u)
            << queued[0].text;
        // Each case starts anew, its document closed as at the program's end.
        CloseDocument();
        StopEnvironment();
    }
}

}  // namespace
