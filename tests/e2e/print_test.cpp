// Printing as a person does it: the print pop-up's "Op de printer" opens the
// toolkit's printer dialog, whose Cancel ends in a message, and "Eerst laten
// zien op het scherm" opens the preview window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "application_steps.h"
#include "gui/wx/print_output.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kPrintButton = 8;

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string scratch = MakeTestScratchFolder("print-run");
        ASSERT_FALSE(scratch.empty());
        m_session = std::make_unique<ProgramSession>(scratch + "home", "print");
        ASSERT_TRUE(m_session->Start());
        // The print button shows once the application has its file.
        ProgramSession& s = *m_session;
        ApplicationSteps steps(s, m_household);
        steps.AnswerRequest('N', 'N', "0101");
        ASSERT_NO_FATAL_FAILURE(steps.Accept("GAATDOEN", 0, "PERSOON"));
        steps.FillApplicant();
        s.PressCommit(kAkkoord);
        ASSERT_NE("PERSOON", s.Screen());
    }
    void TearDown() override {
        if (HasFailure() && m_session && m_session->Running()) m_session->Shot("failure");
        m_session.reset();
    }

    // Opens the print pop-up and chooses the calculation on the printer.
    void ChoosePrinter(bool preview) {
        ProgramSession& s = *m_session;
        s.PressToolbar(kPrintButton);
        ASSERT_EQ("PRINT", s.Screen());
        s.Choose("printerInst.aangifte", 'Y');
        s.Choose("printerInst.destination", 'P');
        if (preview) s.Tick("printerInst.preview");
    }

    Household m_household;
    std::unique_ptr<ProgramSession> m_session;
};

TEST_F(PrintTest, OnThePrinterOpensThePrinterDialogAndItsCancelIsSaid) {
    ASSERT_NO_FATAL_FAILURE(ChoosePrinter(false));
    // The printer dialog runs its own loop; a timer finds it and cancels it.
    bool cancelled = false;
    wxTimer finder;
    finder.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (const char* title : {"Print", "Afdrukken"}) {
            const std::vector<unsigned long> windows = FindWindowsByTitle(title, nullptr, getpid());
            if (!cancelled && !windows.empty()) {
                m_session->Shot("printer dialog");
                cancelled = PressKeys(windows.front(), "Escape");
            }
        }
    });
    finder.Start(300);
    m_session->PressCommit(kAkkoord);
    finder.Stop();
    EXPECT_TRUE(cancelled) << "no printer dialog came";
    ASSERT_EQ(1u, m_session->Dialogs().size()) << Listed(m_session->Dialogs());
    EXPECT_EQ("U heeft de print afgebroken.", m_session->Dialogs()[0].text);
}

TEST_F(PrintTest, FirstOnTheScreenOpensThePreview) {
    ASSERT_NO_FATAL_FAILURE(ChoosePrinter(true));
    m_session->PressCommit(kAkkoord);
    EXPECT_TRUE(m_session->Dialogs().empty()) << Listed(m_session->Dialogs());
    const unsigned long preview = WaitForWindow(WxPrintOutput::kTitle, 5000, nullptr, getpid());
    ASSERT_NE(0u, preview) << "no preview window";
    m_session->Shot("preview");
    EXPECT_TRUE(RequestClose(preview));
    Pump(300);
}

}  // namespace
