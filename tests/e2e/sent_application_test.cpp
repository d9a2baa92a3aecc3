// A whole application, saved and opened again at the next start, signed and
// sent from its last screen through the real window with a transmission
// that succeeds: the program moves on to its end notice and the task list
// keeps the tick of every screen.
#include <gtest/gtest.h>

#include <string>

#include "application_steps.h"
#include "core/doc/document_base.h"
#include "core/env/electronic_send.h"
#include "core/env/environment.h"
#include "program_session.h"
#include "screen_tour.h"
#include "support/scratch_folder.h"

namespace {

// The send screen's commit button.
constexpr int kVerzenden = 128;

const char* const kDoneScreens[] = {"GAATDOEN", "PERSOON",  "AANGEVER", "HUISHDN", "PARTNER",
                                    "VKIND",    "REKENING", "INTMED",   "OVERZCHT"};

bool AcceptedTransmission() {
    return true;
}

// Puts the previous transmission back however the test ends.
class TransmissionScope {
public:
    explicit TransmissionScope(MessageTransmitter transmitter) : m_previous(SetMessageTransmitter(transmitter)) {}
    ~TransmissionScope() { SetMessageTransmitter(m_previous); }
    TransmissionScope(const TransmissionScope&) = delete;
    TransmissionScope& operator=(const TransmissionScope&) = delete;

private:
    MessageTransmitter m_previous;
};

}  // namespace

TEST(SentApplicationTest, AfterASendEveryTaskKeepsItsTick) {
    const std::string scratch = MakeTestScratchFolder("sent-application");
    ASSERT_FALSE(scratch.empty());
    ScreenTour tour(scratch);
    // Every screen answered and done, the send screen open to the person.
    ASSERT_TRUE(tour.Begin(TourState::IntermediaryNo));
    ProgramSession& s = tour.Session();
    // Saved and opened again at the next start, as a person comes back to
    // send what was filled in before.
    GetEnvironment()->CommitTransaction();
    ASSERT_TRUE(SaveDocument());
    s.End();
    ASSERT_TRUE(s.Start());
    for (const char* screen : kDoneScreens) ASSERT_TRUE(s.TaskTicked(screen)) << screen;

    s.OpenTask("VERZEND");
    ASSERT_EQ(s.Screen(), "VERZEND");
    s.Type("aangever.verzend.handtekening.sDigiDUID", "jpjansen75");
    s.Type("aangever.verzend.handtekening.sDigiDPWD", "Vlinder2008");
    s.Type("partner.verzend.handtekening.sDigiDUID", "kjansen77");
    s.Type("partner.verzend.handtekening.sDigiDPWD", "Zonnebloem9");
    {
        TransmissionScope transmission(AcceptedTransmission);
        s.PressCommit(kVerzenden);
    }
    ASSERT_TRUE(ProgramSession::IsTrue("aangever.verzend.bEdiDone")) << Listed(s.Dialogs());
    s.Shot("sent");
    EXPECT_EQ(s.Screen(), "EINDE");
    for (const char* screen : kDoneScreens) EXPECT_TRUE(s.TaskTicked(screen)) << screen;
    EXPECT_TRUE(s.TaskTicked("KIND", 0));
    EXPECT_TRUE(s.TaskTicked("KIND", 1));
    EXPECT_TRUE(s.TaskTicked("VERZEND"));
}
