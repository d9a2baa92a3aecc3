// Printing as a person does it: the print pop-up's "Op de printer" opens the
// toolkit's printer dialog, in Dutch, whose Cancel ends in a message,
// "Eerst laten zien op het scherm" opens the preview window, and a file
// that cannot be made leaves the pop-up open to correct its name.
#include <gtest/gtest.h>
#include <libintl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/timer.h>

#include "application_steps.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/printing/print_output.h"
#include "gui_test_support.h"
#include "program_session.h"
#include "screens/elements/element_container.h"

namespace {

constexpr int kPrintButton = 8;

class PrintTest : public FirstApplicationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstApplication("print-run", "print"));
        // The print button shows once the application has its file.
        ASSERT_NO_FATAL_FAILURE(SaveApplicant());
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

    // Akkoord of the pop-up, as its button does (the pop-up's button bar is
    // not always on screen yet).
    static void AcceptPopup() {
        CElementContainer* top = GetTopContainer();
        ASSERT_NE(nullptr, top);
        top->Accept();
        Pump(500);
    }
    static WxMessageDialog* OpenMessage() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<WxMessageDialog*>(window); dialog && dialog->IsModal()) return dialog;
        return nullptr;
    }
    static std::string TextOf(wxWindow* window) {
        std::string text;
        for (wxWindow* child : window->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child)) text += FromWxString(label->GetLabel());
        return text;
    }
};

TEST_F(PrintTest, OnThePrinterOpensThePrinterDialogAndItsCancelIsSaid) {
    // The platform's dialogs speak Dutch in the program; its number texts
    // keep the decimal point.
    EXPECT_STREQ("Afdrukken", dgettext("gtk30", "Print"));
    char number[16];
    std::snprintf(number, sizeof number, "%.2f", 12.5);
    EXPECT_STREQ("12.50", number);
    ASSERT_NO_FATAL_FAILURE(ChoosePrinter(false));
    // The printer dialog runs its own loop; a timer finds it and cancels
    // it, then answers the message that follows.
    bool cancelled = false;
    std::vector<std::string> said;
    wxTimer finder;
    finder.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The toolkit's own dialog, in Dutch; the pop-up of the same title
        // is hidden while the print runs.
        const std::vector<unsigned long> windows = FindWindowsByTitle("Afdrukken", nullptr, getpid());
        if (!cancelled && !windows.empty()) {
            m_session->Shot("printer dialog");
            cancelled = PressKeys(windows.front(), "Escape");
        }
        if (WxMessageDialog* dialog = OpenMessage()) {
            said.push_back(TextOf(dialog));
            dialog->EndModal(wxID_OK);
        }
    });
    finder.Start(300);
    AcceptPopup();
    finder.Stop();
    EXPECT_TRUE(cancelled) << "no printer dialog came";
    EXPECT_EQ(std::vector<std::string>{"U hebt de afdruk afgebroken."}, said);
}

TEST_F(PrintTest, FirstOnTheScreenOpensThePreview) {
    ASSERT_NO_FATAL_FAILURE(ChoosePrinter(true));
    AcceptPopup();
    const unsigned long preview = WaitForWindow(WxPrintOutput::kTitle, 5000, nullptr, getpid());
    ASSERT_NE(0u, preview) << "no preview window";
    m_session->Shot("preview");
    EXPECT_TRUE(RequestClose(preview));
    Pump(300);
}

TEST_F(PrintTest, AFileThatCannotBeMadeKeepsThePopUpWithItsChoices) {
    ProgramSession& s = *m_session;
    s.PressToolbar(kPrintButton);
    ASSERT_EQ("PRINT", s.Screen());
    s.Choose("printerInst.aangifte", 'Y');
    s.Choose("printerInst.destination", 'B');
    // A folder that is not there (the field holds 35 characters).
    const std::string missingFolder = "/geen-map-qv2008/afdruk";
    s.Type("printerInst.filename", missingFolder);
    std::vector<std::string> said;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (WxMessageDialog* dialog = OpenMessage()) {
            said.push_back(TextOf(dialog));
            dialog->EndModal(wxID_OK);
        }
    });
    answer.Start(300);
    AcceptPopup();
    ASSERT_EQ(1u, said.size());
    EXPECT_NE(std::string::npos, said[0].find("kan niet worden aangemaakt")) << said[0];
    ASSERT_EQ("PRINT", s.Screen()) << "the pop-up closed";
    EXPECT_TRUE(GetTopContainer()->GetOwnView()->IsShown());
    EXPECT_EQ("Y", ProgramSession::Text("printerInst.aangifte"));
    EXPECT_EQ("B", ProgramSession::Text("printerInst.destination"));
    EXPECT_EQ(missingFolder, s.Shown("printerInst.filename"));

    // The name corrected, the print goes to its file.
    s.Type("printerInst.filename", "afdruk");
    said.clear();
    AcceptPopup();
    answer.Stop();
    EXPECT_NE("PRINT", s.Screen());
    ASSERT_EQ(1u, said.size());
    EXPECT_NE(std::string::npos, said[0].find("afdruk.txt")) << said[0];
}

}  // namespace
