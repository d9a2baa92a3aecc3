// The DigiD logins typed on the send screen, watched on the heap through a
// whole send in the real window: no freed block may still hold a user name
// or a password. A program of its own, because the probe replaces the
// allocator.
#include <gtest/gtest.h>

#include <string>

#include "application_steps.h"
#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "program_session.h"
#include "screen_tour.h"
#include "support/heap_probe.h"
#include "support/scratch_folder.h"

QV_HEAP_PROBE_HOOKS()

namespace {

// The send screen's commit button.
constexpr int kVerzenden = 128;

bool AcceptedTransmission() {
    return true;
}

TEST(DigiDSecrets, ASendLeavesNoLoginInFreedMemory) {
    const std::string scratch = MakeTestScratchFolder("digid-secrets");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    ASSERT_TRUE(tour.Begin(TourState::IntermediaryNo));
    ProgramSession& s = tour.Session();
    s.OpenTask("VERZEND");
    ASSERT_EQ(s.Screen(), "VERZEND");

    // Short names, as most are: a plain copy of one fits inside a string
    // object. None shares a run with what the household typed elsewhere.
    heapprobe::Arm({{"zeilboot4921", 8}, {"kwikstaart77", 8}, {"Regenboog31x", 8}, {"Pepermunt8q", 8}});
    s.Type("aangever.verzend.handtekening.sDigiDUID", "zeilboot4921");
    s.Type("aangever.verzend.handtekening.sDigiDPWD", "Regenboog31x");
    s.Type("partner.verzend.handtekening.sDigiDUID", "kwikstaart77");
    s.Type("partner.verzend.handtekening.sDigiDPWD", "Pepermunt8q");
    const MessageTransmitter previous = SetMessageTransmitter(AcceptedTransmission);
    s.PressCommit(kVerzenden);
    SetMessageTransmitter(previous);
    const bool sent = ProgramSession::IsTrue("aangever.verzend.bEdiDone");
    const heapprobe::Findings found = heapprobe::Disarm();

    ASSERT_TRUE(sent) << Listed(s.Dialogs());
    EXPECT_EQ(found.freedBlocks, 0);
    EXPECT_FALSE(found.overflow);
}

}  // namespace
